#pragma once
// A character that greets the walking character by name when it comes by.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace crypta {

class GameObject;
class Text;

// The scene calls OnTriggerEnter when a body enters the character's area (the engine has no physics). Only a body
// that carries a DialogCharacter (the ghost) is greeted; anything else passing by is ignored.
class DialogNpc : public Component {
public:
    int npcId = 1;
    int dialogId = 1;
    Handle<GameObject> dialog;
    Handle<Text> dialogText;

    // Writes the translation of NPC_<npcId>_DIALOG_<dialogId> with {ghostName} replaced by the visitor's name and
    // shows the dialog.
    void OnTriggerEnter(GameObject* other);
};

} // namespace crypta
