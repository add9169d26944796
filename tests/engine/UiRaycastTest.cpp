/*
 * Checks which control a point on the canvas hits. The search goes from the last drawn canvas and
 * object backwards, skips what masks clip away, and stops at the first target. From there a click
 * may pass up to a button that owns the target, but it does not fall through to something drawn
 * below. Tests build small scenes of overlapping objects and ask for the target, the selectable or
 * the button at a point.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRaycast.h"

#include <gtest/gtest.h>

#include <string>

using namespace crypta;

namespace {
class UiRaycastTest : public ::testing::Test {
protected:
    // A button of the given size centred at (x, y) on the canvas, with a background image.
    Button* AddButton(GameObject* parent, const std::string& name, float x, float y, Vector2 size = {100.f, 50.f})
    {
        // The position is relative to the parent, so under a moved or scaled parent the button
        // ends up elsewhere on the canvas.
        GameObject* o = parent->AddChild(name);
        o->rect.localPosition = {x, y, 0.f};
        o->rect.size = size;
        o->AddComponent<Image>();
        return o->AddComponent<Button>();
    }
    // Returns null when nothing is hit, and also when the topmost hit leads to no button that
    // takes the click.
    Button* At(Vector2 point) { return UiRaycast::TopmostButtonAt(engine, point); }

    Engine engine;
    GameObject* canvasObject = engine.CreateObject("Canvas");
    Canvas* canvas = canvasObject->AddComponent<Canvas>();
};

TEST_F(UiRaycastTest, CanvasTakesTheReferenceArea)
{
    // The size is there as soon as the component is added; no frame has run yet.
    EXPECT_EQ(canvasObject->rect.size, (Vector2{1280.f, 720.f}));
}

TEST_F(UiRaycastTest, LaterSiblingsAndChildrenAreOnTop)
{
    // lower spans x -50..50, upper -10..90 and child -45..-35, so the point at 20 lies in the
    // overlap and the one at -40 in the child alone above lower.
    Button* lower = AddButton(canvasObject, "Lower", 0.f, 0.f);
    Button* upper = AddButton(canvasObject, "Upper", 40.f, 0.f);
    Button* child = AddButton(lower->GetGameObject(), "Child", -40.f, 0.f, {10.f, 10.f});
    EXPECT_EQ(At({-30.f, 0.f}), lower);
    EXPECT_EQ(At({20.f, 0.f}), upper);    // where both overlap the later sibling wins
    EXPECT_EQ(At({80.f, 20.f}), upper);
    EXPECT_EQ(At({-40.f, 0.f}), child);   // a child lies above its parent
    EXPECT_EQ(At({300.f, 0.f}), nullptr);
    EXPECT_EQ(At({-50.f, 25.f}), lower);  // edges count

    upper->GetGameObject()->SetAsFirstSibling();
    EXPECT_EQ(At({20.f, 0.f}), lower);
    // This takes the child out as well, which is why the point at -40 finds nothing afterwards.
    lower->GetGameObject()->SetActive(false);
    EXPECT_EQ(At({20.f, 0.f}), upper);
    EXPECT_EQ(At({-40.f, 0.f}), nullptr);
}

TEST_F(UiRaycastTest, ALabelPassesTheClickToItsButton)
{
    Button* buy = AddButton(canvasObject, "BuyBtn", 0.f, 0.f);
    GameObject* label = buy->GetGameObject()->AddChild("Price");
    label->rect.size = {80.f, 30.f};
    label->AddComponent<Text>()->text = "1.5K $";
    // The label itself is the topmost target; the button is found from it by going up to the
    // parent.
    EXPECT_EQ(UiRaycast::TopmostTargetAt(engine, {0.f, 0.f}), label);
    EXPECT_EQ(At({0.f, 0.f}), buy);
}

TEST_F(UiRaycastTest, ImagesAndRefusingControlsAboveABlockIt)
{
    Button* below = AddButton(canvasObject, "Below", 0.f, 0.f);
    GameObject* cover = canvasObject->AddChild("Membrane");
    cover->rect.size = {1280.f, 720.f};
    Image* dim = cover->AddComponent<Image>();
    // An image blocks the click although it has no button to receive it.
    EXPECT_EQ(At({0.f, 0.f}), nullptr);
    dim->raycastTarget = false;
    EXPECT_EQ(At({0.f, 0.f}), below);
    dim->SetEnabled(false);
    // Switched back on so that the disabled component is the one reason left for the click to
    // pass.
    dim->raycastTarget = true;
    EXPECT_EQ(At({0.f, 0.f}), below);

    // A button above that refuses clicks still stops them: nothing falls through.
    Button* disabled = AddButton(canvasObject, "Disabled", 0.f, 0.f);
    disabled->interactable = false;
    EXPECT_EQ(At({0.f, 0.f}), nullptr);
    disabled->interactable = true;
    canvasObject->groupInteractable = false;
    EXPECT_EQ(At({0.f, 0.f}), nullptr);
}

TEST_F(UiRaycastTest, MasksClipTheirDescendants)
{
    GameObject* mask = canvasObject->AddChild("Mask");
    // The window spans y -50..50. RowOut at y 300 lies inside the tall content but outside this
    // window.
    mask->rect.size = {200.f, 100.f};
    mask->AddComponent<Mask>();
    GameObject* content = mask->AddChild("ItemListWrapper");
    content->rect.size = {200.f, 1000.f};
    Button* inside = AddButton(content, "RowIn", 0.f, 20.f);
    Button* outside = AddButton(content, "RowOut", 0.f, 300.f);
    EXPECT_EQ(At({0.f, 20.f}), inside);
    EXPECT_EQ(At({0.f, 300.f}), nullptr);   // scrolled out of the mask's window
    mask->GetComponent<Mask>()->SetEnabled(false);
    EXPECT_EQ(At({0.f, 300.f}), outside);

    // Nested masks each clip further.
    mask->GetComponent<Mask>()->SetEnabled(true);
    GameObject* inner = content->AddChild("InnerMask");
    inner->rect.size = {50.f, 50.f};
    // The inner window spans x -85..-35 and y -25..25, so the 400 x 400 button in it can be hit in
    // that small part alone.
    inner->rect.localPosition = {-60.f, 0.f, 0.f};
    inner->AddComponent<Mask>();
    Button* tiny = AddButton(inner, "Tiny", 0.f, 0.f, {400.f, 400.f});
    EXPECT_EQ(At({-60.f, 0.f}), tiny);
    EXPECT_EQ(At({-20.f, 0.f}), inside);
    // y 45 is above the inner window's top at 25 but still on the upper edge of RowIn, which spans
    // y -5..45.
    EXPECT_EQ(At({-45.f, 45.f}), inside);   // above the inner mask's window
}

TEST_F(UiRaycastTest, CanvasesAreSearchedFromTheLastDrawn)
{
    Button* back = AddButton(canvasObject, "Back", 0.f, 0.f);
    GameObject* overlayObject = engine.CreateObject("OverlayCanvas");
    Canvas* overlay = overlayObject->AddComponent<Canvas>();
    Button* front = AddButton(overlayObject, "Front", 0.f, 0.f);
    // With equal sorting orders the canvas created later is on top.
    EXPECT_EQ(At({0.f, 0.f}), front);
    // The lower order now puts the overlay first in draw order, and so beneath the other canvas.
    overlay->sortingOrder = -1;
    EXPECT_EQ(At({0.f, 0.f}), back);
    EXPECT_EQ(Canvas::InDrawOrder(engine).front(), overlay);

    // Objects outside every canvas are not drawn and not hit.
    GameObject* loose = engine.CreateObject("Loose");
    // Large enough to cover the tested point, so its size is not what keeps it from being hit.
    loose->rect.size = {2000.f, 2000.f};
    loose->AddComponent<Button>();
    EXPECT_EQ(At({0.f, 0.f}), back);
}

TEST_F(UiRaycastTest, ScaledAndMovedParentsMoveTheHitArea)
{
    GameObject* group = canvasObject->AddChild("Group");
    group->rect.localPosition = {200.f, 100.f, 0.f};
    group->rect.localScale = {2.f, 2.f, 1.f};
    Button* button = AddButton(group, "Btn", 10.f, 0.f);   // 100 x 50, doubled, centred at (220, 100)
    // Doubling gives 200 x 100, so the area spans x 120..320 and y 50..150: (319, 149) is just
    // inside and x 321 just outside.
    EXPECT_EQ(At({220.f + 99.f, 100.f + 49.f}), button);
    EXPECT_EQ(At({220.f + 101.f, 100.f}), nullptr);
}

TEST_F(UiRaycastTest, TogglesAreFoundButNotAsButtons)
{
    GameObject* o = canvasObject->AddChild("Switch");
    o->rect.size = {40.f, 40.f};
    Toggle* toggle = o->AddComponent<Toggle>();
    // The toggle has no image, so a selectable can be hit on its own rectangle.
    EXPECT_EQ(UiRaycast::TopmostSelectableAt(engine, {0.f, 0.f}), toggle);
    EXPECT_EQ(At({0.f, 0.f}), nullptr);
}
}
