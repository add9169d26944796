/*
 * Switches the boost button between its idle and boosting looks and starts or ends the higher
 * selling rate. The saved end time is the shared state: Start derives the look from it,
 * StartBoostMode writes it, and the countdown object reads it when enabled. When that countdown
 * runs out it calls StopBoostMode, which puts the offer back.
 */
#include "rewards/BoostModeController.h"

#include "economy/CryptaData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "rewards/AdvController.h"
#include "state/GameDataController.h"
#include "ui/GameSoundsController.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace crypta {

// The clamp keeps the result within -1 to 300: 299.4 gives 299, 4000 gives 300 and an end 50
// seconds past gives -1.
int BoostModeController::SecondsLeft(double secondsToEnd)
{
    // To the nearest second: the saved end time keeps whole seconds, so a boost started at 12.6 s past a second
    // ends at 5 minutes less 0.6 s, and that is still a whole boost.
    return static_cast<int>(std::clamp(std::round(secondsToEnd), -1., double(boostTime)));
}

namespace {

double SecondsToEnd(Engine& engine)
{
    // Without a data controller the answer is 0, which Start treats as idle.
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return 0.;
    return std::chrono::duration<double>(keeper->GetBoostEndTime() - engine.GetClock().UtcNow()).count();
}

} // namespace

void BoostModeController::Start()
{
    StartRoutine(Shining());
    bool idle = SecondsLeft(SecondsToEnd(GetEngine())) < 2;
    ShowIdle(idle);
    if(idle)
        OfferAd(true);
    else
        pressListener = {};
}

Routine BoostModeController::Shining()
{
    for(;;)
    {
        co_await Wait{3.};
        ShineButton();
    }
}

void BoostModeController::ShineButton()
{
    // One pulse takes 0.5 seconds, 0.25 out and 0.25 back. A call during it is ignored, so two
    // tweens never drive the same scale.
    GameObject* shining = boostBtn.Get();
    if(!shining || shine.IsActive())
        return;
    shine = DoScale(shining, {1.08f, 1.08f, 1.f}, 0.25f).SetLoops(2, LoopType::Yoyo);
}

void BoostModeController::ShowIdle(bool idle)
{
    if(GameObject* o = boostTitle.Get())
        o->SetActive(idle);
    if(GameObject* o = boostDesc.Get())
        o->SetActive(idle);
    if(GameObject* o = boostEnabled.Get())
        o->SetActive(!idle);
    if(GameObject* o = boostTimer.Get())
        o->SetActive(!idle);
}

void BoostModeController::OfferAd(bool withClick)
{
    Button* pressed = button.Get();
    if(!pressed)
        return;
    // The handle is captured by value, so the listener does not depend on this component and looks
    // the controller up at the moment of the press.
    Handle<AdvController> adv = advController;
    pressListener = pressed->onClick.AddListener([adv, withClick] {
        if(withClick)
            GameSoundsController::PlayClick();
        if(AdvController* c = adv.Get())
            c->PlayBoostModeAdv();
    });
}

void BoostModeController::StartBoostMode()
{
    pressListener = {};
    if(GameObject* o = boostTitle.Get())
        o->SetActive(false);
    if(GameObject* o = boostDesc.Get())
        o->SetActive(false);
    if(GameObject* o = boostEnabled.Get())
        o->SetActive(true);
    if(GameDataController* keeper = GameDataController::engine)
    {
        // The end time has to be stored before the timer object is switched on below, because the
        // timer reads it back when enabled.
        auto group = keeper->Transaction();
        keeper->SetBoostEndTime(GetEngine().GetClock().UtcNow() + std::chrono::seconds(boostTime));
        group.Commit();
    }
    if(GameObject* o = boostTimer.Get())
    {
        // Shown again, so that its countdown starts from the new end time.
        o->SetActive(false);
        o->SetActive(true);
    }
    CryptaData::RecalculateCryptaSellRates(boostMultiplicator);
}

void BoostModeController::StopBoostMode()
{
    // This also hides the timer object, whose countdown would otherwise go on asking for the stop.
    ShowIdle(true);
    OfferAd(false);
    CryptaData::RecalculateCryptaSellRates(1.);
}

} // namespace crypta
