#pragma once
// Makes a scroll view open at its top left, whatever position its content was built at.

#include "engine/Component.h"

namespace crypta {

// Sits on the object of the scroll view (ScrollRect).
class MaskScrollbarController : public Component {
public:
    // Scrolls to the top (vertical 1) and to the left (horizontal 0).
    void Start() override;
};

} // namespace crypta
