// The reward dispatcher in the home scene: what each reward kind credits, the rows of the reward popup, the claim
// of an ad gift, and the operations' ads with their placements.

#include "batteries/BatteryStock.h"
#include "economy/CryptaData.h"
#include "economy/MiningData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "rewards/PopupAdvRewardController.h"
#include "rewards/BoostModeController.h"
#include "rewards/DroppingGiftController.h"
#include "rewards/GiftPopupController.h"
#include "rewards/PopupAdGiftsController.h"
#include "online/RemoteConfigComponents.h"
#include "state/DateTimeText.h"
#include "rewards/ShortagePopups.h"
#include "rewards/AdManager.h"
#include "rewards/AdvController.h"
#include "rewards/AdvDispatcher.h"
#include "scenes/GameSession.h"
#include "state/SceneNames.h"
#include "state/Util.h"
#include "tests/common/HeadlessGame.h"
#include "tests/rewards/ScriptedAdNetwork.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace crypta;

namespace {

// Starts the whole game with a scripted ad network and the real reward dispatcher, loads the home
// scene, and checks what each reward credits and which rows the popup lists. Most tests follow one
// path: a button or dispatcher call asks for an ad, the test fires its events, a frame handles
// them, and balances, rows and saved times are compared. Balances live in shared game state and
// carry over between the cases of a test, so checks work with differences. The later fixtures
// reuse this setup for gifts, boosts and instant upgrades.
class AdvControllerTest : public HeadlessGame {
protected:
    // A fixed start, 09:00 UTC on 29 December 2026, makes saved times and countdowns repeatable.
    // Tests move the clock on from there.
    AdvControllerTest()
        : HeadlessGame({.start = std::chrono::sys_days{std::chrono::year{2026} / 12 / 29} + std::chrono::hours(9),
                        .quietLog = true})
    {
    }

    void AddGameObjects() override
    {
        // Both services are installed before the game starts, so the home scene and its preloads
        // find the scripted network. The frames after loading let the scene's components start
        // before the dispatcher is looked up.
        GameServices::Current().adNetwork = network;
        GameServices::Current().rewards = std::make_shared<AdvDispatcher>();
        StartGame(*engine);
        keeper = GameDataController::engine;
        engine->LoadScene(SceneNames::home);
        Frame(3);
        adv = AdvController::current;
        ASSERT_NE(adv, nullptr);
        ASSERT_EQ(adv->GetGameObject()->GetName(), "Adv");
    }

    void Frame(int count = 1)
    {
        for(int i = 0; i < count; ++i)
            engine->Frame(1. / 60.);
    }
    // The defaulted comparison lets whole lists be compared, so a missing, extra or misplaced row
    // fails the check.
    struct Row {
        std::string name;
        std::string amount;
        bool operator==(const Row&) const = default;
    };
    // Rows are read from the live children of the list, so they show what the last reward left
    // there. Each row must have an "Amount" child with a text.
    std::vector<Row> Rows()
    {
        std::vector<Row> rows;
        for(GameObject* row : adv->rewardList->GetChildren())
            rows.push_back({row->GetName(), row->FindChild("Amount")->GetComponent<Text>()->text});
        return rows;
    }
    // The lookup finds the popup even while it is closed, so a closed popup gives false.
    bool PopupShown() { return engine->FindIncludingInactive("PopupAdvReward")->ActiveInHierarchy(); }
    static std::string X(double amount) { return "x " + Util::FormatNumber(amount); }

