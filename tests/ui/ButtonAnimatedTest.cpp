// The lively button: click pulse, refused-click shake, the idle animations and their random delays.

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "ui/ButtonAnimated.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace crypta;

namespace {
// Frames are a hundredth of a second, so the times in the tests are whole numbers of frames.
constexpr double step = 0.01;
// The engine and the tests' own generators share this seed, which lets a test work out the random
// delays beforehand.
constexpr uint64_t seed = 77;

class ButtonAnimatedTest : public ::testing::Test {
protected:
    ButtonAnimatedTest()
    {
        EngineServices services;
        services.seed = seed;
        engine = std::make_unique<Engine>(std::move(services));
    }

    // A 200 x 80 button at x = 50 with the given idle animation, started (its first frame has run).
    ButtonAnimated* MakeButton(ButtonAnimationType idle = ButtonAnimationType::None, bool withChildImage = true)
    {
        // The fixture remembers the newest button's object alone: after a second MakeButton,
        // object, ScaleX and X refer to the new one.
        object = engine->CreateObject("Btn");
        object->rect.size = {200.f, 80.f};
        object->rect.localPosition = {50.f, 10.f, 0.f};
        object->AddComponent<Image>();
        if(withChildImage)
            object->AddChild("Icon")->AddComponent<Image>();
        auto* button = object->AddComponent<ButtonAnimated>();
        // Set before the first frame, in which the button starts and takes up its idle animation.
        button->stillAnimation = idle;
        button->onClick.AddLastingListener([this] { ++clicks; });
        engine->Frame(step);
        return button;
    }
    // Runs frames for about that many seconds.
    void Run(double seconds)
    {
        // Rounded to the nearest frame, because a quotient just under a whole number would lose a
        // frame if it were truncated. A negative time runs nothing.
        for(int i = 0; i < static_cast<int>(std::lround(seconds / step)); ++i)
            engine->Frame(step);
    }
    float ScaleX() const { return object->rect.localScale.x; }
    float X() const { return object->rect.localPosition.x; }

    std::unique_ptr<Engine> engine;
    GameObject* object = nullptr;
    int clicks = 0;
};

TEST_F(ButtonAnimatedTest, AClickRaisesAtOnceAndPulsesDownUpAndBack)
{
    ButtonAnimated* button = MakeButton();
    bool pulseEnded = false;
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(clicks, 1) << "listeners do not wait for the pulse";
    EXPECT_TRUE(button->IsPulsing());
    // The pulse has its low point 0.15 s after the click and its high point at 0.3 s, then settles
    // until about 0.6 s.
    Run(0.15);
    EXPECT_NEAR(ScaleX(), 0.7f, 0.02f);
    Run(0.15);
    EXPECT_NEAR(ScaleX(), 1.2f, 0.02f);
    Run(0.31);
    EXPECT_FALSE(button->IsPulsing());
    EXPECT_EQ(object->rect.localScale, (Vector3{1.f, 1.f, 0.f})) << "flat buttons: z scale 0";

    button->TweenPulse([&] { pulseEnded = true; });
    // Brackets the length from both sides: still running at 0.55 s, ended by 0.61 s.
    Run(0.55);
    EXPECT_FALSE(pulseEnded);
    Run(0.06);
    EXPECT_TRUE(pulseEnded);
}

TEST_F(ButtonAnimatedTest, ASecondQuickClickFinishesTheFirstPulseBeforeItsOwn)
{
    ButtonAnimated* button = MakeButton();
    int firstEnded = 0;
    button->TweenPulse([&] { ++firstEnded; });
    // Far enough in for the button to be visibly shrunk, so a second pulse that built on the
    // current scale would show.
    Run(0.1);
    EXPECT_LT(ScaleX(), 0.9f);
    button->Press();
    // No frame has run since Press, so the jump and the first pulse's callback happen inside the
    // call.
    EXPECT_EQ(firstEnded, 1) << "the first pulse was jumped to its end";
    EXPECT_EQ(clicks, 1);
    button->Press();
    EXPECT_EQ(clicks, 2);
    Run(0.15);
    EXPECT_NEAR(ScaleX(), 0.7f, 0.02f) << "the last pulse starts from the resting scale";
    Run(0.5);
    EXPECT_FLOAT_EQ(ScaleX(), 1.f);
}

// The full pulse without its dip: straight up to 1.2 in 0.15 s, and back at rest by 0.46 s.
TEST_F(ButtonAnimatedTest, HalfPulseGrowsAndSettles)
{
    ButtonAnimated* button = MakeButton();
    bool ended = false;
    button->TweenHalfPulse([&] { ended = true; });
    Run(0.15);
    EXPECT_NEAR(ScaleX(), 1.2f, 0.02f);
    Run(0.31);
    EXPECT_TRUE(ended);
    EXPECT_FLOAT_EQ(ScaleX(), 1.f);
}

TEST_F(ButtonAnimatedTest, ARefusedClickShakesAroundItsPlaceAndRaisesNothing)
{
    ButtonAnimated* button = MakeButton();
    button->interactable = false;
    EXPECT_TRUE(button->IsClickable()) << "a shaking button still takes the pointer";
    EXPECT_FALSE(button->Press());
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button->IsShaking());
    // Width 200: to 10, 90, 30, 70, then back to 50.
    Run(0.1);
    EXPECT_NEAR(X(), 10.f, 1.f);
    Run(0.1);
    EXPECT_NEAR(X(), 90.f, 1.f);
    Run(0.15);
    EXPECT_NEAR(X(), 30.f, 1.f);
    // A second refused click now: the running shake ends at its place first, so the next one is centred on 50.
    button->Press();
    EXPECT_FLOAT_EQ(X(), 50.f);
    Run(0.1);
    EXPECT_NEAR(X(), 10.f, 1.f);
    // With the 0.1 s above this makes 0.71 s, enough for the second shake to finish.
    Run(0.61);
    EXPECT_FALSE(button->IsShaking());
    EXPECT_FLOAT_EQ(X(), 50.f);
    EXPECT_FLOAT_EQ(object->rect.localPosition.y, 10.f) << "only sideways";
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonAnimatedTest, WithoutTheShakeARefusedClickDoesNothingAtAll)
{
    ButtonAnimated* button = MakeButton();
    button->interactable = false;
    button->shakeWhenNotInteractable = false;
    EXPECT_FALSE(button->IsClickable());
    EXPECT_FALSE(button->Press());
    // Counting the tweens right after Press also catches an animation that was started but has not
    // moved anything yet.
    EXPECT_EQ(engine->Tweens().ActiveCount(), 0u);
    Run(0.3);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(X(), 50.f);
    EXPECT_FLOAT_EQ(ScaleX(), 1.f);

    // And an accepted click without the pulse only raises the event.
    button->interactable = true;
    button->pulseWhenClick = false;
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engine->Tweens().ActiveCount(), 0u);
}

