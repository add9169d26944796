#pragma once
// The player's room in the home scene: one picture per room item, placed in the room, shown when the home owns
// it.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <utility>
#include <vector>

namespace crypta {

class GameObject;

// The families of items that replace each other in the room (computers, speakers, cases, mobiles), best first:
// of each only the best member the home owns is shown.
const std::vector<std::vector<int>>& RoomItemFamilies();

// The items the room shows for a home that owns the given items (element i: item i + 1): every owned item,
// except that of each family only the best owned member stays. Ascending.
std::vector<int> RoomItemsShown(const std::vector<bool>& ownedByHome);

// Shows the room items the home owns each time the room is shown (the saved state is not reachable while the
// scene's objects are being made). Buying an item reloads the home, so the room is drawn anew after each purchase;
// the fade-in of an item just bought comes with the item shop.
class RoomItemsView : public Component {
public:
    // Item number and its picture object.
    std::vector<std::pair<int, Handle<GameObject>>> items;

    void OnEnable() override;
};

// Builds "RoomItems" under parent with one hidden object "Item_<n>" per item (the picture "Images/Room/item_<n>"),
// wall items first and the front of the floor last, and a RoomItemsView that shows the home's items.
GameObject* MakeRoomItems(GameObject* parent);

} // namespace crypta
