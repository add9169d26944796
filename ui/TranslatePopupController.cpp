/*
 * Keeps the language markers, the active language and the saved choice in step. Opening and
 * closing go through the scene's overlay, while OnEnable sets the markers from the saved language
 * on each activation. SwitchLanguage applies a choice at once, so the confirm button has only to
 * record the launch and close the popup.
 */
#include "ui/TranslatePopupController.h"

#include "catalogues/CoolerData.h"
#include "catalogues/GameUpgradeData.h"
#include "catalogues/ItemData.h"
#include "economy/CryptaData.h"
#include "engine/Engine.h"
#include "i18n/LocalizationManager.h"
#include "state/GameDataController.h"
#include "ui/GameSoundsController.h"
#include "ui/OverlayController.h"

namespace crypta {

void TranslatePopupController::OnEnable()
{
    GameDataController* keeper = GameDataController::engine;
    std::string chosen = keeper ? keeper->GetUserLanguage() : std::string();
    for(Handle<GameObject>& marker : languages)
        if(GameObject* m = marker.Get())
            m->SetActive(m->GetName() == chosen);
}

void TranslatePopupController::ShowPopup()
{
    GameSoundsController::PlayClick();
    // In a scene without an overlay the press only clicks and the popup stays as it was.
    if(OverlayController* overlay = OverlayController::InScene(GetEngine()))
        overlay->ShowPopup(GetGameObject());
}

void TranslatePopupController::SwitchLanguage(std::string_view code)
{
    GameSoundsController::PlayClick();
    for(Handle<GameObject>& marker : languages)
    {
        GameObject* m = marker.Get();
        if(!m)
            continue;
        // The marker's name decides whether the code is accepted: a code that no live marker
        // carries hides them all and leaves the language unchanged. The loop runs on after a
        // match, so that markers further down the list are hidden too.
        if(m->GetName() != code)
        {
            m->SetActive(false);
            continue;
        }
        m->SetActive(true);
        LocalizationManager::ChangeLanguage(std::string(code));
        if(GameDataController* keeper = GameDataController::engine)
            keeper->SetUserLanguage(code);
        // The catalogues are translated after ChangeLanguage, so that their names come from the
        // new language.
        CryptaData::TranslateCrypta();
        ItemData::TranslateItemsList();
        CoolerData::TranslateCoolerUpgradeList();
        GameUpgradeData::TranslateCoolerUpgradeList();
    }
}

void TranslatePopupController::ClosePopup()
{
    GameSoundsController::PlayClick();
    if(OverlayController* overlay = OverlayController::InScene(GetEngine()))
        overlay->ClosePopup(GetGameObject());
}

void TranslatePopupController::LanguageSelectionFinished()
{
    GameSoundsController::PlayClick();
    // ClosePopup alone does not make this call, so the launch is recorded only when the choice is
    // confirmed.
    if(GameDataController* keeper = GameDataController::engine)
        keeper->GameAlreadyLaunched();
    ClosePopup();
}

} // namespace crypta
