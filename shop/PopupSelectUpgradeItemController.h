#pragma once
// The worker's item popup ("PopupSelectUpgradeItem"): the item shop for one hired worker.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace crypta {

class ItemListController;
class WorkerListController;

// Opened by a card (Open), it draws its list ("Panel/ItemList") for that worker. A purchase for a worker closes it
// (the worker list follows ItemPurchase::onWorkerItemBought and calls ClosePopup).
class PopupSelectUpgradeItemController : public Component {
public:
    Handle<ItemListController> itemList;
    Handle<WorkerListController> workerList;

    // Sets the list's owner and shows the popup through the overlay, in front.
    void Open(int workerId);
    void ClosePopup();
};

} // namespace crypta
