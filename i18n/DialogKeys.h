#pragma once
// The translation keys of the characters' dialogue lines.

#include <string>

namespace crypta {

// "NPC_" + npcId + "_DIALOG_" + dialogId, numbers in plain decimal ("NPC_1_DIALOG_0").
inline std::string DialogKeyName(int npcId, int dialogId)
{
    return "NPC_" + std::to_string(npcId) + "_DIALOG_" + std::to_string(dialogId);
}

} // namespace crypta
