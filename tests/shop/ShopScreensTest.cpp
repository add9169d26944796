// The item shop, the worker screens and the room as a player meets them: what each screen shows, what a press
// buys or hires, the popups that refuse, and that a double press never pays twice.

#include "tests/market/MarketFixture.h"

#include "catalogues/ItemData.h"
#include "catalogues/WorkerData.h"
#include "engine/ui/Image.h"
#include "i18n/LocalizationManager.h"
#include "i18n/StringParameter.h"
#include "scenes/HomeRoom.h"
#include "shop/ItemController.h"
#include "shop/ItemListController.h"
#include "shop/PopupResetGameController.h"
#include "shop/WorkerController.h"
#include "shop/WorkerListController.h"
#include "state/Scenes.h"

#include <string>

using namespace crypta;

namespace {
// Each test starts in the home scene and drives the screens by object names and presses. Results
// are read from two sides, the objects on the screen and the state behind Keeper().
class ShopScreensTest : public MarketFixture {
protected:
    ShopScreensTest() { Load(SceneNames::home); }

    // The balance is changed by a difference: going from 100 to 5000 adds 4900, and a lower target
    // gives a negative step.
    void SetMoney(double money) { Keeper().UpdatePlayerMoneyBy(money - Keeper().GetPlayerMoney()); }
    // True only if the object and all its parents are active. A name that does not exist gives
    // false as well, the same as a hidden object.
    bool Shown(std::string_view name)
    {
        GameObject* object = engine->FindIncludingInactive(name);
        return object && object->ActiveInHierarchy();
    }
    // The expected text is built from the same translation the screen uses, so the tests do not
    // depend on the wording.
    std::string Translated(std::string_view key, const char* parameter, const std::string& value)
    {
        return StringParameter::ReplaceByStringParameters(LocalizationManager::GetTranslationText(key),
                                                          {{parameter, value}});
    }
    void OpenShop()
    {
        ASSERT_TRUE(Press("ShopBtn"));
        // The press does not change the scene at once, so some frames pass before the active scene
        // is checked. A failed assertion leaves only this helper, not the test.
        Frames(3);
        ASSERT_EQ(engine->ActiveSceneName(), SceneNames::shop);
    }
    void OpenWorkers()
    {
        ASSERT_TRUE(Press("WorkersBtn"));
        Frames(3);
        ASSERT_EQ(engine->ActiveSceneName(), SceneNames::workers);
    }
    GameObject* Tile(int item) { return Object("ItemRow_" + std::to_string(item)); }
    // Two clicks on the same control in one frame, as a fast double tap can deliver them.
    void DoubleClick(std::string_view name) { DoubleClick(Object(name)); }
    void DoubleClick(GameObject* object)
    {
        // The handle is asked again before each press, because the first press may close the
        // screen and destroy the control. A raw pointer would then dangle.
        Handle<Selectable> target(object->GetComponent<Selectable>());
        // Both presses sit in one queued input, so no frame runs between them and nothing can be
        // redrawn in time to stop the second.
        engine->QueueInput([target] {
            for(int click = 0; click < 2; ++click)
                if(Selectable* c = target.Get())
                    c->Press();
        });
        Frames(1);
    }
    // The list starts at 0 and items at 1, so item n is at index n - 1. Index 0 of the keeper
    // stands for the home, and workers count from 1.
    std::vector<bool> Owned(int worker) { return Keeper().GetPurchasedItemList(worker); }
};
}

