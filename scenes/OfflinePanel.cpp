/*
 * Builds the panel that shows what was mined while the player was away, and the template of one
 * row of it. The controller sits on an object beside the panel and not on it, because the panel is
 * switched off while the controller has to stay active. The buttons and the back key call methods
 * of the controller, which gets the panel and the still empty list through its fields once both
 * are built.
 */
#include "scenes/OfflinePanel.h"

#include "economy/MinedCoinsController.h"
#include "economy/OfflineMiningController.h"
#include "engine/Engine.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scenes/CloseOnBack.h"
#include "scenes/SceneParts.h"
#include "ui/GameSoundsController.h"

namespace crypta {

namespace {
// The size of one row of the haul; the list shows three a line.
constexpr Vector2 rowSize{210.f, 64.f};
// MakeMinedList writes this 3 out again in its width, so the two have to change together.
constexpr int rowsPerLine = 3;
constexpr float rowSpacing = 8.f;

GameObject* BuildMinedCoinRow(GameObject* parent)
{
    GameObject* row = MakeImage(parent, "MinedCoin", "", {{0.f, 0.f}, rowSize}, MarketPalette::row);
    row->GetComponent<Image>()->raycastTarget = false;
    // Hidden until the row knows its crypta: a row never shows a wrong coin for a frame.
    GameObject* coin = MakeImage(row, "Coin", "", {{-rowSize.x / 2.f + 34.f, 0.f}, {48.f, 48.f}});
    coin->GetComponent<Image>()->preserveAspect = true;
    coin->GetComponent<Image>()->raycastTarget = false;
    coin->SetActive(false);
    // In a row 210 wide the coin is centred at -71 and spans -95 to -47. The amount runs from -40
    // to 96, which keeps it clear of the coin and inside the right edge at 105.
    GameObject* amount = MakeLabel(row, "AmountText", "", 26, {{28.f, 0.f}, {136.f, rowSize.y}}, Palette::gold,
                                   Alignment::MiddleLeft);
    Text* label = amount->GetComponent<Text>();
    label->fontStyle = FontStyle::Bold;
    // A long amount stays on one line, so the rows of the grid keep the same look.
    label->wrap = false;
    row->AddComponent<MinedCoinsController>();
    return row;
}

// The list of the haul: a scroll view whose content grows downwards, three rows a line, centred.
GameObject* MakeMinedList(GameObject* frame)
{
    // The view is 630 + 16 + 16 = 662 wide and 192 + 16 + 8 = 216 high: three rows each way with
    // their gaps, and a little room at the edges.
    constexpr float width = 3 * rowSize.x + 2 * rowSpacing + 16.f, height = 3 * rowSize.y + 2 * rowSpacing + 8.f;
    GameObject* view = frame->AddChild("MinedScroll");
    Place(view, {{0.f, 8.f}, {width, height}});
    // Cuts off the rows that are scrolled outside the view.
    view->AddComponent<Mask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = view->AddChild("MinedList");
    // Anchor and pivot at the top centre keep the first line in place when the height changes.
    // With a centred pivot the list would grow both up and down.
    content->rect.anchor = {0.5f, 1.f};
    content->rect.pivot = {0.5f, 1.f};
    content->rect.size = {width, height};
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = rowSize;
    grid->spacing = {rowSpacing, rowSpacing};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = rowsPerLine;
    grid->childAlignment = Alignment::UpperCenter;
    // The height follows the number of lines. Nine coins make three lines, 192 + 16 + 8 = 216,
    // just the height of the view; a tenth adds a fourth line and makes it 288, so the list has
    // something to scroll.
    grid->fitHeight = true;
    grid->padding = {0.f, 0.f, 4.f, 4.f};
    scroll->SetContent(content);
    return content;
}
}

OfflineMiningController* MakeOfflineMiningPanel(GameObject* canvas)
{
    auto* controller = canvas->AddChild("OfflineMining")->AddComponent<OfflineMiningController>();
    controller->playClickSuccess = GameSoundsController::PlayClick;

    // The backdrop dims the scene and takes every click: no mining through the panel.
    GameObject* panel = MakeImage(canvas, "OfflinePanel", "", {{0.f, 0.f}, {1600.f, 900.f}}, Palette::dim);
    GameObject* frame = MakeImage(panel, "OfflineFrame", "Images/UI/popup_frame", {{0.f, -10.f}, {760.f, 500.f}});
    GameObject* ribbon = MakeImage(frame, "Ribbon", "Images/UI/title_ribbon", {{0.f, 232.f}, {600.f, 100.f}});
    GameObject* title = MakeTranslatedLabel(ribbon, "Title", "OFFLINE_TITLE", "Your workers kept mining!", 24,
                                            {{0.f, 10.f}, {480.f, 60.f}}, Palette::navyDeep);
    title->GetComponent<Text>()->fontStyle = FontStyle::Bold;
    title->GetComponent<Text>()->wrap = false;
    MakeTranslatedLabel(frame, "Message", "OFFLINE_MINED_WHILE_AWAY", "While you were away, your workers mined:", 26,
                        {{0.f, 148.f}, {680.f, 44.f}}, Palette::text);
    GameObject* list = MakeMinedList(frame);

    GameObject* buttons = frame->AddChild("OfflineButtons");
    Place(buttons, {{0.f, -176.f}, {680.f, 90.f}});
    // The group places the buttons, which is why both are created at {0, 0}. Two of 280 with a gap
    // of 40 take 600 of the 680.
    auto* row = buttons->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 40.f;
    row->childAlignment = Alignment::MiddleCenter;
    GameObject* collect = MakeAnimatedButton(buttons, "OfflineCollectBtn", "Images/UI/btn_green",
                                             {{0.f, 0.f}, {280.f, 84.f}},
                                             ActionOn(controller, &OfflineMiningController::NoBonus), "Collect", 32);
    TranslateLabel(collect->FindChild("Text"), "OFFLINE_COLLECT");
    GameObject* doubled = MakeAnimatedButton(buttons, "OfflineDoubleBtn", "Images/UI/btn_violet",
                                             {{0.f, 0.f}, {280.f, 84.f}},
                                             ActionOn(controller, &OfflineMiningController::DoubleMining),
                                             "Collect x2", 32);
    TranslateLabel(doubled->FindChild("Text"), "OFFLINE_DOUBLE");
    // Hidden until the scene's reward dispatcher is made (see the header).
    doubled->SetActive(false);

    auto close = ActionOn(controller, &OfflineMiningController::ClosePanel);
    MakeAnimatedButton(frame, "OfflineCloseBtn", "Images/UI/btn_close", {{350.f, 222.f}, {72.f, 72.f}}, close);
    panel->AddComponent<CloseOnBack>(close);
    panel->SetActive(false);

    controller->panel = panel;
    controller->minedList = list;
    return controller;
}

void RegisterOfflineMiningTemplates(Engine& engine)
{
    engine.GetResources().RegisterTemplate("prefabs/MinedCoin", BuildMinedCoinRow);
}

} // namespace crypta
