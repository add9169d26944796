/*
 * Checks the easing curves as plain functions, then the tweens built on them inside a running
 * engine. The easing tests call Evaluate directly; the tween tests share a fixture whose engine is
 * stepped by hand in frames of 1/60 s, so an expected position follows from a frame count. A tween
 * comes from a Do... helper or from the manager's To and By, is shaped through its handle, and is
 * then moved by frames or ended through Complete or Kill. Its start value is read when it starts,
 * not when it is made. Sequences put tweens, pauses and callbacks on one timeline, where the order
 * of callbacks matters as much as the values.
 */
#include "engine/Easing.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

using namespace crypta;

namespace {
// Kept as a double, so that durations divide into whole frames after rounding: 0.5 s is 30 frames,
// 0.95 s is 57.
constexpr double frame = 1.0 / 60.0;

// ---- easing ----

struct EaseCase {
    Ease ease;
    float t;
    // Compared within 1e-5, since the curves are computed in float.
    float expected;
};

// The expected values are worked out by hand from the standard formulas. OutCirc is sqrt(1 - (t -
// 1)^2), so 0.2 gives sqrt(1 - 0.64) = 0.6. InOutQuad is 2t^2 in its first half, so 0.25 gives
// 0.125, and mirrors that in the second, so 0.75 gives 0.875.
TEST(Easing, CurvesUsedByTheGameHaveTheirShapes)
{
    // OutSine is sin(t * 90 degrees): half way that is sin 45, half the root of two, and a third
    // of the way it is sin 30, which is 0.5.
    const float halfSqrt2 = std::numbers::sqrt2_v<float> / 2.f;
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::OutSine, 0.5f, halfSqrt2},
        {Ease::OutSine, 1.f / 3.f, 0.5f},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::OutCirc, 0.2f, 0.6f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::InOutSine, 0.5f, 0.5f},
    };
    for(const EaseCase& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
}

TEST(Easing, EveryCurveRunsFromZeroToOneAndClampsItsInput)
{
    std::set<std::string> names;
    for(Ease ease : AllEases())
    {
        EXPECT_EQ(Evaluate(ease, 0.f), 0.f) << EaseName(ease);
        EXPECT_EQ(Evaluate(ease, 1.f), 1.f) << EaseName(ease);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.f) << EaseName(ease);
        EXPECT_EQ(Evaluate(ease, 7.f), 1.f) << EaseName(ease);
        EXPECT_EQ(Evaluate(ease, std::nanf("")), 0.f) << EaseName(ease);
        // Between the ends a curve may leave the range 0 to 1, as the elastic and back curves do,
        // so here the values need only be finite.
        for(float t = 0.05f; t < 1.f; t += 0.05f)
            EXPECT_TRUE(std::isfinite(Evaluate(ease, t))) << EaseName(ease) << " at " << t;
        names.insert(EaseName(ease));
    }
    // A set drops duplicates, so equal sizes mean that no two curves share a name.
    EXPECT_EQ(names.size(), AllEases().size());
    EXPECT_EQ(names.count("?"), 0u);
}

// Samples the inside of the curves at hundredths. The ends are left out because there the curves
// meet the straight line and a strict comparison would not hold.
TEST(Easing, OutCurvesLeadLinearAndInElasticDipsBelowZero)
{
    float lowest = 0.f;
    for(int i = 1; i < 100; ++i)
    {
        float t = static_cast<float>(i) / 100.f;
        EXPECT_GT(Evaluate(Ease::OutCirc, t), t);
        EXPECT_GT(Evaluate(Ease::OutSine, t), t);
        // OutCirc must also never fall from one sample to the next; at the first sample the
        // neighbour is about 0, where the curve begins.
        EXPECT_GE(Evaluate(Ease::OutCirc, t), Evaluate(Ease::OutCirc, t - 0.01f));
        lowest = std::min(lowest, Evaluate(Ease::InElastic, t));
    }
    // In-elastic swings below its start before it snaps to the end (the loading circle's wind-up).
    EXPECT_LT(lowest, -0.1f);
    // At t = 0.85 the in-elastic curve is -2^-1.5, about -0.354, which lies between the two
    // bounds.
    EXPECT_GT(lowest, -0.5f);
}

// ---- tweens in the engine ----