TEST_F(ShopScreensTest, AFreshHomeListShowsItemOneSelectedTheNextThreeAndTheRestOutOfSight)
{
    OpenShop();
    EXPECT_FALSE(Shown("ComingSoonPopup"));
    EXPECT_EQ(Object("ShopPanel")->GetParent()->GetName(), "Overlay");
    struct Case { int item; std::string background; std::string picture; bool priced; };
    // Item 1 is owned and selected, 2 to 4 are in sight, and from 5 on the picture with the "b"
    // suffix is expected. Items 4 and 5 pin the border between the two.
    const Case cases[] = {
        {1, "Images/itembg_inactive_selected", "Images/Room/item_1", false},
        {2, "Images/itembg_active", "Images/Room/item_2", true},
        {4, "Images/itembg_active", "Images/Room/item_4", true},
        {5, "Images/itembg_active", "Images/Room/item_5b", true},
        {52, "Images/itembg_active", "Images/Room/item_52b", true},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(PictureOf(Tile(c.item)), c.background);
        EXPECT_EQ(PictureOf(Tile(c.item)->FindChild("Icon")), c.picture);
        EXPECT_EQ(TextOf(Tile(c.item)->FindChild("Level")), Translated("ITEM_LEVEL", "itemlevel", std::to_string(c.item)));
        EXPECT_EQ(Tile(c.item)->FindChild("Tickle")->ActiveSelf(), !c.priced) << "the tick marks what is owned";
    }
    EXPECT_EQ(TextOf(Tile(2)->FindChild("Price")), "2.5K $");
    // The details show the owned item 1: its title, coins, and no buy button.
    EXPECT_EQ(TextOf("TitleText"), ItemData::GetItem(1)->GetTitle());
    EXPECT_FALSE(Shown("BuyBtn"));
    EXPECT_FALSE(Shown("CoinBitcoin"));
    EXPECT_EQ(Object("Mining")->ChildCount(), 2u) << "item 1 mines Everex and Shift";
}

TEST_F(ShopScreensTest, TappingATileFillsTheDetailsAndHighlightsIt)
{
    OpenShop();
    ASSERT_TRUE(Press(Tile(8)));
    Frames(1);
    EXPECT_EQ(PictureOf(Tile(8)), "Images/itembg_active_selected");
    // Item 1 was selected when the shop opened, so it must fall back to its plain owned background
    // once item 8 is chosen.
    EXPECT_EQ(PictureOf(Tile(1)), "Images/itembg_inactive") << "only one tile is highlighted";
    EXPECT_EQ(TextOf("TitleText"), ItemData::hiddenItemTitle) << "item 8 is out of sight of a level 1 home";
    ASSERT_TRUE(Shown("CoinBitcoin"));
    EXPECT_EQ(TextOf(Object("CoinBitcoin")->FindChild("Amount")), "0.1%");
    EXPECT_EQ(Object("Mining")->ChildCount(), 6u) << "the coins of item 8 other than Bitcoin";
    EXPECT_TRUE(Shown("BuyBtn"));
    // Going from 8 back to 7 checks that the Bitcoin row is taken away again and does not stay
    // from the item shown before.
    ASSERT_TRUE(Press(Tile(7)));
    Frames(1);
    EXPECT_FALSE(Shown("CoinBitcoin")) << "items up to 7 mine no Bitcoin";
}

TEST_F(ShopScreensTest, BuyingForTheHomeChargesOnceAndTheRoomFadesTheItemIn)
{
    SetMoney(20000.);
    OpenShop();
    ASSERT_TRUE(Press(Tile(3)));
    EXPECT_EQ(PictureOf(Object("BuyBtn")), "Images/btn_buyitem");
    EXPECT_EQ(TextOf(Object("BuyBtn")->FindChild("PriceText")), Translated("ITEM_BUY_PRICE", "itemprice", "12.5K $"));
    DoubleClick("BuyBtn");
    // 20000 - 12500 = 7500, and the second press must leave that amount alone.
    EXPECT_DOUBLE_EQ(Keeper().GetPlayerMoney(), 7500.) << "a double click pays once";
    EXPECT_TRUE(Owned(0)[2]);
    Frames(1);
    ASSERT_EQ(engine->ActiveSceneName(), SceneNames::home);
    auto* room = Object("RoomItems")->GetComponent<RoomItemsView>();
    EXPECT_EQ(room->FadingItem(), 3);
    // The transparency is read right after the return to the home scene, before the fade has had
    // time to go far. The 1.1 seconds that follow are enough to finish it.
    float start = Object("Item_3")->GetComponent<Image>()->color.a;
    EXPECT_LT(start, 0.2f) << "the new item starts transparent";
    Advance(1.1);
    EXPECT_EQ(room->FadingItem(), 0);
    EXPECT_FLOAT_EQ(Object("Item_3")->GetComponent<Image>()->color.a, 1.f);
    // The shop hands the bought item to the room through this scene parameter. It has to be back
    // at -1 after the fade.
    EXPECT_EQ(Scenes::getParam("showItem"), -1);
    EXPECT_EQ(TextOf("AvatarLevel"), Translated("HOME_LEVEL", "homelevel", "3"));
}

