// The bank: its list, selling one and all, the auto-sale choice and the boost price mark, through the objects of
// the bank scene.

#include "tests/market/MarketFixture.h"

#include "economy/MiningData.h"
#include "market/BankShopController.h"
#include "market/PriceMarks.h"
#include "state/AutoSale.h"
#include "state/Util.h"

#include <chrono>

using namespace crypta;

using namespace std::chrono;

namespace {
// Works the bank scene through its own objects and checks both what is shown and what is saved.
// The fixture opens the bank before every test; a test then changes the shared coins, prices,
// boost end or auto-sale choice and lets a frame pass or opens the scene again, so that the
// objects catch up before a button is pressed or a text read. Presses lead back into the same
// shared state, which is where sales and choices are verified. The auto-sale tests use this same
// fixture under a second name, and the seconds reading of the boost is tested without any scene.
class BankTest : public MarketFixture {
protected:
    BankTest() { Load(SceneNames::bank); }

    // This name hides the fixture's template of the same name, so the base class has to be spelled
    // out.
    std::vector<int> ListedIndexes() { return MarketFixture::ListedIndexes<BankCryptaController>("SellingBtns"); }
    DateTime Now() { return engine->GetClock().UtcNow(); }
};
using AutoSaleChoiceTest = BankTest;
}

TEST_F(BankTest, ListsTheCryptasInPlayButBitcoinNumberedFromOne)
{
    // Bitcoin is held on purpose: its absence from the list then comes from being Bitcoin, not
    // from an empty amount.
    Coin(1).SetAmount(3.);
    Coin(5).SetAmount(2.);   // held, so in play although no item mines it
    // The bank opened by the constructor predates these amounts, so the coins in play are worked
    // out again first and the scene is opened anew after that.
    MiningData::UpdateMiningCoinsList();
    Load(SceneNames::bank);
    ASSERT_EQ(ListedIndexes(), (std::vector<int>{2, 3, 5}));
    // The number is the position in the list, not the crypta's index: 2, 3 and 5 read "1.", "2."
    // and "3.".
    int counter = 1;
    for(int index : ListedIndexes())
    {
        GameObject* row = BankRow(index);
        EXPECT_EQ(TextOf(row->FindChild("Counter")), std::to_string(counter++) + ".");
        EXPECT_EQ(TextOf(row->FindChild("Title")), Coin(index).GetName());
        EXPECT_EQ(PictureOf(row->FindChild("Icon")), "Images/Crypta/coin_" + Coin(index).GetCode());
        EXPECT_EQ(TextOf(row->FindChild("Amount")), Util::FormatNumber(Coin(index).GetAmount()));
    }
}

TEST_F(BankTest, PriceArrowIsUpOnlyWhenTheLastStepRaisedThePrice)
{
    struct Case {
        const char* name;
        double oldPrice;
        double newPrice;
        std::string_view arrow;
        Color colour;
    };
    // A tie counts as down here: 100 after 100 gives the same arrow and colour as 80 after 100.
    // The information popup treats a tie differently, so the two rules can't be merged.
    const Case cases[] = {
        {"raised", 100., 120., PriceMarks::upPicture, PriceMarks::up},
        {"unchanged", 100., 100., PriceMarks::downPicture, PriceMarks::down},
        {"lowered", 100., 80., PriceMarks::downPicture, PriceMarks::down},
    };
    GameObject* row = BankRow(2);
    for(const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Coin(2).GetCryptaPrice().SetOldPrice(c.oldPrice);
        Coin(2).GetCryptaPrice().SetNewPrice(c.newPrice);
        // The row picks up the new prices on a frame; without one the checks would read the marks
        // of the previous case.
        Frames(1);
        EXPECT_EQ(PictureOf(row->FindChild("PriceArrow")), c.arrow);
        EXPECT_EQ(row->FindChild("Price")->GetComponent<Text>()->color, c.colour);
        EXPECT_EQ(TextOf(row->FindChild("Price")), Util::FormatNumber(c.newPrice) + "$");
    }
}

TEST_F(BankTest, SellingARowMovesItsValueIntoTheMoney)
{
    Coin(2).SetAmount(80.);
    Frames(1);
    // Price and money are read before the press, because the sale changes the money the expected
    // sum starts from.
    double price = Coin(2).GetCryptaPrice().GetNewPrice();
    double before = Keeper().GetPlayerMoney();
    EXPECT_EQ(TextOf("MoneyAmount"), Util::FormatNumber(before) + " $");
    ASSERT_TRUE(Press(BankRow(2)->FindChild("SellBtn")));
    EXPECT_DOUBLE_EQ(Keeper().GetPlayerMoney(), before + 80. * price);
    EXPECT_EQ(Coin(2).GetAmount(), 0.);
    EXPECT_EQ(TextOf("MoneyAmount"), Util::FormatNumber(before + 80. * price) + " $");
    Frames(1);
    EXPECT_EQ(TextOf(BankRow(2)->FindChild("Amount")), "0");
}