class TweenTest : public ::testing::Test {
protected:
    // Frames of 1/60 s covering `seconds`.
    void Run(double seconds)
    {
        // Rounds to the nearest frame: a quotient that comes out as 29.999 must still give 30
        // frames, where cutting off the fraction would lose one.
        int frames = static_cast<int>(std::lround(seconds / frame));
        for(int i = 0; i < frames; ++i)
            engine.Frame(frame);
    }
    // Frames until the tween is over (with a bound, so a fault cannot hang the test).
    int RunUntilDone(const TweenHandle& tween, int maxFrames = 10000)
    {
        // The count is returned so that a test can check a length in frames. A tween that is
        // already over gives 0, and a result equal to maxFrames means the tween never ended.
        int frames = 0;
        while(tween.IsActive() && frames < maxFrames)
        {
            engine.Frame(frame);
            ++frames;
        }
        return frames;
    }

    // The engine must be declared first: members are initialised in the order of their
    // declaration, and the two below are taken from it. Both belong to the engine, the fixture
    // only refers to them.
    Engine engine;
    TweenManager& tweens = engine.Tweens();
    GameObject* object = engine.CreateObject("Target");
};

// Follows one tween through its whole life: made, half way, finished and dropped from the
// manager's count.
TEST_F(TweenTest, ValueTweenFollowsItsCurveAndEndsExactlyAtTheEndValue)
{
    TweenHandle move = DoMoveY(object, 100.f, 1.f).SetEase(Ease::Linear);
    EXPECT_TRUE(move.IsActive());
    EXPECT_EQ(object->rect.localPosition.y, 0.f);   // nothing happens before the first tween phase
    Run(0.5);
    EXPECT_NEAR(object->rect.localPosition.y, 50.f, 1e-3f);
    // Thirty of the sixty frames have been used, so thirty remain.
    EXPECT_EQ(RunUntilDone(move), 30);
    // Compared exactly: sixty float steps of 1/60 need not add up to exactly 1, yet the last write
    // must be the end value itself.
    EXPECT_EQ(object->rect.localPosition.y, 100.f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// Half a second is thirty frames. If the added frame times fall a hair short of 0.5 through
// rounding, the tween must still end on frame 30 and not drag on into frame 31.
TEST_F(TweenTest, HalfSecondTweenEndsOnItsThirtiethFrame)
{
    bool completed = false;
    TweenHandle scale = DoScale(object, {2.f, 2.f, 0.f}, 0.5f).OnComplete([&] { completed = true; });
    Run(29 * frame);
    EXPECT_FALSE(completed);
    engine.Frame(frame);
    EXPECT_TRUE(completed);
    EXPECT_EQ(object->rect.localScale, (Vector3{2.f, 2.f, 0.f}));
}

// Runs all the helpers together on one object, so a helper that wrote to another's property would
// spoil that one's end value.
TEST_F(TweenTest, EachHelperAnimatesItsOwnProperty)
{
    Image* image = object->AddComponent<Image>();
    image->SetFillAmount(0.f);
    object->rect.rotation = 0.f;
    DoMove(object, {10.f, 20.f, 30.f}, 1.f);
    DoMoveX(object, -5.f, 1.f);   // made later, so it writes x last
    DoRotate(object, 90.f, 1.f);
    DoFade(object, 0.f, 1.f).SetEase(Ease::Linear);
    DoFillAmount(image, 0.8f, 1.f);
    DoColor(image, Color{1.f, 0.f, 0.f, 0.5f}, 1.f);
    // Making a fade does not create the opacity; it appears once the tween has run.
    EXPECT_FALSE(object->groupOpacity.has_value());
    Run(0.5);
    ASSERT_TRUE(object->groupOpacity.has_value());
    EXPECT_NEAR(*object->groupOpacity, 0.5f, 1e-4f);   // an absent opacity starts from 1
    Run(0.5);
    // Two tweens write x here. The later one writes last in the frame, so x ends at -5 and not at
    // 10, while y and z come from DoMove.
    EXPECT_EQ(object->rect.localPosition, (Vector3{-5.f, 20.f, 30.f}));
    EXPECT_EQ(object->rect.rotation, 90.f);
    EXPECT_EQ(*object->groupOpacity, 0.f);
    EXPECT_EQ(image->GetFillAmount(), 0.8f);
    EXPECT_EQ(image->color, (Color{1.f, 0.f, 0.f, 0.5f}));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// A missing target is reported in the log under the helper's name and gives an inactive handle.
// Calls on such a handle do nothing and can still be chained, so callers need no check of their
// own.
TEST_F(TweenTest, HelpersWithoutAnObjectReturnAnInactiveHandle)
{
    LogCapture log;
    TweenHandle none = DoScale(nullptr, {1.f, 1.f, 1.f}, 1.f);
    EXPECT_FALSE(none.IsActive());
    none.SetEase(Ease::Linear).SetLoops(3).OnComplete([] {});
    none.Complete();
    none.Kill();
    EXPECT_FALSE(DoFillAmount(nullptr, 1.f, 1.f).IsActive());
    EXPECT_TRUE(log.Contains("DoScale"));
    EXPECT_FALSE(TweenHandle{}.IsActive());
}

struct RotateCase {
    float from;
    float to;
    bool shortest;
    // The angle expected after half the time, as it is stored: it is not brought back into 0 to
    // 360.
    float halfway;
};

// With the shortest way, whole turns are added to the start and the end stays as written. From 350
// to 10 the written way is -340, the short one +20, so the turn starts from -10, passes 0 half way
// and ends at exactly 10. Without it the same pair turns back through 180.
TEST_F(TweenTest, RotationTakesTheShortestWayUnlessAskedNotTo)
{
    const RotateCase cases[] = {
        {350.f, 10.f, true, 0.f},
        {10.f, 350.f, true, 360.f},   // starts from 370, the same angle, and turns back by 20
        {0.f, -180.f, true, -90.f},   // exactly half a turn keeps the written direction
        {0.f, 180.f, true, 90.f},
        {350.f, 10.f, false, 180.f},
        {0.f, 720.f, false, 360.f},
    };
    for(const RotateCase& c : cases)
    {
        // Set before the turn is made and run, since the tween reads its start from here.
        object->rect.rotation = c.from;
        TweenHandle turn = DoRotate(object, c.to, 1.f, c.shortest).SetEase(Ease::Linear);
        Run(0.5);
        EXPECT_NEAR(object->rect.rotation, c.halfway, 1e-3f) << c.from << " to " << c.to;
        RunUntilDone(turn);
        EXPECT_EQ(object->rect.rotation, c.to) << c.from << " to " << c.to;
    }
}

// Covers both ways to move by an amount: By takes 3 to 3 + 5 = 8, and SetRelative turns the target
// 100 into a distance, so y ends at 20 + 100 = 120 and not at 110.
TEST_F(TweenTest, RelativeTweensMoveByTheirValueFromWhereTheyStart)
{
    object->rect.localPosition.y = 10.f;
    float value = 3.f;
    TweenHandle by = tweens.By([&] { return value; }, [&](float v) { value = v; }, 5.f, 1.f);
    TweenHandle up = DoMoveY(object, 100.f, 1.f).SetRelative();
    object->rect.localPosition.y = 20.f;   // the start is read when the tween starts, not when it is made
    Run(1.0);
    EXPECT_EQ(value, 8.f);
    EXPECT_EQ(object->rect.localPosition.y, 120.f);
    EXPECT_FALSE(by.IsActive());
    EXPECT_FALSE(up.IsActive());
}

// The first two quarter seconds use up the delay. Since x is changed to 50 during it, the tween
// runs from 50 to 100 and stands at 75 after half of its second; a start value taken at creation
// would give 50 there.
TEST_F(TweenTest, DelayWaitsBeforeTheStartValueIsTaken)
{
    TweenHandle move = DoMoveX(object, 100.f, 1.f).SetEase(Ease::Linear).SetDelay(0.5f);
    Run(0.25);
    EXPECT_EQ(object->rect.localPosition.x, 0.f);
    object->rect.localPosition.x = 50.f;
    Run(0.25);
    Run(0.5);
    EXPECT_NEAR(object->rect.localPosition.x, 75.f, 1e-3f);
    RunUntilDone(move);
    EXPECT_EQ(object->rect.localPosition.x, 100.f);
}

TEST_F(TweenTest, TweensAdvanceInCreationOrderAndNewOnesWaitForTheNextTweenPhase)
{
    DoMoveX(object, 100.f, 1.f).SetEase(Ease::Linear);
    DoMoveX(object, -100.f, 1.f).SetEase(Ease::Linear);   // made second: starts from what the first wrote
    Run(0.5);
    // In the first frame the first tween writes 100 / 60 = 1.67 and the second, coming after it,
    // reads that as its start. Half way from 1.67 to -100 is -49.17. Both go on writing x, but the
    // second has the last word in each frame.
    float secondStart = 100.f / 60.f;
    EXPECT_NEAR(object->rect.localPosition.x, (secondStart - 100.f) / 2.f, 1e-3f);

    // A tween made by a tween's callback starts moving one frame later.
    float value = 0.f;
    TweenHandle second;
    // Lasts two frames, so its callback makes the second tween during frame 2. The value is still
    // 0 after that frame, and frame 3 moves it by 60 / 60 = 1.
    TweenHandle first = tweens.To([] { return 0.f; }, [](float) {}, 1.f, 2 * frame).OnComplete([&] {
        second = tweens.To([&] { return value; }, [&](float v) { value = v; }, 60.f, 1.f).SetEase(Ease::Linear);
    });
    engine.Frame(frame);
    engine.Frame(frame);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(value, 0.f);
    engine.Frame(frame);
    EXPECT_NEAR(value, 1.f, 1e-3f);
}

TEST_F(TweenTest, SequenceRunsItsItemsAndCallbacksInTimeOrder)
{
    // The same timeline stepped in small frames and in one big step gives the same order and end state.
    for(double step : {frame, 10.0})
    {
        // Both passes must begin from the same state; otherwise the second would start where the
        // first one ended.
        object->rect.localScale = {1.f, 1.f, 1.f};
        object->rect.localPosition = {};
        std::vector<std::string> order;
        // The timeline: shrink from 0 to 0.15, callback at 0.15, grow from 0.15 to 0.45, pause
        // until 0.65, callback, last scale until 0.95. Join starts together with the item appended
        // before it, so the move runs from 0.15 to 0.25, reports before "grown" and does not
        // lengthen the sequence.
        SequenceHandle sequence = tweens.CreateSequence();
        sequence.Append(DoScale(object, {0.7f, 0.7f, 0.f}, 0.15f).OnComplete([&] { order.push_back("shrunk"); }))
            .AppendCallback([&] { order.push_back("callback"); })
            .Append(DoScale(object, {1.2f, 1.2f, 0.f}, 0.3f).OnComplete([&] { order.push_back("grown"); }))
            .Join(DoMoveX(object, 40.f, 0.1f).OnComplete([&] { order.push_back("moved"); }))
            .AppendInterval(0.2f)
            .AppendCallback([&] { order.push_back("after pause"); })
            .Append(DoScale(object, {1.f, 1.f, 0.f}, 0.3f).OnComplete([&] { order.push_back("rested"); }));
        // At the end the sequence reports in a fixed order: the step, then the completion, then
        // the kill, which also comes when a sequence ends by itself.
        sequence.OnStepComplete([&] { order.push_back("step"); })
            .OnComplete([&] { order.push_back("complete"); })
            .OnKill([&] { order.push_back("kill"); });
        EXPECT_NEAR(sequence.Duration(), 0.95f, 1e-5f);
        int frames = 0;
        while(sequence.IsActive() && frames < 1000)
        {
            engine.Frame(step);
            ++frames;
        }
        const std::vector<std::string> expected = {"shrunk", "callback", "moved", "grown", "after pause",
                                                   "rested", "step", "complete", "kill"};
        EXPECT_EQ(order, expected) << "step " << step;
        EXPECT_EQ(object->rect.localScale, (Vector3{1.f, 1.f, 0.f}));
        EXPECT_EQ(object->rect.localPosition.x, 40.f);
        if(step == frame)
        {
            // 0.95 s at 60 frames a second.
            EXPECT_EQ(frames, 57);
        }
    }
}

// The children are made together while x is 0. If they read their starts then, the second would
// run from 0 to 20 and stand at 10 after 0.15 s; reading the start when reached makes it run from
// -20, so x is 0 there.
TEST_F(TweenTest, SequenceChildrenTakeTheirStartValueWhenReached)
{
    SequenceHandle shake = tweens.CreateSequence();
    shake.Append(DoMoveX(object, -20.f, 0.1f).SetEase(Ease::Linear))
        .Append(DoMoveX(object, 20.f, 0.1f).SetEase(Ease::Linear))
        .Append(DoMoveX(object, 0.f, 0.2f).SetEase(Ease::Linear));
    Run(0.15);
    EXPECT_NEAR(object->rect.localPosition.x, 0.f, 1e-3f);   // halfway from -20 to 20
    Run(0.2);
    EXPECT_NEAR(object->rect.localPosition.x, 5.f, 1e-3f);   // three quarters from 20 to 0
    RunUntilDone(shake);
    EXPECT_EQ(object->rect.localPosition.x, 0.f);
}

// One cycle lasts 0.25 + 0.25 = 0.5 s, or 30 frames, so 600 frames make 20 cycles. The smallest
// and largest scale show that repeated cycles neither drift nor overshoot.
TEST_F(TweenTest, EndlessSequenceRestartsAllItsChildrenForever)
{
    int cycles = 0;
    SequenceHandle pulse = tweens.CreateSequence();
    pulse.Append(DoScale(object, {1.1f, 1.1f, 1.f}, 0.25f).SetEase(Ease::Linear))
        .Append(DoScale(object, {1.f, 1.f, 1.f}, 0.25f).SetEase(Ease::Linear));
    pulse.SetLoops(-1).OnStepComplete([&] { ++cycles; });
    // Both bounds begin outside the range the scale can take, so the first frame replaces them.
    float smallest = 10.f;
    float largest = 0.f;
    for(int i = 0; i < 600; ++i)
    {
        engine.Frame(frame);
        smallest = std::min(smallest, object->rect.localScale.x);
        largest = std::max(largest, object->rect.localScale.x);
    }
    EXPECT_TRUE(pulse.IsActive());
    EXPECT_EQ(cycles, 20);
    EXPECT_NEAR(smallest, 1.f, 1e-5f);
    EXPECT_NEAR(largest, 1.1f, 1e-5f);
    // Six frames are 0.1 s, 0.4 of the growing part: 1 + 0.4 * 0.1 = 1.04.
    Run(0.1);
    EXPECT_NEAR(object->rect.localScale.x, 1.04f, 1e-3f);   // a new cycle grows again from 1
}

// A yoyo cycle runs back from the end, a restart jumps to the start. After 1.5 s the yoyo is half
// way back at 5, after 2 s at 0, and after 2.25 s it is going forward again at 2.5.
TEST_F(TweenTest, EndlessYoyoAndRestartLoops)
{
    TweenHandle yoyo = DoMoveX(object, 10.f, 1.f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Run(1.5);
    EXPECT_NEAR(object->rect.localPosition.x, 5.f, 1e-3f);
    Run(0.5);
    EXPECT_NEAR(object->rect.localPosition.x, 0.f, 1e-3f);
    Run(0.25);
    EXPECT_NEAR(object->rect.localPosition.x, 2.5f, 1e-3f);
    EXPECT_TRUE(yoyo.IsActive());
    yoyo.Kill();

    // The loading circle: 0 to -180 in 2 s with in-elastic easing, then again from 0.
    GameObject* circle = engine.CreateObject("LoadingCircle");
    TweenHandle spin = DoRotate(circle, -180.f, 2.f).SetEase(Ease::InElastic).SetLoops(-1);
    // One cycle of 2 s and a quarter of the next, so the expected angle is the curve at 0.25,
    // scaled to -180 degrees.
    Run(2.5);
    EXPECT_NEAR(circle->rect.rotation, -180.f * Evaluate(Ease::InElastic, 0.25f), 1e-2f);
    Run(1.5);
    // A fresh cycle at its start (Penner's in-elastic is a hair off 0 right after 0: 180 / 2048 degrees).
    EXPECT_NEAR(circle->rect.rotation, 0.f, 0.1f);
    EXPECT_TRUE(spin.IsActive());
}

// Three cycles of 0.5 s are 90 frames. The step callback counts the last cycle too, and the
// completion comes once, after all of them. With an even number of yoyo cycles x would end back at
// 0.
TEST_F(TweenTest, FiniteLoopsCallStepCompleteEachCycle)
{
    int steps = 0;
    bool completed = false;
    TweenHandle tween = DoMoveX(object, 10.f, 0.5f)
                            .SetLoops(3, LoopType::Yoyo)
                            .OnStepComplete([&] { ++steps; })
                            .OnComplete([&] { completed = true; });
    EXPECT_EQ(RunUntilDone(tween), 90);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(completed);
    EXPECT_EQ(object->rect.localPosition.x, 10.f);   // three yoyo cycles end forward
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndRunsTheRemainingCallbacksInOrder)
{
    std::vector<std::string> order;
    SequenceHandle pulse = tweens.CreateSequence();
    pulse.Append(DoScale(object, {0.7f, 0.7f, 0.f}, 0.15f).OnComplete([&] { order.push_back("first"); }))
        .Append(DoScale(object, {1.2f, 1.2f, 0.f}, 0.15f))
        .AppendCallback([&] { order.push_back("callback"); })
        .Append(DoScale(object, {1.f, 1.f, 0.f}, 0.3f));
    pulse.OnComplete([&] { order.push_back("complete"); }).OnKill([&] { order.push_back("kill"); });
    // Stops inside the first child, which ends at 0.15 s, so all the callbacks are still to come
    // when Complete is called.
    Run(0.1);
    pulse.Complete();
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_EQ(object->rect.localScale, (Vector3{1.f, 1.f, 0.f}));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "callback", "complete", "kill"}));
    pulse.Complete();   // a finished sequence ignores further calls
    EXPECT_EQ(order.size(), 4u);

    // A tween that never ran completes too: it takes its start value, then writes its end value.
    object->rect.localPosition.y = 7.f;
    int completions = 0;
    TweenHandle fresh = DoMoveY(object, -400.f, 2.f).OnComplete([&] { ++completions; });
    fresh.Complete();
    EXPECT_EQ(object->rect.localPosition.y, -400.f);
    EXPECT_EQ(completions, 1);
    // The completed tween must be gone: a further run may not report its completion again.
    Run(0.1);
    EXPECT_EQ(completions, 1);
}

// An endless tween has no last cycle to jump to, so Complete finishes the current one. After 4.5 s
// the idle is in its second cycle of 3 s, half way through the middle child, and must land on the
// last child's scale.
TEST_F(TweenTest, CompletingAnEndlessTweenEndsTheCycleItIsIn)
{
    SequenceHandle idle = tweens.CreateSequence();
    idle.Append(DoScale(object, {1.05f, 0.95f, 0.f}, 1.f).SetEase(Ease::Linear))
        .Append(DoScale(object, {0.95f, 1.05f, 0.f}, 1.f).SetEase(Ease::Linear))
        .Append(DoScale(object, {1.f, 1.f, 0.f}, 1.f).SetEase(Ease::Linear));
    int completions = 0;
    idle.SetLoops(-1).OnComplete([&] { ++completions; });
    Run(4.5);
    idle.Complete();
    EXPECT_FALSE(idle.IsActive());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(object->rect.localScale, (Vector3{1.f, 1.f, 0.f}));
}

// A kill leaves the value where it is, 50 after half a second, and calls OnKill but not
// OnComplete.
TEST_F(TweenTest, KillStopsWhereTheTweenIsWithoutCompleting)
{
    bool completed = false;
    bool killed = false;
    TweenHandle move = DoMoveX(object, 100.f, 1.f)
                           .SetEase(Ease::Linear)
                           .OnComplete([&] { completed = true; })
                           .OnKill([&] { killed = true; });
    Run(0.5);
    move.Kill();
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(killed);
    Run(1.0);
    EXPECT_NEAR(object->rect.localPosition.x, 50.f, 1e-3f);
    EXPECT_FALSE(completed);

    // Kill(true) completes first.
    TweenHandle again = DoMoveX(object, -10.f, 1.f).OnComplete([&] { completed = true; });
    // The flag was still false just above, so finding it true shows that this call ran the
    // completion.
    again.Kill(true);
    EXPECT_TRUE(completed);
    EXPECT_EQ(object->rect.localPosition.x, -10.f);
}

// A paused tween stays active but is not playing. The second spent in the pause is not caught up
// afterwards: x goes on from 25 to 50 in the next quarter second.
TEST_F(TweenTest, PausedTweenWaitsUntilPlayedAgain)
{
    TweenHandle move = DoMoveX(object, 100.f, 1.f).SetEase(Ease::Linear);
    Run(0.25);
    move.Pause();
    EXPECT_TRUE(move.IsActive());
    EXPECT_FALSE(move.IsPlaying());
    Run(1.0);
    EXPECT_NEAR(object->rect.localPosition.x, 25.f, 1e-3f);
    move.Play();
    EXPECT_TRUE(move.IsPlaying());
    Run(0.25);
    EXPECT_NEAR(object->rect.localPosition.x, 50.f, 1e-3f);
}

// A destroyed target ends its tweens silently: neither OnComplete nor OnKill runs, as such
// callbacks could reach for the object that is gone.
TEST_F(TweenTest, DestroyedTargetKillsItsTweenWithoutTouchingIt)
{
    int writes = 0;
    bool callbackRan = false;
    // To works on bare functions and knows no object, so SetTarget is what ties this tween to the
    // life of one.
    TweenHandle tween = tweens.To([] { return 0.f; }, [&](float) { ++writes; }, 1.f, 1.f)
                            .SetTarget(object)
                            .OnComplete([&] { callbackRan = true; })
                            .OnKill([&] { callbackRan = true; });
    GameObject* coin = engine.CreateObject("Coin");
    TweenHandle fall = DoMoveY(coin, -400.f, 2.f).SetEase(Ease::InOutQuad);
    SequenceHandle pulse = tweens.CreateSequence();
    pulse.Append(DoScale(coin, {2.f, 2.f, 0.f}, 1.f));   // the sequence takes the coin as its target
    Run(0.5);
    // The count at the moment of destruction; a later write would raise it.
    int writesBefore = writes;
    engine.Destroy(object);
    engine.Destroy(coin);
    Run(0.5);
    EXPECT_EQ(writes, writesBefore);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(fall.IsActive());
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_FALSE(callbackRan);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// The target here is a component, not the object itself, and destroying the object that owns it
// must end the tween just the same.
TEST_F(TweenTest, ComponentTargetDiesWithItsObject)
{
    Image* bar = object->AddComponent<Image>();
    TweenHandle fill = DoFillAmount(bar, 0.f, 1.f);
    Run(0.25);
    engine.Destroy(object);
    Run(0.25);
    EXPECT_FALSE(fill.IsActive());
}

TEST_F(TweenTest, KillTweensOfEndsEveryTweenOfATargetAndTheChildrenInSequences)
{
    GameObject* other = engine.CreateObject("Other");
    TweenHandle a = DoMoveX(object, 10.f, 1.f);
    TweenHandle b = DoScale(object, {2.f, 2.f, 2.f}, 1.f);
    TweenHandle c = DoMoveX(other, 10.f, 1.f);
    SequenceHandle mixed = tweens.CreateSequence();
    TweenHandle inner = DoMoveY(object, 50.f, 1.f);
    mixed.Append(DoMoveY(other, 5.f, 1.f)).Join(inner);   // the sequence's target is `other`
    Run(0.25);
    // Counts the two free tweens a and b. The child inside the sequence is ended as well but not
    // counted, and the sequence carries on with its remaining child.
    EXPECT_EQ(tweens.KillTweensOf(object), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(c.IsActive());
    EXPECT_TRUE(mixed.IsActive());
    EXPECT_FALSE(inner.IsActive());
    float y = object->rect.localPosition.y;
    Run(1.0);
    EXPECT_EQ(object->rect.localPosition.y, y);
    EXPECT_EQ(other->rect.localPosition.y, 5.f);

    TweenHandle d = DoMoveX(other, -3.f, 1.f);
    // The tweens made at the start have run out by now, so d is the one left to count. The second
    // argument completes it, which puts x at -3 instead of leaving it where it was.
    EXPECT_EQ(tweens.KillTweensOf(other, true), 1);
    EXPECT_EQ(other->rect.localPosition.x, -3.f);
    EXPECT_FALSE(d.IsActive());
    // No target matches nothing, rather than matching the tweens that have no target.
    EXPECT_EQ(tweens.KillTweensOf(nullptr), 0);
}

TEST_F(TweenTest, CallbacksMayMakeKillAndCompleteTweens)
{
    GameObject* other = engine.CreateObject("Other");
    // Ten seconds long, so within this test it can end early only by being killed.
    TweenHandle victim = DoMoveX(other, 100.f, 10.f);
    TweenHandle made;
    int steps = 0;
    TweenHandle looping = DoMoveY(object, 10.f, 0.1f).SetLoops(-1);
    // The callback changes the set of tweens while the manager is going through it: it kills one,
    // makes one and later completes the very tween that is calling.
    looping.OnStepComplete([&] {
        ++steps;
        if(steps == 1)
        {
            victim.Kill();
            made = DoScale(other, {3.f, 3.f, 3.f}, 0.1f);
            engine.Tweens().KillTweensOf(nullptr);
        }
        if(steps == 2)
            looping.Complete();   // from its own callback: takes effect when this update returns
    });
    Run(1.0);
    EXPECT_EQ(steps, 3);   // the completion ends the cycle after the one that asked, calling the step once more
    EXPECT_FALSE(looping.IsActive());
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FALSE(made.IsActive());
    EXPECT_EQ(other->rect.localScale, (Vector3{3.f, 3.f, 3.f}));

    // Killing every tween from inside a callback.
    TweenHandle x = DoMoveX(object, 1.f, 1.f);
    // Lasts one frame, so its completion runs in the middle of that frame's update and kills all
    // tweens, including the one that is calling.
    TweenHandle killer = DoMoveY(object, 1.f, frame).OnComplete([&] { engine.Tweens().KillAll(); });
    Run(frame);
    EXPECT_FALSE(x.IsActive());
    EXPECT_FALSE(killer.IsActive());
}

TEST_F(TweenTest, SequencesRefuseItemsOnceTheyPlayAndTweensThatAlreadyRan)
{
    LogCapture log;
    TweenHandle running = DoMoveX(object, 1.f, 1.f);
    // One frame is enough for the tween to count as started, after which a sequence no longer
    // takes it and logs why.
    engine.Frame(frame);
    SequenceHandle sequence = tweens.CreateSequence();
    sequence.Append(running);
    EXPECT_TRUE(log.Contains("already started"));
    EXPECT_NEAR(sequence.Duration(), 0.f, 1e-6f);

    TweenHandle endless = DoMoveY(object, 1.f, 0.5f).SetLoops(-1);
    sequence.Append(endless);   // inside a sequence an endless tween plays once
    EXPECT_NEAR(sequence.Duration(), 0.5f, 1e-6f);
    sequence.Append(sequence);
    EXPECT_TRUE(log.Contains("cannot contain itself"));
    // Starts the sequence. From here on its timeline is fixed, so the interval appended next is
    // refused and the duration stays 0.5.
    engine.Frame(frame);
    sequence.AppendInterval(1.f);
    EXPECT_NEAR(sequence.Duration(), 0.5f, 1e-6f);
    endless.SetLoops(5);   // a tween inside a sequence keeps its length
    endless.Complete();    // and is completed through its sequence only
    EXPECT_TRUE(endless.IsActive());
    EXPECT_TRUE(sequence.IsActive());
    RunUntilDone(sequence);
    EXPECT_FALSE(endless.IsActive());
    EXPECT_EQ(object->rect.localPosition.y, 1.f);
}

// Items are given out of order and must run by their time. The duration is the latest end, 0.5 +
// 0.5 = 1, not the sum of the lengths.
TEST_F(TweenTest, InsertAndInsertCallbackPlaceItemsOnTheTimeline)
{
    std::vector<std::string> order;
    SequenceHandle sequence = tweens.CreateSequence();
    sequence.Insert(0.5f, DoMoveX(object, 10.f, 0.5f).OnComplete([&] { order.push_back("late move"); }))
        .InsertCallback(0.25f, [&] { order.push_back("quarter"); })
        .Insert(0.f, DoMoveY(object, 10.f, 0.2f).OnComplete([&] { order.push_back("early move"); }))
        .InsertCallback(0.f, [&] { order.push_back("start"); });
    EXPECT_NEAR(sequence.Duration(), 1.f, 1e-6f);
    RunUntilDone(sequence);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "early move", "quarter", "late move"}));
}