    std::shared_ptr<ScriptedAdNetwork> network = std::make_shared<ScriptedAdNetwork>();
    AdvController* adv = nullptr;
};

TEST_F(AdvControllerTest, TheRandomRewardByItsDraw)
{
    struct Case {
        int draw;
        double crystals, money;
        const char* row;
        double credited;   // to the crystals, the money or the best crypta
    };
    // Draws up to 34 give energy, 35 to 69 money, and 70 upward crypta. Energy is 1% of the
    // crystals, so 5000 gives 50, while 500 would give 5 and gets 10.1 instead. Money is 1% too:
    // 4.e7 gives 400000, and 1.e6 would give 10000 but is raised to the floor.
    const Case cases[] = {
        {0, 500., 0., "RewardEnergyRow", 10.1},        // below ten: 10.1, not 10
        {34, 1000., 0., "RewardEnergyRow", 10.},
        {20, 5000., 0., "RewardEnergyRow", 50.},
        {35, 0., 1.e6, "RewardMoneyRow", 200000.},     // at least 200000
        {69, 0., 4.e7, "RewardMoneyRow", 400000.},
        {70, 0., 0., "RewardCryptaRow", 500.},         // no mining: at least 500
        {99, 0., 0., "RewardCryptaRow", 500.},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE(c.draw);
        // Crystals change by a difference, so the present balance is subtracted to land exactly on
        // the case's value.
        keeper->UpdatePlayerActiveCrystalsBy(c.crystals - keeper->GetPlayerActiveCrystals());
        SetMoney(c.money);
        // Read again for each case, because the second crypta draw adds to what the first one
        // paid.
        double crypta = CryptaData::GetCryptaAmount(adv->freeCryptaLogoIndex);
        adv->ShowRewardPopup("randomreward", c.draw);
        std::string suffix = std::string(c.row) == "RewardMoneyRow" ? " $" : "";
        EXPECT_EQ(Rows(), (std::vector<Row>{{c.row, X(c.credited) + suffix}}));
        if(std::string(c.row) == "RewardEnergyRow")
            EXPECT_DOUBLE_EQ(keeper->GetPlayerActiveCrystals(), c.crystals + c.credited);
        else if(std::string(c.row) == "RewardMoneyRow")
            EXPECT_DOUBLE_EQ(keeper->GetPlayerMoney(), c.money + c.credited);
        else
            EXPECT_DOUBLE_EQ(CryptaData::GetCryptaAmount(adv->freeCryptaLogoIndex), crypta + c.credited);
        EXPECT_TRUE(PopupShown());
        Frame();
    }
    EXPECT_EQ(adv->rewardList->GetChildren().size(), 1u) << "each reward replaces the rows of the last";
}

TEST_F(AdvControllerTest, TheOffersAndTheWatchPoint)
{
    // The reward's name selects the kind; the amount comes from this field, which therefore has to
    // be set before the popup is shown.
    adv->freeMoneyAmount = 250000.;
    adv->ShowRewardPopup("free_money");
    EXPECT_EQ(Rows(), (std::vector<Row>{{"RewardMoneyRow", X(250000.) + " $"}}));
    EXPECT_DOUBLE_EQ(keeper->GetPlayerMoney(), 250000.);

    double crystals = keeper->GetPlayerActiveCrystals();
    adv->freeEnergyAmount = 10.1;
    adv->ShowRewardPopup("free_energy");
    EXPECT_EQ(Rows(), (std::vector<Row>{{"RewardEnergyRow", X(10.1)}}));
    EXPECT_DOUBLE_EQ(keeper->GetPlayerActiveCrystals(), crystals + 10.1);

    int points = keeper->GetAdWatchPoints();
    int redrawn = 0;
    // Counts the notifications, so a reward that changes the points without telling the display,
    // or tells it twice, is caught.
    adv->onWatchPointsChanged = [&redrawn] { ++redrawn; };
    adv->ShowRewardPopup("ad_watch_point");
    EXPECT_EQ(Rows(), (std::vector<Row>{{"RewardWatchPointRow", "x 1"}}));
    EXPECT_EQ(keeper->GetAdWatchPoints(), points + 1);
    EXPECT_EQ(redrawn, 1);
}

TEST_F(AdvControllerTest, TheFreeCryptaIsAHundredTimesTheBestCryptasMiningAndAtLeast500)
{
    int best = adv->freeCryptaLogoIndex;
    EXPECT_EQ(best, 3) << "the starting item mines cryptas 1 to 3";
    Crypta* crypta = CryptaData::FindCoinData(best);
    ASSERT_NE(crypta, nullptr);
    // A mining value of 3 would give 300 and is raised to 500; 7 gives 700, above the floor.
    for(auto [mining, reward] : {std::pair{3., 500.}, std::pair{7., 700.}})
    {
        crypta->UpdatePlayerMining(mining);
        double before = CryptaData::GetCryptaAmount(best);
        adv->ShowRewardPopup("freecrypta");
        EXPECT_DOUBLE_EQ(CryptaData::GetCryptaAmount(best), before + reward) << mining;
        EXPECT_EQ(Rows(), (std::vector<Row>{{"RewardCryptaRow", X(reward)}}));
        Frame();
    }
    GameObject* logo = adv->rewardList->GetChildren().at(0)->FindChild("Logo");
    EXPECT_TRUE(logo->ActiveSelf());
    EXPECT_EQ(logo->GetComponent<Image>()->GetPicturePath(), "Images/CryptaAdv/logo_" + crypta->GetCode());
}

TEST_F(AdvControllerTest, TheDoubledHaulIsPaidOnceInCryptaOrderAndSettlesTheTimeAway)
{
    // The flag marks the haul as unpaid. The payout sets it, and that is what stops the second
    // payout below.
    GameDataController::SetIsOfflineMiningCollected(false);
    Clock().SetUtcNow(Now() + std::chrono::hours(2));
    // The list is out of order on purpose: crypta 2 must come first in the rows. Doubling gives 40
    // x 2 = 80 and 1.5 x 2 = 3.
    adv->offlineMinedCryptaList = {{3, 1.5}, {2, 40.}};
    adv->ShowRewardPopup("doublemining");
    EXPECT_EQ(Rows(), (std::vector<Row>{{"RewardCryptaRow", X(80.)}, {"RewardCryptaRow", X(3.)}}));
    EXPECT_DOUBLE_EQ(CryptaData::GetCryptaAmount(2), 80.);
    EXPECT_DOUBLE_EQ(CryptaData::GetCryptaAmount(3), 3.);
    EXPECT_TRUE(GameDataController::IsOfflineMiningCollected());
    // The saved time has whole seconds, so the clock is rounded down before the comparison.
    EXPECT_EQ(keeper->GetLastPlayedTime(), std::chrono::floor<std::chrono::seconds>(Now()));
    // A second payout of the same haul (a repeated callback) adds nothing.
    adv->ShowRewardPopup("doublemining");
    EXPECT_DOUBLE_EQ(CryptaData::GetCryptaAmount(2), 80.);
}

TEST_F(AdvControllerTest, ClaimingAGiftTakesItsPriceAndCreditsByItsType)
{
    // The prices below add up to 49, so every claim in the table can be paid for.
    keeper->IncreaseAdWatchPointsBy(100);
    struct Case {
        const char* type;
        double value;
        int price;
    };
    // The last type is unknown to the dispatcher: its price is still taken and its row shown, but
    // no balance grows.
    const Case cases[] = {{"money", 5000., 10}, {"yellow_energy", 12., 10}, {"blue_energy", 3., 5},
                          {"ad_watch", 4., 2},  {"bitcoin", 0.5, 8},        {"coin", 7., 8},
                          {"mystery", 9., 6}};
    for(const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        int points = keeper->GetAdWatchPoints();
        // All balances are noted before the claim, so the checks also show that a gift leaves the
        // other balances alone.
        double money = keeper->GetPlayerMoney(), yellow = keeper->GetPlayerActiveCrystals(),
               blue = keeper->GetPlayerPassiveCrystals(), bitcoin = CryptaData::GetCryptaAmount(1),
               coin = CryptaData::GetCryptaAmount(4);
        // The final 4 is the crypta a "coin" gift credits. A "bitcoin" gift ignores it and credits
        // crypta 1.
        AdGift gift{c.type, "gift", "Images/ad_reward_money", c.price, c.value, 4};
        adv->ClaimGift(gift);
        std::string type = c.type;
        // A watch-point gift pays its price and its value in the same currency: 2 are taken and 4
        // given, a gain of 2.
        EXPECT_EQ(keeper->GetAdWatchPoints(), points - c.price + (type == "ad_watch" ? 4 : 0));
        EXPECT_DOUBLE_EQ(keeper->GetPlayerMoney(), money + (type == "money" ? c.value : 0.));
        EXPECT_DOUBLE_EQ(keeper->GetPlayerActiveCrystals(), yellow + (type == "yellow_energy" ? c.value : 0.));
        EXPECT_DOUBLE_EQ(keeper->GetPlayerPassiveCrystals(), blue + (type == "blue_energy" ? c.value : 0.));
        EXPECT_DOUBLE_EQ(CryptaData::GetCryptaAmount(1), bitcoin + (type == "bitcoin" ? c.value : 0.));
        EXPECT_DOUBLE_EQ(CryptaData::GetCryptaAmount(4), coin + (type == "coin" ? c.value : 0.));
        EXPECT_EQ(Rows(), (std::vector<Row>{{"RewardGiftRow", X(c.value)}})) << "every claim shows its row";
    }
    // More than the points the player has: nothing is taken or given.
    int points = keeper->GetAdWatchPoints();
    // The price is one point more than the player has, the smallest amount that must be refused.
    adv->ClaimGift(AdGift{"money", "gift", "", points + 1, 1., 2});
    EXPECT_EQ(keeper->GetAdWatchPoints(), points);
}

TEST_F(AdvControllerTest, EachOperationAsksForItsPlacementAndCreditsOnlyWhenTheAdPays)
{
    struct Case {
        const char* name;
        // Each operation is called through the dispatcher interface, as other game code reaches
        // it, and not on the scene's controller directly.
        std::function<void(RewardDispatcher&)> play;
        std::string_view placement;
    };
    const Case cases[] = {
        {"free money", [](RewardDispatcher& r) { r.PlayFreeMoneyAdv(300000.); }, AdManager::FreeMoney},
        {"free energy", [](RewardDispatcher& r) { r.PlayFreeEnergyAdv(11.); }, AdManager::FreeEnergy},
        {"watch point", [](RewardDispatcher& r) { r.PlayAdWatchPoint(); }, AdManager::AdWatchPoint},
        {"random gift", [](RewardDispatcher& r) { r.PlayRandomGiftAdv(); }, AdManager::RandomGift},
        {"dropping gift", [](RewardDispatcher& r) { r.PlayDroppingGiftAdv(); }, AdManager::DroppingGift},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        AdId ad = network->Newest(std::string(c.placement));
        ASSERT_NE(ad, 0u) << "preloaded at start";
        network->SetLoaded(ad);
        // One sum over every balance these operations can credit. The random gifts may pay any of
        // several kinds, so the test asks only whether the sum grew.
        auto total = [this] {
            return keeper->GetPlayerMoney() + keeper->GetPlayerActiveCrystals() + keeper->GetAdWatchPoints() +
                   CryptaData::GetCryptaAmount(adv->freeCryptaLogoIndex);
        };
        // Closed early: nothing.
        double before = total();
        c.play(GameServices::Rewards());
        EXPECT_EQ(network->Get(ad).shows, 1);
        network->Fire(ad, AdEvent::Opening);
        // A close without an earned reward must leave the sum unchanged.
        network->Fire(ad, AdEvent::Closed);
        Frame();
        EXPECT_DOUBLE_EQ(total(), before);
        // Watched: paid once, the popup shows.
        Frame(1);
        // The close started a reload under a new id, so the second showing must load and fire that
        // ad, not the old one.
        AdId next = network->Newest(std::string(c.placement));
        ASSERT_NE(next, 0u) << "loaded again after the close";
        network->SetLoaded(next);
        c.play(GameServices::Rewards());
        network->Fire(next, AdEvent::EarnedReward);
        network->Fire(next, AdEvent::Closed);
        Frame();
        EXPECT_GT(total(), before);
        EXPECT_TRUE(PopupShown());
        // Closed here so that the next case's check sees a popup opened by its own reward.
        adv->rewardPopup->ClosePopup();
    }
}

} // namespace

