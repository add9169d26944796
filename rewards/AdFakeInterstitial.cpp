/*
 * Imitates the life of an interstitial ad with a panel and passes each stage to the report
 * callback. LoadAd starts a timed routine that ends in Loaded or FailedToLoad, Show uses the load
 * up and reports Opening, and the two buttons end the show through Close or FollowLink. Show does
 * not check isLoaded itself, so that is left to the caller.
 */
#include "rewards/AdFakeInterstitial.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/ButtonAnimated.h"

namespace crypta {

void AdFakeInterstitial::Start()
{
    if(ButtonAnimated* close = closeButton.Get())
        closeListener = close->onClick.AddListener([this] { Close(); });
    if(ButtonAnimated* link = linkButton.Get())
        linkListener = link->onClick.AddListener([this] { FollowLink(); });
}

void AdFakeInterstitial::Init(std::string_view id)
{
    adUnitId = std::string(id);
    isLoaded = false;
}

void AdFakeInterstitial::LoadAd()
{
    if(loading)
        return;
    loading = true;
    StartRoutine(Loading());
}

Routine AdFakeInterstitial::Loading()
{
    co_await Wait{loadSeconds};
    // Cleared before reporting, so a callback that asks for another load is not turned away by
    // LoadAd.
    loading = false;
    isLoaded = !loadMustFail;
    Report(isLoaded ? AdEvent::Loaded : AdEvent::FailedToLoad);
}

void AdFakeInterstitial::Show()
{
    isLoaded = false;
    if(GameObject* panel = container.Get())
        panel->SetActive(true);
    GetGameObject()->SetAsLastSibling();
    Report(AdEvent::Opening);
}

void AdFakeInterstitial::Update()
{
    // Repeated each frame so that siblings added later do not stay in front of the ad.
    GetGameObject()->SetAsLastSibling();
}

void AdFakeInterstitial::OnDestroy()
{
    // Close and FollowLink hide the panel first, so a show they ended is not reported closed a
    // second time here.
    if(GameObject* panel = container.Get(); panel && panel->ActiveSelf())
        Report(AdEvent::Closed);
}

void AdFakeInterstitial::Hide()
{
    if(GameObject* panel = container.Get())
        panel->SetActive(false);
}

void AdFakeInterstitial::Close()
{
    Hide();
    Report(AdEvent::Closed);
}

void AdFakeInterstitial::FollowLink()
{
    if(!GetEngine().GetPlatform().OpenURL(linkUrl))
        Log::Warning("AdFakeInterstitial: the link could not be opened");
    Hide();
    Report(AdEvent::Closed);
    Report(AdEvent::LeavingApplication);
}

void AdFakeInterstitial::Report(AdEvent event)
{
    if(report)
        report(event);
}

} // namespace crypta
