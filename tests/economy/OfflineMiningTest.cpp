// Offline mining: the step count, the closed-form haul, when it is offered, both collect paths and the rows.

#include "EconomyFixture.h"

#include "economy/MinedCoinsController.h"
#include "economy/OfflineMiningController.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/Util.h"

using namespace crypta;

TEST(OfflineMiningSteps, StepsAreTheRoundedFloatOfTimeOverInterval)
{
    // The quotient goes to the nearest whole number: 10 s at 3000 ms is 3.33 and gives 3. The
    // results stay below 16,777,216, up to which a float holds whole numbers exactly, so they can
    // be compared without a tolerance.
    struct Case {
        double seconds;
        double intervalMs;
        float steps;
    };
    const Case cases[] = {
        {10., 3000., 3.f},        // 3.33
        {15., 3000., 5.f},        // exactly 5
        {25., 2000., 12.f},       // 12.5: halves go to the even neighbour
        {27., 2000., 14.f},       // 13.5
        {10.5, 3000., 4.f},       // 3.5
        {30. * 86400., 3000., 864000.f},
        {30. * 86400., 290., 8937931.f},   // 8937931.03…
    };
    for(const Case& c : cases)
        EXPECT_EQ(OfflineMiningController::OfflineMiningSteps(c.seconds, c.intervalMs), c.steps)
            << c.seconds << " s at " << c.intervalMs << " ms";
}

// Builds the offline panel by hand and leaves the mining engine out, so what a test finds in the
// haul comes from the offline calculation and not from worker passes.
class OfflineMiningTest : public EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        BuildCatalogues();
        // No mining engine starts in this fixture, so the amount per worker step has to be
        // calculated here.
        CryptaData::RecalculateMiningAmounts();
        GameObject* scene = engine->CreateObject("Offline");
        GameObject* panel = scene->AddChild("Panel");
        panel->SetActive(false);
        GameObject* list = panel->AddChild("MinedList");
        // The controller sits on the parent and not on the panel, so it stays active while the
        // panel is hidden. Its fields are filled before the first frame, in which it starts.
        controller = scene->AddComponent<OfflineMiningController>();
        controller->panel = panel;
        controller->minedList = list;
        controller->minedCoinPrefab = "prefabs/TestMinedCoin";
        engine->GetResources().RegisterTemplate("prefabs/TestMinedCoin", [](GameObject* parent) {
            GameObject* row = parent->AddChild("MinedCoin");
            GameObject* coin = row->AddChild("Coin");
            coin->AddComponent<Image>();
            // The picture starts hidden, so a row that shows it must have switched it on itself.
            coin->SetActive(false);
            row->AddChild("AmountText")->AddComponent<Text>();
            row->AddComponent<MinedCoinsController>();
            return row;
        });
        // The start of the time away for tests that do not store a later one.
        keeper->SetLastPlayedTime();
    }

    // Leaves the game for `seconds` and computes what was mined.
    void Away(double seconds)
    {
        // The calendar moves but no frame runs, so the controller does nothing here beyond the
        // direct call.
        JumpCalendar(seconds);
        controller->CalculateOfflineMining();
    }

    bool PanelShown() const { return controller->panel->ActiveSelf(); }
    // Gives 0 for a crypta without an entry, so tests that care about missing entries check the
    // size of the list as well.
    double HaulOf(int coin) const
    {
        for(const auto& [index, amount] : controller->offlineMinedCryptaList)
            if(index == coin)
                return amount;
        return 0.;
    }

    OfflineMiningController* controller = nullptr;
};

TEST_F(OfflineMiningTest, NothingWithoutHiredWorkersHoweverLongAway)
{
    // The home slot has an item too, but it mines nothing while the player is away.
    Away(365. * 86400.);
    EXPECT_TRUE(controller->offlineMinedCryptaList.empty());
    EXPECT_FALSE(PanelShown());
}