TEST_F(ShopScreensTest, AButtonDrawnShortOfMoneyOpensTheNotEnoughMoneyPopupUntilRedrawn)
{
    SetMoney(100.);
    OpenShop();
    ASSERT_TRUE(Press(Tile(2)));
    // The button is drawn for the money held at that moment, 100 against a price of 2500. The
    // press below follows this drawn state and not the current balance, so it buys nothing even
    // with a million.
    EXPECT_EQ(PictureOf(Object("BuyBtn")), "Images/btn_buyitem_inactive");
    SetMoney(1e6);   // money grows while the panel shows the old state
    ASSERT_TRUE(Press("BuyBtn"));
    EXPECT_TRUE(Shown("PopupNotEnoughMoney")) << "the rewards' notice, with its way to the more-money video";
    EXPECT_TRUE(Shown("NotEnoughMoneyAdBtn"));
    EXPECT_FALSE(Owned(0)[1]);
    EXPECT_DOUBLE_EQ(Keeper().GetPlayerMoney(), 1e6);
    ASSERT_TRUE(Press("NotEnoughMoneyOkBtn"));
    EXPECT_FALSE(Shown("PopupNotEnoughMoney"));
    EXPECT_EQ(Object("ShopPanel")->GetParent()->GetName(), "Overlay") << "the shop stays open under the popup";
    // Selecting the tile again redraws the details, and only then does the button take the new
    // balance into account.
    ASSERT_TRUE(Press(Tile(2)));
    EXPECT_EQ(PictureOf(Object("BuyBtn")), "Images/btn_buyitem") << "drawn again, the button offers the purchase";
}

TEST_F(ShopScreensTest, TheBuyPreviousItemsBoxBuysTheItemsBelowTheOneBought)
{
    OpenShop();
    EXPECT_FALSE(Shown("BuyPreviousItemTickle"));
    ASSERT_TRUE(Press("BuyPreviousItemsBtn"));
    EXPECT_TRUE(Keeper().IsBuyPreviousItemsEnabled());
    EXPECT_TRUE(Shown("BuyPreviousItemTickle"));
    // Item 1 is owned from the start, so items 2 to 6 make up the whole bill. The player gets
    // exactly this sum, so all five must be bought and nothing may be charged twice.
    const double total = ItemData::GetItem(6)->GetPrice() + ItemData::GetItem(5)->GetPrice() +
                         ItemData::GetItem(4)->GetPrice() + ItemData::GetItem(3)->GetPrice() +
                         ItemData::GetItem(2)->GetPrice();
    SetMoney(total);
    // The screen is loaded anew so that the tick has to come from the keeper and not from the
    // objects of the old scene.
    Load(SceneNames::shop);
    EXPECT_TRUE(Shown("BuyPreviousItemTickle")) << "the box keeps the saved option";
    ASSERT_TRUE(Press(Tile(6)));
    ASSERT_TRUE(Press("BuyBtn"));
    for(int item = 1; item <= 6; ++item)
        EXPECT_TRUE(Owned(0)[item - 1]) << "item " << item;
    // The balance comes from several floating-point additions and subtractions, so a tiny
    // remainder is allowed.
    EXPECT_NEAR(Keeper().GetPlayerMoney(), 0., 1e-6);
}

