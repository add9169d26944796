/*
 * Builds the item shop and the workers scene, the bonus mining and reset views as popups or tabs,
 * and the templates for the rows their lists show. The scene builders create the fixed parts and
 * hand them to controllers through public fields, while the row builders do the same for one tile,
 * card or line. Presses run from a button to a bound controller method, and popups close through
 * the interface, which needs its overlay set. Children made later are drawn over earlier ones, so
 * the order of the calls is part of the layout, with the overlay last.
 */
#include "scenes/ShopScenes.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/CloseOnBack.h"
#include "scenes/HomeScene.h"
#include "scenes/OfflinePanel.h"
#include "scenes/RewardScreens.h"
#include "scenes/SaveNotice.h"
#include "scenes/SceneParts.h"
#include "shop/BonusCryptaControllerNew.h"
#include "shop/BonusCryptaListController.h"
#include "shop/ItemController.h"
#include "shop/ItemDetailsController.h"
#include "shop/ItemListController.h"
#include "shop/MiningCheckboxController.h"
#include "shop/PopupResetGameController.h"
#include "shop/PopupSelectUpgradeItemController.h"
#include "ui/ShopPanelController.h"
#include "shop/WorkerCheckboxMaxUpgradeController.h"
#include "shop/WorkerController.h"
#include "shop/WorkerListController.h"
#include "state/SceneNames.h"
#include "ui/GameSoundsController.h"
#include "ui/InterfaceController.h"
#include "ui/OverlayController.h"

#include <string>

