#pragma once
// Tweens: value animations over time with easing, delays, loops, callbacks and sequences, advanced once per frame
// in the engine's tween phase.

#include "engine/Easing.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <functional>
#include <memory>
#include <vector>

namespace crypta {

class GameObject;
class Image;
class Text;
class TweenCore;

// How a looping tween starts its next cycle: Restart jumps back to the start values; Yoyo plays the cycle
// backwards (the same curve mirrored in time). Sequences always restart.
enum class LoopType { Restart, Yoyo };

// A weak reference to a tween or a sequence. Contract: every operation on a handle whose tween has completed or
// been killed (or that never referred to one) does nothing, and IsActive() then reads false; a handle never
// keeps a tween alive and never dangles. Settings are meant to be given right after creation, before the tween's
// first tween phase; the ones that change its length (delay, loops) are refused once it has started or once it
// is inside a sequence.
class TweenHandle {
public:
    TweenHandle() = default;

    // Neither completed nor killed (a tween waiting for its delay or paused is active).
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // The length of one cycle in seconds, without delay and loops; 0 for an empty handle.
    float Duration() const;

    // The curve that shapes value tweens (the default is OutQuad); a sequence ignores it.
    TweenHandle& SetEase(Ease ease);
    // Seconds to wait before the first cycle (only once, not between loops).
    TweenHandle& SetDelay(float seconds);
    // Number of cycles: 1 plays once, -1 loops until killed or completed; 0 counts as 1.
    // A sequence loops by restarting (Yoyo is logged and played as Restart).
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    // Makes the end value relative: the tween moves by it from the value it finds when it starts.
    TweenHandle& SetRelative(bool relative = true);
    // The object the tween animates: once the target is destroyed the tween is killed without touching it
    // again and without running any of its callbacks (they usually belong to the target too).
    TweenHandle& SetTarget(Trackable* target);
    // Called once when the last cycle ends (also on Complete()), before OnKill.
    TweenHandle& OnComplete(std::function<void()> action);
    // Called each time a cycle ends, the last one included.
    TweenHandle& OnStepComplete(std::function<void()> action);
    // Called once when the tween ends for any reason (completed, killed, its sequence ended), except the death
    // of its target.
    TweenHandle& OnKill(std::function<void()> action);

    // Stops the tween where it is (complete: jump to the end first, as Complete()). A tween inside a sequence
    // is skipped by its sequence from then on.
    void Kill(bool complete = false);
    // Jumps to the end: the end values are set and the remaining OnStepComplete, OnComplete and OnKill run in
    // order. An endless tween ends at the end of the cycle it is in. Refused (logged) for a tween inside a
    // sequence: complete the sequence instead. Called from one of the tween's own callbacks, it takes effect
    // when that update returns, ending the tween at the end of the cycle it is then in.
    void Complete();
    // Pause keeps the tween where it is until Play; Complete and Kill still work while paused.
    void Pause();
    void Play();

protected:
    friend class TweenManager;
    friend class SequenceHandle;
    explicit TweenHandle(std::weak_ptr<TweenCore> core) : core(std::move(core)) {}
    // The tween while it is active, else nullptr.
    std::shared_ptr<TweenCore> Lock() const;

    std::weak_ptr<TweenCore> core;
};

// A timeline of tweens, pauses and callbacks. Contract: items can only be added before the sequence has
// started playing and while it is not itself inside another sequence; the tweens added must not have started
// and belong to the sequence from then on (controlling them through their own handles is limited to callbacks,
// ease and Kill). Items at the same moment run in the order they were added; a big time step is split at every
// item's start and end, so callbacks always run in time order. A sequence without a target takes the target of
// the first tween added, so it dies with it.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;

