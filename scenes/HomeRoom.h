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

// The items the room shows when the item just bought (showItem, -1 for none) is among them: a speaker, case or
// mobile just bought is shown even below a better member of its family, so the player sees what they paid for; a
// computer only when it is the best owned one. Ascending.
std::vector<int> RoomItemsShown(const std::vector<bool>& ownedByHome, int showItem);

// Shows the room items the home owns each time the room is shown (the saved state is not reachable while the
// scene's objects are being made). Buying an item for the home reloads the room with the scene parameter
// "showItem": that item fades in over one second (its pictures' opacity follows the time since the room opened)
// and the parameter goes back to -1, so the next visit shows it plainly.
class RoomItemsView : public Component {
public:
    static constexpr double fadeSeconds = 1.;

    // Item number and its picture object.
    std::vector<std::pair<int, Handle<GameObject>>> items;

    void OnEnable() override;
    void Update() override;

    // The item fading in now, 0 when none.
    int FadingItem() const { return fadingItem; }

private:
    void StartFade(GameObject* picture);
    void SetFadeOpacity(float opacity);

    int fadingItem = 0;
    double fadeStart = 0;
    std::vector<Handle<GameObject>> fading;
};

// Builds "RoomItems" under parent with one hidden object "Item_<n>" per item (the picture "Images/Room/item_<n>"),
// wall items first and the front of the floor last, and a RoomItemsView that shows the home's items.
GameObject* MakeRoomItems(GameObject* parent);

} // namespace crypta
