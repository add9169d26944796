#include "scenes/HomeRoom.h"

#include "catalogues/ItemData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "scenes/UiFactory.h"
#include "state/GameDataController.h"
#include "state/Scenes.h"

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
    return RoomItemsShown(ownedByHome, -1);
}

std::vector<int> RoomItemsShown(const std::vector<bool>& ownedByHome, int showItem)
{
    auto owned = [&ownedByHome](int item) {
        return item >= 1 && static_cast<size_t>(item) <= ownedByHome.size() && ownedByHome[item - 1];
    };
    const std::vector<std::vector<int>>& families = RoomItemFamilies();
    const std::vector<int>& computers = families.front();
    std::vector<int> shown;
    for(int item = 1; item <= ItemData::itemCount; ++item)
    {
        if(!owned(item))
            continue;
        bool hiddenByBetter = false;
        for(const std::vector<int>& family : families)
        {
            auto position = std::find(family.begin(), family.end(), item);
            if(position == family.end())
                continue;
            // The item just bought stands in its place, except a computer: the room has one desk.
            if(item == showItem && &family != &computers)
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
    const int showItem = Scenes::getParam("showItem");
    std::vector<int> shown = RoomItemsShown(owned, showItem);
    fading.clear();
    fadingItem = 0;
    for(const auto& [item, object] : items)
    {
        GameObject* picture = object.Get();
        if(!picture)
            continue;
        const bool show = std::find(shown.begin(), shown.end(), item) != shown.end();
        picture->SetActive(show);
        if(show && item == showItem)
        {
            fadingItem = item;
            StartFade(picture);
        }
    }
    // Shown once: a later visit (from the bank, say) shows the item plainly.
    if(showItem > 0)
        Scenes::setParam("showItem", -1);
    if(fadingItem != 0)
    {
        fadeStart = GetEngine().GetClock().Time();
        SetFadeOpacity(0.f);
    }
}

void RoomItemsView::StartFade(GameObject* picture)
{
    // A picture made of parts fades part by part; every other item fades its own picture.
    fading.emplace_back(picture);
    for(Image* part : picture->GetComponentsInChildren<Image>(true))
        if(part->GetGameObject() != picture)
            fading.emplace_back(part->GetGameObject());
}

void RoomItemsView::SetFadeOpacity(float opacity)
{
    for(const Handle<GameObject>& object : fading)
        if(GameObject* picture = object.Get())
            if(Image* image = picture->GetComponent<Image>())
                image->color = Color{1.f, 1.f, 1.f, opacity};
}

void RoomItemsView::Update()
{
    if(fadingItem == 0)
        return;
    const double elapsed = GetEngine().GetClock().Time() - fadeStart;
    if(elapsed > fadeSeconds)
    {
        SetFadeOpacity(1.f);
        fading.clear();
        fadingItem = 0;
        return;
    }
    SetFadeOpacity(static_cast<float>(elapsed / fadeSeconds));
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
