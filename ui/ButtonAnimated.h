#pragma once
// The game's lively button: a pulse on a click, a shake on a refused click and, optionally, an idle animation.

#include "engine/Tween.h"
#include "engine/ui/Button.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

namespace crypta {

class GameObject;

// The idle ("still") animation a button runs for as long as it exists.
enum class ButtonAnimationType { None = 0, WideTall = 1, ZoomIn = 2, Rotate = 3 };

// Contract: a click reaches the button through Selectable::Press. When interactable, it pulses (pulseWhenClick)
// and raises onClick at once: listeners never wait for the pulse. When not interactable, it shakes
// (shakeWhenNotInteractable), raises nothing and reports the click as refused; with the shake off it does
// nothing at all and hit testing passes it by as it does any refused control. Each effect keeps at most one
// running sequence of its kind: a new one first jumps the old one to its end, so the button always starts from its
// resting scale or place. Scale targets set z to 0 (the buttons are flat). The button plays no sounds: screens
// play them in their own actions.
class ButtonAnimated : public Button {
public:
    ButtonAnimationType stillAnimation = ButtonAnimationType::None;
    bool pulseWhenClick = true;
    bool shakeWhenNotInteractable = true;

    // Starts the idle animation: WideTall after a random 0 to 1 s, ZoomIn at once, Rotate after a random 0 to 5 s.
    void Start() override;
    void OnDestroy() override;

    // Scale 0.7, 1.2, 1 (0.15 s, 0.15 s, 0.3 s, out-sine), then action.
    void TweenPulse(std::function<void()> action = {});
    // Scale 1.2, 1 (0.15 s, 0.3 s, out-sine), then action.
    void TweenHalfPulse(std::function<void()> action = {});
    // Sideways by -0.2, +0.2, -0.1, +0.1 of the width around the place it has now, then back (out-sine), then action.
    void TweenShake(std::function<void()> action = {});
    // Scale 1.1 and back in 0.25 s each, linear, forever.
    void ZoomInAnimation();
    // Scale (1.05, 0.95), (0.95, 1.05), (1, 1) in 1 s each, linear, forever.
    void WideTallAnimation();
    // Turns the first image below the button (not on its own object) to 10, -10 and 0 degrees, then waits a random
    // 0 to 5 s and starts again, forever; nothing when the button has no such image.
    void RotateAnimation();
    // Calls action after delay seconds of game time (while the button exists).
    void SetTimeout(float delay, std::function<void()> action);

    // Whether an effect of that kind is running (screens and tests).
    bool IsIdleAnimating() const { return idleSequence.IsActive(); }
    bool IsPulsing() const { return pulseSequence.IsActive(); }
    bool IsHalfPulsing() const { return halfPulseSequence.IsActive(); }
    bool IsShaking() const { return shakeSequence.IsActive(); }

protected:
    bool OnPress() override;
    bool TakesClicks() const override;

private:
    // Jumps a running idle sequence to its end without letting a rotate cycle chain into the next one.
    void CompleteIdle();
    // One turn of the rotate animation on `image`, followed by its random pause; chains into the next turn.
    void StartRotateCycle(GameObject* image);
    // A new sequence of scale steps of this button, one after the other, each with `ease`.
    SequenceHandle ScaleSteps(std::initializer_list<std::pair<Vector3, float>> steps, Ease ease);

    SequenceHandle idleSequence;
    SequenceHandle pulseSequence;
    SequenceHandle halfPulseSequence;
    SequenceHandle shakeSequence;
    // Bumped whenever the idle animation is replaced, so a finished rotate turn only chains while it is current.
    uint64_t idleGeneration = 0;
};

} // namespace crypta
