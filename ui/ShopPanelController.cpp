/*
 * Opens the shop's panel through the overlay and passes tab switches on to it. The scene start and
 * a player's press both end in Open, which records the tab and gives the overlay a map built
 * afresh from the handles.
 */
#include "ui/ShopPanelController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/GameSoundsController.h"
#include "ui/OverlayController.h"

#include <map>
#include <string>

namespace crypta {

void ShopPanelController::Start()
{
    OverlayController* overlay = overlayController.Get();
    GameObject* shown = panel.Get();
    if(!overlay || !shown)
    {
        Log::Error("ShopPanelController: the shop needs its panel and the overlay; the panel is not opened");
        return;
    }
    overlay->ShowPanel(shown);
    Open(activeTab);
}

void ShopPanelController::OpenTab(int tab)
{
    if(tab < 0 || tab >= static_cast<int>(tabList.size()))
    {
        Log::Warning("ShopPanelController: the shop has no tab " + std::to_string(tab));
        return;
    }
    Open(tab);
    GameSoundsController::PlayClick();
}

void ShopPanelController::Open(int tab)
{
    OverlayController* overlay = overlayController.Get();
    // A panel without tabs ends here quietly: with an empty tabList even tab 0 is out of range.
    if(!overlay || tab < 0 || tab >= static_cast<int>(tabList.size()))
        return;
    std::map<int, GameObject*> tabs;
    // A destroyed tab leaves a gap and the others keep their keys: with tab 1 of three gone, the
    // map holds 0 and 2.
    for(size_t key = 0; key < tabList.size(); ++key)
        if(GameObject* alive = tabList[key].Get())
            tabs[static_cast<int>(key)] = alive;
    activeTab = tab;
    overlay->OpenTab(tab, tabs);
}

} // namespace crypta
