#pragma once
// The seven battery sets bought with active crystals: their table, the random draw of their batteries (with the
// better-luck cooler's weight), and the purchase.

#include "engine/Event.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace crypta {

class Random;

// One set: its price, how many batteries it draws, the weight of each battery level 1 to 7 in the draw, the
// level the better-luck cooler raises, and what its description says ("totalrandomcrystals" /
// "randomcrystallevel"; sets 5 to 7 say 8 and draw 9, as the game always has).
struct BatterySet {
    int setId = 0;
    double price = 0.;
    int draws = 0;
    std::array<double, 7> chances{};
    int luckLevel = 0;
    std::string_view totalText;
    std::string_view levelText;
    // How far the row's price label is moved left to look centred (a layout value of the set row).
    float priceShift = 0.f;
};

// Batteries drawn: (level index 0 to 6, count), in the order the levels were first drawn.
using DrawnBatteries = std::vector<std::pair<int, int>>;

// Contract: GameDataController::engine exists and the cooler catalogue is built (for the better luck).
class BatterySets {
public:
    static constexpr int kSetCount = 7;

    static const std::array<BatterySet, kSetCount>& GetSets();
    // The set 1 to 7; asserts on another number (the code's own set numbers are always valid).
    static const BatterySet& GetSet(int setId);
    // Whether the active crystals cover the set's price (equal is enough).
    static bool CanBuy(int setId);
    // The weight the better-luck cooler (cooler 9) adds to the set's luck level: its current amount.
    static double GetBetterLuckSize();
    // The draw: every level index i gets as many slots as the smallest whole number not below its weight (the
    // luck level's weight raised by betterLuck); each of the set's draws picks one slot uniformly.
    static DrawnBatteries PickupRandomBatteries(int setId, double betterLuck, Random& random);
    // The purchase: draws with the better luck, adds the batteries to the stock and takes the price from the
    // active crystals, as one group of writes; then the stock's and the crystals' change events are raised.
    // Returns the batteries drawn; nothing (and nothing changed) when the crystals do not cover the price.
    static DrawnBatteries BuySet(int setId);

    // Raised after a set was paid, so the main interface redraws its crystal counter.
    static Event<>& onActiveCrystalsChanged();

    // The event, a part of the game's session.
    struct State {
        Event<> activeCrystalsChanged;
    };
};

} // namespace crypta