    // Adds the tween after everything added so far.
    SequenceHandle& Append(const TweenHandle& tween);
    // Adds a pause of that many seconds at the end.
    SequenceHandle& AppendInterval(float seconds);
    // Adds a call at the end.
    SequenceHandle& AppendCallback(std::function<void()> action);
    // Adds the tween at the start time of the item added last, so both run together.
    SequenceHandle& Join(const TweenHandle& tween);
    // Adds the tween at a moment of the timeline (seconds from its start).
    SequenceHandle& Insert(float atSeconds, const TweenHandle& tween);
    // Adds a call at a moment of the timeline.
    SequenceHandle& InsertCallback(float atSeconds, std::function<void()> action);

private:
    friend class TweenManager;
    explicit SequenceHandle(std::weak_ptr<TweenCore> core) : TweenHandle(std::move(core)) {}
    void Add(double at, const TweenHandle& tween, const char* operation);
    void AddCallback(double at, std::function<void()> action);
};

// Owns and advances every tween of one engine (Engine::Tweens()). Contract: tweens advance in the order they were
// made; a tween made at any moment (also inside a tween's callback) first advances in the next tween phase, by
// that whole phase's frame time; callbacks may make, kill and complete tweens. Time is the engine's game time
// (the frame time of the clock); there is no separate time scale, so no unscaled update mode is needed.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Advances every playing tween by deltaTime seconds (the engine's tween phase).
    void Update(float deltaTime);

    // A tween from the value the getter reads when the tween starts to `end`, written through the setter.
    TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
    TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
    TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
    // The same, moving by `change` from the value found at the start (To(...).SetRelative()).
    TweenHandle By(std::function<float()> getter, std::function<void(float)> setter, float change, float duration);
    TweenHandle By(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 change, float duration);
    TweenHandle By(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 change, float duration);
    TweenHandle By(std::function<Color()> getter, std::function<void(Color)> setter, Color change, float duration);
    // An empty sequence, playing from the next tween phase (add its items right away).
    SequenceHandle CreateSequence();

    // Kills every tween and sequence whose target is `target` (complete: completing them first), and stops the
    // tweens with that target inside sequences. Returns how many top-level tweens it ended.
    int KillTweensOf(const Trackable* target, bool complete = false);
    // Kills every tween (OnKill runs).
    void KillAll();
    // Top-level tweens and sequences not yet completed or killed (those waiting to start included).
    size_t ActiveCount() const;

private:
    friend class SequenceHandle;
    friend TweenHandle DoRotate(GameObject* object, float degrees, float duration, bool shortestWay);
    TweenHandle Register(std::shared_ptr<TweenCore> tween);

    std::vector<std::shared_ptr<TweenCore>> running;
    std::vector<std::shared_ptr<TweenCore>> added;   // made since the last tween phase began
};

// Tweens of game objects. Each returns an inactive handle (and logs) when the object is null; the object is the
// tween's target.
// The local scale.
TweenHandle DoScale(GameObject* object, Vector3 to, float duration);
// The local position (relative to the anchor), all three axes.
TweenHandle DoMove(GameObject* object, Vector3 to, float duration);
// Only the local x or y position; the other axes stay free for other tweens.
TweenHandle DoMoveX(GameObject* object, float to, float duration);
TweenHandle DoMoveY(GameObject* object, float to, float duration);
// The rotation about z, in degrees (counter-clockwise). With shortestWay the object turns by at most 180 degrees
// (from 350 to 10 it turns +20; a turn of exactly 180 keeps the direction written) and ends exactly at `degrees`;
// otherwise it turns through every degree between its current value and `degrees`.
TweenHandle DoRotate(GameObject* object, float degrees, float duration, bool shortestWay = true);
// The object's group opacity (starting from 1 when the object has none yet).
TweenHandle DoFade(GameObject* object, float to, float duration);
// An image's fill amount (kept within 0..1 by the image); the image is the target.
TweenHandle DoFillAmount(Image* image, float to, float duration);
// The tint of an image or the colour of a text, all four channels; the component is the target.
TweenHandle DoColor(Image* image, Color to, float duration);
TweenHandle DoColor(Text* text, Color to, float duration);

} // namespace crypta
