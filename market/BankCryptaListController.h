#pragma once
// The bank's list of cryptas to sell (its children are the rows) and the sell-all button's action.

#include "engine/Component.h"

#include <string_view>

namespace crypta {

// Redrawn from scratch each time it becomes active, so a crypta that entered play while the bank was open is
// listed from the next opening on.
class BankCryptaListController : public Component {
public:
    static constexpr std::string_view rowTemplate = "prefabs/BankCrypta";

    void OnEnable() override;

    // Removes every row, then makes one row per crypta in play (ascending index) except Bitcoin, numbered from 1.
    void DrawBankCryptaList();
    // The sell-all button: click sound, then everything but Bitcoin that is held is sold.
    void SellAllCrypta();
};

} // namespace crypta
