/*
 * Opens the lab panel and switches between its tabs. Start collects the tabs, shows the panel and
 * opens the first tab through Open, which is silent; OpenTab goes the same way but reports an
 * unknown tab and adds the click sound. Both rely on tabList, so Start has to run first.
 */
#include "lab/LabShopController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/GameSoundsController.h"
#include "ui/OverlayController.h"

#include <string>

namespace crypta {

void LabShopController::Start()
{
    const Handle<GameObject>* tabs[kTabCount] = {&tab1, &tab2, &tab3, &tab4};
    // Only tabs that exist get a key from 0 to 3: without tab2, key 1 is not added here and the
    // other keys keep their numbers.
    for(int key = 0; key < kTabCount; ++key)
        if(tabs[key]->Get())
            tabList[key] = *tabs[key];
    OverlayController* overlay = overlayController.Get();
    GameObject* shown = panel.Get();
    if(!overlay || !shown)
    {
        Log::Error("LabShopController: the lab needs its panel and the overlay; the panel is not opened");
        return;
    }
    overlay->ShowPanel(shown);
    Open(0);
}

void LabShopController::OpenTab(int tab)
{
    if(!tabList.contains(tab))
    {
        Log::Warning("LabShopController: the lab has no tab " + std::to_string(tab));
        return;
    }
    Open(tab);
    GameSoundsController::PlayClick();
}

void LabShopController::Open(int tab)
{
    OverlayController* overlay = overlayController.Get();
    if(!overlay || !tabList.contains(tab))
        return;
    std::map<int, GameObject*> tabs;
    // The handles are resolved at every opening, so a tab destroyed since Start is left out of the
    // map.
    for(const auto& [key, handle] : tabList)
        if(GameObject* alive = handle.Get())
            tabs[key] = alive;
    activeTab = tab;
    overlay->OpenTab(tab, tabs);
}

} // namespace crypta
