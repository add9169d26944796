/*
 * Animates values over time: a tween reads its start value through a getter, then writes blended
 * values through a setter on each step. Handles configure a tween through a weak reference, while
 * the manager, or the sequence the tween was added to, owns it. TweenManager::Update moves new
 * tweens into its running list and advances them, and GotoForward turns the new playhead position
 * into cycles, value writes and callbacks. A sequence drives its children through that same
 * GotoForward with times of its own timeline. Delay, loops and sequence contents must be set
 * before a tween first moves, because the playhead is measured against them. Ending has two
 * stages: completed is set by playing to the end, killed is final and releases the callbacks.
 */
#include "engine/Tween.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace crypta {

namespace {
// Frame times are floats: a playhead within a microsecond of a boundary counts as having reached it, so a
// 0.5 s tween ends on its 30th frame of 1/60 s instead of one frame late.
constexpr double epsilon = 1e-6;

// A time setting from outside: negative or not a number becomes 0.
double SafeSeconds(double seconds)
{
    // Infinity becomes 0 as well, so a playhead or timeline length built from the result stays
    // finite.
    return std::isfinite(seconds) && seconds > 0. ? seconds : 0.;
}

// Runs a copy of the callback, so the callback may replace or clear the one stored.
void Call(const std::function<void()>& action)
{
    if(action)
    {
        // A callback may kill its own tween, and KillNow then clears the stored functions; the
        // copy keeps the running one and its captures alive until it returns.
        std::function<void()> copy = action;
        copy();
    }
}

// Blends written so that t = 0 and t = 1 give exactly the start and end values.
float Blend(float a, float b, float t) { return a * (1.f - t) + b * t; }
Vector2 Blend(Vector2 a, Vector2 b, float t) { return {Blend(a.x, b.x, t), Blend(a.y, b.y, t)}; }
Vector3 Blend(Vector3 a, Vector3 b, float t) { return {Blend(a.x, b.x, t), Blend(a.y, b.y, t), Blend(a.z, b.z, t)}; }
Color Blend(Color a, Color b, float t)
{
    // Alpha is blended like the other channels. Nothing is clamped, so a t outside 0..1 goes past
    // the two colours.
    return {Blend(a.r, b.r, t), Blend(a.g, b.g, t), Blend(a.b, b.b, t), Blend(a.a, b.a, t)};
}

float Sum(float a, float b) { return a + b; }
Vector2 Sum(Vector2 a, Vector2 b) { return a + b; }
Vector3 Sum(Vector3 a, Vector3 b) { return a + b; }
// Channels are added without clamping, so a relative colour change can leave 0..1.
Color Sum(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// An angle difference brought into -180..180, keeping exactly ±180 as written.
float WrapHalfTurn(float degrees)
{
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 350
    // becomes -10, -270 becomes 90, and 540 becomes 180 and stays.
    float d = std::fmod(degrees, 360.f);
    if(d > 180.f)
        d -= 360.f;
    else if(d < -180.f)
        d += 360.f;
    return d;
}
}

// The playable part shared by value tweens and sequences: delay, cycles, callbacks and the kill/complete rules.
// The playhead only moves forward; a cycle's values follow from the playhead alone, while callbacks fire when
// the playhead passes their moment.
class TweenCore {
public:
    virtual ~TweenCore() = default;
    virtual bool IsSequence() const { return false; }

    double duration = 0.;   // one cycle; for a sequence the length of its timeline
    double delay = 0.;
    Ease ease = Ease::OutQuad;
    int loops = 1;          // -1: endless
    LoopType loopType = LoopType::Restart;
    // Read when the start values are taken; changing it later would have no effect.
    bool relative = false;
    // Tells a tween that never had a target from one whose target has gone, since the handle is
    // empty in both cases.
    bool hasTarget = false;
    Handle<Trackable> target;
    std::function<void()> onComplete;
    std::function<void()> onStepComplete;
    std::function<void()> onKill;