namespace {

TEST(ShortageOffers, TheMoneyAndEnergyOffers)
{
    EXPECT_DOUBLE_EQ(PopupMoreMoneyController::Offer(4.e6), 400000.);
    // A tenth of 4.e6 is 400000. A tenth of 1.e6 would be 100000, which is raised to the floor of
    // 250000.
    EXPECT_DOUBLE_EQ(PopupMoreMoneyController::Offer(1.e6), 250000.);
    // Below 1000 crystals the offer is a fixed 10.1; from 1000 on it is 1%, which starts at 10.
    // The offer therefore dips slightly at the limit.
    EXPECT_DOUBLE_EQ(PopupMoreEnergyController::Offer(999.), 10.1);
    EXPECT_DOUBLE_EQ(PopupMoreEnergyController::Offer(1000.), 10.);
}

TEST_F(AdvControllerTest, TheMoneyOfferIsComputedOnceAndPaidThroughItsAd)
{
    SetMoney(4.e6);
    auto shown = [this] { return engine->FindIncludingInactive("PopupMoreMoney")->ActiveInHierarchy(); };
    auto press = [this](std::string_view name) {
        return engine->FindIncludingInactive(name)->GetComponent<Button>()->Press();
    };
    ASSERT_TRUE(press("MoneyPlusBtn"));
    Frame();
    ASSERT_TRUE(shown());
    // The pointer stays usable for the rest of the test, because the popup is closed and reopened
    // within the same scene.
    auto* offer = engine->FindIncludingInactive("PopupMoreMoney")->GetComponent<PopupMoreMoneyController>();
    EXPECT_DOUBLE_EQ(offer->moneyRewardAmount, 400000.);
    EXPECT_NE(engine->FindIncludingInactive("PopupMoreMoney")->FindChild("Offer")->GetComponent<Text>()->text.find("400K"),
              std::string::npos);
    ASSERT_TRUE(press("PopupMoreMoneyCloseBtn"));
    Frame(30);
    // A tenth of this balance would be 100 million, so an offer computed again could not be
    // mistaken for the first one.
    SetMoney(1.e9);
    ASSERT_TRUE(press("MoneyPlusBtn"));
    Frame();
    EXPECT_DOUBLE_EQ(offer->moneyRewardAmount, 400000.) << "the same offer in the same scene";

    AdId ad = network->Newest(std::string(AdManager::FreeMoney));
    network->SetLoaded(ad);
    ASSERT_TRUE(press("MoreMoneyAdBtn"));
    Frame(30);
    EXPECT_FALSE(shown());
    EXPECT_DOUBLE_EQ(keeper->GetPlayerMoney(), 1.e9) << "nothing before the ad pays";
    // The reward alone is enough to pay; no close is fired in this test.
    network->Fire(ad, AdEvent::EarnedReward);
    Frame();
    EXPECT_DOUBLE_EQ(keeper->GetPlayerMoney(), 1.e9 + 400000.);
    EXPECT_EQ(Rows(), (std::vector<Row>{{"RewardMoneyRow", X(400000.) + " $"}}));
}

TEST_F(AdvControllerTest, TheFixedRewardPopupsPayEachTimeTheyOpen)
{
    GameObject* holder = engine->CreateObject("FixedRewards");
    GameObject* energyPopup = holder->AddChild("PopupEnergyReward");
    // The popup pays when it becomes active. Turning it off before the component and its amount
    // are in place keeps the setup from counting as an opening.
    energyPopup->SetActive(false);
    auto* energy = energyPopup->AddComponent<PopupEnergyRewardController>();
    energy->rewardAmount = 25.;
    energy->rewardAmountText = energyPopup->AddComponent<Text>();
    GameObject* moneyPopup = holder->AddChild("PopupMoneyReward");
    moneyPopup->SetActive(false);
    auto* money = moneyPopup->AddComponent<PopupMoneyRewardController>();
    money->rewardAmount = 1000.;
    money->rewardAmountText = moneyPopup->AddComponent<Text>();
    double crystals = keeper->GetPlayerActiveCrystals(), cash = keeper->GetPlayerMoney();
    // The total grows with each opening, to 25 and then 50 crystals above the start, so a popup
    // that paid only the first time would fail.
    for(int opening = 1; opening <= 2; ++opening)
    {
        energyPopup->SetActive(true);
        moneyPopup->SetActive(true);
        EXPECT_DOUBLE_EQ(keeper->GetPlayerActiveCrystals(), crystals + 25. * opening);
        EXPECT_DOUBLE_EQ(keeper->GetPlayerMoney(), cash + 1000. * opening);
        energyPopup->SetActive(false);
        moneyPopup->SetActive(false);
    }
    EXPECT_EQ(energy->rewardAmountText->text, "x 25");
    EXPECT_EQ(money->rewardAmountText->text, "x 1K$") << "no space before the sign";
}

} // namespace