TEST_F(OfflineMiningTest, APendingHaulThatIsNothingIsSettledSoTheLastPlayedTimeMovesAgain)
{
    // The periodic save leaves the last played time alone while a haul is pending. An empty haul
    // shows no panel to collect from, so the calculation itself has to clear the flag and move the
    // time.
    GameDataController::SetIsOfflineMiningCollected(false);
    Away(600.);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(GameDataController::IsOfflineMiningCollected());
    EXPECT_EQ(keeper->GetLastPlayedTime(), Clock().UtcNow());
}

TEST_F(OfflineMiningTest, TheHaulOfTenSecondsAtThreeSecondSteps)
{
    HireFree(1);
    // Nine seconds would also make 3 steps, so it is the time away that is too short here and not
    // the step count.
    Away(9.);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(controller->offlineMinedCryptaList.empty());
    controller->CalculateOfflineMining();   // still counted from the stored time: now 9 s
    JumpCalendar(1.);
    controller->CalculateOfflineMining();   // 10 s: c = 3
    ASSERT_TRUE(PanelShown());
    ASSERT_EQ(controller->offlineMinedCryptaList.size(), 2u);
    EXPECT_EQ(controller->offlineMinedCryptaList[0].first, 2);
    EXPECT_EQ(controller->offlineMinedCryptaList[1].first, 3);
    // Each crypta gets steps / 100 × weight × amount per step, a fixed average with no random
    // picks. The 47 empty slots of item 1 get no entry.
    EXPECT_DOUBLE_EQ(HaulOf(2), 3. / 100. * 50. * 1.3);   // 1.95
    EXPECT_DOUBLE_EQ(HaulOf(3), 3. / 100. * 3. * 1.3);
}

TEST_F(OfflineMiningTest, WorkersWithTheSameItemAddUpAndEntriesKeepTheOrderTheyWereMet)
{
    HireFree(2);
    HireFree(1, 3);   // coins 2, 3, 4, 5
    Away(15.);        // c = 5
    ASSERT_EQ(controller->offlineMinedCryptaList.size(), 4u);
    std::vector<int> order;
    for(const auto& [index, amount] : controller->offlineMinedCryptaList)
        order.push_back(index);
    EXPECT_EQ(order, (std::vector<int>{2, 3, 4, 5}));
    // The two workers with item 1 give 3.25 each and the one with item 3 gives 4.42, so coin 2 has
    // a single entry of 10.92.
    EXPECT_DOUBLE_EQ(HaulOf(2), 2 * (5. / 100. * 50. * 1.3) + 5. / 100. * 68. * 1.3);
    EXPECT_DOUBLE_EQ(HaulOf(5), 5. / 100. * 2. * 1.3);
}

TEST_F(OfflineMiningTest, TheHaulUsesEachCryptasWorkerAmountAndTheUpgradeInterval)
{
    keeper->UpdateBonusMiningLevelList(2, 1.);
    // The bonus amounts are recalculated first because the mining amounts are built from them. In
    // the other order the amount would still be 1.3.
    CryptaData::RecalculateBonusMiningAmounts();
    CryptaData::RecalculateMiningAmounts();   // Everex mines 2.6 per worker step
    SetGameUpgradeLevel(4, 10);               // 1000 ms
    HireFree(1);
    Away(25.);                                // c = 25
    EXPECT_DOUBLE_EQ(HaulOf(2), 25. / 100. * 50. * 2.6);
}

TEST_F(OfflineMiningTest, AWorkerMissingFromTheSavedSelectionMinesWithTheStartingItem)
{
    HireFree(2);
    // The two entries cover the home slot and worker 1, so worker 2 has none and falls back to
    // item 1. Both workers then give 3.25.
    engine->Settings().SetString("itemselectedbyworkerslist", JsonHelper::ToJson(std::vector<int32_t>{1, 1}));
    Away(15.);
    EXPECT_DOUBLE_EQ(HaulOf(2), 2 * (5. / 100. * 50. * 1.3));
}