    bool started = false;   // start values taken (the first cycle was reached)
    // Set when the last cycle ends. Rewind() clears it, so a finished child can play again in the
    // next repetition; killed is never cleared.
    bool completed = false;
    bool killed = false;
    // Checked by TweenManager::Update only: completing a tween ignores it, and a sequence moves
    // its children whatever their flag says.
    bool paused = false;
    bool busy = false;      // inside its own update or completion
    // A completion asked for while busy; Advance() carries it out once the current step has
    // returned.
    bool completeRequested = false;
    // The sequence now owns and drives this tween, so the manager skips it and drops it from its
    // lists.
    bool inSequence = false;
    double position = 0.;   // seconds played, delay included
    // Finished cycles, which is also the index of the cycle now playing.
    int loopsDone = 0;

    bool IsActive() const { return !killed && !completed; }
    // Time spent in the delay counts, so the length settings are locked from the first step that
    // takes time, even before the start values are taken.
    bool HasBegun() const { return started || position > 0.; }
    bool TargetGone() const { return hasTarget && !target; }
    bool Endless() const { return loops < 0; }
    // Delay plus every cycle (an endless tween counts one cycle).
    double FullLength() const { return delay + duration * std::max(loops, 1); }

    // The frame step of a top-level tween.
    void Advance(double deltaSeconds)
    {
        // A callback that leads back here during the tween's own step must not move the playhead a
        // second time.
        if(!IsActive() || busy)
            return;
        busy = true;
        GotoForward(position + deltaSeconds);
        busy = false;
        if(completeRequested)
        {
            completeRequested = false;
            CompleteNow();
        }
    }

    // Plays forward to the end (an endless tween to the end of its current cycle).
    void CompleteNow()
    {
        if(!IsActive())
            return;
        if(busy)
        {
            // Moving the playhead now would nest one GotoForward inside another and count cycles
            // twice, so only the wish is noted.
            completeRequested = true;
            return;
        }
        // Gives the endless tween a finite end. With a delay of 1, cycles of 2 seconds and 3
        // cycles done, loops becomes 4 and the playhead goes to 9.
        if(Endless())
            loops = loopsDone + 1;
        busy = true;
        GotoForward(FullLength());
        busy = false;
        // A callback may have asked for completion while this one ran; that wish is already met.
        completeRequested = false;
    }

    // Ends the tween for good, children before its own onKill. Values stay where they are and
    // onComplete is not run.
    void KillNow(bool runOnKill)
    {
        if(killed)
            return;
        // Set before any callback runs, so a callback that kills the same tween again returns at
        // once.
        killed = true;
        KillChildren(runOnKill);
        // Moved out so that it runs at most once and outlives the clearing below, which releases
        // what the callbacks captured even while the tween itself is still held somewhere.
        std::function<void()> kill = std::move(onKill);
        onKill = nullptr;
        onComplete = nullptr;
        onStepComplete = nullptr;
        if(runOnKill && kill)
            kill();
    }

    // Moves the playhead forward to `to`, writing values and running the callbacks passed on the way.
    void GotoForward(double to)
    {
        if(!IsActive())
            return;
        // Checked before getters and setters run, because they may hold plain pointers to the
        // target. A tween that loses its target ends without any callback.
        if(TargetGone())
        {
            KillNow(false);
            return;
        }
        to = std::max(to, position);
        // Where the previous step ended, without the delay. PlayCycle needs it to know which
        // moments were already passed.
        double from = std::max(position - delay, 0.);
        position = to;
        // During the delay nothing is read or written, so the start value is the one found when
        // the delay ends.
        if(to < delay)
            return;
        if(!started)
        {
            started = true;
            Startup();
            // The getter is outside code and may have killed the tween.
            if(!IsActive())
                return;
        }
        double played = to - delay;
        // One pass for each cycle the step touches. With a delay of 0.5, cycles of 1 second and 3
        // loops, a step from 1.2 to 2.8 plays cycle 0 from 0.7 to 1, cycle 1 from 0 to 1 and cycle
        // 2 from 0 to 0.3.
        while(true)
        {
            double cycleStart = loopsDone * duration;
            double local = played - cycleStart;
            double fromLocal = std::max(from - cycleStart, 0.);
            if(duration > 0. && local < duration - epsilon)
            {
                // A cycle that ended up to a microsecond early leaves local slightly below zero in
                // the next one; the maximum keeps the range from running backwards.
                PlayCycle(loopsDone, fromLocal, std::max(local, fromLocal));
                return;
            }
            // Plays to exactly the cycle's length, however far the step overshoots, so the end
            // value is written before the callbacks see it.
            PlayCycle(loopsDone, fromLocal, duration);
            if(!IsActive())
                return;
            ++loopsDone;
            Call(onStepComplete);
            if(!IsActive())
                return;
            // On the last cycle onStepComplete has already run, so it comes before onComplete.
            if(!Endless() && loopsDone >= loops)
            {
                // Set before the callback, so inside onComplete the tween's handles already report
                // it as ended and their operations do nothing.
                completed = true;
                Call(onComplete);
                return;
            }
            // Reached only between two cycles, never before the first or after the last.
            BeginCycle(loopsDone);
            if(!IsActive())
                return;
            // The new cycle is played from its very start, so moments at its time 0 are not
            // missed.
            from = loopsDone * duration;
            // An endless tween of no length plays one cycle per step rather than forever.
            if(duration <= 0.)
                return;
        }
    }

