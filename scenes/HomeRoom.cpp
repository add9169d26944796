#include "scenes/HomeRoom.h"

#include "catalogues/ItemData.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "scenes/UiFactory.h"
#include "state/GameDataController.h"

#include <algorithm>
#include <string>

namespace crypta {

namespace {
// Where an item stands: the centre of a wall item, or for a floor item the point of the floor its picture
// stands on (the pictures' floor line lies 236 of 256 pixels down).
struct RoomSpot {
    int item;
    float x;
    float y;
    float size;
    bool onFloor;
};

constexpr float floorLine = 236.f / 256.f;

// Back to front: the wall, then rows of the floor from the wall towards the player. Members of a family share
// one spot. The room's wall runs down to y -92; the floor from -110 to the navigation bar at -262.
constexpr RoomSpot spots[] = {
    // wall
    {11, -40.f, 232.f, 190.f, false},
    {10, -205.f, 150.f, 112.f, false},
    {32, 100.f, 196.f, 96.f, false},
    {12, -40.f, 70.f, 150.f, false},
    {46, 160.f, 86.f, 92.f, false},
    {5, -235.f, 26.f, 84.f, false},
    {40, 592.f, 178.f, 92.f, false},
    {52, 592.f, 56.f, 92.f, false},
    // against the wall
    {27, -262.f, -104.f, 200.f, true},
    {20, -168.f, -104.f, 176.f, true},
    {24, -74.f, -108.f, 140.f, true},
    {29, 560.f, -104.f, 150.f, true},
    {43, 616.f, -108.f, 150.f, true},
    // back of the floor
    {4, 410.f, -122.f, 240.f, true},
    {18, -250.f, -140.f, 150.f, true},
    {23, -160.f, -140.f, 150.f, true},
    {26, 40.f, -128.f, 130.f, true},
    {25, 110.f, -128.f, 120.f, true},
    {34, 230.f, -124.f, 150.f, true},
    {50, 520.f, -150.f, 130.f, true},
    // middle of the floor
    {1, -60.f, -180.f, 220.f, true},
    {17, 96.f, -176.f, 130.f, true},
    {39, 96.f, -176.f, 130.f, true},
    {2, 190.f, -186.f, 200.f, true},
    {9, 190.f, -186.f, 200.f, true},
    {16, 190.f, -186.f, 200.f, true},
    {21, 190.f, -186.f, 200.f, true},
    {28, 190.f, -186.f, 200.f, true},
    {31, 190.f, -186.f, 200.f, true},
    {6, 330.f, -186.f, 150.f, true},
    {14, 330.f, -186.f, 170.f, true},
    {42, 330.f, -186.f, 190.f, true},
    {8, -230.f, -190.f, 160.f, true},
    {19, 470.f, -192.f, 160.f, true},
    {49, 590.f, -190.f, 110.f, true},
    // front of the floor
    {7, -140.f, -232.f, 120.f, true},
    {36, -290.f, -236.f, 110.f, true},
    {41, -40.f, -240.f, 150.f, true},
    {3, 230.f, -244.f, 160.f, true},
    {13, 80.f, -240.f, 90.f, true},
    {22, 130.f, -242.f, 90.f, true},
    {33, 360.f, -240.f, 110.f, true},
    {35, 420.f, -240.f, 110.f, true},
    {47, 490.f, -238.f, 100.f, true},
    {48, 545.f, -238.f, 96.f, true},
    {51, 600.f, -240.f, 90.f, true},
    {15, -210.f, -242.f, 100.f, true},
    {38, -210.f, -242.f, 100.f, true},
    {45, -210.f, -242.f, 110.f, true},
    {30, 20.f, -242.f, 90.f, true},
    {37, 300.f, -246.f, 120.f, true},
    {44, 620.f, -246.f, 100.f, true},
};
static_assert(std::size(spots) == ItemData::itemCount, "every room item has one spot");
}

const std::vector<std::vector<int>>& RoomItemFamilies()
{
    static const std::vector<std::vector<int>> families = {
        {31, 28, 21, 16, 9, 2},   // computers
        {42, 14, 6},              // speakers
        {39, 17},                 // cases
        {45, 38, 15},             // mobiles
    };
    return families;
}

std::vector<int> RoomItemsShown(const std::vector<bool>& ownedByHome)
{
    auto owned = [&ownedByHome](int item) {
        return item >= 1 && static_cast<size_t>(item) <= ownedByHome.size() && ownedByHome[item - 1];
    };
    std::vector<int> shown;
    for(int item = 1; item <= ItemData::itemCount; ++item)
    {
        if(!owned(item))
            continue;
        bool hiddenByBetter = false;
        for(const std::vector<int>& family : RoomItemFamilies())
        {
            auto position = std::find(family.begin(), family.end(), item);
            if(position == family.end())
                continue;
            // A better member (earlier in the list) that is owned takes the family's place.
            hiddenByBetter = std::any_of(family.begin(), position, owned);
        }
        if(!hiddenByBetter)
            shown.push_back(item);
    }
    return shown;
}

void RoomItemsView::OnEnable()
{
    std::vector<bool> owned;
    if(GameDataController* keeper = GameDataController::engine)
        owned = keeper->GetPurchasedItemList(0);
    std::vector<int> shown = RoomItemsShown(owned);
    for(const auto& [item, object] : items)
        if(GameObject* picture = object.Get())
            picture->SetActive(std::find(shown.begin(), shown.end(), item) != shown.end());
}

GameObject* MakeRoomItems(GameObject* parent)
{
    GameObject* room = parent->AddChild("RoomItems");
    room->rect.size = parent->rect.size;
    auto* view = room->AddComponent<RoomItemsView>();
    for(const RoomSpot& spot : spots)
    {
        float centreY = spot.onFloor ? spot.y + spot.size * (floorLine - 0.5f) : spot.y;
        GameObject* item = MakeImage(room, "Item_" + std::to_string(spot.item),
                                     "Images/Room/item_" + std::to_string(spot.item),
                                     {{spot.x, centreY}, {spot.size, spot.size}});
        item->GetComponent<Image>()->raycastTarget = false;
        item->SetActive(false);
        view->items.emplace_back(spot.item, item);
    }
    return room;
}

} // namespace crypta
