/*
 * Runs the press feedback and the idle animation of a button. Start launches the idle animation
 * chosen for the button, and OnPress either fires the click, with an optional pulse, or shakes a
 * button that refuses it. Pulse, half pulse, shake and idle each keep their own sequence handle,
 * so a repeat first finishes its own predecessor. The rotating idle restarts itself from a
 * completion callback, and a generation counter tells a late callback that its cycle has been
 * replaced.
 */
#include "ui/ButtonAnimated.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace crypta {

namespace {
// Rests between rotate turns and before the first idle animation, in seconds.
constexpr float wideTallMaxDelay = 1.f;
constexpr float rotateMaxDelay = 5.f;
}

// The random first delay keeps buttons that appear together from moving in step; the zoom has no
// delay and starts at once.
void ButtonAnimated::Start()
{
    Random& random = GetEngine().GetRandom();
    switch(stillAnimation)
    {
    case ButtonAnimationType::WideTall:
        SetTimeout(random.Range(0.f, wideTallMaxDelay), [this] { WideTallAnimation(); });
        break;
    case ButtonAnimationType::ZoomIn:
        ZoomInAnimation();
        break;
    case ButtonAnimationType::Rotate:
        SetTimeout(random.Range(0.f, rotateMaxDelay), [this] { RotateAnimation(); });
        break;
    case ButtonAnimationType::None:
        break;
    }
}

void ButtonAnimated::OnDestroy()
{
    // The sequences of a button removed from a living object must not outlive it (their callbacks point here).
    ++idleGeneration;
    idleSequence.Kill();
    pulseSequence.Kill();
    halfPulseSequence.Kill();
    shakeSequence.Kill();
}

// The click handlers run right after the pulse has started and do not wait for its end. The result
// tells whether the click was taken, so a shake still returns false.
bool ButtonAnimated::OnPress()
{
    if(interactable)
    {
        if(pulseWhenClick)
            TweenPulse();
        onClick.Invoke();
        return true;
    }
    if(shakeWhenNotInteractable)
        TweenShake();
    return false;
}

bool ButtonAnimated::TakesClicks() const
{
    // A refused click still reaches a button that shakes, so the player sees why nothing happened.
    return interactable || shakeWhenNotInteractable;
}

// The steps play one after another, each towards an absolute scale. The handle is returned so that
// the caller can add loops or a completion action.
SequenceHandle ButtonAnimated::ScaleSteps(std::initializer_list<std::pair<Vector3, float>> steps, Ease ease)
{
    SequenceHandle sequence = GetEngine().Tweens().CreateSequence();
    for(const auto& [scale, seconds] : steps)
        sequence.Append(DoScale(GetGameObject(), scale, seconds).SetEase(ease));
    return sequence;
}

void ButtonAnimated::TweenPulse(std::function<void()> action)
{
    // Finishing the running pulse first keeps two sequences from driving the same scale when the
    // player clicks faster than the 0.6 seconds a pulse lasts.
    if(pulseSequence.IsActive())
        pulseSequence.Complete();
    pulseSequence = ScaleSteps({{{0.7f, 0.7f, 0.f}, 0.15f}, {{1.2f, 1.2f, 0.f}, 0.15f}, {{1.f, 1.f, 0.f}, 0.3f}},
                               Ease::OutSine);
    if(action)
        pulseSequence.OnComplete(std::move(action));
}

// The same as the pulse without the opening shrink, 0.45 seconds long. It has its own handle, so
// it does not finish a full pulse that is under way.
void ButtonAnimated::TweenHalfPulse(std::function<void()> action)
{
    if(halfPulseSequence.IsActive())
        halfPulseSequence.Complete();
    halfPulseSequence = ScaleSteps({{{1.2f, 1.2f, 0.f}, 0.15f}, {{1.f, 1.f, 0.f}, 0.3f}}, Ease::OutSine);
    if(action)
        halfPulseSequence.OnComplete(std::move(action));
}

