/*
 * Runs the callback once on every enable, then again on each language change until the object is
 * disabled.
 */
#include "scenes/LanguageRefresh.h"

#include "i18n/LocalizationManager.h"

void LanguageRefresh::OnEnable()
{
    if(refresh)
        refresh();
    listener = LocalizationManager::OnChangeLanguage.AddListener([this] {
        if(refresh)
            refresh();
    });
}

void LanguageRefresh::OnDisable()
{
    LocalizationManager::OnChangeLanguage.RemoveListener(listener);
    listener = 0;
}
