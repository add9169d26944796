/*
 * Picks a key and hands it to a Localize instead of writing text itself.
 */
#include "i18n/DialogTextQuickConnect.h"

#include "i18n/DialogKeys.h"
#include "i18n/Localize.h"

namespace crypta {

void DialogTextQuickConnect::OnTriggerEnter(GameObject* other)
{
    // Flipped before the key is built: from the default 0, the first visitor gets NPC_1_DIALOG_1.
    dialogId = dialogId == 0 ? 1 : 0;
    if(Localize* localize = dialogLocalize.Get())
        localize->QuickConnect(DialogKeyName(npcId, dialogId));
}

} // namespace crypta