void ButtonAnimated::TweenShake(std::function<void()> action)
{
    if(shakeSequence.IsActive())
        shakeSequence.Complete();
    GameObject* object = GetGameObject();
    // Read only after the old shake is completed: a position taken in mid-shake would become the
    // new resting place and the button would creep sideways. For p = 50 and w = 100 the stops are
    // 30, 70, 40, 60 and back to 50.
    const float p = object->rect.localPosition.x;
    const float w = object->rect.size.x;
    const std::pair<float, float> steps[] = {
        {p - 0.2f * w, 0.1f}, {p + 0.2f * w, 0.1f}, {p - 0.1f * w, 0.15f}, {p + 0.1f * w, 0.15f}, {p, 0.2f}};
    shakeSequence = GetEngine().Tweens().CreateSequence();
    for(const auto& [x, seconds] : steps)
        shakeSequence.Append(DoMoveX(object, x, seconds).SetEase(Ease::OutSine));
    if(action)
        shakeSequence.OnComplete(std::move(action));
}

void ButtonAnimated::CompleteIdle()
{
    // Raised before the sequence is completed, so that a completion callback of the rotate cycle
    // finds an outdated generation and does not start another turn.
    ++idleGeneration;
    if(idleSequence.IsActive())
        idleSequence.Complete();
}

void ButtonAnimated::ZoomInAnimation()
{
    CompleteIdle();
    idleSequence = ScaleSteps({{{1.1f, 1.1f, 0.f}, 0.25f}, {{1.f, 1.f, 0.f}, 0.25f}}, Ease::Linear);
    idleSequence.SetLoops(-1);
}

// Width and height change in opposite directions by 5 %, and the third step returns to the normal
// shape, so the three-second loop repeats without a jump.
void ButtonAnimated::WideTallAnimation()
{
    CompleteIdle();
    idleSequence = ScaleSteps({{{1.05f, 0.95f, 0.f}, 1.f}, {{0.95f, 1.05f, 0.f}, 1.f}, {{1.f, 1.f, 0.f}, 1.f}},
                              Ease::Linear);
    idleSequence.SetLoops(-1);
}

void ButtonAnimated::RotateAnimation()
{
    CompleteIdle();
    GameObject* own = GetGameObject();
    // The search also returns an image on the button itself, which is skipped so that only a child
    // turns. The first child image is used; without one, no rotation starts.
    for(Image* image : own->GetComponentsInChildren<Image>(true))
    {
        if(image->GetGameObject() != own)
        {
            StartRotateCycle(image->GetGameObject());
            return;
        }
    }
}

void ButtonAnimated::StartRotateCycle(GameObject* image)
{
    // A fresh pause is drawn for every turn, so a row of such buttons drifts out of step.
    float pause = GetEngine().GetRandom().Range(0.f, rotateMaxDelay);
    // One turn takes 0.5 seconds plus the pause. It is not looped, because a loop would repeat the
    // same pause; the completion callback builds the next turn with a new one.
    idleSequence = GetEngine().Tweens().CreateSequence();
    idleSequence.Append(DoRotate(image, 10.f, 0.2f, true).SetEase(Ease::Linear))
        .Append(DoRotate(image, -10.f, 0.2f, true).SetEase(Ease::Linear))
        .Append(DoRotate(image, 0.f, 0.1f, true).SetEase(Ease::Linear))
        .AppendInterval(pause);
    uint64_t generation = idleGeneration;
    // The callback may run after the button or the image is gone, so it holds handles and looks
    // both up again instead of keeping raw pointers.
    Handle<ButtonAnimated> self(this);
    Handle<GameObject> target(image);
    idleSequence.OnComplete([self, target, generation] {
        ButtonAnimated* button = self.Get();
        GameObject* next = target.Get();
        if(button && next && button->idleGeneration == generation)
            button->StartRotateCycle(next);
    });
}

// An empty action is dropped here, so no call is scheduled for it.
void ButtonAnimated::SetTimeout(float delay, std::function<void()> action)
{
    if(action)
        Invoke(std::move(action), delay);
}

} // namespace crypta