TEST_F(BankTest, ARowWithNothingHeldSellsNothing)
{
    Coin(3).SetAmount(0.);
    Frames(1);
    double before = Keeper().GetPlayerMoney();
    // The same button is kept to the end of the test, to see it go from refused to offered on one
    // row without reopening the bank.
    GameObject* sell = BankRow(3)->FindChild("SellBtn");
    EXPECT_FALSE(sell->GetComponent<Selectable>()->interactable) << "offered only while something is held";
    EXPECT_FALSE(Press(sell));
    // Calling the sale directly goes past the disabled button, so the sale itself must also leave
    // the money alone when the amount is zero.
    BankRow(3)->GetComponent<BankCryptaController>()->SellCrypta();
    EXPECT_EQ(Keeper().GetPlayerMoney(), before);
    Coin(3).SetAmount(1.);
    Frames(1);
    EXPECT_TRUE(sell->GetComponent<Selectable>()->interactable);
}

TEST_F(BankTest, SellAllSellsEverythingButBitcoin)
{
    Coin(1).SetAmount(4.);
    Coin(2).SetAmount(10.);
    Coin(3).SetAmount(20.);
    Frames(1);   // the bank shows what is held, and its sell-all button lights up
    // Worked out while the coins are still held. Bitcoin's 4 are left out of the sum, so selling
    // them too would break the money check as well as the amount check.
    double expected = Keeper().GetPlayerMoney() + 10. * Coin(2).GetCryptaPrice().GetNewPrice() +
                      20. * Coin(3).GetCryptaPrice().GetNewPrice();
    ASSERT_TRUE(Press("SellAllBtn"));
    EXPECT_DOUBLE_EQ(Keeper().GetPlayerMoney(), expected);
    EXPECT_EQ(Coin(1).GetAmount(), 4.);
    EXPECT_EQ(Coin(2).GetAmount() + Coin(3).GetAmount(), 0.);
}

TEST_F(BankTest, SellAllLooksDisabledAndRefusesWhileNothingButBitcoinIsHeld)
{
    // With Bitcoin alone held, a button that lit up for any amount at all would be caught here.
    Coin(1).SetAmount(4.);
    Frames(1);
    auto* button = Object("SellAllBtn")->GetComponent<Selectable>();
    const double money = Keeper().GetPlayerMoney();
    EXPECT_FALSE(button->interactable) << "Bitcoin is never sold";
    EXPECT_EQ(button->CurrentTint().a, button->disabledColor.a) << "greyed";
    // The label is a separate text under the button, so the button's own tint doesn't prove that
    // it fades; its alpha is checked by itself.
    Text* label = Object("SellAllBtn")->FindChild("Text")->GetComponent<Text>();
    EXPECT_LT(label->color.a, 1.f) << "its label fades with it";
    EXPECT_FALSE(Press("SellAllBtn"));
    EXPECT_EQ(Keeper().GetPlayerMoney(), money);

    Coin(2).SetAmount(1.);
    Frames(1);
    EXPECT_TRUE(button->interactable) << "lights up as soon as a coin is held";
    EXPECT_EQ(label->color.a, 1.f);
    ASSERT_TRUE(Press("SellAllBtn"));
    // The button's state follows the holdings on the next frame, so the sold-out look is read only
    // after one.
    Frames(1);
    EXPECT_FALSE(button->interactable) << "sold out: greyed again";
}

TEST_F(BankTest, ThePanelOpensOverTheOverlayAndItsCloseButtonGoesHome)
{
    EXPECT_EQ(Object("BankPanel")->GetParent()->GetName(), "Overlay");
    EXPECT_TRUE(Object("Canvas/Overlay/Membrane")->ActiveSelf());
    ASSERT_TRUE(Press("BankPanelCloseBtn"));
    Frames(1);
    EXPECT_EQ(engine->ActiveSceneName(), SceneNames::home);
}

TEST_F(BankTest, BoostMarkFollowsTheSavedBoostEnd)
{
    struct Case {
        const char* name;
        seconds left;
        bool boosted;
    };
    // The mark needs at least two seconds left: with 1 it is already off, with 2 it is on. Both
    // pictures are checked in every case, since exactly one of them may show.
    const Case cases[] = {
        {"one second left", 1s, false},
        {"two seconds left", 2s, true},
        {"five minutes left", 300s, true},
        {"ended long ago", -3h, false},
    };
    // Saved instants are whole seconds: the check runs at a whole second, before any frame moves the clock on.
    const DateTime now = sys_days{2026y / 12 / 29} + 13h;
    auto* shop = Object("BankShop")->GetComponent<BankShopController>();
    for(const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        engine->GetManualClock()->SetUtcNow(now);
        Keeper().SetBoostEndTime(now + c.left);
        // Called directly rather than through a frame, which would move the clock and turn "two
        // seconds left" into slightly less.
        shop->UpdateBoostMark();
        EXPECT_EQ(Object("PriceBoost")->ActiveSelf(), c.boosted);
        EXPECT_EQ(Object("PriceReg")->ActiveSelf(), !c.boosted);
    }
    // The last case left an ended boost behind, so a new end is saved before the scene opens. Five
    // minutes leave ample room for any time the opening takes.
    Keeper().SetBoostEndTime(now + 300s);
    Load(SceneNames::bank);
    EXPECT_TRUE(Object("PriceBoost")->ActiveSelf()) << "set when the bank opens";
}

