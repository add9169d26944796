#pragma once
// The result popup of a battery set: which batteries the set brought.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string_view>

namespace crypta {

class GameObject;

// Children by name: "SetHeader" (parameter "setid") and "Mask" / "BatteryPackList" with one line per level drawn
// ("Icon", "Total" = "x " + count), in the order the levels were drawn.
class PopupSetBuyResultController : public Component {
public:
    static constexpr std::string_view lineTemplate = "prefabs/BatteriesPack";

    int setId = 1;
    double setPrice = 0.;
    Handle<GameObject> setHeader;

    // Buys the set (the draw, the stock, the crystals) and shows what it brought. Only the set row calls it, once
    // per purchase.
    void UpdatePopupData();
    // The close button: hides the popup, redraws the set list (the new balance), success click.
    void ClosePopup();
};

} // namespace crypta