    // Back to the start of the first cycle with the start values written (a restarting sequence's children).
    void Rewind()
    {
        if(killed)
            return;
        if(TargetGone())
        {
            KillNow(false);
            return;
        }
        // A child that was never reached has no start value to write back. The started flag stays
        // set, so a repetition reuses the first start value instead of reading the getter again.
        if(started)
            ApplyStart();
        position = 0.;
        loopsDone = 0;
        completed = false;
    }

    // Stops the children with this target; the number stopped.
    virtual int StopChildrenOf(const Trackable* key) { return 0; }

protected:
    // Takes the start values when the first cycle is reached.
    virtual void Startup() {}
    // Plays within one cycle from fromLocal to toLocal (seconds from the cycle's start).
    virtual void PlayCycle(int cycle, double fromLocal, double toLocal) = 0;
    // A new cycle begins after the previous one ended.
    virtual void BeginCycle(int cycle) {}
    // Called by Rewind() only after Startup() has run, so the start values are known.
    virtual void ApplyStart() {}
    virtual void KillChildren(bool runOnKill) {}
};

namespace {
// A tween of one value read and written through a getter and a setter.
template<class T>
class ValueTween : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, double seconds)
        : getter(std::move(getter)), setter(std::move(setter)), given(endValue)
    {
        duration = seconds;
    }

    // Adjusts start and end once they are known (the shortest way of a rotation); not used for relative tweens.
    std::function<void(T& start, T& end)> adjust;

protected:
    void Startup() override
    {
        // Read when the first cycle is reached and not when the tween is made, so a tween appended
        // after another on the same value continues from where that one left it. Without a getter
        // the start is a default value.
        start = getter ? getter() : T{};
        // With a start of 10 and a given value of 5, a relative tween ends at 15 and any other at
        // 5.
        end = relative ? Sum(start, given) : given;
        if(adjust && !relative)
            adjust(start, end);
    }

    // The value depends on the playhead alone, so the start of the step is ignored and skipped
    // frames leave no trace.
    void PlayCycle(int cycle, double, double toLocal) override
    {
        // A tween of no length goes straight to its end value and avoids the division by zero.
        double t = duration > 0. ? std::clamp(toLocal / duration, 0., 1.) : 1.;
        // Odd cycles run backwards along the same eased curve: a quarter into cycle 1, t is 0.75.
        // With an even number of loops the tween therefore ends on its start value.
        if(loopType == LoopType::Yoyo && cycle % 2 == 1)
            t = 1. - t;
        Write(Blend(start, end, Evaluate(ease, static_cast<float>(t))));
    }

    void ApplyStart() override { Write(start); }

private:
    void Write(T value)
    {
        // Checked again because the getter, or a callback earlier in the same step, may have
        // destroyed the target since GotoForward looked.
        if(TargetGone())
        {
            KillNow(false);
            return;
        }
        if(setter)
            setter(value);
    }

    std::function<T()> getter;
    std::function<void(T)> setter;
    // The end value as passed in, or the change to add when the tween is relative.
    T given{};
    T start{};
    T end{};
};

// A timeline of child tweens and callbacks.
class SequenceTween : public TweenCore {
public:
    // One entry of the timeline, holding either a tween or a callback. Times are seconds from the
    // start of the sequence's cycle; length includes the child's own delay and loops.
    struct Item {
        double at = 0.;
        double length = 0.;
        double end = 0.;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        // Keeps a callback to one run per cycle; RewindItems() clears it for the next.
        bool fired = false;
    };