TEST_F(TweenTest, ColourAndVectorTweensThroughGetterAndSetter)
{
    Color colour{0.f, 0.f, 0.f, 0.f};
    Vector2 point{0.f, 0.f};
    // The handle is dropped at once and the tween still runs: the manager keeps it. The setter
    // writes to locals of this test, which outlive the tween's one second.
    tweens.To([&] { return colour; }, [&](Color c) { colour = c; }, Color{1.f, 0.5f, 0.f, 1.f}, 1.f)
        .SetEase(Ease::Linear);
    tweens.By([&] { return point; }, [&](Vector2 p) { point = p; }, Vector2{4.f, -2.f}, 1.f).SetEase(Ease::Linear);
    Run(0.5);
    // Half way from 0 to 0.5; the channels are mixed one by one.
    EXPECT_NEAR(colour.g, 0.25f, 1e-4f);
    EXPECT_NEAR(point.x, 2.f, 1e-4f);
    Run(0.5);
    EXPECT_EQ(colour, (Color{1.f, 0.5f, 0.f, 1.f}));
    EXPECT_EQ(point, (Vector2{4.f, -2.f}));
}

TEST_F(TweenTest, OddFrameTimesAndZeroDurations)
{
    TweenHandle instant = DoMoveX(object, 5.f, 0.f);
    // A frame of no time is still enough to finish a tween of no length.
    engine.Frame(0.0);
    EXPECT_EQ(object->rect.localPosition.x, 5.f);
    EXPECT_FALSE(instant.IsActive());

    TweenHandle move = DoMoveY(object, 10.f, 1.f).SetEase(Ease::Linear);
    // Calls the manager directly with a time that is not a number and one that runs backwards.
    // Neither may move the tween or end it.
    engine.Tweens().Update(std::nanf(""));
    engine.Tweens().Update(-1.f);
    EXPECT_EQ(object->rect.localPosition.y, 0.f);
    EXPECT_TRUE(move.IsActive());

    // An endless tween of no length plays one cycle per frame instead of hanging.
    int steps = 0;
    TweenHandle spin = DoMoveY(object, 1.f, 0.f).SetLoops(-1).OnStepComplete([&] { ++steps; });
    Run(3 * frame);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(spin.IsActive());
}
}