TEST_F(ShopScreensTest, TheWorkersScreenHiresAndRefusesWhatTheMoneyDoesNotCover)
{
    SetMoney(50.);
    OpenWorkers();
    EXPECT_FALSE(Shown("ComingSoonPopup"));
    EXPECT_TRUE(Shown("YouDontHaveWorkers"));
    EXPECT_EQ(TextOf(Object("HireNewWorkerBtn")->FindChild("Price")), "100$");
    EXPECT_EQ(PictureOf(Object("HireNewWorkerBtn")), "Images/hire_btn_inactive");
    ASSERT_TRUE(Press("HireNewWorkerBtn"));
    EXPECT_TRUE(Shown("CantHireNewWorkerPopup"));
    EXPECT_EQ(WorkerData::GetWorkersAmount(), 0);
    ASSERT_TRUE(Press("CantHireNewWorkerOkBtn"));

    SetMoney(700.);
    // The button is not redrawn when the money changes but at a fixed interval, so the test waits
    // a little longer than one.
    Advance(WorkerListController::buttonsRefreshSeconds + 0.1);
    EXPECT_EQ(PictureOf(Object("HireNewWorkerBtn")), "Images/hire_btn") << "the 3 s refresh sees the money";
    // Unlike buying an item, each press is a hire of its own at the price of that moment: 100 for
    // the first and 600 for the second, together the 700 held.
    DoubleClick("HireNewWorkerBtn");
    EXPECT_EQ(WorkerData::GetWorkersAmount(), 2) << "100 and then 600: both were covered";
    EXPECT_DOUBLE_EQ(Keeper().GetPlayerMoney(), 0.);
    DoubleClick("HireNewWorkerBtn");
    EXPECT_EQ(WorkerData::GetWorkersAmount(), 2) << "the third hire is not covered";
    EXPECT_TRUE(Shown("CantHireNewWorkerPopup"));
    EXPECT_FALSE(Shown("YouDontHaveWorkers"));
    EXPECT_EQ(TextOf("TotalWorkers"), Translated("WORKERS_AMOUNT", "workeramount", "2"));
    EXPECT_EQ(TextOf(Object("HireNewWorkerBtn")->FindChild("Price")), "3.6K$");
    auto* list = Object("WorkerList")->GetComponent<WorkerListController>();
    ASSERT_EQ(list->Cards().size(), 2u);
    // The cards are in order of hiring and counted from 0, so index 1 is worker 2.
    GameObject* second = list->Cards()[1].Get()->GetGameObject();
    EXPECT_EQ(TextOf(second->FindChild("IdNameText")), "2. " + WorkerData::GetWorker(2)->GetName());
    EXPECT_EQ(PictureOf(second->FindChild("Avatar")), "Images/Workers/worker2");
    EXPECT_EQ(Keeper().GetItemSelectedByWorkersList(), (std::vector<int>{1, 1, 1}));
}

TEST_F(ShopScreensTest, AWorkersItemPopupBuysForThatWorkerAndClosesItself)
{
    SetMoney(100.);
    OpenWorkers();
    ASSERT_TRUE(Press("HireNewWorkerBtn"));
    // 5000 would cover item 2 twice at 2500 each. A second charge would leave 0, so the 2500
    // checked below proves a single purchase.
    SetMoney(5000.);
    ASSERT_TRUE(Press("Upgrade"));
    Frames(1);
    ASSERT_TRUE(Shown("PopupSelectUpgradeItem"));
    EXPECT_EQ(Object("PopupSelectUpgradeItem")->GetParent()->GetName(), "Overlay");
    ASSERT_TRUE(Press(Tile(2)));
    DoubleClick("BuyBtn");
    EXPECT_DOUBLE_EQ(Keeper().GetPlayerMoney(), 2500.) << "one purchase for a double click";
    EXPECT_TRUE(Owned(1)[1]);
    EXPECT_FALSE(Owned(0)[1]) << "the home's items are its own";
    EXPECT_FALSE(Shown("PopupSelectUpgradeItem"));
    EXPECT_EQ(engine->ActiveSceneName(), SceneNames::workers) << "a worker's purchase stays on the screen";
    GameObject* card = Object("WorkerList")->GetComponent<WorkerListController>()->Cards()[0].Get()->GetGameObject();
    // A new worker stands at level 1. With item 2 bought the card offers the next level, 3.
    EXPECT_EQ(TextOf(card->FindChild("Bg/Upgrade/LevelText")), Translated("WORKER_NEXT_LEVEL", "workerlevel", "3"));
}