TEST_F(OfflineMiningTest, ALastPlayedTimeInTheFutureOffersNothingAndMovesNothing)
{
    HireFree(1);
    GameDataController::SetIsOfflineMiningCollected(false);
    DateTime stored = keeper->GetLastPlayedTime();
    // The time away is negative now. Unlike an empty haul, this one is not settled: the stored
    // time and the pending flag both stay as they were.
    JumpCalendar(-3600.);   // the clock was set back an hour
    LogCapture log;
    controller->CalculateOfflineMining();
    EXPECT_TRUE(controller->offlineMinedCryptaList.empty());
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(keeper->GetLastPlayedTime(), stored);
    EXPECT_FALSE(GameDataController::IsOfflineMiningCollected());
    EXPECT_TRUE(log.Contains("future"));
}

TEST_F(OfflineMiningTest, CollectingAddsTheHaulMarksItCollectedAndRestartsTheCount)
{
    HireFree(1);
    GameDataController::SetIsOfflineMiningCollected(false);
    // 300 s at 3 s a step make 100 steps, so coin 2 gets 50 × 1.3 = 65.
    Away(300.);   // c = 100
    controller->NoBonus();
    EXPECT_FALSE(PanelShown());
    EXPECT_DOUBLE_EQ(CryptaData::GetCryptaAmount(2), 100. / 100. * 50. * 1.3);
    EXPECT_TRUE(GameDataController::IsOfflineMiningCollected());
    EXPECT_EQ(keeper->GetLastPlayedTime(), Clock().UtcNow());
    // A second press of a button still on screen adds nothing more.
    controller->NoBonus();
    EXPECT_DOUBLE_EQ(CryptaData::GetCryptaAmount(2), 65.);
    // The next haul counts from the collection.
    Away(15.);
    EXPECT_DOUBLE_EQ(HaulOf(2), 5. / 100. * 50. * 1.3);
}

TEST_F(OfflineMiningTest, DoublingHandsTheHaulToTheRewardDispatcherAndCollectsNothingItself)
{
    HireFree(1);
    // The reward dispatcher as a test sees it: it keeps the haul it was handed.
    struct HandedHaul : RewardDispatcherNotAvailable {
        OfflineHaul handed;
        void PlayDoubleMiningAdv(const CryptaAmounts& haul) override { handed = haul; }
    };
    // Has to be in place before the button is pressed, since the controller passes the haul to
    // whichever dispatcher is current. The local pointer keeps the reference to the haul valid.
    auto dispatcher = std::make_shared<HandedHaul>();
    GameServices::Current().rewards = dispatcher;
    const OfflineHaul& handed = dispatcher->handed;
    int clicks = 0;
    controller->playClickSuccess = [&] { ++clicks; };
    Away(15.);
    controller->DoubleMining();
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(handed, controller->offlineMinedCryptaList);
    EXPECT_EQ(CryptaData::GetCryptaAmount(2), 0.);
    EXPECT_EQ(clicks, 1);
}

TEST_F(OfflineMiningTest, ClosingAloneCollectsNothing)
{
    HireFree(1);
    GameDataController::SetIsOfflineMiningCollected(false);
    DateTime stored = keeper->GetLastPlayedTime();
    Away(15.);
    // Closing hides the panel and settles nothing, so a later calculation still counts from the
    // same stored time.
    controller->ClosePanel();
    EXPECT_EQ(CryptaData::GetCryptaAmount(2), 0.);
    EXPECT_FALSE(GameDataController::IsOfflineMiningCollected());
    EXPECT_EQ(keeper->GetLastPlayedTime(), stored);
}

