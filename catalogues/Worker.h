#pragma once
// One row of the worker roster.

#include <string>

namespace crypta {

// A worker the player can hire: row n of the roster is always the n-th hired worker. Rows are built and owned
// by WorkerData; only the price and the translated name change after the build.
class Worker {
public:
    Worker() = default;
    Worker(int id, std::string nameKey, std::string name, int picId, double priceBase, double price);

    int id = 0;             // Row number 1 to 105, also the worker number.
    std::string nameKey;    // Translation key of the name ("Annie_Navarro").
    std::string name;       // The name in the language active when it was last translated.
    int picId = 0;          // Portrait number 1 to 35 ("Images/Workers/worker" + picId).
    double priceBase = 0;   // Hire price before the worker price factor.
    double price = 0;       // priceBase times the factor at the last price update.

    int GetId() const { return id; }
    int GetPicId() const { return picId; }
    const std::string& GetName() const { return name; }
    const std::string& GetNameKey() const { return nameKey; }
    double GetPrice() const { return price; }
    double GetPriceBase() const { return priceBase; }

    // Sets the price to priceBase × newReduction (the worker price factor).
    void UpdatePrice(double newReduction);
    void UpdateName(std::string newName) { name = std::move(newName); }
};

} // namespace crypta
