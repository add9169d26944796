#pragma once
// The settings popup: language, the leaderboard name, the four reminders, the volumes and the rate button.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

#include <array>

namespace crypta {

class GameObject;
class Image;
class InputField;
class InterfaceController;
class Text;
class Toggle;
class TranslatePopupController;

// Whenever it is shown it fills itself from the saved game: the chosen language's flag and name, the player's
// name, the four reminder switches. A toggle the player flips is saved at once (1 on, 0 off); the rename sends
// the typed name to the leaderboard and saves it at once, whatever the server does (a name that is empty or only
// spaces is not taken: it would leave the player nameless on the board). The rate button opens the store page,
// whose address is the saved text "storepageaddress" (nothing opens, and the log says so, while it is unset).
class SettingsPopupController : public Component {
public:
    // In the order of the switch ids 1 to 4: offline mining, morning, afternoon, evening.
    std::array<Handle<Toggle>, 4> toggles;
    Handle<Text> namePlaceholder;
    Handle<InputField> newNamePlaceholder;
    Handle<Image> flag;
    Handle<Text> languageText;
    Handle<TranslatePopupController> translatePopupController;
    Handle<InterfaceController> interfaceController;

    void OnEnable() override;
    void OnDestroy() override;

    void ShowPlayerName();
    void ShowNotificationsToggles();
    void ShowLanguage();
    // Closes this popup, then shows the language popup.
    void ChangeLanguage();
    void UpdatePlayerName();
    void GiveUsRate();
    // 1 offline mining, 2 morning, 3 afternoon, 4 evening: saves the toggle's state under its key; other ids do
    // nothing.
    void SwitchNotificationToggle(int id);

private:
    // The toggles' subscriptions, made once the popup is first shown, end with it.
    std::array<Connection, 4> toggleListeners;
};

} // namespace crypta
