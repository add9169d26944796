#pragma once
// Pieces the game scenes share: lively buttons, translated labels, the money and energy display, the overlay,
// the crypta information popup, the "coming soon" notice and the placeholders later parts fill.

#include "i18n/StringParameter.h"
#include "scenes/UiFactory.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace crypta {

class Engine;
class GameObject;
class InterfaceController;
class OverlayController;

// Colours of the market screens beyond the shared palette. Bars and rows are opaque: on the software renderer a
// translucent rectangle costs a blend per pixel every frame.
namespace MarketPalette {
inline const Color panel = Color::FromHex(0x0b1422);
// A row on a panel: the light navy laid over the panel at 72 %, precomputed.
inline const Color row = Color::FromHex(0x1c2c4a);
}

// A ButtonAnimated (pulse on a click, shake when refused) over a picture; its label, if any, is a child "Text"
// with a bold face.
GameObject* MakeAnimatedButton(GameObject* parent, std::string name, std::string picture, Placement placement,
                               std::function<void()> action, std::string label = {}, int fontSize = 28);
// A label bound to the translation key (declaring the parameters), showing fallback until the key's text is
// written over it.
GameObject* MakeTranslatedLabel(GameObject* parent, std::string name, std::string_view key, std::string fallback,
                                int fontSize, Placement placement, Color color = Palette::text,
                                Alignment alignment = Alignment::MiddleCenter,
                                std::vector<StringParameter> parameters = {});
// Binds an existing label (a button's "Text") to a translation key.
void TranslateLabel(GameObject* label, std::string_view key);

// The scene's overlay ("Overlay") with its dimming membrane ("Membrane", hidden), the last child of the canvas so
// popups lifted into it are drawn above everything.
OverlayController* MakeSceneOverlay(GameObject* canvas);

// Money with its coin and active crystals with the yellow energy icon, wired to the interface; placed at
// `position` (the money pill's centre), the energy pill to its right.
void MakeBalances(GameObject* parent, InterfaceController* interface, Vector2 position);

// The crypta information popup, hidden under the holder "CryptaInfo" (a child of canvas covering it).
GameObject* MakeCryptaInfoPopup(GameObject* canvas);

// Whether a notice's OK button (and the back key) closes it with the click sound: the lab-closed notice closes
// silently.
enum class NoticeClose { withClick, silent };

// A hidden notice popup under holder: a title ribbon, a picture, a message and an OK button that closes it
// through the interface's overlay. The popup "<X>Popup" has the button "<X>OkBtn".
GameObject* MakeNoticePopup(GameObject* holder, std::string name, InterfaceController* interface,
                            std::string_view titleKey, std::string titleFallback, std::string_view messageKey,
                            std::string messageFallback, std::string picture,
                            NoticeClose closing = NoticeClose::withClick);

// The object a later part of the game fills, present now so that it is found by name: "Tutorial" (the tutorial's
// object, still without its dialogs), empty.
void MakePlaceholders(GameObject* canvas);

// The row and coin templates of the market screens and the coin drop: "prefabs/Crypta" (home list row),
// "prefabs/BankCrypta" (bank row), "prefabs/Coin" (falling coin).
void RegisterMarketTemplates(Engine& engine);

} // namespace crypta
