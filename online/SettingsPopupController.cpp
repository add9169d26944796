/*
 * Mirrors the saved game into the settings popup and writes the player's changes back at once.
 * Each showing refills the language, name and switches from GameDataController; a flipped toggle
 * comes back through its listener to SwitchNotificationToggle, which saves the matching reminder.
 * The toggles array, the switch ids and the list of saved values must keep one order, with id
 * equal to index plus one. Without the keeper nothing is filled in or saved.
 */
#include "online/SettingsPopupController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "services/GameServices.h"
#include "state/GameDataController.h"
#include "state/GameParams.h"
#include "ui/GameSoundsController.h"
#include "ui/InterfaceController.h"
#include "ui/TranslatePopupController.h"

namespace crypta {

void SettingsPopupController::OnEnable()
{
    // OnEnable runs at every showing, so the Connected check keeps a toggle from getting a second
    // listener and saving twice per flip. A toggle missing now is tried again next time.
    for(std::size_t i = 0; i < toggles.size(); ++i)
        if(Toggle* toggle = toggles[i].Get(); toggle && !toggleListeners[i].Connected())
        {
            int id = static_cast<int>(i) + 1;
            toggleListeners[i] = toggle->onValueChanged.AddListener([this, id](bool) { SwitchNotificationToggle(id); });
        }
    ShowLanguage();
    ShowPlayerName();
    ShowNotificationsToggles();
}

// The listeners capture this, so they must not outlive the component; hiding the popup keeps them.
void SettingsPopupController::OnDestroy()
{
    for(Connection& listener : toggleListeners)
        listener.Reset();
}

void SettingsPopupController::ShowLanguage()
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return;
    std::string code = keeper->GetUserLanguage();
    if(Image* picture = flag.Get())
        picture->SetPicture("Images/Flags/flag_" + code);
    if(Text* label = languageText.Get())
        label->text = GameParams::GetLanguageByCode(code);
}

void SettingsPopupController::ShowPlayerName()
{
    if(Text* label = namePlaceholder.Get(); label && GameDataController::engine)
        label->text = GameDataController::engine->GetPlayerName();
}

void SettingsPopupController::ShowNotificationsToggles()
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return;
    const bool on[] = {keeper->IsOfflineMiningReminderOn(), keeper->IsMorningReminderOn(),
                       keeper->IsAfternoonReminderOn(), keeper->IsEveningReminderOn()};
    // Filling in must stay silent: a notifying setter would call SwitchNotificationToggle and
    // write back the values just read.
    for(std::size_t i = 0; i < toggles.size(); ++i)
        if(Toggle* toggle = toggles[i].Get())
            toggle->SetIsOnWithoutNotify(on[i]);
}

void SettingsPopupController::ChangeLanguage()
{
    if(InterfaceController* ui = interfaceController.Get())
        ui->ClosePopup(GetGameObject());
    if(TranslatePopupController* languages = translatePopupController.Get())
        languages->ShowPopup();
}

void SettingsPopupController::UpdatePlayerName()
{
    GameSoundsController::PlayClick();
    InputField* field = newNamePlaceholder.Get();
    GameDataController* keeper = GameDataController::engine;
    if(!field || !keeper)
        return;
    // The field has already taken out control and invisible characters as they were typed.
    std::string newName = field->GetText();
    // Only a name made wholly of spaces and tabs is refused; others are kept as typed, outer
    // spaces included.
    if(newName.find_first_not_of(" \t") == std::string::npos)
        return;
    GameServices::Leaderboard().RenamePlayer(newName);
    keeper->SetPlayerName(newName);
    field->SetTextWithoutNotify("");
    ShowPlayerName();
}

void SettingsPopupController::GiveUsRate()
{
    GameSoundsController::PlayClick();
    GameDataController* keeper = GameDataController::engine;
    std::string address = keeper ? keeper->GetStorePageAddress() : std::string();
    if(address.empty())
    {
        Log::Info("Settings: no store page address (the saved text \"storepageaddress\"); nothing to open");
        return;
    }
    GetEngine().GetPlatform().OpenURL(address);
}

void SettingsPopupController::SwitchNotificationToggle(int id)
{
    GameDataController* keeper = GameDataController::engine;
    // Checked before indexing, since ids 0 and 5 would fall outside the four-element array.
    if(id < 1 || id > static_cast<int>(toggles.size()) || !keeper)
        return;
    Toggle* toggle = toggles[static_cast<std::size_t>(id - 1)].Get();
    if(!toggle)
        return;
    // The state is taken from the toggle, not from the listener's argument, so a direct call saves
    // the current state too.
    int status = toggle->IsOn() ? 1 : 0;
    switch(id)
    {
    case 1: keeper->SetOfflineMiningReminder(status); break;
    case 2: keeper->SetMorningReminder(status); break;
    case 3: keeper->SetAfternoonReminder(status); break;
    case 4: keeper->SetEveningReminder(status); break;
    }
}

} // namespace crypta