TEST_F(ShopScreensTest, AWorkerAtTheTopLevelShowsMax)
{
    SetMoney(100.);
    OpenWorkers();
    ASSERT_TRUE(Press("HireNewWorkerBtn"));
    // The last item is set directly in the keeper, without paying, and the screen is loaded again
    // so that the card is drawn from it. Items 2 to 51 are not bought, so the highest item owned
    // decides the level.
    Keeper().UpdatePurchasedItemList(1, 52, true);
    Load(SceneNames::workers);
    GameObject* card = Object("WorkerList")->GetComponent<WorkerListController>()->Cards()[0].Get()->GetGameObject();
    EXPECT_EQ(TextOf(card->FindChild("Bg/Upgrade/LevelText")), LocalizationManager::GetTranslationText("MAX"));
    EXPECT_EQ(PictureOf(card->FindChild("Bg/Upgrade")), "Images/home_upgrade_player_inactive");
    // The press itself works, but it must not open the item popup for a worker at the top.
    ASSERT_TRUE(Press("Upgrade"));
    EXPECT_FALSE(Shown("PopupSelectUpgradeItem")) << "nothing more to buy";
}

TEST_F(ShopScreensTest, TheUpgradeAllBoxKeepsItsOption)
{
    OpenWorkers();
    EXPECT_FALSE(Shown("MaxUpgradeTickle"));
    ASSERT_TRUE(Press("MaxUpgradeCheckbox"));
    // The option is read as a number here, with 1 for on. Loading the screen again shows that it
    // is kept outside the scene.
    EXPECT_EQ(Keeper().GetIsWorkerMaxUpgradeEnabled(), 1);
    Load(SceneNames::workers);
    EXPECT_TRUE(Shown("MaxUpgradeTickle"));
}

TEST(RoomItemsJustBought, AFamilyMemberJustBoughtIsShownExceptALowerComputer)
{
    // Builds the list of 52 flags from item numbers, with item n at index n - 1, the same layout
    // the keeper uses.
    auto owning = [](std::initializer_list<int> items) {
        std::vector<bool> owned(52, false);
        for(int item : items)
            owned[item - 1] = true;
        return owned;
    };
    struct Case { std::vector<bool> owned; int showItem; std::vector<int> shown; };
    // Items 6 and 14 are of one family, so normally only the higher is drawn. With 14 just bought,
    // 6 disappears; with 6 just bought, both are drawn. Computers are the exception: 2 bought
    // while 9 is owned stays hidden.
    const Case cases[] = {
        {owning({1, 6, 14}), 14, {1, 14}},        // a better speaker takes the place
        {owning({1, 6, 14}), 6, {1, 6, 14}},      // a lower speaker just bought is shown too
        {owning({1, 2, 9}), 2, {1, 9}},           // a lower computer is not
        {owning({1, 15, 45}), 15, {1, 15, 45}},   // nor hidden: a mobile just bought
        {owning({1, 3}), 3, {1, 3}},
    };
    for(const Case& c : cases)
        EXPECT_EQ(RoomItemsShown(c.owned, c.showItem), c.shown) << "showItem " << c.showItem;
}

namespace {
// Shares the home start and the helpers of the shop tests, but has a name of its own because
// googletest groups tests by fixture class.
class BonusAndResetTest : public ShopScreensTest {
protected:
    GameObject* BonusRow(const char* code) { return Object(std::string("BonusCrypta_") + code); }
    std::string ChildText(GameObject* row, const char* child) { return TextOf(row->FindChild(child)); }
};
}