namespace {

// Adds the steps of the ad gift popup to the home scene setup. Offers are read from the popup's
// own data, while opening, closing and claiming go through the real buttons.
class AdGiftsTest : public AdvControllerTest {
protected:
    PopupAdGiftsController* Popup()
    {
        return engine->FindIncludingInactive("PopupAdGifts")->GetComponent<PopupAdGiftsController>();
    }
    void Open()
    {
        ASSERT_TRUE(engine->FindIncludingInactive("AdGiftsBtn")->GetComponent<Button>()->Press());
        Frame();
    }
    void Close()
    {
        ASSERT_TRUE(engine->FindIncludingInactive("PopupAdGiftsCloseBtn")->GetComponent<Button>()->Press());
        // Half a second of frames lets the closing finish before a test opens the popup again.
        Frame(30);
    }
    std::vector<int> Prices()
    {
        std::vector<int> prices;
        for(const AdGift& gift : Popup()->adGiftlist.list)
            prices.push_back(gift.price);
        return prices;
    }
};

TEST_F(AdGiftsTest, TheFirstOfferIsSavedAndShownAgainWithinTheHourThenRenewed)
{
    EXPECT_EQ(PopupAdGiftsController::GetGiftPriceByPosition(5), 10);
    Open();
    EXPECT_EQ(Prices(), (std::vector<int>{1, 2, 4, 7}));
    EXPECT_EQ(engine->FindIncludingInactive("GiftList")->GetChildren().size(), 4u);
    // A copy, not a reference, because the popup's list is replaced when the offer is renewed.
    AdGifts first = Popup()->adGiftlist;
    EXPECT_EQ(AdGifts::FromJson(keeper->GetAdGiftList()), first) << "saved";
    Close();
    // The two jumps add up to about 61 minutes since the first offer. Opening the popup at 59
    // minutes must not start the hour again, or the second jump would not renew it.
    Clock().SetUtcNow(Now() + std::chrono::minutes(59));
    Open();
    EXPECT_EQ(Popup()->adGiftlist, first);
    Close();
    Clock().SetUtcNow(Now() + std::chrono::minutes(2));
    Open();
    EXPECT_EQ(Prices(), (std::vector<int>{1, 2, 4, 7}));
    // The prices belong to the positions and stay 1, 2, 4 and 7; the gifts behind them are what
    // changes.
    EXPECT_NE(Popup()->adGiftlist, first) << "a new offer after the hour";
}

TEST_F(AdGiftsTest, ClaimingReplacesOnlyThatGiftAndAnUnaffordableOneOnlyFails)
{
    Open();
    keeper->IncreaseAdWatchPointsBy(5);
    // The points changed while the popup was open, so the gifts are drawn again before a claim is
    // pressed.
    Popup()->DrawGiftsData();
    Frame();
    AdGifts before = Popup()->adGiftlist;
    GameObject* second = engine->FindIncludingInactive("GiftList")->GetChildren().at(1);
    ASSERT_TRUE(second->FindChild("ClaimBtn")->GetComponent<Button>()->Press());
    Frame();
    // Five points less the price of 2 leave 3. If the gift itself was watch points, its value
    // comes on top.
    EXPECT_EQ(keeper->GetAdWatchPoints(), 3 + (before.list[1].type == "ad_watch" ? int(before.list[1].value) : 0));
    AdGifts after = Popup()->adGiftlist;
    EXPECT_EQ(after.list[0], before.list[0]);
    EXPECT_EQ(after.list[2], before.list[2]);
    EXPECT_EQ(after.list[3], before.list[3]);
    // The new gift takes over the position and its price. Its contents are not compared, since a
    // random draw may repeat them.
    EXPECT_EQ(after.list[1].price, 2);
    EXPECT_TRUE(PopupShown()) << "the reward popup lists the gift";

    // Position 4 costs 7: a press with 3 points takes nothing and keeps the gift.
    GameObject* fourth = engine->FindIncludingInactive("GiftList")->GetChildren().at(3);
    ASSERT_TRUE(fourth->FindChild("ClaimBtn")->GetComponent<Button>()->Press());
    Frame();
    EXPECT_EQ(keeper->GetAdWatchPoints(), 3);
    EXPECT_EQ(Popup()->adGiftlist.list[3], after.list[3]);
}

TEST_F(AdGiftsTest, TheGiftValues)
{
    PopupAdGiftsController* popup = Popup();
    Crypta* crypta = CryptaData::FindCoinData(popup->GetCryptaId(1));
    ASSERT_NE(crypta, nullptr);
    EXPECT_EQ(popup->GetCryptaId(1), 3) << "the best crypta of the home's item";
    EXPECT_EQ(popup->GetCryptaId(3), 5);
    crypta->UpdatePlayerMining(3.);
    // A hundred times 3 is 300, and even the largest upward variation would stay below 500.
    EXPECT_EQ(popup->GetGiftCoinValue(*crypta, 1), 500) << "the floor";
    crypta->UpdatePlayerMining(10.);
    // The value is random: a hundred times the mining, here 1000, varied by up to a fifth either
    // way and kept to multiples of 10. Fifty draws test the range.
    for(int i = 0; i < 50; ++i)
    {
        int v = popup->GetGiftCoinValue(*crypta, 1);
        EXPECT_EQ(v % 10, 0);
        EXPECT_GE(v, 800);
        EXPECT_LE(v, 1200);
    }
    crypta->UpdatePlayerMining(1.e12);
    // The largest 32-bit value, 2147483647, is cut to a multiple of ten, 2147483640, so the cap
    // keeps the same step as other values.
    EXPECT_EQ(popup->GetGiftCoinValue(*crypta, 1), std::numeric_limits<int32_t>::max() / 10 * 10)
        << "kept within 32 bits";
    SetMoney(0.);
    EXPECT_DOUBLE_EQ(popup->GetGiftMoneyValue(2), 380000.);

    // With 8 points the fourth position never offers watch points; with 7 it does among three kinds.
    auto kinds = [&](int points) {
        // The difference may be negative, so the same call raises or lowers the points to the
        // wanted number.
        keeper->IncreaseAdWatchPointsBy(points - keeper->GetAdWatchPoints());
        std::set<std::string> seen;
        // Two hundred draws make it practically certain that each possible kind turns up, so the
        // exact set can be compared.
        for(int i = 0; i < 200; ++i)
            seen.insert(popup->CreateNewGift(4, 7).type);
        return seen;
    };
    EXPECT_EQ(kinds(8), (std::set<std::string>{"bitcoin", "coin"}));
    EXPECT_EQ(kinds(7), (std::set<std::string>{"ad_watch", "bitcoin", "coin"}));
}

} // namespace