    bool IsSequence() const override { return true; }

    // Kept in the order of adding, which is also the order in which items of the same moment are
    // played.
    std::vector<Item> items;
    // The start, not the end, of the item added last; Join() places the next tween there.
    double lastAddedAt = 0.;

    // A stopped child keeps its place, so the timeline neither shortens nor moves. Children with
    // another target are searched in turn, which reaches nested sequences.
    int StopChildrenOf(const Trackable* key) override
    {
        int stopped = 0;
        for(Item& item : items)
        {
            if(!item.tween || !item.tween->IsActive())
                continue;
            if(item.tween->hasTarget && item.tween->target.Get() == key)
            {
                item.tween->KillNow(true);
                ++stopped;
            }
            else
                stopped += item.tween->StopChildrenOf(key);
        }
        return stopped;
    }

protected:
    void PlayCycle(int, double fromLocal, double toLocal) override
    {
        // Items cannot be added once the sequence plays, so the list is stable during this loop.
        double now = fromLocal;
        // Walks from boundary to boundary. For a step from 0.4 to 1 with tween A at 0 to 0.5, a
        // callback at 0.5 and tween B from 0.5 to 1.2, the first pass stops at 0.5, finishes A,
        // runs the callback and starts B; the second brings B to its 0.5.
        while(true)
        {
            // Stop at the next moment an item starts or ends, so everything happens in time order.
            double next = toLocal;
            for(const Item& item : items)
            {
                // Only boundaries more than epsilon ahead count, so every further pass moves
                // forward and the loop ends.
                if(item.at > now + epsilon && item.at < next)
                    next = item.at;
                if(item.tween && item.end > now + epsilon && item.end < next)
                    next = item.end;
            }
            for(Item& item : items)
            {
                if(item.at > next + epsilon)
                    continue;
                if(item.callback)
                {
                    // Callbacks of earlier moments still lie before next, so without this flag
                    // they would run again on every pass.
                    if(item.fired)
                        continue;
                    item.fired = true;
                    Call(item.callback);
                }
                else if(item.tween && item.tween->IsActive())
                {
                    // At its end a child gets its exact length, so rounding cannot leave it just
                    // short of completion. Before that it gets the time since its start: placed at
                    // 2, it is sent to 0.75 when the timeline is at 2.75.
                    double local = next >= item.end - epsilon ? item.length : std::max(next - item.at, 0.);
                    item.tween->GotoForward(local);
                }
                // A callback or setter may have killed the sequence, and the remaining items must
                // then not play.
                if(!IsActive())
                    return;
            }
            if(next >= toLocal)
                return;
            now = next;
        }
    }

    void BeginCycle(int) override { RewindItems(); }
    void ApplyStart() override { RewindItems(); }

    // Children that completed are not yet killed, so their onKill runs here, when the sequence
    // ends, and not when they finish.
    void KillChildren(bool runOnKill) override
    {
        for(Item& item : items)
            if(item.tween)
                item.tween->KillNow(runOnKill);
    }

private:
    // Serves both a new cycle of this sequence and an outer sequence that restarts it.
    void RewindItems()
    {
        // Latest first, so that where several items animate one value the earliest one's start value wins.
        for(auto it = items.rbegin(); it != items.rend(); ++it)
            if(it->tween)
                it->tween->Rewind();
        for(Item& item : items)
            item.fired = false;
    }
};

// Returns the concrete type so that a caller can still set adjust before registering the tween.
template<class T>
std::shared_ptr<ValueTween<T>> MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T end,
                                              float duration, bool relative)
{
    auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, SafeSeconds(duration));
    tween->relative = relative;
    return tween;
}

// Whether a handle operation may still change the tween's length; logs why not.
bool LengthChangeable(const TweenCore& tween, const char* operation)
{
    // A sequence has copied the child's length into its timeline, and a begun tween has a playhead
    // measured against its delay; changing either afterwards would put them out of step.
    if(tween.inSequence || tween.HasBegun())
    {
        Log::Warning(std::string("Tween ") + operation +
                     ": ignored, the tween has already started or belongs to a sequence");
        return false;
    }
    return true;
}
}

