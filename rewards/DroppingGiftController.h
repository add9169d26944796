#pragma once
// The gift box that falls across the home screen now and then; tapping it opens the small gift popup.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Tween.h"

namespace crypta {

class InterfaceController;

// On the box itself, which rests above the visible area (its local y when the scene starts). A drop puts it at a
// random x, moves it down to the mirror height in 10 seconds and brings it back, visible again, to its rest.
class DroppingGiftController : public Component {
public:
    static constexpr float fallSeconds = 10.f;

    Handle<InterfaceController> interfaceController;

    void Start() override;
    void DropGift();
    bool IsFalling() const { return falling.IsActive(); }

private:
    float restY = 0.f;
    bool started = false;
    TweenHandle falling;
};

} // namespace crypta