namespace {

using GiftsTest = AdvControllerTest;

TEST_F(GiftsTest, TheFreeGiftIsOpenForANewPlayerThenLockedForTwelveHours)
{
    auto* popup = engine->FindIncludingInactive("GiftPopup")->GetComponent<GiftPopupController>();
    auto shown = [this](std::string_view name) { return engine->FindIncludingInactive(name)->ActiveInHierarchy(); };
    auto press = [this](std::string_view name) {
        return engine->FindIncludingInactive(name)->GetComponent<Button>()->Press();
    };
    ASSERT_TRUE(press("GiftPopupBtn"));
    Frame();
    EXPECT_TRUE(shown("FreeGiftBtn"));
    EXPECT_FALSE(shown("FreeGiftCountdown"));
    ASSERT_TRUE(press("FreeGiftBtn"));
    Frame(30);
    EXPECT_TRUE(PopupShown()) << "the random reward, without an ad";
    EXPECT_EQ(adv->rewardList->GetChildren().size(), 1u);
    // A direct call, past the hidden button, must not pay again while the gift is locked.
    popup->GetFreeGift();
    EXPECT_EQ(adv->rewardList->GetChildren().size(), 1u);
    // The argument is the seconds since the gift was taken, and the text counts down from 43199.
    // After 3661 s, 39538 are left, which is 10:58:58.
    EXPECT_EQ(GiftPopupController::CountdownText(0.), "11:59:59");
    EXPECT_EQ(GiftPopupController::CountdownText(3661.), "10:58:58");

    ASSERT_TRUE(press("GiftPopupBtn"));
    Frame();
    EXPECT_FALSE(shown("FreeGiftBtn"));
    EXPECT_TRUE(shown("FreeGiftCountdown"));
    // 43200 s are the full twelve hours. The 70 frames that follow give the open popup a little
    // over a second to notice.
    Clock().SetUtcNow(Now() + std::chrono::seconds(43200));
    Frame(70);
    EXPECT_TRUE(shown("FreeGiftBtn")) << "back after 12 hours while the popup is open";
}

TEST_F(GiftsTest, TheDropTimer)
{
    auto* box = engine->FindIncludingInactive("DroppingGift")->GetComponent<DroppingGiftController>();
    ASSERT_EQ(adv->droppingGift.Get(), box);
    Frame(120);
    EXPECT_FALSE(box->IsFalling()) << "no drop before drops are turned on";

    struct Case {
        int secondsSinceLastDrop;
        double fallsAfter;
    };
    // With a 60 s period, a drop 70 s ago is overdue and the next falls at once, while one 20 s
    // ago leaves 40 s to wait. A gap of an hour is treated like any overdue one.
    for(Case c : {Case{70, 0.}, Case{20, 40.}, Case{3610, 0.}})
    {
        SCOPED_TRACE(c.secondsSinceLastDrop);
        keeper->SetDropGiftRepeatInterval(60);
        // The last drop is written straight into the settings, and the scene is loaded afterwards
        // so that its new controller reads it.
        engine->Settings().SetString("gift_dropping_time",
                                     DateTimeText::Format(Now() - std::chrono::seconds(c.secondsSinceLastDrop)));
        engine->LoadScene(SceneNames::home);
        Frame(2);
        // Loading the scene replaced the box, so the earlier pointer must not be used again.
        box = engine->FindIncludingInactive("DroppingGift")->GetComponent<DroppingGiftController>();
        if(c.fallsAfter == 0.)
        {
            EXPECT_TRUE(box->IsFalling());
            continue;
        }
        // For the 40 s case this runs 39 s, or 2340 frames, and finds no fall. Two more seconds
        // then cross the due time.
        Frame(static_cast<int>((c.fallsAfter - 1.) * 60));
        EXPECT_FALSE(box->IsFalling());
        Frame(2 * 60);
        EXPECT_TRUE(box->IsFalling());
    }
}

TEST_F(GiftsTest, TheDropIntervalIsTakenOnceFromTheRemoteConfiguration)
{
    UseTestRemoteValues();
    auto start = [this] {
        engine->LoadScene(SceneNames::home);
        Frame(2);
    };
    // The value is already there, but the configuration does not count as ready yet. The default
    // must be used without being stored as the final choice, or the next start could not take 180.
    remote.values["drop_gift_interval"] = "every_3_min";
    start();
    EXPECT_EQ(keeper->GetDropGiftRepeatInterval(), 60) << "not ready yet";
    remote.ready = true;
    start();
    EXPECT_EQ(keeper->GetDropGiftRepeatInterval(), 180);
    // A different value after the first successful read shows that the saved period wins over the
    // configuration.
    remote.values["drop_gift_interval"] = "every_5_min";
    start();
    EXPECT_EQ(keeper->GetDropGiftRepeatInterval(), 180) << "read once";
    EXPECT_EQ(TestABController::PeriodOf("every_5_min"), 300);
    EXPECT_EQ(TestABController::PeriodOf("soon"), 60);
}

} // namespace

