#pragma once
// One row of the offline earnings panel: a crypta's picture and the amount mined of it.

#include "engine/Component.h"

namespace crypta {

// When the row starts it shows its child "Coin" with the crypta's picture and writes the amount, in the game's
// number format, into its child text "AmountText".
class MinedCoinsController : public Component {
public:
    int coinId = 0;          // crypta index
    double coinAmount = 0.;  // amount mined while away

    void Start() override;
};

} // namespace crypta
