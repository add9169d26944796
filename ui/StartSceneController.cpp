/*
 * Runs the start screen and settles the tutorial step before the home scene loads. Start begins
 * the label's pulse and, on a first launch, has the overlay show the language popup. StartGame
 * reads the saved step once, then may change it, reset the game or leave both alone, and loads the
 * home last, so that scene starts from the settled data.
 */
#include "ui/StartSceneController.h"

#include "economy/CryptaData.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "state/GameDataController.h"
#include "state/SceneNames.h"
#include "ui/GameSoundsController.h"
#include "ui/OverlayController.h"

#include <chrono>

namespace crypta {

namespace {
// The tutorial's "finished" step; below it (and above 0) the tutorial is still running.
constexpr int tutorialFinished = 9999999;
}

void StartSceneController::Start()
{
    ZoomInAnimation();
    GameDataController* keeper = GameDataController::engine;
    if(keeper && keeper->IsFirstLaunch() == 1)
        if(OverlayController* overlay = overlayController.Get())
            overlay->ShowPopup(translatePopup.Get());
}

void StartSceneController::ZoomInAnimation()
{
    GameObject* label = startButtonText.Get();
    if(!label)
        return;
    TweenManager& tweens = GetEngine().Tweens();
    SequenceHandle pulse = tweens.CreateSequence();
    // The two appended tweens run one after the other, so a full pulse lasts 0.5 s and ends at
    // scale 1, where the next loop begins.
    pulse.Append(DoScale(label, {1.1f, 1.1f, 1.f}, 0.25f).SetEase(Ease::Linear));
    pulse.Append(DoScale(label, {1.f, 1.f, 1.f}, 0.25f).SetEase(Ease::Linear));
    pulse.SetLoops(-1);
}

void StartSceneController::StartGame()
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return;
    int dialog = keeper->GetTutorialDialogId();
    GameSoundsController::PlayClick();
    if(!tutorialPlayable)
    {
        if(dialog != tutorialFinished)
            keeper->SetTutorialDialogId(tutorialFinished);
        GetEngine().LoadScene(SceneNames::home);
        return;
    }
    // Step 0 and the finished step are both left out, so neither a tutorial not yet begun nor a
    // completed one causes a reset.
    if(dialog > 0 && dialog < tutorialFinished)
    {
        keeper->ResetGame();
        CryptaData::RecalculateBonusMiningAmounts();
        CryptaData::RecalculateMiningAmounts();
        keeper->SetTutorialDialogId(1);
    }
    auto away = GetEngine().GetClock().UtcNow() - keeper->GetLastPlayedTimeAtStart();
    // Comes after the restart so that it has the last word on the step: 90 s away ends as
    // finished, while exactly 60 s leaves the step as it is.
    if(away > std::chrono::seconds{60})
        keeper->SetTutorialDialogId(tutorialFinished);
    GetEngine().LoadScene(SceneNames::home);
}

} // namespace crypta
