#pragma once
// The crypta information popup: name, coin, amount held and live sell price of the crypta whose row was pressed.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string_view>

namespace crypta {

class Crypta;
class Engine;
class GameObject;
class Image;
class Text;

// One per scene, hidden under the scene object "CryptaInfo" while closed and moved under the scene's "Overlay"
// while open. The arrow and the price colour change only together: the arrow's current picture decides whether
// the colour flips, so the popup's starting arrow and colour come from the scene.
class CryptaInfoPopupController : public Component {
public:
    // The scene object the popup lives under while closed.
    static constexpr std::string_view holderName = "CryptaInfo";

    // Set by the row that opens the popup; a catalogue record, which outlives every screen.
    Crypta* crypta = nullptr;
    Handle<Text> priceText;
    Handle<Image> priceArrow;
    // Objects with a Localize declaring "cryptaname", and "homeminedamount".
    Handle<GameObject> cryptaName;
    Handle<GameObject> cryptaMined;
    // A picture object for the crypta's coin.
    Handle<GameObject> cryptaLogo;

    // The popup of the active scene, hidden or not; nullptr when the scene has none.
    static CryptaInfoPopupController* FindInScene(Engine& engine);

    // Moves the popup under the overlay (keeping its place on screen), shows the overlay's membrane and the
    // popup, in front of everything.
    void ShowPopup();
    // The close action: click sound; back under "CryptaInfo" (keeping its place on screen); hides the membrane
    // of the parent it was under, then the popup.
    void ClosePopup();

    // Brings the popup to the front and fills in the name and the coin; Bitcoin, never sold, shows no arrow.
    void OnEnable() override;
    // Amount and price follow the catalogue every frame; Bitcoin has no sell price (" --- ").
    void Update() override;

private:
    // The parts that stay while the popup is open: name, coin, whether an arrow is shown.
    void ShowCrypta();
    void SetParameter(GameObject* object, std::string_view name, std::string_view value);
};

} // namespace crypta
