/*
 * Builds the lab screen in code: one shop panel with four tabs (batteries, items, coolers, battery
 * sets), each with a scroll list, and a separate layer that holds their popups. BuildLabScene
 * makes the fixed objects and links the controllers to their popups, while RegisterLabTemplates
 * hands the engine the builders of the rows and cells by path. A builder takes a parent, lays out
 * pictures, labels and buttons under it, and in most rows binds the buttons to a controller on
 * that same row. Parts that depend on the player's state start inactive, and many labels start
 * empty or with sample text. Sibling order matters, because what is added later is drawn above
 * what came before.
 */
#include "scenes/LabScene.h"

#include "engine/Engine.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lab/BatteryController.h"
#include "lab/BatteryListController.h"
#include "lab/BatterySetController.h"
#include "lab/BatterySetListController.h"
#include "lab/CoolerController.h"
#include "lab/CoolerListController.h"
#include "lab/CountdownController.h"
#include "lab/InsertBatteryListController.h"
#include "lab/InsertedBatteryController.h"
#include "lab/InsertedItemController.h"
#include "lab/InsertedItemListController.h"
#include "lab/LabShopController.h"
#include "lab/PopupSetBuyResultController.h"
#include "lab/PopupUpgradeCoolerController.h"
#include "scenes/CloseOnBack.h"
#include "scenes/HomeScene.h"
#include "scenes/OfflinePanel.h"
#include "scenes/RewardScreens.h"
#include "scenes/SaveNotice.h"
#include "scenes/SceneParts.h"
#include "scenes/ShopPanel.h"
#include "state/SceneNames.h"
#include "ui/InterfaceController.h"
#include "ui/OverlayController.h"

#include <string>

