#pragma once
// One card of the workers screen: a hired worker with its portrait, mined total, level and upgrade button.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace crypta {

class GameObject;
class Worker;
class WorkerListController;

// Made by the list with its worker set. The bar is a visual pulse only (mining runs in the mining engine): it steps
// by 1 % every progressRate seconds and wraps after 99 %.
class WorkerController : public Component {
public:
    static constexpr int maxLevel = 52;

    const Worker* worker = nullptr;
    Handle<WorkerListController> list;
    Handle<GameObject> idNameText;
    Handle<GameObject> totalMined;    // declaring "workertotalmined"
    Handle<GameObject> level;         // declaring "workerlevel"
    Handle<GameObject> levelText;     // the upgrade button's label: the next level, or "MAX"
    Handle<GameObject> workerAvatar;
    Handle<GameObject> progress;      // an Image whose fill runs 0..0.99
    Handle<GameObject> upgradeBtn;    // "Bg/Upgrade"
    // The worker's level as last read from the saved items (UpdateWorkerData): the 3 s refresh of 105 cards
    // then reads no saved list. A worker's items change only through the item popup, which redraws every card.
    int workerLevel = 1;
    float progressRate = 0.1f;
    double nextStep = 0;

    void Start() override;
    void Update() override;

    // Number and name, mined total, portrait, the level read anew, the upgrade button.
    void UpdateWorkerData();
    // The upgrade button for the cached level: the next level and a bright picture while the money covers its
    // item, the dim one otherwise, "MAX" at the top level.
    void UpdateUpgradeBtn();
    // Click sound; the item popup opens on this worker's list.
    void UpgradeWorker();
    void UpdateMinedData();
    void ProgressBar();
    int GetLevel() const;
};

} // namespace crypta