TEST_F(ButtonAnimatedTest, ZoomInStartsAtOnceAndLoopsForever)
{
    ButtonAnimated* button = MakeButton(ButtonAnimationType::ZoomIn);
    EXPECT_TRUE(button->IsIdleAnimating());
    // MakeButton has already run one frame, so this is 0.25 s after the button was made, the top
    // of the zoom. A full loop takes half a second.
    Run(0.24);
    EXPECT_NEAR(ScaleX(), 1.1f, 0.01f);
    Run(0.25);
    EXPECT_NEAR(ScaleX(), 1.f, 0.01f);
    float largest = 0.f;
    // Ten seconds, about twenty loops. The largest scale must still be 1.1, so nothing adds up
    // from one loop to the next.
    for(int i = 0; i < 1000; ++i)
    {
        engine->Frame(step);
        largest = std::max(largest, ScaleX());
    }
    EXPECT_TRUE(button->IsIdleAnimating());
    EXPECT_NEAR(largest, 1.1f, 1e-3f);

    // Starting the idle animation again first brings the button back to rest.
    Run(0.1);
    button->ZoomInAnimation();
    EXPECT_FLOAT_EQ(ScaleX(), 1.f);
}

TEST_F(ButtonAnimatedTest, WideTallWaitsARandomSecondThenBreathes)
{
    // The same seed gives the same first draw, as long as the engine has drawn nothing else before
    // the button. A new draw ahead of it would shift this delay.
    Random expected(seed);
    const float delay = expected.Range(0.f, 1.f);
    ButtonAnimated* button = MakeButton(ButtonAnimationType::WideTall);
    EXPECT_FALSE(button->IsIdleAnimating());
    // Checks from 0.02 s before the delay to 0.02 s after it, as the start falls on a whole frame.
    Run(delay - 0.02);
    EXPECT_FALSE(button->IsIdleAnimating());
    Run(0.04);
    EXPECT_TRUE(button->IsIdleAnimating());
    // Together with the 0.02 s already run, this is one second into the animation. Width and
    // height move in opposite directions: wide and low after one second, narrow and tall after
    // two, at rest after three.
    Run(0.98);
    EXPECT_NEAR(ScaleX(), 1.05f, 0.002f);
    EXPECT_NEAR(object->rect.localScale.y, 0.95f, 0.002f);
    Run(1.);
    EXPECT_NEAR(ScaleX(), 0.95f, 0.002f);
    Run(1.);
    EXPECT_NEAR(ScaleX(), 1.f, 0.002f);
    Run(30.);
    EXPECT_TRUE(button->IsIdleAnimating());
}