namespace {

using BoostTest = AdvControllerTest;

TEST_F(BoostTest, ABoostPaysFourTimesForFiveMinutesAndThenEnds)
{
    auto shown = [this](std::string_view name) { return engine->FindIncludingInactive(name)->ActiveInHierarchy(); };
    // The price is asked for at each call, so the same function gives the normal price before and
    // after the boost and four times that price during it.
    auto upgraded = [] { return CryptaData::FindCoinData(2)->GetCryptaPrice().GetUpgradedPrice(); };
    const double normal = upgraded();
    EXPECT_TRUE(shown("BoostTitle"));
    EXPECT_FALSE(shown("BoostTimer"));
    AdId ad = network->Newest(std::string(AdManager::BoostMode));
    network->SetLoaded(ad);
    ASSERT_TRUE(engine->FindIncludingInactive("BoostBtn")->GetComponent<Button>()->Press());
    EXPECT_EQ(network->Get(ad).shows, 1);
    network->Fire(ad, AdEvent::EarnedReward);
    Frame(2);
    EXPECT_TRUE(shown("BoostEnabled"));
    EXPECT_TRUE(shown("BoostTimer"));
    // Two frames into the 300 s about 299.97 are left, and rounding down shows 04:59.
    EXPECT_EQ(engine->FindIncludingInactive("BoostTimer")->GetComponent<Text>()->text, "04:59");
    EXPECT_DOUBLE_EQ(upgraded(), 4. * normal);
    // Read before the second press, so the comparison shows whether that press started another ad.
    int shows = network->Get(ad).shows;
    ASSERT_TRUE(engine->FindIncludingInactive("BoostBtn")->GetComponent<Button>()->Press());
    EXPECT_EQ(network->Get(ad).shows, shows) << "a press while boosting does nothing";

    // Leaving and coming back: the time left, no offer.
    engine->LoadScene(SceneNames::home);
    Frame(60);
    EXPECT_TRUE(shown("BoostTimer"));
    EXPECT_FALSE(shown("BoostTitle"));
    // Five full minutes on top of the time already played, so the boost has certainly run out even
    // though the scene was reloaded halfway.
    Frame(300 * 60);
    EXPECT_TRUE(shown("BoostTitle"));
    EXPECT_FALSE(shown("BoostTimer"));
    EXPECT_DOUBLE_EQ(upgraded(), normal);
}

TEST_F(BoostTest, TheStateFollowsTheSavedEndTime)
{
    auto shown = [this](std::string_view name) { return engine->FindIncludingInactive(name)->ActiveInHierarchy(); };
    auto loadWithLeft = [this](std::chrono::milliseconds left) {
        // The end time is saved directly, without an ad, and the reloaded scene has to derive its
        // state from it.
        keeper->SetBoostEndTime(Now() + left);
        engine->LoadScene(SceneNames::home);
        Frame(2);
    };
    loadWithLeft(std::chrono::milliseconds(1500));
    EXPECT_TRUE(shown("BoostTitle")) << "1.5 s left is idle";
    // Two hours left can only come from a changed clock. The display is capped at the 300 s of one
    // boost.
    loadWithLeft(std::chrono::hours(2));
    EXPECT_TRUE(shown("BoostTimer"));
    EXPECT_EQ(engine->FindIncludingInactive("BoostTimer")->GetComponent<Text>()->text, "05:00")
        << "a clock set back never shows more than one boost";
    // A time already past gives -1 however long ago it ended, and fractions are rounded down, so
    // 299.4 gives 299.
    EXPECT_EQ(BoostModeController::SecondsLeft(-30.), -1);
    EXPECT_EQ(BoostModeController::SecondsLeft(299.4), 299);
}

} // namespace

