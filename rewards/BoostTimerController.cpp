/*
 * Counts a running boost down on screen. Enabling the object loads the time left from the saved
 * end time; after that each frame subtracts its own duration without reading the clock again. At
 * one second or less the frame ends the boost instead of drawing.
 */
#include "rewards/BoostTimerController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "rewards/BoostModeController.h"
#include "state/GameDataController.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace crypta {

void BoostTimerController::OnEnable()
{
    StartBoostTimer();
}

void BoostTimerController::StartBoostTimer()
{
    GameDataController* keeper = GameDataController::engine;
    double toEnd = keeper ? std::chrono::duration<double>(keeper->GetBoostEndTime() - GetEngine().GetClock().UtcNow())
                                .count()
                          : 0.;
    timeLeft = static_cast<float>(BoostModeController::SecondsLeft(toEnd));
    DrawCountdown();
}

void BoostTimerController::Update()
{
    if(timeLeft > 1.f)
    {
        timeLeft -= GetEngine().GetClock().DeltaTime();
        DrawCountdown();
    }
    else
        TimeIsUp();
}

void BoostTimerController::DrawCountdown()
{
    Text* shown = text.Get();
    if(!shown)
        return;
    // The time left can start at -1 for a boost long over, so it is raised to 0 first. A value of
    // 125.7 is drawn as 02:05.
    double t = std::max(0.f, timeLeft);
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", static_cast<int>(std::floor(t / 60.)),
                  static_cast<int>(std::floor(std::fmod(t, 60.))));
    shown->text = buffer;
}

void BoostTimerController::TimeIsUp()
{
    if(BoostModeController* boost = boostMode.Get())
        boost->StopBoostMode();
}

} // namespace crypta