namespace crypta {

namespace {
using namespace ShopLayout;

// A horizontal holder of lines (coins, multipliers), left to right from its left edge.
GameObject* MakeLineHolder(GameObject* parent, std::string name, Placement placement, float spacing)
{
    GameObject* holder = parent->AddChild(std::move(name));
    Place(holder, placement);
    // The layout places the children, so a line added to the holder needs a size but no position
    // of its own. Left alignment is just the starting value: the price sections and the battery
    // pack list overwrite childAlignment with a centred one after this returns.
    auto* layout = holder->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = Alignment::MiddleLeft;
    return holder;
}

// A running timer's part of a row: a clock picture with the countdown, and the ad speed-up (its row shows it while
// the timer runs).
GameObject* MakeProcess(GameObject* parent, const char* name, const char* countdownName, Vector2 position)
{
    GameObject* process = MakeImage(parent, name, "", {position, {250.f, 72.f}}, Palette::navyLight);
    MakeTranslatedLabel(process, "Caption", "LAB_IN_PROGRESS", "In progress", 18, {{0.f, 20.f}, {240.f, 26.f}},
                        Palette::textMuted);
    // The clock sits below the caption inside the 72 high block: the caption is centred at 20 and
    // the clock at -10. The countdown label fills the clock, so moving the clock moves the time
    // with it.
    GameObject* clock = process->AddChild("Clock");
    Place(clock, {{0.f, -10.f}, {240.f, 40.f}});
    GameObject* countdown = Bold(MakeLabel(clock, countdownName, "00:00:00", 28, {{0.f, 0.f}, {240.f, 40.f}},
                                           Palette::gold));
    // The component lives on the label it writes to, so the label and its timer are created and
    // destroyed together. Its text field must be set here, since nothing else in the block links
    // the two.
    auto* controller = countdown->AddComponent<CountdownController>();
    controller->countdownText = countdown->GetComponent<Text>();
    // What this button speeds up depends on the row, an upgrade in BuildBatteryRow and a removal
    // in BuildInsertedItemRow, so no action is bound here. It lies just outside the block: its
    // left edge is at 160 - 32 = 128, and the block ends at 250 / 2 = 125.
    GameObject* instant = MakeAnimatedButton(process, "InstantBtn", "Images/UI/btn_ad", {{160.f, 0.f}, {64.f, 64.f}},
                                             nullptr);
    // The button is switched off on its own as well as with the block, so showing the block later
    // does not bring up the ad button by itself.
    instant->SetActive(false);
    process->SetActive(false);
    return process;
}

// ---- templates ----

GameObject* BuildBatteryRow(GameObject* parent)
{
    constexpr float height = 96.f;
    GameObject* row = MakeImage(parent, "BatteryRow", "", {{0.f, 0.f}, {rowWidth, height}}, MarketPalette::row);
    NoClicks(row);
    // The controller is added before the buttons because their actions are bound to this very
    // instance; each row made from the template therefore acts for its own battery level.
    auto* controller = row->AddComponent<BatteryController>();
    GameObject* icon = MakeImage(row, "Icon", "Images/batteries_1", {{-500.f, 0.f}, {76.f, 76.f}});
    icon->GetComponent<Image>()->preserveAspect = true;
    NoClicks(icon);
    GameObject* paragraph = row->AddChild("Paragraph");
    Place(paragraph, {{-290.f, 0.f}, {320.f, height}});
    Bold(MakeTranslatedLabel(paragraph, "Level", "BATTERY_LEVEL", "Battery level 1", 28, {{0.f, 0.f}, {320.f, 50.f}},
                             Palette::text, Alignment::MiddleLeft, {{"upgradelevel", "1"}}));
    GameObject* amountBg = MakeImage(row, "AmountBg", "", {{30.f, 0.f}, {240.f, 56.f}}, MarketPalette::panel);
    Bold(MakeTranslatedLabel(amountBg, "Amount", "BATTERY_AMOUNT", "Total: 0", 26, {{0.f, 0.f}, {230.f, 56.f}},
                             Palette::gold, Alignment::MiddleCenter, {{"crystalupgradeamont", "0"}}));
    // The green button, the grey one and the running upgrade share the same centre (410, 0) and
    // the same size, 250 by 72. They are alternatives for one spot, so showing two at once would
    // draw one over the other.
    GameObject* upgrade = MakeAnimatedButton(row, "UpgradeAvailBtn", "Images/UI/btn_green", {{410.f, 0.f}, {250.f, 72.f}},
                                             ActionOn(controller, &BatteryController::UpgradeBattery), "Upgrade", 26);
    TranslateLabel(upgrade->FindChild("Text"), "BATTERY_UPGRADE");
    // The grey button is a working button with its own action, not a disabled green one: a tap on
    // it calls UpgradeNotAvailable. Both carry the same label text, so the picture is what tells
    // them apart.
    GameObject* notAvail = MakeAnimatedButton(row, "UpgradeNotAvailBtn", "Images/UI/btn_grey",
                                              {{410.f, 0.f}, {250.f, 72.f}},
                                              ActionOn(controller, &BatteryController::UpgradeNotAvailable), "Upgrade",
                                              26);
    TranslateLabel(notAvail->FindChild("Text"), "BATTERY_UPGRADE");
    MakeProcess(row, "UpgradeProcess", "Countdown", {410.f, 0.f});
    // Both buttons start hidden, and MakeProcess has already hidden its block, so a new row offers
    // no action until its state is known.
    upgrade->SetActive(false);
    notAvail->SetActive(false);
    return row;
}

// One coin of a mining item, as a narrow column: icon, name, amount and bonus from top to bottom.
// The icon has no picture and the labels no text yet, so an unfilled cell shows nothing useful.
GameObject* BuildMiningCoinLine(GameObject* parent)
{
    GameObject* line = parent->AddChild("MiningCoin");
    Place(line, {{0.f, 0.f}, {74.f, 100.f}});
    GameObject* icon = MakeImage(line, "Icon", "", {{0.f, 28.f}, {38.f, 38.f}});
    icon->GetComponent<Image>()->preserveAspect = true;
    // Wrapping is off because there is no room for a second line: the name covers -14 to 6 and the
    // amount below it starts at -13, so a wrapped name would run into the number.
    MakeLabel(line, "Name", "", 14, {{0.f, -4.f}, {74.f, 20.f}}, Palette::textMuted)->GetComponent<Text>()->wrap = false;
    Bold(MakeLabel(line, "Amount", "", 17, {{0.f, -24.f}, {74.f, 22.f}}, Palette::text));
    Bold(MakeLabel(line, "Bonus", "", 18, {{0.f, -44.f}, {74.f, 22.f}}, Palette::gold));
    // Must come after the last child is added: the loop covers the direct children that exist at
    // this moment, and a label added below it would be left out.
    for(GameObject* child : line->GetChildren())
        NoClicks(child);
    return line;
}

// The row of an item that can hold a battery. The controller is on the outer object, but
// everything visible hangs under "Bg", so a search among the row's direct children finds the
// background and not the buttons or labels.
GameObject* BuildInsertedItemRow(GameObject* parent)
{
    constexpr float height = 112.f;
    GameObject* row = parent->AddChild("InsertedItem");
    Place(row, {{0.f, 0.f}, {rowWidth, height}});
    auto* controller = row->AddComponent<InsertedItemController>();
    GameObject* bg = MakeImage(row, "Bg", "", {{0.f, 0.f}, {rowWidth, height}}, MarketPalette::row);
    NoClicks(bg);
    GameObject* icon = MakeImage(bg, "Icon", "", {{-505.f, 0.f}, {90.f, 90.f}});
    icon->GetComponent<Image>()->preserveAspect = true;
    NoClicks(icon);
    Bold(MakeTranslatedLabel(bg, "Level", "LAB_ITEM_LEVEL", "Item 1", 24, {{-340.f, 22.f}, {210.f, 34.f}},
                             Palette::gold, Alignment::MiddleLeft, {{"itemlevel", "1"}}));
    GameObject* title = MakeLabel(bg, "Title", "", 18, {{-340.f, -18.f}, {210.f, 56.f}}, Palette::textMuted,
                                  Alignment::MiddleLeft);
    // A long item title may take a second line; the label is 56 high for text of size 18, which
    // leaves room for it.
    title->GetComponent<Text>()->wrap = true;
    // At full size five mining coin cells fit in the 450 units: 5 * 74 + 4 * 2 = 378. A sixth
    // would need 454, so widen the holder or narrow the cells before showing more.
    MakeLineHolder(bg, "MiningList", {{-10.f, 0.f}, {450.f, 104.f}}, 2.f);
    GameObject* slot = MakeImage(bg, "Slot", "Images/battery_slot", {{270.f, 0.f}, {80.f, 80.f}});
    slot->GetComponent<Image>()->preserveAspect = true;
    NoClicks(slot);
    // Describes one button of the row. The member function pointer lets one loop make buttons that
    // differ in the method they call, with the controller bound when the button is made.
    struct Action {
        const char* name;
        const char* picture;
        const char* key;
        const char* fallback;
        void (InsertedItemController::*method)();
    };
    // The first two entries have the same text and differ in picture and method: one opens the
    // choice of batteries, the other reports that there is none to insert. The third starts taking
    // the battery out.
    const Action actions[] = {
        {"AddBatteryBtn", "Images/UI/btn_green", "LAB_INSERT", "Insert", &InsertedItemController::ShowInsertPopup},
        {"NoBatteryAvailBtn", "Images/UI/btn_grey", "LAB_INSERT", "Insert",
         &InsertedItemController::NoBatteryAvailable},
        {"RemoveBatteryBtn", "Images/UI/btn_red", "LAB_REMOVE", "Remove", &InsertedItemController::StartBatteryRemoval},
    };
    for(const Action& a : actions)
    {
        GameObject* button = MakeAnimatedButton(bg, a.name, a.picture, {{430.f, 0.f}, {230.f, 72.f}},
                                                ActionOn(controller, a.method), a.fallback, 26);
        TranslateLabel(button->FindChild("Text"), a.key);
        // The three buttons are stacked on the same spot, so each starts hidden and at most one
        // should be switched on at a time.
        button->SetActive(false);
    }
    // Takes the same centre as the three buttons and is slightly wider (250 against 230), so it
    // stands in for them while a removal runs. The countdown has a name of its own here, unlike
    // the plain "Countdown" of the battery row.
    MakeProcess(bg, "RemoveProcess", "CountdownRemoveBattery", {430.f, 0.f});
    return row;
}

// A smaller cell than the mining coin, with an icon and one number and no name. Four of them fit
// the 300 wide holder of the insert row: 4 * 66 + 3 * 4 = 276, while a fifth would need 346.
GameObject* BuildIncreaseCoinLine(GameObject* parent)
{
    GameObject* line = parent->AddChild("IncreaseCoin");
    Place(line, {{0.f, 0.f}, {66.f, 80.f}});
    GameObject* icon = MakeImage(line, "Icon", "", {{0.f, 14.f}, {40.f, 40.f}});
    icon->GetComponent<Image>()->preserveAspect = true;
    Bold(MakeLabel(line, "Amount", "", 20, {{0.f, -24.f}, {66.f, 26.f}}, Palette::gold));
    for(GameObject* child : line->GetChildren())
        NoClicks(child);
    return line;
}

// A row of the popup where the player picks a battery. It is 700 wide rather than rowWidth because
// it scrolls in the popup's 720 wide list, which leaves 10 units on each side.
GameObject* BuildInsertBatteryRow(GameObject* parent)
{
    constexpr float width = 700.f, height = 92.f;
    GameObject* row = MakeImage(parent, "InsertBattery", "", {{0.f, 0.f}, {width, height}}, MarketPalette::row);
    NoClicks(row);
    auto* controller = row->AddComponent<InsertedBatteryController>();
    GameObject* icon = MakeImage(row, "Icon", "Images/batteries_1", {{-305.f, 0.f}, {72.f, 72.f}});
    icon->GetComponent<Image>()->preserveAspect = true;
    NoClicks(icon);
    Bold(MakeTranslatedLabel(row, "Level", "INSERT_BATTERY_LEVEL", "Level 1", 24, {{-180.f, 18.f}, {160.f, 34.f}},
                             Palette::text, Alignment::MiddleLeft, {{"crystallevel", "1"}}));
    MakeTranslatedLabel(row, "HaveText", "INSERT_BATTERY_HAVE", "You have: 0", 20, {{-180.f, -18.f}, {160.f, 30.f}},
                        Palette::textMuted, Alignment::MiddleLeft, {{"totalcrystals", "0"}});
    MakeLineHolder(row, "IncreaseCoinList", {{60.f, 0.f}, {300.f, 86.f}}, 4.f);
    // The right edge of the button is at 275 + 70 = 345, 5 units inside the row's half width of
    // 350. A wider button has to move left with its growth or it sticks out of the row.
    GameObject* select = MakeAnimatedButton(row, "SelectBtn", "Images/UI/btn_green", {{275.f, 0.f}, {140.f, 64.f}},
                                            ActionOn(controller, &InsertedBatteryController::InsertBatteryInItem),
                                            "Insert", 24);
    TranslateLabel(select->FindChild("Text"), "LAB_INSERT");
    return row;
}

// The card of one cooler. Unlike the battery and set rows it binds no action to its button, and
// its title, effect, price and message labels are empty, so the card needs filling before it means
// anything.
GameObject* BuildCoolerCard(GameObject* parent)
{
    constexpr float height = 112.f;
    GameObject* card = MakeImage(parent, "Cooler", "", {{0.f, 0.f}, {rowWidth, height}}, MarketPalette::row);
    NoClicks(card);
    card->AddComponent<CoolerController>();
    GameObject* icon = MakeImage(card, "Icon", "Images/power_station_1", {{-505.f, 0.f}, {96.f, 96.f}});
    icon->GetComponent<Image>()->preserveAspect = true;
    NoClicks(icon);
    Bold(MakeLabel(card, "Title", "", 24, {{-255.f, 30.f}, {380.f, 34.f}}, Palette::gold, Alignment::MiddleLeft));
    GameObject* effect = MakeLabel(card, "Effect", "", 18, {{-255.f, -8.f}, {380.f, 44.f}}, Palette::textMuted,
                                   Alignment::MiddleLeft);
    effect->GetComponent<Text>()->wrap = true;
    MakeTranslatedLabel(card, "Level", "COOLER_LEVEL", "Level 1", 18, {{-255.f, -40.f}, {380.f, 26.f}}, Palette::text,
                        Alignment::MiddleLeft, {{"powerlevel", "1"}});
    Bold(MakeLabel(card, "UpgradeAmount", "", 24, {{170.f, 20.f}, {360.f, 40.f}}, Palette::text));
    // The reason an upgrade cannot be paid, in red under the amount. It has its own label so that
    // the amount above can stay visible, and it wraps because a sentence may not fit in 360 units.
    GameObject* message = MakeLabel(card, "NotEnoughMessage", "", 18, {{170.f, -26.f}, {360.f, 52.f}},
                                    Color::FromHex(0xff6b6b));
    message->GetComponent<Text>()->wrap = true;
    GameObject* button = MakeAnimatedButton(card, "UpgradeBtn", "Images/upgrademining_btn_green",
                                            {{440.f, 0.f}, {220.f, 76.f}}, nullptr);
    // The caption is a separate label named "UpgradeBtnText". Buttons made with a caption argument
    // have it in a child named "Text", so code written for those does not find this one by that
    // name.
    Bold(MakeLabel(button, "UpgradeBtnText", "Upgrade", 26, {{0.f, 4.f}, {210.f, 70.f}}, Palette::text));
    return card;
}

// A price item of the cooler purchase popup: the battery (with its level) or the Bitcoin, and the amount.
GameObject* BuildPriceItem(GameObject* parent, const char* name, bool withLevel)
{
    GameObject* item = parent->AddChild(name);
    // Two items and their spacing fill one price section (320 wide: the full and the discounted price side by side).
    Place(item, {{0.f, 0.f}, {150.f, 150.f}});
    GameObject* icon = MakeImage(item, "Icon", "", {{0.f, 30.f}, {80.f, 80.f}});
    icon->GetComponent<Image>()->preserveAspect = true;
    Bold(MakeLabel(item, "Amount", "", 26, {{0.f, -30.f}, {150.f, 36.f}}, Palette::text));
    // The level line is left out altogether for an item without levels, so code that fills a price
    // must not count on finding a "Level" child.
    if(withLevel)
        MakeLabel(item, "Level", "", 18, {{0.f, -58.f}, {150.f, 26.f}}, Palette::textMuted);
    for(GameObject* child : item->GetChildren())
        NoClicks(child);
    return item;
}

// RegisterTemplate is given functions that take just the parent, so these two small wrappers fix
// the name and the level flag of the shared builder.
GameObject* BuildBatteryPrice(GameObject* parent)
{
    return BuildPriceItem(parent, "BatteryPrice", true);
}

// Bitcoin has no level, so this item carries an icon and an amount. It keeps the full 150 by 150
// size, which lines its icon and amount up with those of the battery beside it.
GameObject* BuildBitcoinPrice(GameObject* parent)
{
    return BuildPriceItem(parent, "BitcoinPrice", false);
}

GameObject* BuildBatterySetRow(GameObject* parent)
{
    constexpr float height = 100.f;
    GameObject* row = MakeImage(parent, "BatterySet", "", {{0.f, 0.f}, {rowWidth, height}}, MarketPalette::row);
    NoClicks(row);
    auto* controller = row->AddComponent<BatterySetController>();
    GameObject* icon = MakeImage(row, "Icon", "Images/crystals_chest", {{-505.f, 0.f}, {84.f, 84.f}});
    icon->GetComponent<Image>()->preserveAspect = true;
    NoClicks(icon);
    Bold(MakeTranslatedLabel(row, "Id", "BATTERY_SET", "Battery set 1", 26, {{-250.f, 18.f}, {420.f, 36.f}},
                             Palette::gold, Alignment::MiddleLeft, {{"setid", "1"}}));
    MakeTranslatedLabel(row, "RandomDesc", "BATTERY_SET_DESC", "5 random batteries, levels 1-3", 20,
                        {{-250.f, -20.f}, {420.f, 32.f}}, Palette::textMuted, Alignment::MiddleLeft,
                        {{"totalrandomcrystals", "5"}, {"randomcrystallevel", "1-3"}});
    // The energy icon and the amount are grouped under one object so that the price moves as a
    // unit. The loop below then covers both of its children.
    GameObject* price = row->AddChild("Price");
    Place(price, {{180.f, 0.f}, {220.f, 50.f}});
    MakeImage(price, "EnergyIcon", "Images/crystal_icon", {{-80.f, 0.f}, {36.f, 36.f}})->GetComponent<Image>()
        ->preserveAspect = true;
    Bold(MakeLabel(price, "Amount", "", 26, {{20.f, 0.f}, {160.f, 50.f}}, Palette::text, Alignment::MiddleLeft));
    for(GameObject* child : price->GetChildren())
        NoClicks(child);
    // As in the battery row, two buttons share one spot: the green one buys the set, the grey one
    // calls BuyNotAvailable. Both start hidden, so a fresh row cannot be bought from before its
    // state is set.
    GameObject* buy = MakeAnimatedButton(row, "BuyAvailBtn", "Images/UI/btn_green", {{430.f, 0.f}, {220.f, 72.f}},
                                         ActionOn(controller, &BatterySetController::BuySet), "Buy", 26);
    TranslateLabel(buy->FindChild("Text"), "BATTERY_SET_BUY");
    GameObject* notAvail = MakeAnimatedButton(row, "BuyNotAvailBtn", "Images/UI/btn_grey",
                                              {{430.f, 0.f}, {220.f, 72.f}},
                                              ActionOn(controller, &BatterySetController::BuyNotAvailable), "Buy", 26);
    TranslateLabel(notAvail->FindChild("Text"), "BATTERY_SET_BUY");
    buy->SetActive(false);
    notAvail->SetActive(false);
    return row;
}

// One kind of battery in the result of a purchase: its picture and how many of it the set gave.
// The icon starts with the level 1 picture and the total is empty.
GameObject* BuildBatteriesPack(GameObject* parent)
{
    GameObject* line = parent->AddChild("BatteriesPack");
    Place(line, {{0.f, 0.f}, {96.f, 130.f}});
    GameObject* icon = MakeImage(line, "Icon", "Images/batteries_1", {{0.f, 20.f}, {84.f, 84.f}});
    icon->GetComponent<Image>()->preserveAspect = true;
    Bold(MakeLabel(line, "Total", "", 26, {{0.f, -44.f}, {96.f, 36.f}}, Palette::gold));
    for(GameObject* child : line->GetChildren())
        NoClicks(child);
    return line;
}

// ---- the scene ----

void MakeBatteryTab(GameObject* content, GameObject* popups, InterfaceController* ui)
{
    // The controller sits directly on the tab's content, with the scroll list and the empty
    // message as children of the same object. The cooler and set tabs differ: they add a named
    // object in between.
    auto* list = content->AddComponent<BatteryListController>();
    MakeTabHint(content, "BATTERY_LIST_HINT", "Ten batteries of one level make one of the next level in 8 hours.");
    // The returned content object is not kept, so after this call the list is reached through its
    // name or the object tree. Renaming "Mask" or "BatteryListWrap" therefore affects any lookup
    // by name.
    MakeScrollList(content, "Mask", "BatteryListWrap", 0.f, -22.f, contentWidth - 20.f, 476.f, 8.f);
    // Added after the scroll list and centred over it, so the message is drawn on top of the empty
    // area. It starts hidden, and the controller gets it through the field set below.
    GameObject* none = MakeTranslatedLabel(content, "NoBatteriesToUpgrade", "NO_BATTERIES", "You have no batteries "
                                           "yet. Buy a battery set to get some.", 26, {{0.f, 0.f}, {900.f, 120.f}},
                                           Palette::text);
    none->SetActive(false);
    list->noBatteriesToUpgrade = none;
    // The popup goes into the shared popup layer and not into the tab, so it is drawn above the
    // panel and does not depend on which tab is open.
    list->popupLessThenTen = MakeNoticePopup(popups, "LessThenTenPopup", ui, "not_enough_crystals",
                                             "Not enough batteries", "LESS_THAN_TEN_DESC",
                                             "An upgrade takes 10 batteries of one level.", "Images/batteries_1");
}

void MakeItemsTab(GameObject* content, GameObject* popups, InterfaceController* ui)
{
    auto* list = content->AddComponent<InsertedItemListController>();
    MakeTabHint(content, "INSERTED_ITEMS_HINT", "A battery in your highest item multiplies its coins. Taking it out "
             "takes 8 hours.");
    MakeScrollList(content, "Mask", "InsertedItemListWrap", 0.f, -22.f, contentWidth - 20.f, 476.f, 8.f);
    list->popupNoBatteryAvail = MakeNoticePopup(popups, "NoBatteryAvailPopup", ui, "NO_BATTERY_TITLE", "No battery",
                                                "NO_BATTERY_DESC", "You have no battery to insert. Buy a battery set.",
                                                "Images/battery_slot");

    // Built by hand because it holds a scroll list. The pieces are fitted vertically: the list
    // spans -250 to 210 and the ribbon starts at 280 - 50 = 230, which leaves a gap of 20 between
    // them.
    GameObject* popup = MakeImage(popups, "InsertBatteryPopup", "Images/UI/popup_frame", {{0.f, 0.f}, {800.f, 600.f}});
    auto* choice = popup->AddComponent<InsertBatteryListController>();
    GameObject* ribbon = MakeImage(popup, "Ribbon", "Images/UI/title_ribbon", {{0.f, 280.f}, {440.f, 100.f}});
    Bold(MakeTranslatedLabel(ribbon, "Title", "INSERT_BATTERY_TITLE", "Insert a battery", 30,
                             {{0.f, 10.f}, {340.f, 60.f}}, Palette::navyDeep));
    MakeScrollList(popup, "Mask", "InsertBatteryListWrap", 0.f, -20.f, 720.f, 460.f, 8.f);
    // The close button and the back handler share this one action, so both ways out run the same
    // ClosePopup and cannot drift apart.
    auto close = ActionOn(choice, &InsertBatteryListController::ClosePopup);
    MakeAnimatedButton(popup, "InsertBatteryCloseBtn", "Images/UI/btn_close", {{366.f, 266.f}, {72.f, 72.f}}, close);
    popup->AddComponent<CloseOnBack>(close);
    popup->SetActive(false);
    // Two controllers point at the same popup: the one on the popup itself, whose ClosePopup is
    // bound above, and the tab's list controller. Both links are needed, and they must name the
    // same object.
    choice->popupInsertBattery = popup;
    list->popupInsertBattery = popup;
}

void MakeCoolerTab(GameObject* content, GameObject* popups, InterfaceController* ui)
{
    MakeTabHint(content, "COOLER_LIST_HINT", "Coolers pay with batteries and Bitcoin and keep their levels through "
             "every reset.");
    // The name comes from the controller's own constant, so the scene and code that uses the
    // constant agree after a rename.
    GameObject* list = content->AddChild(std::string(CoolerListController::objectName));
    // The added object covers the whole tab area and is centred in it, so the list's offset of -22
    // and height of 476 put it in the same place as in the tabs without this extra level.
    Place(list, {{0.f, 0.f}, {contentWidth, contentHeight}});
    list->AddComponent<CoolerListController>();
    MakeScrollList(list, "Mask", "CoolerListWrap", 0.f, -22.f, contentWidth - 20.f, 476.f, 8.f);

    GameObject* popup = MakeImage(popups, std::string(PopupUpgradeCoolerController::objectName),
                                  "Images/UI/popup_frame", {{0.f, 0.f}, {760.f, 560.f}});
    auto* purchase = popup->AddComponent<PopupUpgradeCoolerController>();
    GameObject* ribbon = MakeImage(popup, "Ribbon", "Images/UI/title_ribbon", {{0.f, 260.f}, {440.f, 100.f}});
    Bold(MakeTranslatedLabel(ribbon, "Title", "COOLER_UPGRADE_TITLE", "Upgrade the cooler", 30,
                             {{0.f, 10.f}, {360.f, 60.f}}, Palette::navyDeep));
    MakeTranslatedLabel(popup, "PriceCaption", "COOLER_PRICE", "Price of the next level", 24,
                        {{0.f, 170.f}, {600.f, 36.f}}, Palette::textMuted);
    // The full price on the left, the discounted price for a video on the right.
    GameObject* real = MakeImage(popup, "PriceRealBg", "", {{-180.f, 40.f}, {340.f, 200.f}}, MarketPalette::row);
    // Two 150 wide price items and the spacing of 20 fill the section exactly: 150 + 20 + 150 =
    // 320. A wider item or a larger spacing needs a wider section, and the frame around it is just
    // 340.
    GameObject* section = MakeLineHolder(real, "RealPriceSection", {{0.f, 0.f}, {320.f, 180.f}}, 20.f);
    // Replaces the left alignment set by MakeLineHolder, so that a price made of a single item
    // stands in the middle of its frame.
    section->GetComponent<HorizontalLayoutGroup>()->childAlignment = Alignment::MiddleCenter;
    GameObject* pay = MakeAnimatedButton(popup, "RealPriceBtn", "Images/payprice_green",
                                         {{-180.f, -150.f}, {280.f, 90.f}}, nullptr, "Pay", 30);
    TranslateLabel(pay->FindChild("Text"), "COOLER_PAY");
    GameObject* discount = MakeImage(popup, "PriceDiscountBg", "", {{180.f, 40.f}, {340.f, 200.f}},
                                     MarketPalette::row);
    MakeLineHolder(discount, "DiscountPriceSection", {{0.f, 0.f}, {320.f, 180.f}}, 20.f)
        ->GetComponent<HorizontalLayoutGroup>()->childAlignment = Alignment::MiddleCenter;
    MakeAnimatedButton(popup, "DiscountPriceBtn", "Images/btn_discount_ad_active", {{180.f, -150.f}, {280.f, 90.f}},
                       nullptr);
    auto close = ActionOn(purchase, &PopupUpgradeCoolerController::ClosePopup);
    MakeAnimatedButton(popup, "UpgradeCoolerCloseBtn", "Images/UI/btn_close", {{346.f, 246.f}, {72.f, 72.f}}, close);
    popup->AddComponent<CloseOnBack>(close);
    popup->SetActive(false);
    // Made after the purchase popup in the same layer, so the notice is drawn above it and can be
    // read while the purchase popup is still open.
    purchase->popupNotEnoughResources =
        MakeNoticePopup(popups, "NotEnoughResourcesPopup", ui, "NOT_ENOUGH_RESOURCES_TITLE", "Not enough",
                        "NOT_ENOUGH_RESOURCES_DESC", "You do not have the batteries or the Bitcoin this level costs.",
                        "Images/Crypta/coin_btc", NoticeClose::silent);
}


void MakeSetsTab(GameObject* content, GameObject* popups, InterfaceController* ui)
{
    MakeTabHint(content, "BATTERY_SETS_HINT", "Each set brings batteries of random levels. The better-luck cooler "
                "raises the chance of the best one.");
    GameObject* listObject = content->AddChild(std::string(BatterySetListController::objectName));
    Place(listObject, {{0.f, 0.f}, {contentWidth, contentHeight}});
    // The controller is on the named object, not on the tab's content, so the list and its links
    // to the two popups below are found together there.
    auto* list = listObject->AddComponent<BatterySetListController>();
    MakeScrollList(listObject, "Mask", "BatterySetListWrap", 0.f, -22.f, contentWidth - 20.f, 476.f, 8.f);
    list->popupNotEnoughCrystals = MakeNoticePopup(popups, "NotEnoughCrystalsPopup", ui, "NOT_ENOUGH_ENERGY_TITLE",
                                                   "Not enough energy", "NOT_ENOUGH_ENERGY_DESC",
                                                   "You need more energy for this. Reset the game to turn your "
                                                   "crystals into energy.",
                                                   "Images/crystal_icon_disabled");

    GameObject* popup = MakeImage(popups, "SetBuyResultPopup", "Images/UI/popup_frame", {{0.f, 0.f}, {820.f, 480.f}});
    auto* result = popup->AddComponent<PopupSetBuyResultController>();
    GameObject* ribbon = MakeImage(popup, "Ribbon", "Images/UI/title_ribbon", {{0.f, 220.f}, {440.f, 100.f}});
    // The header is handed to the result controller because its number belongs to the set just
    // bought; "1" is a starting value. Bold returns the label it is given, which lets the whole
    // expression be assigned.
    result->setHeader = Bold(MakeTranslatedLabel(ribbon, "SetHeader", "BATTERY_SET", "Battery set 1", 30,
                                                 {{0.f, 10.f}, {360.f, 60.f}}, Palette::navyDeep, Alignment::MiddleCenter,
                                                 {{"setid", "1"}}));
    MakeTranslatedLabel(popup, "Caption", "BATTERY_SET_RESULT", "You got:", 26, {{0.f, 120.f}, {700.f, 40.f}},
                        Palette::text);
    // This "Mask" is a plain object without the Mask component that MakeScrollList adds, so
    // nothing here clips or scrolls what it holds.
    GameObject* mask = popup->AddChild("Mask");
    Place(mask, {{0.f, 10.f}, {760.f, 150.f}});
    // The packs must fit the width by themselves: seven take 7 * 96 + 6 * 8 = 720 of the 760
    // units, while an eighth would need 824.
    GameObject* packs = MakeLineHolder(mask, "BatteryPackList", {{0.f, 0.f}, {760.f, 150.f}}, 8.f);
    packs->GetComponent<HorizontalLayoutGroup>()->childAlignment = Alignment::MiddleCenter;
    // Shared by the OK button, the corner button and the back handler, so the result closes the
    // same way whichever one the player uses.
    auto close = ActionOn(result, &PopupSetBuyResultController::ClosePopup);
    GameObject* ok = MakeAnimatedButton(popup, "SetBuyResultOkBtn", "Images/UI/btn_teal", {{0.f, -160.f}, {240.f, 76.f}},
                                        close, "OK", 30);
    TranslateLabel(ok->FindChild("Text"), "OK");
    MakeAnimatedButton(popup, "SetBuyResultCloseBtn", "Images/UI/btn_close", {{376.f, 206.f}, {72.f, 72.f}}, close);
    popup->AddComponent<CloseOnBack>(close);
    popup->SetActive(false);
    list->popupSetBuyResult = popup;
}
}

void BuildLabScene(Engine& engine, Scene&)
{
    GameObject* canvas = MakeCanvas(engine);
    MakeImage(canvas, "Background", "Images/Backgrounds/bg_lab", {{0.f, 0.f}, {1280.f, 720.f}});
    auto* ui = canvas->AddChild("Interface")->AddComponent<InterfaceController>();
    auto* shop = canvas->AddChild("LabShop")->AddComponent<LabShopController>();

    GameObject* panel = MakeShopPanel(canvas, shop, ui, "LabPanel", "LAB", "Lab");

    // The layer is created after the shop panel, which puts the popups above the tabs. It has the
    // canvas's size, so a popup placed at (0, 0) is centred on the screen.
    GameObject* popups = canvas->AddChild("LabPopups");
    popups->rect.size = canvas->rect.size;
    // The four tabs are made first and filled afterwards. Each filling step takes its own tab's
    // content and the shared popup layer, so a popup is never tied to the tab that opens it.
    GameObject* batteries = MakeShopTab(panel, shop, "LAB_TAB_BATTERIES", "Batteries");
    GameObject* items = MakeShopTab(panel, shop, "LAB_TAB_ITEMS", "Items");
    GameObject* coolers = MakeShopTab(panel, shop, "LAB_TAB_COOLERS", "Coolers");
    GameObject* sets = MakeShopTab(panel, shop, "LAB_TAB_SETS", "Sets");
    MakeBatteryTab(batteries, popups, ui);
    MakeItemsTab(items, popups, ui);
    MakeCoolerTab(coolers, popups, ui);
    MakeSetsTab(sets, popups, ui);

    MakePlaceholders(canvas);
    MakeSaveNotice(canvas, {.banner = {0.f, -250.f}, .bannerWidth = 1000.f});
    MakeOfflineMiningPanel(canvas);
    // The lab's ads (the cooler discount, the instant upgrade and removal) are paid by this scene's dispatcher.
    MakeRewardDispatcher(canvas, ui);
    // Created last so that it covers everything else in the scene. The interface and the shop
    // controller get the same overlay, and both links have to be set, since each controller holds
    // its own.
    OverlayController* overlay = MakeSceneOverlay(canvas);
    ui->overlayController = overlay;
    shop->overlayController = overlay;
}

// Links each path to a builder and builds nothing itself. It has to run before a list asks for one
// of these rows, and the paths must match the requested ones letter for letter: "prefabs/cooler"
// is lower case although the object it makes is named "Cooler".
void RegisterLabTemplates(Engine& engine)
{
    Resources& resources = engine.GetResources();
    resources.RegisterTemplate("prefabs/BatteryRow", BuildBatteryRow);
    resources.RegisterTemplate("prefabs/InsertedItem", BuildInsertedItemRow);
    resources.RegisterTemplate("prefabs/MiningCoin", BuildMiningCoinLine);
    resources.RegisterTemplate("prefabs/InsertBattery", BuildInsertBatteryRow);
    resources.RegisterTemplate("prefabs/IncreaseCoin", BuildIncreaseCoinLine);
    resources.RegisterTemplate("prefabs/cooler", BuildCoolerCard);
    resources.RegisterTemplate("prefabs/BatterySet", BuildBatterySetRow);
    resources.RegisterTemplate("prefabs/BatteriesPack", BuildBatteriesPack);
    resources.RegisterTemplate("prefabs/BatteryPrice", BuildBatteryPrice);
    resources.RegisterTemplate("prefabs/BitcoinPrice", BuildBitcoinPrice);
}

} // namespace crypta
