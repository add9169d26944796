/*
 * Imitates a rewarded ad on the game clock. Show arms counter and rewarded, Update runs the time
 * down and reports EarnedReward once, and Close disarms both before reporting. Failures forced by
 * the test switches go out through the same callback.
 */
#include "rewards/AdFakeReward.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/ButtonAnimated.h"

#include <algorithm>
#include <cstdio>

namespace crypta {

void AdFakeReward::Start()
{
    if(ButtonAnimated* close = closeButton.Get())
        closeListener = close->onClick.AddListener([this] { Close(); });
}

void AdFakeReward::Init(std::string_view id)
{
    adUnitId = std::string(id);
    isLoaded = false;
}

void AdFakeReward::LoadAd()
{
    if(loading)
        return;
    loading = true;
    StartRoutine(Loading());
}

Routine AdFakeReward::Loading()
{
    co_await Wait{loadSeconds};
    loading = false;
    isLoaded = !loadMustFail;
    Report(isLoaded ? AdEvent::Loaded : AdEvent::FailedToLoad);
}

void AdFakeReward::Show(float duration)
{
    // A failed show leaves the panel, the counter and isLoaded untouched.
    if(showMustFail)
    {
        Report(AdEvent::FailedToShow);
        return;
    }
    counter = duration;
    rewarded = false;
    // A shown ad is used up, as a network's is: the next show needs a new load.
    isLoaded = false;
    if(GameObject* panel = container.Get())
        panel->SetActive(true);
    GetGameObject()->SetAsLastSibling();
    Report(AdEvent::Opening);
}

void AdFakeReward::Update()
{
    // The reward comes in the Update after the one that reaches 0: with 5 s and steps of 0.5 s,
    // the tenth call shows 0.00 and the eleventh reports. Before the first show rewarded is true,
    // so nothing is paid.
    if(counter > 0.f)
    {
        counter = std::max(0.f, counter - GetEngine().GetClock().DeltaTime());
        if(Text* text = counterText.Get())
        {
            char shown[32];
            std::snprintf(shown, sizeof shown, "%.2f", static_cast<double>(counter));
            text->text = shown;
        }
    }
    else if(!rewarded)
    {
        rewarded = true;
        Report(AdEvent::EarnedReward);
    }
    GetGameObject()->SetAsLastSibling();
}

void AdFakeReward::OnDestroy()
{
    if(GameObject* panel = container.Get(); panel && panel->ActiveSelf())
        Report(AdEvent::Closed);
}

void AdFakeReward::Hide()
{
    if(GameObject* panel = container.Get())
        panel->SetActive(false);
}

void AdFakeReward::Close()
{
    Hide();
    // A show ended early pays nothing later either.
    counter = 0.f;
    rewarded = true;
    // Reported last, so a callback that starts another show keeps its new countdown.
    Report(AdEvent::Closed);
}

void AdFakeReward::Report(AdEvent event)
{
    if(report)
        report(event);
}

} // namespace crypta
