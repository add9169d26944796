#pragma once
// A character's dialogue bubble: shows its keyed line when someone walks into it.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace crypta {

class GameObject;
class Text;

// The engine has no physics: the scene that moves bodies calls OnTriggerEnter when one enters this character's
// area (the same holds for the other dialogue components).
class CustomLocalization : public Component {
public:
    int npcId = 1;
    int dialogId = 0;
    Handle<GameObject> dialog;
    Handle<Text> dialogText;

    // Writes the translation of NPC_<npcId>_DIALOG_<dialogId> (empty when it has none) and shows the dialog.
    void OnTriggerEnter(GameObject* other);
};

} // namespace crypta
