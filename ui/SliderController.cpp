/*
 * Steps a volume up or down and keeps the sound player, the game data and the bar in agreement.
 * The bar's fill amount is itself the current value: a press reads it, computes the new volume,
 * and Apply writes that to the channel and back to the bar. Start subscribes the buttons, then
 * fills the bar from the sound player.
 */
#include "ui/SliderController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "state/GameDataController.h"
#include "ui/GameSoundsController.h"

#include <algorithm>

namespace crypta {

namespace {
// The bar snaps to its ends near them: below a tenth reads as silent, above nine tenths as full.
float Snap(float volume)
{
    // Both comparisons are strict, so one raise from 0 gives 0.1 and keeps it; otherwise the bar
    // could never leave 0.
    if(volume < 0.1f)
        return 0.f;
    if(volume > 0.9f)
        return 1.f;
    return volume;
}
}

void SliderController::Start()
{
    if(Button* lower = minButton.Get())
        lowerClick = lower->onClick.AddListener([this] { Decrease(); });
    if(Button* raise = maxButton.Get())
        raiseClick = raise->onClick.AddListener([this] { Increase(); });
    GameSoundsController* sounds = GameSoundsController::sounds;
    Image* bar = progressImage.Get();
    if(!sounds || !bar)
        return;
    // Only the bar is set here: a volume of 0.95 shows as full and is not written back.
    if(sliderName == "Music")
        bar->SetFillAmount(Snap(sounds->GetMusicVolume()));
    else if(sliderName == "Sound")
        bar->SetFillAmount(Snap(sounds->GetSoundVolume()));
}

float SliderController::progress() const
{
    Image* bar = progressImage.Get();
    // Without a bar the reading is 0, so a raise then applies 0.1 each time.
    return bar ? bar->GetFillAmount() : 0.f;
}

void SliderController::Increase()
{
    GameSoundsController::PlayClick();
    // In 32-bit floats, as the bar holds them: 0.8 + 0.1 lands just above 0.9 and snaps to 1.
    Apply(Snap(std::min(1.f, progress() + 0.1f)));
}

void SliderController::Decrease()
{
    GameSoundsController::PlayClick();
    // No snapping on the way down: 0.15 goes to about 0.05, and the next press is held at 0.
    Apply(std::max(0.f, progress() - 0.1f));
}

void SliderController::Apply(float volume)
{
    GameSoundsController* sounds = GameSoundsController::sounds;
    GameDataController* keeper = GameDataController::engine;
    if(sliderName == "Music")
    {
        if(sounds)
            sounds->UpdateMusicVolume(volume);
        if(keeper)
            keeper->UpdateMusicVolume(volume);
    }
    else if(sliderName == "Sound")
    {
        if(sounds)
            sounds->UpdateSoundVolume(volume);
        if(keeper)
            keeper->UpdateSoundVolume(volume);
    }
    if(Image* bar = progressImage.Get())
        bar->SetFillAmount(volume);
}

} // namespace crypta