TEST(BankBoostReading, SecondsLeftCountMinutesAndSecondsOnly)
{
    const DateTime now = sys_days{2026y / 12 / 29} + 12h;
    struct Case {
        // Milliseconds let a case hold part of a second, while the whole-second values convert by
        // themselves.
        milliseconds left;
        int seconds;
    };
    // Parts of a second are dropped, not rounded: 1999 ms reads 1. Minutes are turned into
    // seconds, so 299 s is 4 * 60 + 59, and 3601 s is one hour, no minutes and 1 second, which
    // reads 1. An end already past reads negative.
    const Case cases[] = {
        {1s, 1}, {1999ms, 1}, {2s, 2}, {299s, 299}, {-5s, -5}, {0s, 0},
        // A boost never lasts an hour, so the reading leaves hours out (as the boost button does).
        {3601s, 1},
    };
    for(const Case& c : cases)
        EXPECT_EQ(BankShopController::BoostSecondsLeft(now + c.left, now), c.seconds) << c.left.count() << " ms";
}

TEST_F(AutoSaleChoiceTest, ShowsTheTickOfTheSavedChoice)
{
    struct Case {
        const char* name;
        AutoSale saved;
        const char* ticked;
    };
    // If both flags are saved, good price wins, so a single tick shows even for a state the
    // buttons here don't produce.
    const Case cases[] = {
        {"none", {false, false}, "DontSellAtAll"},
        {"good price", {true, false}, "SellGoodPrice"},
        {"any price", {false, true}, "SellAnyPrice"},
        {"both set by an old save", {true, true}, "SellGoodPrice"},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Saved before the scene opens, because this test checks the tick set on opening and
        // presses no button.
        Keeper().SetAutoSale(c.saved);
        Load(SceneNames::bank);
        // All three ticks are checked, so a stale second tick fails too. The comparison goes
        // through a string view because two plain character pointers would compare addresses, not
        // text.
        for(const char* tick : {"SellGoodPrice", "SellAnyPrice", "DontSellAtAll"})
            EXPECT_EQ(Object(tick)->ActiveSelf(), std::string_view(tick) == c.ticked) << tick;
    }
}

TEST_F(AutoSaleChoiceTest, ChoosingSavesTheChoiceAndRunsItsTimerAlone)
{
    struct Case {
        const char* button;
        const char* ticked;
        AutoSale saved;
        bool goodRunning;
        bool anyRunning;
    };
    // The order matters: the scene isn't reopened between cases, so each press starts from the
    // timer the one before left running. Good, any, good, none covers a switch in both directions
    // and then a stop.
    const Case cases[] = {
        {"GoodPriceBtn", "SellGoodPrice", {true, false}, true, false},
        {"AnyPriceBtn", "SellAnyPrice", {false, true}, false, true},
        {"GoodPriceBtn", "SellGoodPrice", {true, false}, true, false},
        {"DontSellBtn", "DontSellAtAll", {false, false}, false, false},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Press(c.button));
        EXPECT_EQ(Keeper().GetAutoSale(), c.saved);
        EXPECT_EQ(Miner().IsAutoSaleGoodPriceRunning(), c.goodRunning);
        EXPECT_EQ(Miner().IsAutoSaleAnyPriceRunning(), c.anyRunning);
        for(const char* tick : {"SellGoodPrice", "SellAnyPrice", "DontSellAtAll"})
            EXPECT_EQ(Object(tick)->ActiveSelf(), std::string_view(tick) == c.ticked) << tick;
    }
}

TEST_F(AutoSaleChoiceTest, AnyPriceSellsAtOnceAndChoosingItTwiceLeavesOneTimerToStop)
{
    Coin(2).SetAmount(50.);
    double before = Keeper().GetPlayerMoney();
    ASSERT_TRUE(Press("AnyPriceBtn"));
    EXPECT_EQ(Coin(2).GetAmount(), 0.) << "the first sale runs at once";
    EXPECT_GT(Keeper().GetPlayerMoney(), before);
    // A second timer started over the first would escape the single stop that follows.
    ASSERT_TRUE(Press("AnyPriceBtn"));
    ASSERT_TRUE(Press("DontSellBtn"));
    // The first sale emptied this coin. Without a refill a leftover timer would have nothing to
    // sell and the last check would prove nothing.
    Coin(2).SetAmount(50.);
    Advance(15.);
    EXPECT_EQ(Coin(2).GetAmount(), 50.) << "no timer is left selling after the player stopped it";
}
