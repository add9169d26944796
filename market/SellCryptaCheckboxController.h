#pragma once
// The bank's three-way auto-sale choice: sell at a good price, sell at any price, or do not sell on its own.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string_view>

namespace crypta {

class GameObject;

// The three tick marks; exactly one is shown, the one of the saved choice.
class SellCryptaCheckboxController : public Component {
public:
    static constexpr std::string_view goodPrice = "good_price";
    static constexpr std::string_view anyPrice = "any_price";
    // What the do-not-sell choice passes (any name other than the two above means the same).
    static constexpr std::string_view dontSell = "dont_sell";

    Handle<GameObject> sellGoodPrice;
    Handle<GameObject> sellAnyPrice;
    Handle<GameObject> dontSellAtAll;

    void Start() override;

    // Shows the tick of the saved auto-sale choice (good price before any price before none).
    void UpdateCheckboxes();
    // The choices' action: click sound, the tick, the saved choice, and the auto-sale timer of that choice (the
    // old one cancelled first, so exactly one runs). Good price and any price sell at once.
    void CheckboxSelected(std::string_view checkboxName);

private:
    void ShowOnly(GameObject* tick);
};

} // namespace crypta
