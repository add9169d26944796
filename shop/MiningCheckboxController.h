#pragma once
// The step choice of the bonus mining list: one level or ten at a time.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace crypta {

class BonusCryptaListController;
class GameObject;

class MiningCheckboxController : public Component {
public:
    Handle<GameObject> tickleStep1;
    Handle<GameObject> tickleStep10;
    Handle<BonusCryptaListController> list;

    // The list opens on step 1.
    void OnEnable() override;
    // Click sound; the tick of step 10 for 10, of step 1 for any other; the list is drawn with that step.
    void CheckboxSelected(int step);

private:
    void ShowTicks(int step);
};

} // namespace crypta