// ---- handles ----

std::shared_ptr<TweenCore> TweenHandle::Lock() const
{
    // An ended tween counts as gone even while something still owns it, which makes the operations
    // on its handle do nothing.
    std::shared_ptr<TweenCore> tween = core.lock();
    return tween && tween->IsActive() ? tween : nullptr;
}

bool TweenHandle::IsActive() const
{
    return Lock() != nullptr;
}

bool TweenHandle::IsPlaying() const
{
    auto tween = Lock();
    return tween && !tween->paused;
}

float TweenHandle::Duration() const
{
    auto tween = Lock();
    // The length of one cycle, without delay or loops; 0 once the tween has ended.
    return tween ? static_cast<float>(tween->duration) : 0.f;
}

TweenHandle& TweenHandle::SetEase(Ease ease)
{
    // Allowed while the tween plays: the next write uses the new curve, so the value may jump. A
    // sequence does not read its own ease.
    if(auto tween = Lock())
        tween->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds)
{
    if(auto tween = Lock(); tween && LengthChangeable(*tween, "SetDelay"))
        tween->delay = SafeSeconds(seconds);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type)
{
    auto tween = Lock();
    if(!tween || !LengthChangeable(*tween, "SetLoops"))
        return *this;
    if(tween->IsSequence() && type == LoopType::Yoyo)
    {
        Log::Warning("Tween SetLoops: a sequence loops by restarting; Yoyo is played as Restart");
        type = LoopType::Restart;
    }
    // Any negative count means endless, and 0 becomes 1.
    tween->loops = count < 0 ? -1 : std::max(count, 1);
    tween->loopType = type;
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative)
{
    if(auto tween = Lock())
    {
        // Only the start value matters here, so unlike the length settings this may still change
        // during the delay.
        if(tween->started)
            Log::Warning("Tween SetRelative: ignored, the tween has already taken its start value");
        else
            tween->relative = relative;
    }
    return *this;
}