TEST_F(OfflineMiningTest, RegainingFocusOffersTheTimeSpentInTheBackground)
{
    HireFree(1);
    Advance(1. / 60.);   // the controller starts: nothing pending
    struct Case {
        double background;
        bool offered;
    };
    // The second absence is counted from its own loss of focus: 300 s give 100 steps, whereas 305
    // s from the first one would round to 102.
    for(const Case& c : {Case{5., false}, Case{300., true}})
    {
        SCOPED_TRACE(c.background);
        engine->SetApplicationFocus(false);   // the keeper's local save stores the last played time
        JumpCalendar(c.background);
        engine->SetApplicationFocus(true);
        Advance(1. / 60.);
        EXPECT_EQ(PanelShown(), c.offered);
        EXPECT_EQ(!controller->offlineMinedCryptaList.empty(), c.offered);
    }
    EXPECT_DOUBLE_EQ(HaulOf(2), 100. / 100. * 50. * 1.3);
}

TEST_F(OfflineMiningTest, StartOffersAPendingHaul)
{
    HireFree(1);
    JumpCalendar(600.);
    // Set before the first frame, because the controller looks at the flag when it starts. The 600
    // s make 200 steps, and coin 2 gets 130.
    GameDataController::SetIsOfflineMiningCollected(false);
    Advance(1. / 60.);
    EXPECT_TRUE(PanelShown());
    EXPECT_DOUBLE_EQ(HaulOf(2), 200. / 100. * 50. * 1.3);
}

TEST_F(OfflineMiningTest, EachCryptaOfTheHaulGetsARow)
{
    HireFree(1, 3);
    Away(15.);
    GameObject* list = controller->minedList.Get();
    ASSERT_EQ(list->ChildCount(), 4u);
    for(size_t i = 0; i < 4; ++i)
    {
        auto* row = list->GetChild(i)->GetComponent<MinedCoinsController>();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->coinId, controller->offlineMinedCryptaList[i].first);
        EXPECT_EQ(row->coinAmount, controller->offlineMinedCryptaList[i].second);
    }
    // A new calculation replaces the rows.
    JumpCalendar(15.);
    controller->CalculateOfflineMining();
    // The rows are counted after a frame, so that the removal of the old ones is finished. If they
    // stayed, the list would hold eight.
    Advance(1. / 60.);
    ASSERT_EQ(list->ChildCount(), 4u);
    // Each row shows its crypta's picture and the amount in the game's number format.
    for(size_t i = 0; i < 4; ++i)
    {
        GameObject* row = list->GetChild(i);
        int coin = controller->offlineMinedCryptaList[i].first;
        GameObject* picture = row->FindChild("Coin");
        EXPECT_TRUE(picture->ActiveSelf());
        EXPECT_EQ(picture->GetComponent<Image>()->GetPicturePath(), "Images/Crypta/coin_" + Coin(coin).GetCode());
        EXPECT_EQ(row->FindChild("AmountText")->GetComponent<Text>()->text,
                  Util::FormatNumber(controller->offlineMinedCryptaList[i].second));
    }
    // Nothing was collected, so the second haul counts 30 s: 10 / 100 × 68 × 1.3 of Everex.
    EXPECT_EQ(list->GetChild(0)->FindChild("AmountText")->GetComponent<Text>()->text, "8.8");
}

TEST_F(OfflineMiningTest, AtStartOnlyAMinuteAwayWithAWorkerMakesTheHaulPending)
{
    struct Case {
        double away;
        int workers;
        bool shown;
    };
    // The limit at start is 60 s and includes 60 itself. It is higher than the 10 s that a direct
    // calculation accepts, so 59 s with a worker offers nothing here.
    for(const Case& c : {Case{59., 1, false}, Case{60., 1, true}, Case{3600., 0, false}})
    {
        SCOPED_TRACE(c.away);
        // What is pending is decided in a game's first frame, so each case needs a newly built
        // game.
        TearDown();
        SetUp();
        HireFree(c.workers);
        JumpCalendar(c.away);   // the game was closed this long before this start
        Advance(1. / 60.);      // the keeper decides what is pending, then the controller starts
        EXPECT_EQ(GameDataController::IsOfflineMiningCollected(), !c.shown);
        EXPECT_EQ(PanelShown(), c.shown);
    }
}