TEST_F(BonusAndResetTest, TheBonusMiningListOffersTheCoinsInPlayAndBuysOneStepPerClick)
{
    SetMoney(5000.);
    ASSERT_TRUE(Press("BonusMiningBtn"));
    ASSERT_TRUE(Shown("BonusMiningPopup"));
    GameObject* list = Object("BonusCryptaList");
    // Only coins the player already mines get a row, so the list grows with the items owned.
    ASSERT_EQ(list->ChildCount(), 2u) << "a new player mines Everex and Shift; Bitcoin is never listed";
    GameObject* everex = BonusRow("evx");
    EXPECT_EQ(ChildText(everex, "Name"), LocalizationManager::GetTranslationText("MINING_OF") + " EVEREX");
    EXPECT_EQ(ChildText(everex, "CurProgress"), "1.3");
    EXPECT_EQ(ChildText(everex, "Price"), "5K $");
    EXPECT_EQ(ChildText(everex, "ProgressLabel"), "+ 1.3");
    // 5000 held against a price of 5K: the comparison must include equality.
    EXPECT_TRUE(everex->FindChild("UpgradeAvailBtn")->ActiveSelf()) << "money equal to the price is enough";
    EXPECT_FALSE(BonusRow("shift")->FindChild("UpgradeAvailBtn")->ActiveSelf());
    EXPECT_EQ(PictureOf(BonusRow("shift")->FindChild("PriceCoin")), "Images/coin_disabled");

    SetMoney(10000.);
    DoubleClick(everex->FindChild("UpgradeAvailBtn"));
    // The balance drops from 10000 to 5000 and not to 0, so the second press of the pair was
    // ignored even though it could have been paid.
    EXPECT_DOUBLE_EQ(Keeper().GetPlayerMoney(), 5000.) << "one level for a double click, though two were covered";
    EXPECT_EQ(Coin(2).GetBonusMining().GetLevel(), 1.);
    Frames(1);
    // The row is looked up again after the purchase and a frame, and the old pointer is not used
    // any further. Level 1 doubles the progress, 2 x 1.3 = 2.6.
    everex = BonusRow("evx");
    EXPECT_EQ(ChildText(everex, "CurProgress"), "2.6");
    EXPECT_FALSE(everex->FindChild("UpgradeAvailBtn")->ActiveSelf());

    ASSERT_TRUE(Press("Step10Btn"));
    Frames(1);
    everex = BonusRow("evx");
    EXPECT_TRUE(Shown("TickleStep10"));
    EXPECT_FALSE(Shown("TickleStep1"));
    EXPECT_EQ(ChildText(everex, "Price"), "842.5K $");
    // 55 is the sum of 1 to 10. The 84.5 lies exactly between two whole numbers and goes to the
    // even one, 84, where ordinary rounding up would give 85.
    EXPECT_EQ(ChildText(everex, "ProgressLabel"), "+ 84") << "(10 + 55) x 1.3 = 84.5, halves to the even neighbour";
    // The button text shows the 65 itself, before the factor of 1.3.
    EXPECT_EQ(TextOf(everex->FindChild("UpgradeNotAvailBtn/Text")),
              Translated("BONUS_MINING_GAIN", "upgrademiningamount", "65"));
}

// One percent of 200 is 2, hence "1%" with "(+2)". Below 200 the step is a plain +1 and the second
// text is empty, as 0 and 150 show.
TEST(ResetPopupTexts, TheNextCrystalStepIsOneBelowTwoHundredAndOnePercentFromThere)
{
    using Texts = std::pair<std::string, std::string>;
    EXPECT_EQ(PopupResetGameController::EarnTexts(0.), (Texts{"+1", ""}));
    EXPECT_EQ(PopupResetGameController::EarnTexts(150.), (Texts{"+1", ""}));
    EXPECT_EQ(PopupResetGameController::EarnTexts(200.), (Texts{"1%", "(+2)"}));
}