TEST_F(ButtonAnimatedTest, RotateTurnsTheChildImageThenPausesARandomTimeEachTurn)
{
    // The draws have to be taken in the button's order: first the delay before the first turn,
    // then one pause after each turn.
    Random expected(seed);
    const double delay = expected.Range(0.f, 5.f);
    const double firstPause = expected.Range(0.f, 5.f);
    const double secondPause = expected.Range(0.f, 5.f);
    ButtonAnimated* button = MakeButton(ButtonAnimationType::Rotate);
    GameObject* icon = object->FindChild("Icon");
    const double started = engine->GetClock().Time();
    // When the icon reaches each extreme of each turn, in seconds from the button's start.
    std::vector<double> atTen;
    std::vector<double> atMinusTen;
    double previous = 0.;
    bool rising = true;
    // Three turns take 1.5 s besides the waits. A fourth could not reach its top before 1.7 s even
    // after a pause of zero, so stopping at 1.6 s leaves exactly three tops and three bottoms.
    while(engine->GetClock().Time() - started < delay + firstPause + secondPause + 1.6)
    {
        engine->Frame(step);
        float now = icon->rect.rotation;
        double t = engine->GetClock().Time() - started;
        // An extreme shows one frame late, when the angle turns back; previous then holds the
        // extreme itself. The comparisons are strict, so the flat stretch of a pause counts as
        // neither.
        if(rising && now < previous)
        {
            atTen.push_back(t);
            EXPECT_NEAR(previous, 10.f, 1e-3f);
            rising = false;
        }
        if(!rising && now > previous)
        {
            atMinusTen.push_back(t);
            EXPECT_NEAR(previous, -10.f, 1e-3f);
            rising = true;
        }
        previous = now;
        EXPECT_GE(now, -10.f - 1e-3f);
        EXPECT_LE(now, 10.f + 1e-3f);
    }
    EXPECT_TRUE(button->IsIdleAnimating());
    EXPECT_EQ(object->rect.rotation, 0.f) << "the button itself stays upright";
    // Fatal, because the loop below indexes three entries in both lists.
    ASSERT_EQ(atTen.size(), 3u);
    ASSERT_EQ(atMinusTen.size(), 3u);
    // Each turn: 10 degrees after 0.2 s, -10 after 0.4 s, back to 0 after 0.5 s; then a pause drawn anew.
    const double turnStarts[] = {delay, delay + 0.5 + firstPause, delay + 1.0 + firstPause + secondPause};
    for(int turn = 0; turn < 3; ++turn)
    {
        // Three frames of slack cover the late detection and the rounding of each start and pause
        // to whole frames.
        EXPECT_NEAR(atTen[turn], turnStarts[turn] + 0.2, 3 * step) << "turn " << turn;
        EXPECT_NEAR(atMinusTen[turn], turnStarts[turn] + 0.4, 3 * step) << "turn " << turn;
    }
}

TEST_F(ButtonAnimatedTest, RotateWithoutAChildImageDoesNotAnimate)
{
    ButtonAnimated* button = MakeButton(ButtonAnimationType::Rotate, false);
    // Longer than the longest possible delay of 5 s, so the button cannot merely be waiting for
    // its first turn.
    Run(6.);
    EXPECT_FALSE(button->IsIdleAnimating());
    EXPECT_EQ(object->rect.rotation, 0.f) << "the button's own image does not count";
}

TEST_F(ButtonAnimatedTest, SetTimeoutCallsAfterItsDelay)
{
    ButtonAnimated* button = MakeButton();
    int calls = 0;
    // Nothing at 0.45 s, one call by 0.55 s, and still one a second later: the timeout does not
    // repeat.
    button->SetTimeout(0.5f, [&] { ++calls; });
    Run(0.45);
    EXPECT_EQ(calls, 0);
    Run(0.1);
    EXPECT_EQ(calls, 1);
    Run(1.);
    EXPECT_EQ(calls, 1);
}

TEST_F(ButtonAnimatedTest, AnimationsEndWithTheButton)
{
    ButtonAnimated* button = MakeButton(ButtonAnimationType::Rotate);
    button->TweenPulse();
    button->interactable = false;
    button->TweenShake();
    // The first turn waits at most 5 s, so by now the pulse and the shake are over and the endless
    // rotation has begun. Removing the component must end that too.
    Run(5.5);
    object->RemoveComponent(button);
    Run(0.1);
    EXPECT_EQ(engine->Tweens().ActiveCount(), 0u);

    // Destroying a button in the middle of its animations leaves nothing running.
    ButtonAnimated* other = MakeButton(ButtonAnimationType::ZoomIn);
    other->Press();
    // The second MakeButton pointed object at the new button, so this destroys the one just
    // pressed, with both its zoom and its pulse under way.
    engine->Destroy(object);
    Run(0.1);
    EXPECT_EQ(engine->Tweens().ActiveCount(), 0u);
}
}
