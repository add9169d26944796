#pragma once
// One kind of coin the player mines, holds and sells.

#include "economy/BonusMining.h"
#include "economy/CryptaPrice.h"

#include <string>

namespace crypta {

// A crypta of the catalogue: what the player holds of it, what one tap and one worker step mine, its sell price
// and its bonus mining. Records are owned by CryptaData for the whole game and shared by reference.
class Crypta {
public:
    Crypta() = default;
    Crypta(std::string code, std::string nameKey, std::string name, double amount, int index,
           CryptaPrice cryptaPrice, BonusMining bonusMining);

    std::string code;           // short lower-case code; it names the crypta's pictures
    std::string nameKey;        // translation key of the name (the English name)
    std::string name;           // the name in the current language
    double amount = 0.;         // amount the player holds
    int index = 0;              // 1 to 54; also the catalogue key
    double playerMining = 1.3;
    double playerMiningBns = 1.3;
    double workerMining = 1.3;
    double workerMiningBns = 1.3;
    BonusMining bonusMining;
    CryptaPrice cryptaPrice;

    int GetIndex() const { return index; }
    const std::string& GetCode() const { return code; }
    // The round coin picture, "Images/Crypta/coin_" + code.
    std::string GetPicturePath() const { return "Images/Crypta/coin_" + code; }
    // The flat coin picture of the flat-style rows: the same name in its own folder.
    std::string GetFlatPicturePath() const { return "Images/CryptaFlat/coin_" + code; }
    const std::string& GetName() const { return name; }
    const std::string& GetNameKey() const { return nameKey; }
    CryptaPrice& GetCryptaPrice() { return cryptaPrice; }
    const CryptaPrice& GetCryptaPrice() const { return cryptaPrice; }
    BonusMining& GetBonusMining() { return bonusMining; }
    const BonusMining& GetBonusMining() const { return bonusMining; }
    double GetAmount() const { return amount; }
    void SetAmount(double newAmount) { amount = newAmount; }
    // Adds amountData (which may be negative) to the held amount. A result that is not a finite number is
    // refused with a logged error, so a runaway value never reaches the saved state.
    void UpdateAmount(double amountData);
    double GetPlayerMining() const { return playerMining; }
    double GetPlayerMiningBns() const { return playerMiningBns; }
    double GetWorkerMining() const { return workerMining; }
    double GetWorkerMiningBns() const { return workerMiningBns; }
    void UpdatePlayerMining(double v) { playerMining = v; }
    void UpdatePlayerMiningBns(double v) { playerMiningBns = v; }
    void UpdateWorkerMining(double v) { workerMining = v; }
    void UpdateWorkerMiningBns(double v) { workerMiningBns = v; }
    void UpdateName(std::string newName) { name = std::move(newName); }
};

} // namespace crypta