TweenHandle& TweenHandle::SetTarget(Trackable* target)
{
    if(auto tween = Lock())
    {
        // Passing nullptr removes the target; the tween then no longer stops with an object and
        // KillTweensOf() does not find it.
        tween->hasTarget = target != nullptr;
        tween->target = target;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> action)
{
    if(auto tween = Lock())
        tween->onComplete = std::move(action);
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> action)
{
    if(auto tween = Lock())
        tween->onStepComplete = std::move(action);
    return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> action)
{
    // Runs after a normal completion too, because the manager kills a completed tween.
    if(auto tween = Lock())
        tween->onKill = std::move(action);
    return *this;
}

void TweenHandle::Kill(bool complete)
{
    auto tween = Lock();
    if(!tween)
        return;
    if(complete)
    {
        if(tween->inSequence)
            Log::Warning("Tween Kill(complete): a tween inside a sequence is only stopped; complete the sequence");
        else
        {
            tween->CompleteNow();
            // Asked from inside its own update: the completion (and the kill after it) happens when it returns.
            if(tween->busy)
                return;
        }
    }
    // After a plain kill the value stays where the last step left it.
    tween->KillNow(true);
}

void TweenHandle::Complete()
{
    auto tween = Lock();
    if(!tween)
        return;
    if(tween->inSequence)
    {
        Log::Warning("Tween Complete: ignored for a tween inside a sequence; complete the sequence");
        return;
    }
    tween->CompleteNow();
    // When busy, the completion is still to come and the manager's update does the kill. When the
    // target had gone, the tween was killed without completing.
    if(!tween->busy && tween->completed)
        tween->KillNow(true);
}

void TweenHandle::Pause()
{
    if(auto tween = Lock())
        tween->paused = true;
}

void TweenHandle::Play()
{
    if(auto tween = Lock())
        tween->paused = false;
}

// ---- sequences ----

void SequenceHandle::Add(double at, const TweenHandle& tween, const char* operation)
{
    // The cast is unchecked and relies on a SequenceHandle wrapping a SequenceTween, as
    // CreateSequence() makes it; an ended sequence passes through as null.
    auto sequence = std::static_pointer_cast<SequenceTween>(Lock());
    if(!sequence || !LengthChangeable(*sequence, operation))
        return;
    auto child = tween.Lock();
    if(!child)
    {
        Log::Warning(std::string("Tween sequence ") + operation + ": the tween has already ended");
        return;
    }
    if(child == sequence)
    {
        Log::Error(std::string("Tween sequence ") + operation + ": a sequence cannot contain itself");
        return;
    }
    // A child must start with its playhead at 0 and have a single owner, or two timelines would
    // drive it.
    if(child->inSequence || child->HasBegun())
    {
        Log::Error(std::string("Tween sequence ") + operation +
                   ": the tween has already started or belongs to another sequence");
        return;
    }
    if(child->Endless())
    {
        Log::Warning(std::string("Tween sequence ") + operation + ": an endless tween inside a sequence plays once");
        child->loops = 1;
    }
    // From the next update the manager lets go of the child, and the item's shared pointer keeps
    // it alive.
    child->inSequence = true;
    double length = child->FullLength();
    at = SafeSeconds(at);
    sequence->items.push_back({at, length, at + length, child, {}, false});
    // The timeline only grows. At a length of 2, a half-second tween inserted at 1 leaves it at 2,
    // and one inserted at 1.8 makes it 2.3.
    sequence->duration = std::max(sequence->duration, at + length);
    sequence->lastAddedAt = at;
    // The sequence takes over the first target it meets among its children, so losing that object,
    // or KillTweensOf() on it, ends the whole sequence.
    if(!sequence->hasTarget && child->hasTarget)
    {
        sequence->hasTarget = true;
        sequence->target = child->target;
    }
}

void SequenceHandle::AddCallback(double at, std::function<void()> action)
{
    auto sequence = std::static_pointer_cast<SequenceTween>(Lock());
    if(!sequence || !LengthChangeable(*sequence, "callback"))
        return;
    at = SafeSeconds(at);
    // A callback takes no time, but it can still lengthen the timeline when placed beyond the
    // current end.
    sequence->items.push_back({at, 0., at, nullptr, std::move(action), false});
    sequence->duration = std::max(sequence->duration, at);
    sequence->lastAddedAt = at;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween)
{
    if(auto sequence = Lock())
        Add(sequence->duration, tween, "Append");
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds)
{
    // Only the length grows: the next Append() starts later, a trailing interval holds back
    // completion, and Join() still uses the last item's start.
    if(auto sequence = Lock(); sequence && LengthChangeable(*sequence, "AppendInterval"))
        sequence->duration += SafeSeconds(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> action)
{
    if(auto sequence = Lock())
        AddCallback(sequence->duration, std::move(action));
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween)
{
    // After appending A of 1 second and B of 2 seconds, a joined tween starts at 1 together with
    // B. A callback added last counts as the last item too.
    if(auto sequence = Lock())
        Add(std::static_pointer_cast<SequenceTween>(sequence)->lastAddedAt, tween, "Join");
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float atSeconds, const TweenHandle& tween)
{
    Add(atSeconds, tween, "Insert");
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atSeconds, std::function<void()> action)
{
    AddCallback(atSeconds, std::move(action));
    return *this;
}

// ---- manager ----

TweenManager::TweenManager() = default;

// Tweens still running when the engine goes are dropped without callbacks: their targets are already gone.
TweenManager::~TweenManager() = default;

// The tween waits in added until the next Update(), which leaves the caller time to configure it
// or put it into a sequence.
TweenHandle TweenManager::Register(std::shared_ptr<TweenCore> tween)
{
    TweenHandle handle{std::weak_ptr<TweenCore>(tween)};
    added.push_back(std::move(tween));
    return handle;
}

void TweenManager::Update(float deltaTime)
{
    // A bad frame time becomes a step of 0, which still starts tweens that have no delay.
    double step = SafeSeconds(deltaTime);
    // Tweens that joined a sequence since they were made are not taken over; clearing the list
    // drops the manager's share in them.
    for(auto& tween : added)
        if(tween->IsActive() && !tween->inSequence)
            running.push_back(std::move(tween));
    added.clear();
    // Tweens made during this loop go to `added`, so `running` keeps its size while it is walked.
    for(size_t i = 0; i < running.size(); ++i)
    {
        // Holds the tween for the whole step, whatever its callbacks do.
        std::shared_ptr<TweenCore> tween = running[i];
        if(!tween->IsActive() || tween->inSequence || tween->paused)
            continue;
        tween->Advance(step);
        // Releases the callbacks and, for a sequence, kills its children; onKill therefore follows
        // onComplete.
        if(tween->completed)
            tween->KillNow(true);
    }
    std::erase_if(running, [](const std::shared_ptr<TweenCore>& t) { return !t->IsActive() || t->inSequence; });
}

// The end value is absolute. The getter is not called here but when the first cycle is reached.
TweenHandle TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                             float duration)
{
    return Register(MakeValueTween<float>(std::move(getter), std::move(setter), end, duration, false));
}

TweenHandle TweenManager::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                             float duration)
{
    return Register(MakeValueTween<Vector2>(std::move(getter), std::move(setter), end, duration, false));
}

