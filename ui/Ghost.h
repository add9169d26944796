#pragma once
// A character that walks back and forth across its scene and tells the dialogues it meets its name.

#include "engine/Component.h"
#include "i18n/DialogCharacter.h"

#include <string>

namespace crypta {

// Moves a fixed step every frame (so its pace follows the frame rate, as the game has always had it) and turns at
// the ends of its walk, measured on its local horizontal position.
class Ghost : public Component, public DialogCharacter {
public:
    static constexpr float turnAt = 6.f;
    static constexpr float step = 0.1f;

    std::string ghostName = "Franky";
    // +1 walking right, -1 walking left.
    int moveDir = 1;

    void Update() override;
    std::string_view DialogName() const override { return ghostName; }
};

} // namespace crypta
