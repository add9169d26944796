#pragma once
// The workers screen's list: the cards of the hired workers, their count and total, and the hire button.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

#include <string_view>
#include <vector>

namespace crypta {

class GameObject;
class WorkerController;

// Its object is the cards' container. The hire button's one listener calls PressHire, which does what the last
// refresh decided (hire, or the cannot-hire popup); refreshes run on opening, after each hire and every 3 s. The
// cards' mined amounts are refreshed every 30 s.
class WorkerListController : public Component {
public:
    static constexpr std::string_view cardTemplate = "prefabs/Worker";
    static constexpr double buttonsRefreshSeconds = 3.;
    static constexpr double minedRefreshSeconds = 30.;

    Handle<GameObject> youDontHaveWorkers;
    Handle<GameObject> hireNewWorkerBtn;     // its child "Price" shows the price
    Handle<GameObject> cryptaList;           // redrawn after a hire when present
    Handle<GameObject> totalWorkers;         // declaring "workeramount"
    Handle<GameObject> totalMined;           // declaring "totalmined"
    Handle<GameObject> popupCantHireNewWorker;
    // The worker's item popup the cards open.
    Handle<GameObject> popupSelectUpgradeItem;
    double newWorkerPrice = 0;

    void OnEnable() override;
    // Draws the cards and counts, starts the two refreshes, follows the worker item purchases.
    void Start() override;
    void OnDestroy() override;

    double GetNewWorkerPrice();
    // The hire: click sound, the paid hire (WorkerHire), the new card, the buttons, the count. Refused with the
    // cannot-hire popup when the money no longer covers the price.
    void HireNewWorker();
    void DrawWorkerList();
    void UpdateTotalWorkersAmount();
    void UpdateTotalMinedAmount();
    // Price, picture and action of the hire button; hidden when no worker can be hired.
    void UpdateHireButton();
    // The hire button and every card's upgrade button.
    void UpdatePanelButtons();
    void UpdateMinedOnCards();
    // Failure sound, then the cannot-hire popup.
    void PopupCantHireNewWorker();
    // The hire button's action.
    void PressHire();

    const std::vector<Handle<WorkerController>>& Cards() const { return cards; }

private:
    void AddCard(int workerId);
    std::vector<Handle<WorkerController>> cards;
    bool hireOffered = false;
    // A worker's item purchase closes the item popup and redraws the cards, while this list lives.
    Connection purchaseListener;
};

} // namespace crypta
