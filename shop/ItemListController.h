#pragma once
// The item shop's list of the 52 room items for one owner, and the buy-previous-items check box of the home's list.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string_view>
#include <vector>

namespace crypta {

class GameObject;
class ItemController;
class ItemDetailsController;

// Drawn anew each time it is shown: the home's list when its scene opens, a worker's each time the worker's item
// popup opens (the card sets workerId first). Its object is the rows' container.
class ItemListController : public Component {
public:
    static constexpr std::string_view rowTemplate = "prefabs/Item";
    static constexpr std::string_view coinLineTemplate = "prefabs/ItemCoin";

    // 0 for the home, otherwise the worker number.
    int workerId = 0;
    Handle<GameObject> popupNotEnoughMoney;
    // The tick of the buy-previous-items check box (home list only; absent in a worker's popup).
    Handle<GameObject> buyPreviousItemTickle;
    Handle<ItemDetailsController> details;
    std::vector<int> availableCoins;

    void OnEnable() override;

    // Removes every row and makes one per catalogue item (1..52) for the owner, named "ItemRow_<n>"; the highest
    // owned item is selected. For the home list, the check box shows the saved option.
    void DrawItems();
    // The rows as drawn, in item order.
    const std::vector<Handle<ItemController>>& Rows() const { return rows; }
    // The highest owned item, 1 when none is owned.
    static int GetActiveItemId(const std::vector<bool>& purchasedItemList);
    // The tick shows "buypreviousitemsenabled".
    void UpdateBuyPreviousItemsCheckbox();
    // The check box's action: click sound, the option flips, the tick follows.
    void SwitchCheckboxBuyPreviousItems();

private:
    std::vector<Handle<ItemController>> rows;
};

} // namespace crypta