namespace crypta {

namespace {
// A shop tile and the grid it sits in: five columns fill the list's width.
constexpr Vector2 tileSize{128.f, 154.f};
constexpr float tileSpacing = 8.f;
constexpr int tileColumns = 5;
// Five tiles of 128, four gaps of 8 and the 8 of padding that MakeScrollArea puts on either side:
// 640 + 32 + 16 = 688. A change to that padding has to be made here too.
constexpr float gridWidth = tileColumns * tileSize.x + (tileColumns - 1) * tileSpacing + 16.f;

// Makes a label bold and sets its wrapping in the same step: a call that leaves wrap out gets a
// single line, whatever the label had before. The object must carry a Text, which is used
// unchecked.
GameObject* Bold(GameObject* label, bool wrap = false)
{
    Text* text = label->GetComponent<Text>();
    text->fontStyle = FontStyle::Bold;
    text->wrap = wrap;
    return label;
}

// Lets presses and drags pass through the object's own picture or text to what lies under it.
// Children are not visited, and an object with neither component is left as it is.
void NoClicks(GameObject* object)
{
    if(Image* image = object->GetComponent<Image>())
        image->raycastTarget = false;
    if(Text* text = object->GetComponent<Text>())
        text->raycastTarget = false;
}

// A scroll view "viewName" with its content "contentName" laid out by a layout group of type Layout.
template<class Layout>
GameObject* MakeScrollArea(GameObject* parent, const char* viewName, const char* contentName, Placement placement,
                           Layout*& layout)
{
    // The view keeps the fixed size and clips through its Mask, while the content below it is the
    // part that scrolls and holds the rows. Rows have to go under the returned content, not under
    // the view.
    GameObject* view = parent->AddChild(viewName);
    Place(view, placement);
    view->AddComponent<Mask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = view->AddChild(contentName);
    // Anchor and pivot are both the middle of the top edge, so content that grows with its rows
    // extends downwards and its first row stays at the top of the view. With a centred pivot a
    // long list would spread both ways.
    content->rect.anchor = {0.5f, 1.f};
    content->rect.pivot = {0.5f, 1.f};
    content->rect.size = placement.size;
    // Sets the caller's pointer, so that the caller can add what its own layout needs, such as the
    // grid's columns or the spacing of a column. The settings common to the lists follow here.
    layout = content->AddComponent<Layout>();
    layout->fitHeight = true;
    layout->childAlignment = Alignment::UpperCenter;
    layout->padding = {8.f, 8.f, 8.f, 8.f};
    scroll->SetContent(content);
    return content;
}

// A shop tile: background, picture, level, price, the owned tick and the battery slot; a tap selects it.
GameObject* BuildItemTile(GameObject* parent)
{
    GameObject* tile = MakeImage(parent, "Item", "Images/itembg_active", {{0.f, 0.f}, tileSize});
    auto* row = tile->AddComponent<ItemController>();
    GameObject* icon = MakeImage(tile, "Icon", "", {{0.f, 12.f}, {100.f, 100.f}});
    icon->GetComponent<Image>()->preserveAspect = true;
    GameObject* level = MakeTranslatedLabel(tile, "Level", "ITEM_LEVEL", "Level", 18, {{0.f, 60.f}, {120.f, 26.f}},
                                            Palette::text, Alignment::MiddleCenter, {{"itemlevel", "1"}});
    Bold(level);
    // The price starts empty, while the level line above starts with the parameter value "1"; both
    // labels are handed to the row below to be rewritten for its item.
    GameObject* price = Bold(MakeLabel(tile, "Price", "", 20, {{0.f, -58.f}, {124.f, 30.f}}, Palette::gold));
    GameObject* tick = MakeImage(tile, "Tickle", "Images/UI/checkbox_tick", {{44.f, -52.f}, {30.f, 30.f}});
    GameObject* battery = MakeImage(tile, "BatterySlot", "Images/batteries_1", {{-46.f, 40.f}, {28.f, 28.f}});
    battery->GetComponent<Image>()->preserveAspect = true;
    // The battery slot starts hidden, unlike the tick, which stays visible until the row decides
    // otherwise.
    battery->SetActive(false);
    // These parts cover much of the tile. Without this a tap on the icon or the price would hit
    // that part instead of the tile that carries the Button.
    for(GameObject* part : {icon, level, price, tick, battery})
        NoClicks(part);
    row->icon = icon;
    row->levelLabel = level;
    row->priceLabel = price;
    row->tickle = tick;
    row->batterySlot = battery;
    // The Button sits on the tile itself rather than on a child, so the whole 128 x 154 picture is
    // the target. It is a plain Button with a slight tint while pressed, not an animated one.
    auto* button = tile->AddComponent<Button>();
    button->pressedColor = {0.85f, 0.9f, 1.f, 1.f};
    button->onClick.AddLastingListener(ActionOn(row, &ItemController::SelectItem, true));
    return tile;
}

// One coin line of the details panel: coin picture, name and weight.
GameObject* BuildItemCoinLine(GameObject* parent)
{
    GameObject* line = parent->AddChild("ItemCoin");
    // The size alone is set, since the column in "Mining" places the line. The height of 26 is
    // what that column's area is reckoned with.
    line->rect.size = {340.f, 26.f};
    MakeImage(line, "Icon", "", {{-154.f, 0.f}, {26.f, 26.f}})->GetComponent<Image>()->preserveAspect = true;
    GameObject* name = MakeLabel(line, "Name", "", 20, {{-20.f, 0.f}, {230.f, 28.f}}, Palette::text,
                                 Alignment::MiddleLeft);
    // A long coin name must stay on one line, as a second one would run into the next coin's line.
    name->GetComponent<Text>()->wrap = false;
    Bold(MakeLabel(line, "Amount", "", 20, {{130.f, 0.f}, {80.f, 28.f}}, Palette::gold, Alignment::MiddleRight));
    return line;
}

// The details panel "ItemData" of a list.
ItemDetailsController* MakeItemDetails(GameObject* parent, Vector2 position)
{
    // The panel hangs beside the list, not inside the scroll view, so the details stay in place
    // while the tiles move.
    GameObject* panel = MakeImage(parent, "ItemData", "", {position, {380.f, 500.f}}, MarketPalette::row);
    auto* details = panel->AddComponent<ItemDetailsController>();
    GameObject* icon = MakeImage(panel, "ItemIcon", "", {{0.f, 180.f}, {100.f, 100.f}});
    icon->GetComponent<Image>()->preserveAspect = true;
    GameObject* title = MakeLabel(panel, "TitleText", "", 24, {{0.f, 106.f}, {350.f, 48.f}}, Palette::gold);
    // Set directly, because Bold would also turn wrapping off. The title is 48 high, room for a
    // second line of a long item name.
    title->GetComponent<Text>()->fontStyle = FontStyle::Bold;
    GameObject* level = panel->AddChild("Level");
    Place(level, {{0.f, 70.f}, {350.f, 26.f}});
    GameObject* levelText = MakeTranslatedLabel(level, "LevelText", "ITEM_MINING_LEVEL", "Mining level", 20,
                                                {{0.f, 0.f}, {350.f, 28.f}}, Palette::textMuted,
                                                Alignment::MiddleCenter, {{"itemmininglevel", "1"}});
    // Bitcoin has a fixed line of its own above the others, hidden at first. Its children have the
    // names, sizes and offsets of those in BuildItemCoinLine, so a change to one belongs in the
    // other for the columns to stay aligned.
    GameObject* bitcoin = panel->AddChild("CoinBitcoin");
    Place(bitcoin, {{0.f, 38.f}, {340.f, 26.f}});
    MakeImage(bitcoin, "Icon", "Images/Crypta/coin_btc", {{-154.f, 0.f}, {26.f, 26.f}})->GetComponent<Image>()
        ->preserveAspect = true;
    MakeLabel(bitcoin, "Name", "Bitcoin", 20, {{-20.f, 0.f}, {230.f, 28.f}}, Palette::text, Alignment::MiddleLeft);
    Bold(MakeLabel(bitcoin, "Amount", "", 20, {{130.f, 0.f}, {80.f, 28.f}}, Palette::gold, Alignment::MiddleRight));
    bitcoin->SetActive(false);
    GameObject* mining = panel->AddChild("Mining");
    // Up to six lines of 26 (item 8 and later mine six coins besides Bitcoin).
    Place(mining, {{0.f, -56.f}, {340.f, 156.f}});
    auto* lines = mining->AddComponent<VerticalLayoutGroup>();
    lines->childAlignment = Alignment::UpperCenter;
    GameObject* buy = MakeAnimatedButton(panel, "BuyBtn", "Images/btn_buyitem", {{0.f, -196.f}, {300.f, 72.f}},
                                         ActionOn(details, &ItemDetailsController::PressBuy));
    Bold(MakeTranslatedLabel(buy, "PriceText", "ITEM_BUY_PRICE", "Buy", 24, {{0.f, 4.f}, {280.f, 62.f}},
                             Palette::navyDeep, Alignment::MiddleCenter, {{"itemprice", ""}}));
    // The button starts hidden with an empty price in its text, so nothing can be bought before
    // the details have an item to show.
    buy->SetActive(false);
    details->itemIcon = icon;
    details->titleText = title;
    details->levelText = levelText;
    details->coinBitcoin = bitcoin;
    details->mining = mining;
    details->buyBtn = buy;
    return details;
}

// A panel of a shop scene with its title ribbon, balances and the close button that goes home.
GameObject* MakeShopPanel(GameObject* canvas, InterfaceController* ui, const char* name, std::string_view titleKey,
                          std::string titleFallback)
{
    // The ribbon's centre is at 318 and the panel's top edge at 330, so the title straddles the
    // edge. The panel itself is set 14 below the middle of the canvas, which leaves room for that.
    GameObject* panel = MakeImage(canvas, name, "Images/UI/panel", {{0.f, -14.f}, {1220.f, 660.f}});
    GameObject* ribbon = MakeImage(panel, "Ribbon", "Images/UI/title_ribbon", {{0.f, 318.f}, {360.f, 90.f}});
    Bold(MakeTranslatedLabel(ribbon, "Title", titleKey, std::move(titleFallback), 34, {{0.f, 8.f}, {260.f, 60.f}},
                             Palette::navyDeep));
    MakeBalances(panel, ui, {-430.f, 248.f});
    auto goHome = ActionOn(ui, &InterfaceController::MoveToRoom, SceneNames::home);
    // The name is a plain character pointer here, so it has to become a std::string before the
    // suffix can be joined to it: "ShopPanel" gives "ShopPanelCloseBtn".
    MakeAnimatedButton(panel, std::string(name) + "CloseBtn", "Images/UI/btn_close", {{572.f, 292.f}, {76.f, 76.f}},
                       goHome);
    // The back key gets a copy of the button's action, so both ways out lead to the home scene.
    panel->AddComponent<CloseOnBack>(goHome);
    return panel;
}

// A check box with its tick (returned) and its name.
GameObject* MakeCheckbox(GameObject* parent, const char* name, const char* tickName, Placement placement,
                         std::string_view key, std::string fallback, std::function<void()> action)
{
    // The whole row is the button, not just the small box, and the empty picture leaves a plain
    // rectangle that takes the row colour. The box keeps no state: the action tells the caller's
    // controller, which has to show or hide the tick.
    GameObject* box = MakeAnimatedButton(parent, name, "", placement, std::move(action));
    box->GetComponent<Image>()->color = MarketPalette::row;
    // The box and tick are placed from the left edge. With a width of 380 the edge is -190, the
    // box's centre -160 and the tick's -157, shifted by 3 both ways over the box.
    const float left = -placement.size.x / 2.f;
    MakeImage(box, "Box", "Images/UI/checkbox", {{left + 30.f, 0.f}, {40.f, 40.f}});
    GameObject* tick = MakeImage(box, tickName, "Images/UI/checkbox_tick", {{left + 33.f, 3.f}, {40.f, 40.f}});
    // The label's width and offset keep its margins the same at any width: it begins 66 from the
    // left edge, 16 after the box, and ends 10 before the right edge. For 380 that is -124 to 180.
    MakeTranslatedLabel(box, "Label", key, std::move(fallback), 20,
                        {{28.f, 0.f}, {placement.size.x - 76.f, placement.size.y}}, Palette::text,
                        Alignment::MiddleLeft);
    // Starts unticked. The caller must store the returned tick, as it is what a controller needs
    // to show the choice.
    tick->SetActive(false);
    return tick;
}

// The list of items with its details panel, for the home or (in the worker's popup) a worker.
ItemListController* MakeItemList(GameObject* parent, Placement gridPlacement, Vector2 detailsPosition,
                                 GameObject* notEnoughMoney)
{
    // Filled in by MakeScrollArea through its last parameter; it is null until that call returns.
    GridLayoutGroup* grid = nullptr;
    GameObject* wrapper = MakeScrollArea(parent, "ItemList", "ItemListWrapper", gridPlacement, grid);
    grid->cellSize = tileSize;
    grid->spacing = {tileSpacing, tileSpacing};
    // The column count is fixed, as gridWidth is reckoned for exactly this number; extra tiles go
    // into further rows and the list scrolls.
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = tileColumns;
    auto* list = wrapper->AddComponent<ItemListController>();
    list->details = MakeItemDetails(parent, detailsPosition);
    // May be null when the popup does not exist yet; the shop scene passes null and sets the field
    // later. The workerId is also left to the caller.
    list->popupNotEnoughMoney = notEnoughMoney;
    return list;
}

// A plain child of the canvas with the canvas's size, so popups placed at 0, 0 are centred on the
// screen. Made after the panel, it is drawn over it.
GameObject* MakePopupsHolder(GameObject* canvas)
{
    GameObject* popups = canvas->AddChild("Popups");
    popups->rect.size = canvas->rect.size;
    return popups;
}

// The workers scene's own notice, handed to the item list in the worker's popup. The shop scene
// uses the reward popup for the same purpose.
GameObject* MakeNotEnoughMoneyPopup(GameObject* popups, InterfaceController* ui)
{
    return MakeNoticePopup(popups, "NotEnoughMoneyPopup", ui, "NOT_ENOUGH_MONEY_TITLE", "Not enough money",
                           "NOT_ENOUGH_MONEY_DESC", "Mine and sell more coins to pay for this.", "Images/coin_disabled");
}

// A worker card: portrait, number and name, mined total, the pulse bar and the upgrade button.
GameObject* BuildWorkerCard(GameObject* parent)
{
    constexpr float width = 780.f, height = 104.f;
    GameObject* card = MakeImage(parent, "Worker", "", {{0.f, 0.f}, {width, height}}, MarketPalette::row);
    // The card's background lets drags through to the scroll view; the upgrade button on the right
    // still takes its own presses.
    card->GetComponent<Image>()->raycastTarget = false;
    auto* controller = card->AddComponent<WorkerController>();
    GameObject* avatar = MakeImage(card, "Avatar", "Images/Workers/worker1", {{-340.f, 0.f}, {88.f, 88.f}});
    avatar->GetComponent<Image>()->preserveAspect = true;
    GameObject* name = Bold(MakeLabel(card, "IdNameText", "", 24, {{-150.f, 24.f}, {260.f, 34.f}}, Palette::text,
                                      Alignment::MiddleLeft));
    GameObject* mined = MakeTranslatedLabel(card, "TotalMined", "WORKER_TOTAL_MINED", "Mined", 20,
                                            {{-150.f, -14.f}, {260.f, 28.f}}, Palette::gold, Alignment::MiddleLeft,
                                            {{"workertotalmined", "0$"}});
    mined->GetComponent<Text>()->wrap = false;
    MakeImage(card, "ProgressBg", "Images/UI/progress_bg", {{-150.f, -38.f}, {260.f, 14.f}});
    // Lies exactly over its background, with the same centre and size, and starts full. The
    // controller gets this picture as progress, so the two rectangles have to be changed together.
    GameObject* bar = MakeImage(card, "Progress", "Images/UI/progress_fill_green", {{-150.f, -38.f}, {260.f, 14.f}});
    GameObject* bg = card->AddChild("Bg");
    Place(bg, {{250.f, 0.f}, {240.f, 96.f}});
    // Bound to this card's controller, so the press concerns the worker of this card without an id
    // being passed.
    GameObject* upgrade = MakeAnimatedButton(bg, "Upgrade", "Images/home_upgrade_player", {{0.f, 0.f}, {220.f, 80.f}},
                                             ActionOn(controller, &WorkerController::UpgradeWorker));
    GameObject* levelText = Bold(MakeTranslatedLabel(upgrade, "LevelText", "WORKER_NEXT_LEVEL", "Level", 22,
                                                     {{18.f, 4.f}, {150.f, 60.f}}, Palette::navyDeep,
                                                     Alignment::MiddleCenter, {{"workerlevel", "2"}}));
    controller->workerAvatar = avatar;
    controller->idNameText = name;
    controller->totalMined = mined;
    controller->progress = bar;
    controller->upgradeBtn = upgrade;
    controller->levelText = levelText;
    // The button's label is the card's level line: the level the next item brings, or "MAX".
    controller->level = levelText;
    return card;
}

// A bonus mining row: coin, name, amount now, level, the two bars with the moving gain, price and the two buttons.
constexpr float bonusBarWidth = 300.f;

GameObject* BuildBonusCryptaRow(GameObject* parent)
{
    constexpr float width = 920.f, height = 84.f;
    // At 920 wide the row fits the 950 wide view in which both the popup and the tab show it,
    // where 934 remain after the padding.
    GameObject* row = MakeImage(parent, "BonusCryptaNew", "", {{0.f, 0.f}, {width, height}}, MarketPalette::row);
    row->GetComponent<Image>()->raycastTarget = false;
    auto* controller = row->AddComponent<BonusCryptaControllerNew>();
    GameObject* icon = MakeImage(row, "Icon", "", {{-424.f, 0.f}, {56.f, 56.f}});
    icon->GetComponent<Image>()->preserveAspect = true;
    GameObject* name = Bold(MakeLabel(row, "Name", "", 22, {{-255.f, 16.f}, {260.f, 30.f}}, Palette::text,
                                      Alignment::MiddleLeft));
    GameObject* now = MakeLabel(row, "CurProgress", "", 20, {{-255.f, -18.f}, {260.f, 26.f}}, Palette::gold,
                                Alignment::MiddleLeft);
    GameObject* level = MakeTranslatedLabel(row, "LevelText", "BONUS_MINING_LEVEL", "Level", 20,
                                            {{40.f, 24.f}, {bonusBarWidth, 26.f}}, Palette::textMuted,
                                            Alignment::MiddleCenter, {{"upgrademiningamount", "1"}});
    MakeImage(row, "ProgressBg", "Images/UI/progress_bg", {{40.f, -4.f}, {bonusBarWidth, 16.f}});
    // Green and blue share the rectangle of the bar's background. Blue is made later and so covers
    // green: green can be seen only where it reaches further than blue.
    GameObject* green = MakeImage(row, "ProgressGreen", "Images/UI/progress_fill_green",
                                  {{40.f, -4.f}, {bonusBarWidth, 16.f}});
    GameObject* blue = MakeImage(row, "ProgressBlue", "Images/UI/progress_fill_blue",
                                 {{40.f, -4.f}, {bonusBarWidth, 16.f}});
    GameObject* gain = Bold(MakeLabel(row, "ProgressLabel", "", 18, {{-80.f, -28.f}, {90.f, 24.f}}, Palette::teal));
    GameObject* coin = MakeImage(row, "PriceCoin", "Images/coin", {{218.f, 0.f}, {30.f, 30.f}});
    GameObject* price = Bold(MakeLabel(row, "Price", "", 22, {{290.f, 0.f}, {110.f, 30.f}}, Palette::gold,
                                       Alignment::MiddleLeft));
    // Makes the two buttons alike except for name, picture and action. They stand in the same
    // place, so they look like one button that changes its state.
    auto button = [&](const char* buttonName, const char* picture, auto method) {
        GameObject* b = MakeAnimatedButton(row, buttonName, picture, {{402.f, 0.f}, {112.f, 56.f}},
                                           ActionOn(controller, method));
        Bold(MakeTranslatedLabel(b, "Text", "BONUS_MINING_GAIN", "+1", 22, {{0.f, 3.f}, {104.f, 50.f}},
                                 Palette::navyDeep, Alignment::MiddleCenter, {{"upgrademiningamount", "1"}}));
        return b;
    };
    GameObject* available = button("UpgradeAvailBtn", "Images/upgrademining_btn_green",
                                   &BonusCryptaControllerNew::BuyUpgradeAvail);
    GameObject* unavailable = button("UpgradeNotAvailBtn", "Images/upgrademining_btn_grey",
                                     &BonusCryptaControllerNew::BuyUpgradeNotAvail);
    // Just one of the two may be active, since they cover each other; the row starts with the
    // available one.
    unavailable->SetActive(false);
    // A press on these parts falls through to what is under them, so the list can be dragged from
    // a name or a bar as well.
    for(GameObject* part : {icon, name, now, level, green, blue, gain, coin, price})
        NoClicks(part);
    controller->icon = icon;
    controller->nameText = name;
    controller->curProgress = now;
    controller->levelText = level;
    controller->progressBlue = blue;
    controller->progressGreen = green;
    controller->progressLabel = gain;
    controller->priceText = price;
    controller->priceCoin = coin;
    controller->upgradeAvailBtn = available;
    controller->upgradeNotAvailBtn = unavailable;
    // One hundredth of the bar's width: 300 / 100 = 3 units. Derived from bonusBarWidth, so the
    // label's step follows if the bars are made wider.
    controller->labelStepPerLevel = bonusBarWidth / 100.f;
    return row;
}

// A popup frame with its title ribbon, hidden under holder.
GameObject* MakeFramedPopup(GameObject* holder, const char* name, Vector2 size, std::string_view titleKey,
                            std::string titleFallback)
{
    GameObject* popup = MakeImage(holder, name, "Images/UI/popup_frame", {{0.f, 0.f}, size});
    // The ribbon's centre keeps 14 below the top edge whatever the height: 320 - 14 = 306 for the
    // bonus mining popup, 280 - 14 = 266 for the reset.
    GameObject* ribbon = MakeImage(popup, "Ribbon", "Images/UI/title_ribbon", {{0.f, size.y / 2.f - 14.f}, {400.f, 96.f}});
    Bold(MakeTranslatedLabel(ribbon, "Title", titleKey, std::move(titleFallback), 30, {{0.f, 8.f}, {330.f, 60.f}},
                             Palette::navyDeep));
    // Hidden before the caller adds its content, so the parts and components that follow join an
    // inactive object. Callers need not hide it again.
    popup->SetActive(false);
    return popup;
}

// The close action of a popup shown through the interface's overlay.
std::function<void()> CloseThrough(InterfaceController* ui, GameObject* popup)
{
    // Handles instead of raw pointers, because the action lives on in a button and may run later
    // than this call; it does nothing once the interface has gone.
    Handle<InterfaceController> handle(ui);
    Handle<GameObject> self(popup);
    return [handle, self] {
        if(InterfaceController* c = handle.Get())
            c->ClosePopup(self.Get());
    };
}
}

// Builds the item shop from back to front: background, panel with the list, notices, reward
// popups, overlay. The fields that need later objects, the list's popup and the overlay of both
// controllers, are filled as soon as these exist.
void BuildShopScene(Engine& engine, Scene&)
{
    GameObject* canvas = MakeCanvas(engine);
    MakeImage(canvas, "Background", roomBackground, {{0.f, 0.f}, {1280.f, 720.f}});
    auto* ui = canvas->AddChild("Interface")->AddComponent<InterfaceController>();
    auto* shop = canvas->AddChild("ItemShop")->AddComponent<ShopPanelController>();
    GameObject* panel = MakeShopPanel(canvas, ui, "ShopPanel", "SHOP_TITLE", "Shop");
    // The grid covers x -544 to 144 and the details panel 206 to 586, inside the panel's half
    // width of 610. The null stands for a popup that is made further down.
    ItemListController* list = MakeItemList(panel, {{-200.f, -44.f}, {gridWidth, 500.f}}, {396.f, -44.f}, nullptr);
    list->workerId = 0;
    // The list must exist before its check box, whose action binds it; the returned tick then goes
    // back to the same list.
    list->buyPreviousItemTickle =
        MakeCheckbox(panel, "BuyPreviousItemsBtn", "BuyPreviousItemTickle", {{40.f, 248.f}, {380.f, 54.f}},
                     "BUY_PREVIOUS_ITEMS", "Also buy the items before",
                     ActionOn(list, &ItemListController::SwitchCheckboxBuyPreviousItems));

    MakePlaceholders(canvas);
    MakeSaveNotice(canvas, {.banner = {-180.f, -250.f}, .bannerWidth = 680.f});
    MakeOfflineMiningPanel(canvas);
    // The shop's not-enough-money popup is the rewards' one, with its way to the more-money video.
    MakeRewardDispatcher(canvas, ui);
    // Found by name, so this has to come after MakeRewardDispatcher. Until here the list holds the
    // null given to MakeItemList.
    list->popupNotEnoughMoney = canvas->FindChild("PopupNotEnoughMoney");
    // Made after the other children of the canvas so that it stays the last. A child added to the
    // canvas below this line would be drawn over an open popup.
    OverlayController* overlay = MakeSceneOverlay(canvas);
    ui->overlayController = overlay;
    shop->panel = panel;
    shop->overlayController = overlay;
}

// Builds the list of hired workers, the box for hiring and the popup that sells items to one
// worker. The popups are made early because the lists keep pointers to them, and the worker list's
// fields are filled in one go once the parts exist.
void BuildWorkersScene(Engine& engine, Scene&)
{
    GameObject* canvas = MakeCanvas(engine);
    MakeImage(canvas, "Background", roomBackground, {{0.f, 0.f}, {1280.f, 720.f}});
    auto* ui = canvas->AddChild("Interface")->AddComponent<InterfaceController>();
    auto* shop = canvas->AddChild("WorkersShop")->AddComponent<ShopPanelController>();
    GameObject* panel = MakeShopPanel(canvas, ui, "WorkersPanel", "WORKERS_TITLE", "Workers");
    GameObject* popups = MakePopupsHolder(canvas);
    GameObject* cantHire = MakeNoticePopup(popups, "CantHireNewWorkerPopup", ui, "CANT_HIRE_TITLE",
                                           "Not enough money", "CANT_HIRE_DESC",
                                           "Mine and sell more coins to hire this worker.", "Images/hire_btn_inactive");
    GameObject* notEnough = MakeNotEnoughMoneyPopup(popups, ui);

    VerticalLayoutGroup* column = nullptr;
    // The view is 800 wide, so 784 remain after the padding for cards of 780. Four cards with
    // their gaps take 4 * 104 + 3 * 6 = 434 of the height; further ones are reached by scrolling.
    GameObject* cards = MakeScrollArea(panel, "WorkerScroll", "WorkerList", {{-180.f, -56.f}, {800.f, 480.f}},
                                       column);
    column->spacing = 6.f;
    auto* list = cards->AddComponent<WorkerListController>();
    GameObject* none = MakeTranslatedLabel(panel, "YouDontHaveWorkers", "NO_WORKERS_YET",
                                           "No workers yet. Hire the first one: it mines on its own.", 26,
                                           {{-180.f, 60.f}, {700.f, 100.f}}, Palette::textMuted);
    // Starts hidden and lies over the list's area; the list gets it as youDontHaveWorkers to show
    // when there is no card.
    none->SetActive(false);

    GameObject* side = MakeImage(panel, "HireBox", "", {{416.f, -56.f}, {336.f, 480.f}}, MarketPalette::panel);
    GameObject* count = MakeTranslatedLabel(side, "TotalWorkers", "WORKERS_AMOUNT", "Workers", 26,
                                            {{0.f, 210.f}, {316.f, 40.f}}, Palette::gold, Alignment::MiddleCenter,
                                            {{"workeramount", "0"}});
    Bold(count);
    GameObject* total = MakeTranslatedLabel(side, "TotalMined", "WORKERS_TOTAL_MINED", "Mined", 22,
                                            {{0.f, 170.f}, {316.f, 34.f}}, Palette::text, Alignment::MiddleCenter,
                                            {{"totalmined", "0"}});
    GameObject* hire = MakeAnimatedButton(side, "HireNewWorkerBtn", "Images/hire_btn", {{0.f, 80.f}, {300.f, 96.f}},
                                          ActionOn(list, &WorkerListController::PressHire));
    Bold(MakeTranslatedLabel(hire, "Text", "HIRE", "Hire", 24, {{40.f, 18.f}, {200.f, 34.f}}, Palette::navyDeep));
    // Empty and found under the button by the name "Price", as no field of the list receives it
    // here. Renaming it would break such a lookup.
    Bold(MakeLabel(hire, "Price", "", 24, {{40.f, -14.f}, {200.f, 34.f}}, Palette::navyDeep));
    // The component must be there before the check box, whose action binds it; the tick that comes
    // back is stored in it.
    auto* maxUpgrade = side->AddComponent<WorkerCheckboxMaxUpgradeController>();
    maxUpgrade->tickle = MakeCheckbox(side, "MaxUpgradeCheckbox", "MaxUpgradeTickle", {{0.f, -40.f}, {316.f, 80.f}},
                                      "UPGRADE_ALL_WORKERS", "Buy each item for every worker",
                                      ActionOn(maxUpgrade, &WorkerCheckboxMaxUpgradeController::SwitchTickle));

    // The worker's item popup: the shop for one worker.
    GameObject* popup = MakeImage(popups, "PopupSelectUpgradeItem", "Images/UI/popup_frame",
                                  {{0.f, 0.f}, {1180.f, 640.f}});
    auto* itemPopup = popup->AddComponent<PopupSelectUpgradeItemController>();
    // A child as large as the popup that holds the grid and the details, while the close button
    // stays outside it, directly under the popup.
    GameObject* inner = popup->AddChild("Panel");
    inner->rect.size = {1180.f, 640.f};
    // The list takes notEnough here, which is why that popup is made before this one.
    ItemListController* items = MakeItemList(inner, {{-200.f, -20.f}, {gridWidth, 540.f}}, {396.f, -20.f}, notEnough);
    // A first value that marks the list as a worker's; the shop scene gives its own list 0.
    items->workerId = 1;
    // Closing goes through the popup's own controller and not through CloseThrough, so that
    // controller takes part in it, with the item list and worker list it is given below.
    auto close = ActionOn(itemPopup, &PopupSelectUpgradeItemController::ClosePopup);
    // The button adds the click sound to the action, and the back key below runs the action
    // without it. The lambda keeps its own copy of close, since it outlives this function.
    MakeAnimatedButton(popup, "PopupSelectUpgradeItemCloseBtn", "Images/UI/btn_close", {{560.f, 290.f}, {72.f, 72.f}},
                       [close] {
                           GameSoundsController::PlayClick();
                           close();
                       });
    popup->AddComponent<CloseOnBack>(close);
    popup->SetActive(false);
    itemPopup->itemList = items;
    itemPopup->workerList = list;
    // The not-enough-money popup opens over the item popup.
    notEnough->SetAsLastSibling();

    list->youDontHaveWorkers = none;
    list->hireNewWorkerBtn = hire;
    list->totalWorkers = count;
    list->totalMined = total;
    list->popupCantHireNewWorker = cantHire;
    list->popupSelectUpgradeItem = popup;

    MakePlaceholders(canvas);
    MakeSaveNotice(canvas, {.banner = {-180.f, -250.f}, .bannerWidth = 780.f});
    MakeOfflineMiningPanel(canvas);
    // Follows the popups' holder and the notices, so a popup lifted into it covers them. The
    // interface gets it only now, which is early enough for the close actions above: they read the
    // interface when pressed.
    OverlayController* overlay = MakeSceneOverlay(canvas);
    ui->overlayController = overlay;
    shop->panel = panel;
    shop->overlayController = overlay;
}

namespace {
// The bonus mining list "BonusCryptaList" in its scroll view at `view` under parent, with the step choice
// ("Step1Btn", "Step10Btn") at height stepsY; the popup of the home and the upgrade shop's tab both show it.
void MakeBonusMiningList(GameObject* parent, Placement view, float stepsY)
{
    // Each call makes its own list and its own step choice, so the popup and the tab do not share
    // objects.
    VerticalLayoutGroup* column = nullptr;
    GameObject* rows = MakeScrollArea(parent, "BonusCryptaScroll", "BonusCryptaList", view, column);
    column->spacing = 6.f;
    auto* list = rows->AddComponent<BonusCryptaListController>();
    // Sits on parent, beside the scroll view and not in it, so the choice stays visible while the
    // rows move.
    auto* steps = parent->AddComponent<MiningCheckboxController>();
    steps->list = list;
    // Both ticks are hidden when they come back from MakeCheckbox, so marking the first choice is
    // left to the controller. The number bound to each action, 1 or 10, is the step it reports.
    steps->tickleStep1 = MakeCheckbox(parent, "Step1Btn", "TickleStep1", {{-140.f, stepsY}, {240.f, 54.f}},
                                      "BONUS_STEP_1", "One level",
                                      ActionOn(steps, &MiningCheckboxController::CheckboxSelected, 1));
    steps->tickleStep10 = MakeCheckbox(parent, "Step10Btn", "TickleStep10", {{140.f, stepsY}, {240.f, 54.f}},
                                       "BONUS_STEP_10", "Ten levels",
                                       ActionOn(steps, &MiningCheckboxController::CheckboxSelected, 10));
}

// The reset's texts with the live crystal numbers and "ResetConfirmBtn" (the interface's ResetGame, at confirmX)
// under parent, in the popup's units (720 x 560 around the centre); reviewPopup is shown over it while the player
// may still be asked for a review.
void MakeResetContent(GameObject* parent, InterfaceController* ui, GameObject* reviewPopup, float confirmX)
{
    // The controller receives the four labels whose numbers change. The values given here, such as
    // "0" and "0$", are placeholders that declare the parameters; their names must match those
    // used in the translated texts.
    auto* reset = parent->AddComponent<PopupResetGameController>();
    reset->ratePopup = reviewPopup;
    reset->resetIntro = MakeTranslatedLabel(parent, "ResetIntro", "RESET_INTRO",
                                            "Start over and turn the energy of this game into lasting energy.", 22,
                                            {{0.f, 150.f}, {640.f, 110.f}}, Palette::text, Alignment::MiddleCenter,
                                            {{"poweramount", "0"}});
    reset->passiveCrystals = Bold(MakeTranslatedLabel(parent, "PassiveCrystals", "RESET_PASSIVE", "Energy to gain", 26,
                                                      {{0.f, 60.f}, {640.f, 40.f}}, Palette::gold,
                                                      Alignment::MiddleCenter, {{"reset_amount", "0"}}));
    reset->activeCrystals = MakeTranslatedLabel(parent, "ActiveCrystals", "RESET_ACTIVE", "Energy you keep", 24,
                                                {{0.f, 16.f}, {640.f, 40.f}}, Palette::text, Alignment::MiddleCenter,
                                                {{"reset_amount", "0"}});
    reset->earnMore = MakeTranslatedLabel(parent, "EarnMore", "RESET_EARN_MORE", "Sell more to earn energy", 22,
                                          {{0.f, -60.f}, {640.f, 80.f}}, Palette::textMuted, Alignment::MiddleCenter,
                                          {{"earnbalance", "0$"}, {"earnpercent", "+1"}, {"earnpowers", ""}});
    // The press goes straight to the interface's ResetGame, not to the reset controller on parent.
    // confirmX leaves room for a second button in the popup and centres this one in the tab.
    GameObject* confirm = MakeAnimatedButton(parent, "ResetConfirmBtn", "Images/UI/btn_red",
                                             {{confirmX, -190.f}, {250.f, 80.f}},
                                             ActionOn(ui, &InterfaceController::ResetGame), "Reset", 30);
    TranslateLabel(confirm->FindChild("Text"), "RESET_CONFIRM");
}
}

// MakeFramedPopup hides the popup first, then the list and the two ways to close it are added. The
// list's view spans y 185 to -285, under the step choice, whose lower edge is at 203.
GameObject* MakeBonusMiningPopup(GameObject* holder, InterfaceController* ui)
{
    GameObject* popup = MakeFramedPopup(holder, "BonusMiningPopup", {1000.f, 640.f}, "BONUS_MINING_TITLE",
                                        "Bonus mining");
    MakeBonusMiningList(popup, {{0.f, -50.f}, {950.f, 470.f}}, 230.f);
    auto close = CloseThrough(ui, popup);
    MakeAnimatedButton(popup, "BonusMiningCloseBtn", "Images/UI/btn_close", {{474.f, 294.f}, {72.f, 72.f}}, close);
    popup->AddComponent<CloseOnBack>(close);
    return popup;
}

// The same list in a view 440 high instead of 470. The step choice ends at 226 + 27 = 253, just
// under the top edge of a tab content 520 high, at 260.
void MakeBonusMiningTab(GameObject* content)
{
    MakeBonusMiningList(content, {{0.f, -32.f}, {950.f, 440.f}}, 226.f);
}

// Confirm at x -140 and cancel at 140 are both 250 wide, covering -265 to -15 and 15 to 265, with
// 30 between them. Cancel and the back key share one close action.
GameObject* MakeResetPopup(GameObject* holder, InterfaceController* ui, GameObject* reviewPopup)
{
    GameObject* popup = MakeFramedPopup(holder, "PopupResetGame", {720.f, 560.f}, "RESET_TITLE", "Reset the game");
    MakeResetContent(popup, ui, reviewPopup, -140.f);
    auto close = CloseThrough(ui, popup);
    GameObject* cancel = MakeAnimatedButton(popup, "ResetCancelBtn", "Images/UI/btn_teal", {{140.f, -190.f}, {250.f, 80.f}},
                                            close, "Not now", 30);
    TranslateLabel(cancel->FindChild("Text"), "RESET_CANCEL");
    popup->AddComponent<CloseOnBack>(close);
    return popup;
}

void MakeResetTab(GameObject* content, InterfaceController* ui, GameObject* reviewPopup)
{
    // The panel's close button leaves the shop: the tab needs no cancel of its own.
    MakeResetContent(content, ui, reviewPopup, 0.f);
}

// Links the template names that the list controllers define to the functions that build them, so
// the name is written in one place. It has to run before a list asks for its first row, and each
// builder must keep the form that takes a parent and returns the new object.
void RegisterShopTemplates(Engine& engine)
{
    Resources& resources = engine.GetResources();
    resources.RegisterTemplate(std::string(ItemListController::rowTemplate), BuildItemTile);
    resources.RegisterTemplate(std::string(ItemListController::coinLineTemplate), BuildItemCoinLine);
    resources.RegisterTemplate(std::string(WorkerListController::cardTemplate), BuildWorkerCard);
    resources.RegisterTemplate(std::string(BonusCryptaListController::rowTemplate), BuildBonusCryptaRow);
}

} // namespace crypta
