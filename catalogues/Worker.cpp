/*
 * Builds a worker row and reprices it from the unchanged base price, so repeated price changes
 * never compound.
 */
#include "catalogues/Worker.h"

#include <utility>

namespace crypta {

Worker::Worker(int id, std::string nameKey, std::string name, int picId, double priceBase, double price)
    : id(id), nameKey(std::move(nameKey)), name(std::move(name)), picId(picId), priceBase(priceBase), price(price)
{
}

void Worker::UpdatePrice(double newReduction)
{
    price = priceBase * newReduction;
}

} // namespace crypta
