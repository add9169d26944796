/*
 * Ties a button's click to a language change for as long as the component is enabled.
 */
#include "i18n/ChangeLanguage.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "i18n/LocalizationManager.h"

namespace crypta {

void ChangeLanguage::OnEnable()
{
    Button* own = GetGameObject()->GetComponent<Button>();
    if(!own)
    {
        Log::Warning("ChangeLanguage: \"" + GetGameObject()->GetPath() + "\" has no button to listen to");
        return;
    }
    button = own;
    // The callback captures this, so the connection is reset in OnDisable.
    listener = own->onClick.AddListener([this] { OnClick(); });
}

void ChangeLanguage::OnDisable()
{
    listener.Reset();
    button.Reset();
}

void ChangeLanguage::OnClick()
{
    // Checked at click time, against the list as it is then.
    if(languageId < 0 || languageId >= LocalizationManager::LanguagesCount())
        return;
    LocalizationManager::ChangeLanguage(LocalizationManager::GetLanguageAt(languageId).code);
}

} // namespace crypta
