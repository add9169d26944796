/*
 * Checks how a ScrollRect turns a normalised position into the placement of a content inside its
 * viewport, and how it limits that movement. The fixture builds a content with 200 hidden units on
 * both axes; the tests move it through SetNormalizedPosition, ScrollBy or an engine frame and read
 * back either the position or the content's rectangle. A listener records the value events, so a
 * test can also tell that nothing was raised.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasRect.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace crypta;

namespace {
// A 200 x 100 viewport at the origin with a content of 400 x 300 hanging from its upper-left corner.
class UiScrollTest : public ::testing::Test {
protected:
    UiScrollTest()
    {
        viewport->rect.size = {200.f, 100.f};
        content->rect.size = {400.f, 300.f};
        content->rect.anchor = {0.f, 1.f};
        content->rect.pivot = {0.f, 1.f};
        scroll->SetContent(content);
        scroll->horizontal = true;
        scroll->onValueChanged.AddLastingListener([this](Vector2 p) { changes.push_back(p); });
    }
    CanvasRect ContentRect() const { return CanvasRect::Of(*content); }

    Engine engine;
    // Member order matters: the viewport needs the engine, and the child and the ScrollRect need
    // the viewport.
    GameObject* viewport = engine.CreateObject("Mask");
    GameObject* content = viewport->AddChild("ItemListWrapper");
    ScrollRect* scroll = viewport->AddComponent<ScrollRect>();
    std::vector<Vector2> changes;
};

TEST_F(UiScrollTest, NormalisedPositionsMapToContentEdges)
{
    EXPECT_NEAR(scroll->GetHorizontalNormalizedPosition(), 0.f, 1e-5f);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1.f, 1e-5f);
    // The viewport spans -100..100 by -50..50, so x = 1 puts the content's right edge at 100 and y
    // = 0 puts its bottom edge at -50.
    scroll->SetNormalizedPosition({1.f, 0.f});
    EXPECT_NEAR(ContentRect().max.x, 100.f, 1e-3f);
    EXPECT_NEAR(ContentRect().min.y, -50.f, 1e-3f);
    scroll->SetNormalizedPosition({0.5f, 0.5f});
    EXPECT_NEAR(ContentRect().min.x, -200.f, 1e-3f);   // half of the 200 hidden units
    EXPECT_NEAR(ContentRect().max.y, 150.f, 1e-3f);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_NEAR(changes[1].x, 0.5f, 1e-5f);
}

struct ClampCase {
    Vector2 asked;
    Vector2 expected;
};

TEST_F(UiScrollTest, PositionsAreClampedToTheRange)
{
    // NaN compares false with everything, so it needs handling of its own in a clamp; here it has
    // to end as 0.
    const ClampCase cases[] = {
        {{-3.f, 7.f}, {0.f, 1.f}},
        {{2.f, -0.5f}, {1.f, 0.f}},
        {{std::nanf(""), 0.25f}, {0.f, 0.25f}},
    };
    for(const ClampCase& c : cases)
    {
        scroll->SetNormalizedPosition(c.asked);
        Vector2 p = scroll->GetNormalizedPosition();
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
    }
}

TEST_F(UiScrollTest, ScrollByMovesTheContentAndStopsAtTheEnds)
{
    // 50 of the 200 hidden units give x = 0.25; 100 of 200 bring y from 1 down to 0.5.
    scroll->ScrollBy({-50.f, 100.f});   // drag left and up: towards the right and the bottom of the content
    EXPECT_NEAR(scroll->GetHorizontalNormalizedPosition(), 0.25f, 1e-5f);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 0.5f, 1e-5f);
    scroll->ScrollBy({-1000.f, 1000.f});
    EXPECT_NEAR(scroll->GetHorizontalNormalizedPosition(), 1.f, 1e-5f);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 0.f, 1e-5f);
    size_t changed = changes.size();
    scroll->ScrollBy({-10.f, 10.f});   // already at the end: nothing moves, nothing is raised
    EXPECT_EQ(changes.size(), changed);
    scroll->vertical = false;
    scroll->ScrollBy({500.f, -500.f});
    EXPECT_NEAR(scroll->GetHorizontalNormalizedPosition(), 0.f, 1e-5f);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 0.f, 1e-5f);   // a disabled axis stays put
}

TEST_F(UiScrollTest, SmallContentRestsAtTheTopLeftAndStraysAreBroughtBack)
{
    content->rect.size = {150.f, 60.f};
    content->rect.localPosition = {20.f, -30.f, 0.f};
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1.f, 1e-5f);
    // Content smaller than the viewport has nothing to scroll, so the frame pins its upper-left
    // corner to the viewport's, at (-100, 50).
    engine.Frame(1.0 / 60.0);
    EXPECT_NEAR(ContentRect().min.x, -100.f, 1e-3f);
    EXPECT_NEAR(ContentRect().max.y, 50.f, 1e-3f);

    content->rect.size = {400.f, 300.f};
    content->rect.localPosition = {-900.f, 900.f, 0.f};   // far beyond the bottom right
    engine.Frame(1.0 / 60.0);
    EXPECT_NEAR(scroll->GetHorizontalNormalizedPosition(), 1.f, 1e-5f);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 0.f, 1e-5f);
}

TEST_F(UiScrollTest, WithoutContentEverythingIsANoOp)
{
    // Without content the position reads as the resting place, left and top.
    scroll->SetContent(nullptr);
    scroll->SetNormalizedPosition({1.f, 0.f});
    scroll->ScrollBy({10.f, 10.f});
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(scroll->GetNormalizedPosition(), (Vector2{0.f, 1.f}));
    EXPECT_TRUE(changes.empty());
}
}
