#pragma once
// Keeps the hero's name in a localized text: the label's parameter "heroName".

#include "engine/Component.h"

#include <string>

namespace crypta {

// Sits next to the Localize it feeds. Every frame it hands the name over; an unchanged name is not written again,
// so the label is only laid out anew when the name really changes (the language change is Localize's own).
class ChangeHeroName : public Component {
public:
    std::string heroName = "Max";

    void Update() override;
};

} // namespace crypta
