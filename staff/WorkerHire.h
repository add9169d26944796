#pragma once
// Hiring workers for money: the price of the next hire, whether one exists, and the paid hire itself.

#include "engine/Event.h"
#include "engine/SessionState.h"

namespace crypta {

// The rules behind the worker screen's hire button. The roster (WorkerData) keeps the rows and the mined list;
// a hire grows that list, charges through the game state keeper and builds the new worker's coin draw.
// Contract: the screen offers a hire only when a next hire exists and it checked money >= price when it drew the
// button; money is not checked again.
class WorkerHire {
public:
    // The price of the next hire: row k with k = hired + 1 - s (s = starting workers of game upgrade 3,
    // truncated; k at least 1), so workers received free at a reset do not make later hires dearer.
    // 0 when no worker can be hired (105 hired, or k past the last row).
    static double GetNewWorkerPrice();
    // Whether a next hire exists (the hire button is hidden otherwise).
    static bool IsNewWorkerAvailable();
    // A paid hire: grows the mined list, charges price, gives the new worker item 1 selected (one group of writes),
    // builds its coin draw, then raises onWorkerHired with the new worker's number. Returns the price of the
    // following hire. Does nothing (logged, returns 0) when no worker can be hired.
    static double HireWorkerForPrice(double price);
    // Raised after a paid hire with the new worker's number, for the screens (new card, buttons, counts).
    // The hire event's part of the game's session.
    struct State {
        Event<int> onWorkerHired;
    };
    static constexpr SessionEvent<State, &State::onWorkerHired> onWorkerHired{};
};

} // namespace crypta
