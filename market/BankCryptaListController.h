#pragma once
// The bank's list of cryptas to sell (its children are the rows) and the sell-all button's action.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string_view>

namespace crypta {

class Selectable;
class Text;

// Redrawn from scratch each time it becomes active, so a crypta that entered play while the bank was open is
// listed from the next opening on.
class BankCryptaListController : public Component {
public:
    static constexpr std::string_view rowTemplate = "prefabs/BankCrypta";

    // The sell-all button: greyed and refusing clicks while nothing can be sold, checked every frame because
    // mining, workers and auto-sale change the held amounts while the bank is open. May be empty.
    Handle<Selectable> sellAllButton;
    // Its label, faded with it (the button's tint reaches only its picture). May be empty.
    Handle<Text> sellAllLabel;

    void OnEnable() override;
    void Update() override;

    // Removes every row, then makes one row per crypta in play (ascending index) except Bitcoin, numbered from 1.
    void DrawBankCryptaList();
    // The sell-all button: click sound, then everything but Bitcoin that is held is sold.
    void SellAllCrypta();
    // Whether a sale of everything would sell anything: some crypta other than Bitcoin is held.
    static bool AnythingToSell();

private:
    float labelAlpha = -1.f;   // the label's own opacity, read once; negative until then
};

} // namespace crypta
