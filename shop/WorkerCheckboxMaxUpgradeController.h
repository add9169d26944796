#pragma once
// The upgrade-all check box of the workers screen.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace crypta {

class GameObject;

// Its tick shows "isworkermaxupgradeenabled": an item bought for one worker is then bought for every other worker
// below it while the money lasts.
class WorkerCheckboxMaxUpgradeController : public Component {
public:
    Handle<GameObject> tickle;

    void Start() override { SetTickle(); }
    void SetTickle();
    // Click sound, the option flips, the tick follows.
    void SwitchTickle();
};

} // namespace crypta
