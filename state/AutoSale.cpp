/*
 * Keeps the two automatic sale flags and converts them to and from a JSON object. Each of the
 * three switching methods writes both flags, so turning one mode on turns the other off.
 */
#include "state/AutoSale.h"

#include "state/JsonHelper.h"

#include <nlohmann/json.hpp>

namespace crypta {

void AutoSale::EnableByGoodPrice()
{
    isSellByGoodPrice = true;
    isSellByAnyPrice = false;
}

void AutoSale::EnableByAnyPrice()
{
    isSellByGoodPrice = false;
    isSellByAnyPrice = true;
}

void AutoSale::DisableAutoSale()
{
    isSellByGoodPrice = false;
    isSellByAnyPrice = false;
}

std::string AutoSale::ToJson() const
{
    std::string out = "{\"isSellByGoodPrice\":";
    JsonHelper::AppendBool(out, isSellByGoodPrice);
    out += ",\"isSellByAnyPrice\":";
    JsonHelper::AppendBool(out, isSellByAnyPrice);
    out += '}';
    return out;
}

std::optional<AutoSale> AutoSale::FromJson(std::string_view text)
{
    nlohmann::json document = JsonHelper::Parse(text);
    if(!document.is_object())
        return std::nullopt;
    AutoSale record;
    // A flag that cannot be read discards the whole record, so the caller does not get one flag
    // without the other.
    if(!JsonHelper::ReadMember(document, "isSellByGoodPrice", record.isSellByGoodPrice) ||
       !JsonHelper::ReadMember(document, "isSellByAnyPrice", record.isSellByAnyPrice))
        return std::nullopt;
    return record;
}

} // namespace crypta
