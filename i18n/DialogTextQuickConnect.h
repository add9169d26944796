#pragma once
// A character with two alternating lines: each visitor flips to the other one.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace crypta {

class GameObject;
class Localize;

// The scene calls OnTriggerEnter when a body enters the character's area (the engine has no physics).
class DialogTextQuickConnect : public Component {
public:
    int npcId = 1;
    int dialogId = 0;
    Handle<Localize> dialogLocalize;

    // dialogId 0 becomes 1, any other value 0; then the label is rebound to NPC_<npcId>_DIALOG_<dialogId>.
    void OnTriggerEnter(GameObject* other);
};

} // namespace crypta