namespace {

using InstantAdsTest = AdvControllerTest;

TEST_F(InstantAdsTest, TheInstantUpgradeAdHalvesTheWaitAndFinishesTheLastMinute)
{
    keeper->UpdateBatteryList(3, 10);
    ASSERT_TRUE(BatteryStock::UpgradeBattery(3));
    AdId ad = 0;
    // One complete viewing: the first frame handles the load and starts the show, the second
    // handles the reward and the close. The id is kept outside the closure so that the test can
    // tell the reloaded ad from the watched one.
    auto watch = [&] {
        adv->PlayInstantUpgradeAdv(3);
        ad = network->Newest(std::string(AdManager::InstantUpgrade));
        ASSERT_NE(ad, 0u) << "made on first use";
        network->Fire(ad, AdEvent::Loaded);
        Frame();
        network->Fire(ad, AdEvent::EarnedReward);
        network->Fire(ad, AdEvent::Closed);
        Frame();
    };
    watch();
    // The upgrade takes 28800 s, so one ad leaves about 14400. The tolerance of 2 s covers the
    // frames run meanwhile.
    EXPECT_NEAR(BatteryStock::GetRemainingSeconds(*BatteryStock::GetUpgradeEndTime(3)), 28800 / 2, 2)
        << "half of the wait, less the frames the ad took";
    EXPECT_NE(network->Newest(std::string(AdManager::InstantUpgrade)), ad) << "loaded again on close";
    // The clock moves on by 14341 s, leaving about 59. With less than a minute to go, the second
    // ad finishes the upgrade instead of halving the wait.
    Clock().SetUtcNow(Now() + std::chrono::seconds(28800 / 2 - 59));
    watch();
    EXPECT_FALSE(BatteryStock::IsUpgradeRunning(3));
    // Finishing the upgrade of battery 3 delivers one battery 4.
    EXPECT_EQ(keeper->GetBatteryAmount(4), 1);
}

} // namespace
