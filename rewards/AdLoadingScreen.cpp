/*
 * Shows the ad search and its two failures as one popup with three exclusive panels. A search
 * hides the close button and a routine brings it back after a delay; the failure views leave the
 * button alone, so that routine can still reveal it after the panel has changed.
 */
#include "rewards/AdLoadingScreen.h"

#include "engine/GameObject.h"

namespace crypta {

void AdLoadingScreen::Start()
{
    // This Start replaces the base one, which therefore has to be called explicitly.
    SingletonPopup<AdLoadingScreen>::Start();
    if(GameObject* circle = loadingCircle.Get())
    {
        circle->rect.rotation = 0.f;
        turning = DoRotate(circle, -180.f, 2.f, false).SetEase(Ease::InElastic).SetLoops(-1, LoopType::Restart);
    }
}

void AdLoadingScreen::ShowOnly(Panel panel)
{
    // Each panel is compared with the one argument, so showing one hides the others in the same
    // call.
    if(GameObject* o = searchingVideoPanel.Get())
        o->SetActive(panel == Panel::Searching);
    if(GameObject* o = networkErrorPanel.Get())
        o->SetActive(panel == Panel::NetworkError);
    if(GameObject* o = cannotFindVideoPanel.Get())
        o->SetActive(panel == Panel::CannotFind);
}

void AdLoadingScreen::ShowSearchingVideo()
{
    Show();
    ShowOnly(Panel::Searching);
    if(ButtonAnimated* close = closeButton.Get())
        close->GetGameObject()->SetActive(false);
    // Not cancelled when the screen hides: the next search hides the button again and starts its own wait.
    StartRoutine(ShowCloseButtonLater(isDebugBuild ? developmentCloseDelaySeconds : closeDelaySeconds));
}

Routine AdLoadingScreen::ShowCloseButtonLater(float seconds)
{
    co_await Wait{seconds};
    if(ButtonAnimated* close = closeButton.Get())
        close->GetGameObject()->SetActive(true);
}

void AdLoadingScreen::ShowNetworkError()
{
    Show();
    ShowOnly(Panel::NetworkError);
}

void AdLoadingScreen::ShowVideoCannotFind()
{
    Show();
    ShowOnly(Panel::CannotFind);
}

} // namespace crypta