TweenHandle TweenManager::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                             float duration)
{
    return Register(MakeValueTween<Vector3>(std::move(getter), std::move(setter), end, duration, false));
}

TweenHandle TweenManager::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                             float duration)
{
    return Register(MakeValueTween<Color>(std::move(getter), std::move(setter), end, duration, false));
}

// The change is added to the value found when the first cycle is reached, so it builds on whatever
// happened to the value during the delay.
TweenHandle TweenManager::By(std::function<float()> getter, std::function<void(float)> setter, float change,
                             float duration)
{
    return Register(MakeValueTween<float>(std::move(getter), std::move(setter), change, duration, true));
}

TweenHandle TweenManager::By(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 change,
                             float duration)
{
    return Register(MakeValueTween<Vector2>(std::move(getter), std::move(setter), change, duration, true));
}

TweenHandle TweenManager::By(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 change,
                             float duration)
{
    return Register(MakeValueTween<Vector3>(std::move(getter), std::move(setter), change, duration, true));
}

TweenHandle TweenManager::By(std::function<Color()> getter, std::function<void(Color)> setter, Color change,
                             float duration)
{
    return Register(MakeValueTween<Color>(std::move(getter), std::move(setter), change, duration, true));
}

SequenceHandle TweenManager::CreateSequence()
{
    auto sequence = std::make_shared<SequenceTween>();
    SequenceHandle handle{std::weak_ptr<TweenCore>(sequence)};
    added.push_back(std::move(sequence));
    return handle;
}

int TweenManager::KillTweensOf(const Trackable* target, bool complete)
{
    if(!target)
        return 0;
    int ended = 0;
    // Copies: completing runs callbacks, which may make new tweens.
    std::vector<std::shared_ptr<TweenCore>> all = running;
    // Tweens made since the last update are included, although they have not moved yet.
    all.insert(all.end(), added.begin(), added.end());
    for(auto& tween : all)
    {
        if(!tween->IsActive() || tween->inSequence)
            continue;
        if(!tween->hasTarget || tween->target.Get() != target)
        {
            // The tween itself goes on and only its matching children stop; these are not part of
            // the returned count.
            tween->StopChildrenOf(target);
            continue;
        }
        ++ended;
        if(complete)
        {
            tween->CompleteNow();
            // Called from inside this tween's own step: killing it now would cancel the completion
            // just asked for.
            if(tween->busy)
                continue;
        }
        tween->KillNow(true);
    }
    return ended;
}

void TweenManager::KillAll()
{
    // Works on a copy because onKill may make new tweens, which are not killed. Children are left
    // to their sequence, which kills them itself.
    std::vector<std::shared_ptr<TweenCore>> all = running;
    all.insert(all.end(), added.begin(), added.end());
    for(auto& tween : all)
        if(!tween->inSequence)
            tween->KillNow(true);
}

size_t TweenManager::ActiveCount() const
{
    // Paused tweens count, and a sequence counts as one whatever it contains.
    size_t count = 0;
    for(const auto* list : {&running, &added})
        for(const auto& tween : *list)
            if(tween->IsActive() && !tween->inSequence)
                ++count;
    return count;
}

// ---- tweens of objects ----

namespace {
// The engine's tween manager for an object's tween, or nullptr (logged) when there is no object.
TweenManager* ManagerFor(const GameObject* object, const char* operation)
{
    if(!object)
    {
        Log::Error(std::string(operation) + ": no object to animate");
        return nullptr;
    }
    return &object->GetEngine().Tweens();
}
}

