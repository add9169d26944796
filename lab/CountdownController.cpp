#include "lab/CountdownController.h"

#include "batteries/BatteryStock.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>

namespace crypta {

void CountdownController::SetEndTime(DateTime end)
{
    endTime = end;
    running = true;
    shownSeconds = -1;
    Tick();
}

void CountdownController::Update()
{
    Tick();
}

void CountdownController::Tick()
{
    if(!running)
        return;
    timeLeft = BatteryStock::GetRemainingSeconds(endTime);
    // A clock set back between two frames can leave more than a whole wait ahead; no timer runs longer.
    int shown = std::clamp(timeLeft, 0, BatteryStock::GetWaitTime());
    if(shown != shownSeconds)
    {
        shownSeconds = shown;
        if(Text* label = countdownText.Get())
            label->text = FormatTimeLeft(shown);
    }
    if(timeLeft <= 0)
    {
        running = false;
        // The handler may destroy this row (a redraw); nothing of this component is touched after it.
        if(onTimeUp)
        {
            std::function<void()> handler = onTimeUp;
            handler();
        }
    }
}

std::string CountdownController::FormatTimeLeft(int seconds)
{
    seconds = std::max(seconds, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

} // namespace crypta
