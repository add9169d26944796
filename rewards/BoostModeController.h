#pragma once
// Boost mode: five minutes of four times the selling price for a video, and the button that offers it.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Tween.h"

namespace crypta {

class AdvController;
class BoostTimerController;
class Button;
class GameObject;

// Idle (less than 2 seconds of boost left): the title and description show and a press plays the boost ad.
// Boosting: the boost mark and the countdown show and a press does nothing. The state follows the saved end time
// each time the scene loads. The factor 4 is applied once, when the boost starts; the countdown ends it.
class BoostModeController : public Component {
public:
    static constexpr int boostTime = 300;
    static constexpr double boostMultiplicator = 4.;

    Handle<GameObject> boostTitle;
    Handle<GameObject> boostDesc;
    Handle<GameObject> boostEnabled;
    Handle<GameObject> boostTimer;   // carries the BoostTimerController
    Handle<GameObject> boostBtn;     // the object that shines
    Handle<Button> button;           // the press of the whole control
    Handle<AdvController> advController;

    void Start() override;

    void StartBoostMode();
    void StopBoostMode();
    void ShineButton();

    // Seconds of boost left, to the nearest whole second; an end time further ahead than one boost (a clock set back) counts as one.
    static int SecondsLeft(double secondsToEnd);

private:
    void ShowIdle(bool idle);
    void OfferAd(bool withClick);
    Routine Shining();

    Connection pressListener;
    TweenHandle shine;
};

} // namespace crypta
