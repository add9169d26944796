/*
 * Checks where vertical, horizontal and grid layouts put their children, and when they do so.
 * Tests either call LayoutNow for an immediate result or run Engine::Frame, which lays out lists
 * after component updates. Results are mostly compared as canvas rectangles, so they hold whatever
 * pivot a child has. The later tests cover the meeting points with other systems: scroll views,
 * running tweens, and rows created or hidden between layouts.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasRect.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace crypta;

namespace {
// Frame takes seconds, so 60 calls with this value advance the engine by one second.
constexpr double frame = 1.0 / 60.0;

class UiLayoutTest : public ::testing::Test {
protected:
    // A list object of 200 x 300 with its pivot at the top centre, placed at the canvas origin.
    GameObject* MakeList(const char* name)
    {
        GameObject* list = engine.CreateObject(name);
        list->rect.size = {200.f, 300.f};
        list->rect.pivot = {0.5f, 1.f};
        return list;
    }
    // Sets size and pivot but no position; placing the row is left to the layout under test.
    GameObject* AddRow(GameObject* list, Vector2 size, Vector2 pivot = {0.5f, 0.5f})
    {
        GameObject* row = list->AddChild("Row" + std::to_string(list->ChildCount()));
        row->rect.size = size;
        row->rect.pivot = pivot;
        return row;
    }
    static CanvasRect Rect(const GameObject* o) { return CanvasRect::Of(*o); }

    Engine engine;
};

TEST_F(UiLayoutTest, VerticalGroupStacksActiveChildrenFromTheTop)
{
    GameObject* list = MakeList("List");
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the checks below find 10 at the left, 20 at the right
    // and 5 at the top.
    layout->padding = {10.f, 20.f, 5.f, 0.f};
    layout->spacing = 4.f;
    GameObject* a = AddRow(list, {100.f, 50.f});
    GameObject* hidden = AddRow(list, {100.f, 70.f});
    // A corner pivot shows that rows are placed by their edges and not by their pivot points.
    GameObject* b = AddRow(list, {60.f, 30.f}, {0.f, 0.f});
    hidden->SetActive(false);
    layout->LayoutNow();
    // The list's rectangle spans x -100..100 and y -300..0.
    EXPECT_EQ(Rect(a).min.x, -90.f);
    EXPECT_EQ(Rect(a).max.y, -5.f);
    EXPECT_EQ(Rect(a).min.y, -55.f);
    // The hidden row takes neither height nor spacing: b starts 4 below the bottom of a, at -55 -
    // 4 = -59.
    EXPECT_EQ(Rect(b).max.y, -59.f);
    EXPECT_EQ(Rect(b).min.x, -90.f);
    EXPECT_EQ(b->rect.pivot, (Vector2{0.f, 0.f}));   // pivots are kept
    EXPECT_EQ(b->rect.size, (Vector2{60.f, 30.f}));

    layout->childAlignment = Alignment::UpperRight;
    layout->LayoutNow();
    EXPECT_EQ(Rect(a).max.x, 80.f);
    EXPECT_EQ(Rect(b).max.x, 80.f);

    // Middle alignment centres the block in the padded height: 295 tall, the block 84.
    layout->childAlignment = Alignment::MiddleCenter;
    layout->LayoutNow();
    // The block is 50 + 4 + 30 = 84 high, which leaves 211 free. Half of that, 105.5, goes above
    // it, so the top of a lies at -110.5.
    EXPECT_FLOAT_EQ(Rect(a).max.y, -5.f - (295.f - 84.f) / 2.f);
    EXPECT_FLOAT_EQ((Rect(a).min.x + Rect(a).max.x) / 2.f, -5.f);   // centred between -90 and 80
}

TEST_F(UiLayoutTest, FittingGroupGrowsToItsRowsAndAScrollViewScrollsThem)
{
    GameObject* viewport = engine.CreateObject("Mask");
    viewport->rect.size = {200.f, 100.f};
    GameObject* content = viewport->AddChild("ItemListWrapper");
    content->rect.size = {200.f, 10.f};
    content->rect.pivot = {0.5f, 1.f};
    // Anchored to the top of the viewport, with the pivot at its own top, the content grows
    // downwards when the layout changes its height.
    content->rect.anchor = {0.5f, 1.f};
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    layout->fitHeight = true;
    layout->spacing = 10.f;
    layout->padding.top = 5.f;
    layout->padding.bottom = 5.f;
    for(int i = 0; i < 5; ++i)
        AddRow(content, {180.f, 40.f});
    // The frame replaces the starting height of 10 with 250: 200 for the rows, 40 for the gaps and
    // 10 for padding.
    engine.Frame(frame);
    EXPECT_EQ(content->rect.size.y, 5.f + 5 * 40.f + 4 * 10.f + 5.f);

    auto* scroll = viewport->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1.f, 1e-5f);
    // Position 1 is the top and 0 the bottom. The content is 250 high in a window of 100, so this
    // moves it up by 150 until the lower edges meet.
    scroll->SetVerticalNormalizedPosition(0.f);
    EXPECT_NEAR(Rect(content).min.y, Rect(viewport).min.y, 1e-3f);

    // Rows removed: the content shrinks at the end of the frame and is pulled back into range next frame.
    for(int i = 0; i < 4; ++i)
        engine.Destroy(content->GetChild(0));
    engine.Frame(frame);
    // One row of 40 and padding of 10 remain. Taking child 0 four times removed four different
    // rows, so a destroyed child leaves the list at once.
    EXPECT_EQ(content->rect.size.y, 50.f);
    engine.Frame(frame);
    // Content of 50 is shorter than the window of 100, so there is nothing to scroll and it rests
    // at the top.
    EXPECT_NEAR(Rect(content).max.y, Rect(viewport).max.y, 1e-3f);
}

TEST_F(UiLayoutTest, HorizontalGroupLinesChildrenUpFromTheLeft)
{
    GameObject* bar = MakeList("Bar");
    auto* layout = bar->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 10.f;
    layout->padding.left = 5.f;
    layout->childAlignment = Alignment::MiddleLeft;
    layout->fitWidth = true;
    GameObject* a = AddRow(bar, {40.f, 20.f});
    GameObject* b = AddRow(bar, {30.f, 100.f});
    layout->LayoutNow();
    EXPECT_EQ(bar->rect.size.x, 5.f + 40.f + 10.f + 30.f);
    // Read after the layout, because fitWidth has changed the width from 200 to 85. With the pivot
    // in the middle, the left edge is now at -42.5.
    float left = -bar->rect.size.x / 2.f;
    EXPECT_FLOAT_EQ(Rect(a).min.x, left + 5.f);
    EXPECT_FLOAT_EQ(Rect(b).min.x, left + 55.f);
    EXPECT_FLOAT_EQ((Rect(a).min.y + Rect(a).max.y) / 2.f, -150.f);   // centred in the 300 high bar
}

// count is 0 in the Flexible rows, where the column number comes from the width instead.
struct GridCase {
    GridConstraint constraint;
    int count;
    float width;
    int children;
    int expectedColumns;
    int expectedRows;
};

TEST_F(UiLayoutTest, GridPlacesCellsRowByRow)
{
    // With a fixed row count the columns are rounded up: 5 children in 2 rows need 3 columns.
    const GridCase cases[] = {
        {GridConstraint::Flexible, 0, 200.f, 5, 3, 2},        // (200 + 5) / (60 + 5) = 3 columns
        {GridConstraint::Flexible, 0, 50.f, 3, 1, 3},         // too narrow: still one column
        {GridConstraint::FixedColumnCount, 2, 200.f, 5, 2, 3},
        {GridConstraint::FixedRowCount, 2, 200.f, 5, 3, 2},
        {GridConstraint::FixedColumnCount, 4, 200.f, 2, 2, 1},
    };
    for(const GridCase& c : cases)
    {
        Engine local;
        GameObject* grid = local.CreateObject("Grid");
        grid->rect.size = {c.width, 300.f};
        auto* layout = grid->AddComponent<GridLayoutGroup>();
        layout->cellSize = {60.f, 40.f};
        layout->spacing = {5.f, 8.f};
        layout->constraint = c.constraint;
        layout->constraintCount = c.count;
        // Makes the grid height reveal the number of rows: two rows give 2 * 40 + 8 = 88.
        layout->fitHeight = true;
        std::vector<GameObject*> cells;
        for(int i = 0; i < c.children; ++i)
        {
            GameObject* cell = grid->AddChild("Cell" + std::to_string(i));
            cell->rect.size = {10.f, 10.f};
            cells.push_back(cell);
        }
        layout->LayoutNow();
        EXPECT_EQ(grid->rect.size.y, c.expectedRows * 40.f + (c.expectedRows - 1) * 8.f);
        CanvasRect area = Rect(grid);
        for(int i = 0; i < c.children; ++i)
        {
            CanvasRect r = Rect(cells[static_cast<size_t>(i)]);
            // The layout overrides the 10 x 10 size each cell started with.
            EXPECT_EQ(cells[static_cast<size_t>(i)]->rect.size, (Vector2{60.f, 40.f}));
            // One step is cell plus spacing, 65 across and 48 down. Cell 4 in three columns is in
            // column 1 of row 1, so 65 right and 48 down.
            EXPECT_FLOAT_EQ(r.min.x - area.min.x, (i % c.expectedColumns) * 65.f) << i;
            EXPECT_FLOAT_EQ(area.max.y - r.max.y, static_cast<float>(i / c.expectedColumns) * 48.f) << i;
        }
    }
}

TEST_F(UiLayoutTest, LayoutLeavesTweenedChildrenAloneUntilTheLayoutChanges)
{
    GameObject* list = MakeList("List");
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    GameObject* a = AddRow(list, {100.f, 50.f});
    // The first frame places the row, so restingX is a position chosen by the layout.
    engine.Frame(frame);
    float restingX = a->rect.localPosition.x;
    DoMoveX(a, restingX + 30.f, 10.f).SetEase(Ease::Linear);
    for(int i = 0; i < 60; ++i)
        engine.Frame(frame);
    // After one of ten seconds the linear tween has covered a tenth of 30. A layout that placed
    // the row again each frame would have held it at restingX.
    EXPECT_NEAR(a->rect.localPosition.x, restingX + 3.f, 1e-3f);
    layout->padding.left = 10.f;   // a change of the layout places the row again
    // Without this the tween would go on moving the row, and the position below would not be the
    // layout's alone.
    engine.Tweens().KillTweensOf(a);
    engine.Frame(frame);
    EXPECT_FLOAT_EQ(a->rect.localPosition.x, restingX + 10.f);
}

// Makes list rows from its Update, the way screens redraw lists.
class RowMaker : public Component {
public:
    int rows = 0;
    void Update() override
    {
        // Counts existing children, so repeated updates add just the rows still missing; surplus
        // rows are not removed.
        while(GetGameObject()->ChildCount() < static_cast<size_t>(rows))
        {
            GameObject* row = GetGameObject()->AddChild("Row");
            row->rect.size = {100.f, 20.f};
        }
    }
};

TEST_F(UiLayoutTest, RowsMadeDuringAFrameAreLaidOutByItsEnd)
{
    GameObject* list = MakeList("List");
    list->AddComponent<VerticalLayoutGroup>()->spacing = 5.f;
    auto* maker = list->AddComponent<RowMaker>();
    engine.Frame(frame);
    maker->rows = 3;
    engine.Frame(frame);
    ASSERT_EQ(list->ChildCount(), 3u);
    // Each row takes 20 plus 5 spacing, so the third starts 50 below the top, in the same frame
    // that created it.
    EXPECT_EQ(Rect(list->GetChild(2)).max.y, -50.f);

    // An inactive list is not laid out; it catches up when it becomes active again.
    list->SetActive(false);
    maker->rows = 4;
    // Added by hand as the fourth child, so the list already has the number of rows the maker now
    // asks for.
    list->AddChild("Late")->rect.size = {100.f, 20.f};
    engine.Frame(frame);
    list->SetActive(true);
    // No frame has run since the list was switched on, yet the fourth row is already at 3 * 25
    // below the top.
    EXPECT_EQ(Rect(list->GetChild(3)).max.y, -75.f);
}
}
