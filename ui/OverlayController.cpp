/*
 * Shows popups by moving them under the overlay object and closes them by moving them back to the
 * parent they came from. The shown list links each open popup to that home and records whether it
 * needs the membrane, the dimming layer shared by all of them. Showing adds an entry, closing
 * takes it out, and the membrane goes off once no dimmed entry is left. The calls ending in Only
 * leave the membrane as it is. OpenTab is separate and works just on the tabs it is given.
 */
#include "ui/OverlayController.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "state/Util.h"
#include "ui/GameSoundsController.h"

namespace crypta {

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

void OverlayController::MoveUnderOverlay(GameObject* popup, bool dimmed)
{
    // Shown again while open: it keeps the home it first came from.
    for(Shown& entry : shown)
        if(entry.popup.Get() == popup)
        {
            // The flag only ever turns on: a popup opened plain and then shown dimmed counts as
            // dimmed until it is closed, and showing it plain again does not undo that.
            entry.dimmed = entry.dimmed || dimmed;
            return;
        }
    // Read before SetParent, because afterwards the parent would be the overlay itself and the way
    // home would be lost.
    originalParent = popup->GetParent();
    shown.push_back({Handle<GameObject>(popup), originalParent, dimmed});
    popup->SetParent(GetGameObject(), true);
}

GameObject* OverlayController::TakeHome(GameObject* popup)
{
    for(auto entry = shown.begin(); entry != shown.end(); ++entry)
        if(entry->popup.Get() == popup)
        {
            // Copied out before erase, which invalidates the iterator.
            GameObject* home = entry->home.Get();
            shown.erase(entry);
            return home;
        }
    // A popup with no entry falls back to the home of the one added last, or to null when there is
    // none.
    return originalParent.Get();
}

void OverlayController::ReleaseMembrane()
{
    // Popups destroyed while open leave no entry behind.
    std::erase_if(shown, [](const Shown& entry) { return !entry.popup; });
    // With two dimmed popups open, closing one leaves the other's entry, so the membrane stays
    // until the second closes.
    for(const Shown& entry : shown)
        if(entry.dimmed)
            return;
    if(GameObject* dim = membrane.Get())
        dim->SetActive(false);
}

void OverlayController::ShowPopup(GameObject* popup)
{
    // ShowPanel does the null check, the move and the fades; this adds only the raise to the
    // front. ShowPanel alone leaves an already open panel in its place among its siblings.
    ShowPanel(popup);
    if(popup)
        popup->SetAsLastSibling();
}

void OverlayController::ShowPanel(GameObject* panel)
{
    if(!panel)
        return;
    MoveUnderOverlay(panel, true);
    if(GameObject* dim = membrane.Get())
        Util::PopupFadeIn(dim, fadeStart, fadeEnd, fadeSeconds);
    Util::PopupFadeIn(panel, fadeStart, fadeEnd, fadeSeconds);
}

void OverlayController::ShowPopupOnly(GameObject* popup)
{
    if(!popup)
        return;
    MoveUnderOverlay(popup, false);
    popup->SetActive(true);
    popup->SetAsLastSibling();
}

void OverlayController::ClosePopup(GameObject* popup)
{
    if(!popup)
        return;
    // A popup whose home is gone (its scene part was destroyed) stays under the overlay rather than being lost.
    if(GameObject* home = TakeHome(popup))
        popup->SetParent(home, true);
    popup->SetActive(false);
    // Has to follow TakeHome: while the popup's own entry was still listed, it would keep the
    // membrane on.
    ReleaseMembrane();
}

void OverlayController::ClosePopupOnly(GameObject* popup)
{
    if(!popup)
        return;
    if(GameObject* home = TakeHome(popup))
        popup->SetParent(home, true);
    popup->SetActive(false);
}

void OverlayController::ClosePanel(GameObject* panel)
{
    if(!panel)
        return;
    if(GameObject* home = TakeHome(panel))
    {
        // The home goes just before the overlay among its siblings, so the overlay stays on top.
        if(home->GetParent() == GetGameObject()->GetParent())
        {
            int overlayIndex = GetGameObject()->GetSiblingIndex();
            int homeIndex = home->GetSiblingIndex();
            // Taking the home out shifts later siblings down by one. Home 2 and overlay 5: the
            // overlay drops to 4, the home goes in at 4 and the overlay is back at 5. Home 7 and
            // overlay 5: the home takes 5 and pushes the overlay to 6.
            home->SetSiblingIndex(homeIndex < overlayIndex ? overlayIndex - 1 : overlayIndex);
        }
        panel->SetParent(home, true);
    }
    panel->SetActive(false);
    ReleaseMembrane();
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
        // The active tab shows its panel without a membrane and the others the reverse. If no key
        // equals activeTab, every tab ends up covered with its panel hidden.
        bool active = index == activeTab;
        if(tabMembrane)
            tabMembrane->SetActive(!active);
        if(tabPanel)
            tabPanel->SetActive(active);
        if(active)
            tab->SetAsLastSibling();
    }
}

} // namespace crypta
