/*
 * Identifies the visitor first, then fetches the line, fills in the name and only then touches the
 * label and the bubble.
 */
#include "i18n/DialogNpc.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "i18n/DialogCharacter.h"
#include "i18n/DialogKeys.h"
#include "i18n/LocalizationManager.h"
#include "i18n/StringParameter.h"

namespace crypta {

void DialogNpc::OnTriggerEnter(GameObject* other)
{
    // A null other counts as a body without the component: label and bubble stay as they were.
    DialogCharacter* visitor = other ? other->GetComponent<DialogCharacter>() : nullptr;
    if(!visitor)
        return;
    std::string line = LocalizationManager::GetTranslationText(DialogKeyName(npcId, dialogId));
    line = StringParameter::ReplaceByStringParameters(line, {{"ghostName", std::string(visitor->DialogName())}});
    // line is moved from here, so it must not be read afterwards.
    if(Text* label = dialogText.Get())
        label->text = std::move(line);
    if(GameObject* bubble = dialog.Get())
        bubble->SetActive(true);
}

} // namespace crypta