TEST_F(BonusAndResetTest, TheResetPopupShowsTheLiveNumbersAndItsConfirmResets)
{
    SetMoney(5000.);
    Keeper().UpdatePlayerPassiveCrystalsBy(200.);
    ASSERT_TRUE(Press("ResetBtn"));
    ASSERT_TRUE(Shown("PopupResetGame"));
    Frames(1);
    // A new player may still be asked for a review: the request stands over the reset popup until answered.
    ASSERT_TRUE(Shown("ReviewPopup"));
    EXPECT_TRUE(Shown("PanelAskReview"));
    ASSERT_TRUE(Press("NotLikeBtn"));
    ASSERT_TRUE(Press("ReviewCloseBtn"));
    EXPECT_FALSE(Shown("ReviewPopup"));
    EXPECT_TRUE(Shown("PopupResetGame")) << "the reset popup stays open under it";
    EXPECT_TRUE(Shown("Membrane"));
    EXPECT_FALSE(Keeper().AskPlayerForReview());
    EXPECT_EQ(TextOf("PassiveCrystals"), Translated("RESET_PASSIVE", "reset_amount", "200"));
    // The amount changes while the popup is open, from 200 to 250, and one frame is enough for the
    // text to follow.
    Keeper().UpdatePlayerPassiveCrystalsBy(50.);
    Frames(1);
    EXPECT_EQ(TextOf("PassiveCrystals"), Translated("RESET_PASSIVE", "reset_amount", "250")) << "live";
    ASSERT_TRUE(Press("ResetCancelBtn"));
    EXPECT_FALSE(Shown("PopupResetGame"));
    EXPECT_DOUBLE_EQ(Keeper().GetPlayerPassiveCrystals(), 250.) << "cancelling changes nothing";

    ASSERT_TRUE(Press("ResetBtn"));
    Frames(1);
    EXPECT_FALSE(Shown("ReviewPopup")) << "answered once: never asked again";
    ASSERT_TRUE(Press("ResetConfirmBtn"));
    Frames(2);
    EXPECT_EQ(engine->ActiveSceneName(), SceneNames::home);
    EXPECT_DOUBLE_EQ(Keeper().GetPlayerPassiveCrystals(), 0.);
    // The 250 passive crystals turn into active ones on a reset. At least that many are expected,
    // as other sources may add to them.
    EXPECT_GE(Keeper().GetPlayerActiveCrystals(), 250.);
    EXPECT_LT(Keeper().GetPlayerMoney(), 5000.) << "the money of the play-through is gone";
}

TEST_F(ShopScreensTest, TheWorkersItemPopupStacksItsNotEnoughMoneyPopupAndBuysForAllWithTheOption)
{
    // 700 pays exactly for both hires, 100 and 600, and leaves 0, so the purchase tried below
    // cannot be covered.
    SetMoney(700.);
    OpenWorkers();
    ASSERT_TRUE(Press("HireNewWorkerBtn"));
    ASSERT_TRUE(Press("HireNewWorkerBtn"));
    ASSERT_EQ(WorkerData::GetWorkersAmount(), 2);
    ASSERT_TRUE(Press("MaxUpgradeCheckbox"));
    ASSERT_TRUE(Press("Upgrade"));
    ASSERT_TRUE(Press(Tile(2)));
    ASSERT_TRUE(Press("BuyBtn"));
    // This is a different object from the shop's PopupNotEnoughMoney, despite the similar name,
    // though the button that closes it has the same name in both.
    ASSERT_TRUE(Shown("NotEnoughMoneyPopup")) << "over the item popup";
    ASSERT_TRUE(Press("NotEnoughMoneyOkBtn"));
    EXPECT_TRUE(Shown("PopupSelectUpgradeItem")) << "the item popup stays open";
    EXPECT_TRUE(Shown("Membrane"));

    // The upgrade-all option charges for each worker: 2 x 2500 = 5000, which brings the balance to
    // exactly 0.
    SetMoney(5000.);
    // The tile is pressed again because the buy button still shows the state drawn when there was
    // no money.
    ASSERT_TRUE(Press(Tile(2)));
    ASSERT_TRUE(Press("BuyBtn"));
    EXPECT_TRUE(Owned(1)[1]);
    EXPECT_TRUE(Owned(2)[1]) << "the upgrade-all option bought it for worker 2 too";
    EXPECT_DOUBLE_EQ(Keeper().GetPlayerMoney(), 0.);
    EXPECT_FALSE(Shown("PopupSelectUpgradeItem"));
    // An open popup hangs under "Overlay". Closing has to put it back under its old parent, not
    // merely hide it.
    EXPECT_EQ(Object("PopupSelectUpgradeItem")->GetParent()->GetName(), "Popups") << "back in its home";
    auto* list = Object("WorkerList")->GetComponent<WorkerListController>();
    // Both cards must have been redrawn, not only that of the worker whose popup was open.
    for(const Handle<WorkerController>& card : list->Cards())
        EXPECT_EQ(TextOf(card.Get()->GetGameObject()->FindChild("Bg/Upgrade/LevelText")),
                  Translated("WORKER_NEXT_LEVEL", "workerlevel", "3"));
}
