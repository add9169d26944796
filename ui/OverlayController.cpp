#include "ui/OverlayController.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "state/Util.h"
#include "ui/GameSoundsController.h"

namespace {
// The fade every popup and the membrane open with.
constexpr float fadeStart = 0.75f;
constexpr float fadeEnd = 1.f;
constexpr float fadeSeconds = 0.3f;
}

OverlayController* OverlayController::InScene(Engine& engine)
{
    GameObject* overlay = engine.Find("Overlay");
    return overlay ? overlay->GetComponent<OverlayController>() : nullptr;
}

void OverlayController::MoveUnderOverlay(GameObject* popup)
{
    originalParent = popup->GetParent();
    popup->SetParent(GetGameObject(), true);
}

void OverlayController::MoveBack(GameObject* popup)
{
    // A popup whose home is gone (its scene part was destroyed) stays under the overlay rather than being lost.
    if(GameObject* home = originalParent.Get())
        popup->SetParent(home, true);
}

void OverlayController::ShowPopup(GameObject* popup)
{
    ShowPanel(popup);
    if(popup)
        popup->SetAsLastSibling();
}

void OverlayController::ShowPanel(GameObject* panel)
{
    if(!panel)
        return;
    MoveUnderOverlay(panel);
    if(GameObject* dim = membrane.Get())
        Util::PopupFadeIn(dim, fadeStart, fadeEnd, fadeSeconds);
    Util::PopupFadeIn(panel, fadeStart, fadeEnd, fadeSeconds);
}

void OverlayController::ShowPopupOnly(GameObject* popup)
{
    if(!popup)
        return;
    MoveUnderOverlay(popup);
    popup->SetActive(true);
    popup->SetAsLastSibling();
}

void OverlayController::ClosePopup(GameObject* popup)
{
    if(!popup)
        return;
    MoveBack(popup);
    if(GameObject* dim = membrane.Get())
        dim->SetActive(false);
    popup->SetActive(false);
}

void OverlayController::ClosePopupOnly(GameObject* popup)
{
    if(!popup)
        return;
    MoveBack(popup);
    popup->SetActive(false);
}

void OverlayController::ClosePanel(GameObject* panel)
{
    if(!panel)
        return;
    if(GameObject* home = originalParent.Get())
    {
        // The home goes just before the overlay among its siblings, so the overlay stays on top.
        if(home->GetParent() == GetGameObject()->GetParent())
        {
            int overlayIndex = GetGameObject()->GetSiblingIndex();
            int homeIndex = home->GetSiblingIndex();
            home->SetSiblingIndex(homeIndex < overlayIndex ? overlayIndex - 1 : overlayIndex);
        }
        panel->SetParent(home, true);
    }
    panel->SetActive(false);
    if(GameObject* dim = membrane.Get())
        dim->SetActive(false);
    GameSoundsController::PlayClick();
}

void OverlayController::OpenTab(int activeTab, const std::map<int, GameObject*>& tabList)
{
    for(const auto& [index, tab] : tabList)
    {
        if(!tab)
            continue;
        GameObject* tabMembrane = tab->FindChild("Membrane");
        GameObject* tabPanel = tab->FindChild("Panel");
        bool active = index == activeTab;
        if(tabMembrane)
            tabMembrane->SetActive(!active);
        if(tabPanel)
            tabPanel->SetActive(active);
        if(active)
            tab->SetAsLastSibling();
    }
}
