/*
 * Looks up a line in the current language and opens the bubble for whatever enters, since other is
 * not examined.
 */
#include "i18n/CustomLocalization.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "i18n/DialogKeys.h"
#include "i18n/LocalizationManager.h"

namespace crypta {

void CustomLocalization::OnTriggerEnter(GameObject* other)
{
    if(Text* label = dialogText.Get())
        label->text = LocalizationManager::GetTranslationText(DialogKeyName(npcId, dialogId));
    // Resolved separately from the label, so the bubble opens even without one.
    if(GameObject* bubble = dialog.Get())
        bubble->SetActive(true);
}

} // namespace crypta