TweenHandle DoScale(GameObject* object, Vector3 to, float duration)
{
    TweenManager* tweens = ManagerFor(object, "DoScale");
    if(!tweens)
        return {};
    // The lambdas keep a plain pointer; setting the target is what stops the tween before they
    // could use it after the object has gone.
    return tweens->To([object] { return object->rect.localScale; },
                      [object](Vector3 v) { object->rect.localScale = v; }, to, duration)
        .SetTarget(object);
}

TweenHandle DoMove(GameObject* object, Vector3 to, float duration)
{
    TweenManager* tweens = ManagerFor(object, "DoMove");
    if(!tweens)
        return {};
    return tweens->To([object] { return object->rect.localPosition; },
                      [object](Vector3 v) { object->rect.localPosition = v; }, to, duration)
        .SetTarget(object);
}

TweenHandle DoMoveX(GameObject* object, float to, float duration)
{
    TweenManager* tweens = ManagerFor(object, "DoMoveX");
    if(!tweens)
        return {};
    // Writes x alone, so it can run beside DoMoveY() on the same object, while DoMove() overwrites
    // the whole position.
    return tweens->To([object] { return object->rect.localPosition.x; },
                      [object](float v) { object->rect.localPosition.x = v; }, to, duration)
        .SetTarget(object);
}

TweenHandle DoMoveY(GameObject* object, float to, float duration)
{
    TweenManager* tweens = ManagerFor(object, "DoMoveY");
    if(!tweens)
        return {};
    return tweens->To([object] { return object->rect.localPosition.y; },
                      [object](float v) { object->rect.localPosition.y = v; }, to, duration)
        .SetTarget(object);
}

TweenHandle DoRotate(GameObject* object, float degrees, float duration, bool shortestWay)
{
    TweenManager* tweens = ManagerFor(object, "DoRotate");
    if(!tweens)
        return {};
    // Built directly and not through To(), because adjust must be set first. Turning from 350 to
    // 10, the difference of 340 wraps to -20, so the start becomes -10 and the object turns 20
    // degrees.
    auto tween = MakeValueTween<float>([object] { return object->rect.rotation; },
                                       [object](float v) { object->rect.rotation = v; }, degrees, duration, false);
    if(shortestWay)
        // Start from the equivalent angle nearest the end, so the turn is short and ends exactly as written.
        tween->adjust = [](float& start, float& end) { start = end + WrapHalfTurn(start - end); };
    return tweens->Register(std::move(tween)).SetTarget(object);
}

TweenHandle DoFade(GameObject* object, float to, float duration)
{
    TweenManager* tweens = ManagerFor(object, "DoFade");
    if(!tweens)
        return {};
    // An object without a group opacity of its own fades from fully opaque. The first write gives
    // it one, which stays after the tween ends.
    return tweens->To([object] { return object->groupOpacity.value_or(1.f); },
                      [object](float v) { object->groupOpacity = v; }, to, duration)
        .SetTarget(object);
}

TweenHandle DoFillAmount(Image* image, float to, float duration)
{
    if(!image)
    {
        Log::Error("DoFillAmount: no image to animate");
        return {};
    }
    return image->GetEngine()
        .Tweens()
        .To([image] { return image->GetFillAmount(); }, [image](float v) { image->SetFillAmount(v); }, to, duration)
        .SetTarget(image);
}

TweenHandle DoColor(Image* image, Color to, float duration)
{
    if(!image)
    {
        Log::Error("DoColor: no image to animate");
        return {};
    }
    // The whole colour is replaced on each step, alpha included, so another tween changing only
    // the alpha of this image would be overwritten.
    return image->GetEngine()
        .Tweens()
        .To([image] { return image->color; }, [image](Color v) { image->color = v; }, to, duration)
        .SetTarget(image);
}

TweenHandle DoColor(Text* text, Color to, float duration)
{
    if(!text)
    {
        Log::Error("DoColor: no text to animate");
        return {};
    }
    return text->GetEngine()
        .Tweens()
        .To([text] { return text->color; }, [text](Color v) { text->color = v; }, to, duration)
        .SetTarget(text);
}

} // namespace crypta
