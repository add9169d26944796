// The rewards as a player meets them: runs of the game on one data folder (the SQLite store) with the services the
// desktop build installs (placeholder ads, the scene's reward dispatcher), from the title screen into the home,
// time away, and the offline panel's double button through the placeholder ad.

#include "app/GameServicesInstall.h"
#include "economy/CryptaData.h"
#include "economy/OfflineMiningController.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SqliteSettingsStore.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "rewards/PlaceholderAdNetwork.h"
#include "scenes/GameSession.h"
#include "services/GameServices.h"
#include "staff/WorkerHire.h"
#include "state/GameDataController.h"
#include "state/SceneNames.h"
#include "state/Util.h"
#include "tests/common/FakePlatform.h"
#include "tests/common/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace crypta;

namespace {
using namespace std::chrono;

constexpr double frame = 1. / 60.;
constexpr DateTime firstStart = sys_days{2026y / 12 / 29} + 9h;

class RewardWalk : public ::testing::Test {
protected:
    // Ends a run that a failed ASSERT left open, so the engine quits and closes before the
    // members, the data folder among them, are destroyed.
    ~RewardWalk() override { EndRun(); }

    // Each call is a new launch on the same folder, so what earlier runs saved is still there and
    // only `now` decides how long the player was away. It returns with the home scene active. The
    // previous engine must be gone before the store is opened again, hence EndRun first.
    void StartRun(DateTime now, PlaceholderAdNetwork::TestSwitches switches = {})
    {
        EndRun();
        EngineServices services;
        services.clock = std::make_unique<ManualClock>(now);
        services.settings = SqliteSettingsStore::Open(data.path, now);
        services.platform = std::make_unique<FakePlatform>();   // online, not a development build
        engine = std::make_unique<Engine>(std::move(services));
        InstallGameState(*engine);
        InstallGameServices(*engine, GameOptions{});
        {
            Engine::Scope entered(*engine);
            // The cast is unchecked and relies on InstallGameServices having installed the
            // placeholder network. The switches are set before StartGame, so that an ad preloaded
            // on the title screen already obeys them.
            static_cast<PlaceholderAdNetwork&>(*GameServices::Current().adNetwork).SetTestSwitches(switches);
        }
        StartGame(*engine);
        engine->LoadScene(SceneNames::preload);
        Frames(12);
        ASSERT_EQ(engine->ActiveSceneName(), "Start");
        if(engine->FindIncludingInactive("TranslatePopup")->ActiveInHierarchy())
        {
            ASSERT_TRUE(Press("ConfirmBtn"));
        }
        ASSERT_TRUE(Press("StartButton"));
        Frames(2);
        ASSERT_EQ(engine->ActiveSceneName(), "Home");
    }
    // Does nothing without an engine, so tests, StartRun and the destructor may all call it, even
    // twice in a row.
    void EndRun()
    {
        if(!engine)
            return;
        engine->Quit();
        engine.reset();
    }
    void Frames(int count)
    {
        for(int i = 0; i < count; ++i)
            engine->Frame(frame);
    }
    // Adding 0.5 rounds to the nearest frame: 3.1 s is 186 frames, and a quotient a hair under 186
    // would otherwise be cut to 185.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / frame + 0.5)); }
    // False means the object is missing, inactive or has no Selectable, or that the control
    // refused the press. A press costs one frame of game time.
    bool Press(std::string_view name)
    {
        GameObject* object = engine->FindIncludingInactive(name);
        Selectable* control = object ? object->GetComponent<Selectable>() : nullptr;
        if(!control || !object->ActiveInHierarchy())
            return false;
        bool taken = false;
        // The input runs inside the next frame, when the control may already be destroyed; the
        // handle then yields null and `taken` stays false. Since `taken` is captured by reference,
        // the frame must run before this method returns.
        Handle<Selectable> target(control);
        engine->QueueInput([target, &taken] {
            if(Selectable* c = target.Get())
                taken = c->Press();
        });
        Frames(1);
        return taken;
    }
    // A missing object counts as not shown, so a negative check also passes for a name that no
    // object has.
    bool Shown(std::string_view name)
    {
        GameObject* object = engine->FindIncludingInactive(name);
        return object && object->ActiveInHierarchy();
    }
    std::string TextOf(std::string_view name)
    {
        GameObject* object = engine->FindIncludingInactive(name);
        Text* text = object ? object->GetComponent<Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    // The amounts in the order of the list's children, which tests compare with the order of the
    // haul.
    std::vector<std::string> RewardRows()
    {
        std::vector<std::string> rows;
        for(GameObject* row : engine->FindIncludingInactive("RewardList")->GetChildren())
            rows.push_back(row->FindChild("Amount")->GetComponent<Text>()->text);
        return rows;
    }
    // The first run on a fresh folder: one worker hired (as the hiring screen will), then quit.
    void PlayFirstRunWithOneWorker()
    {
        StartRun(firstStart);
        // The price is read once and granted before it is spent, so the hire does not depend on
        // the starting money.
        double price = WorkerHire::GetNewWorkerPrice();
        GameDataController::engine->UpdatePlayerMoneyBy(price);
        WorkerHire::HireWorkerForPrice(price);
        EndRun();
    }
    // The worker goes on mining while the ad plays (1.3 a step of 3 s at most): the held amount is twice the haul
    // and a little.
    static constexpr double liveMiningMargin = 20.;
    // For an amount of 50 this accepts 100 up to just under 120, so neither a single haul (50) nor
    // a triple one (150) passes.
    static void ExpectDoubled(int crypta, double amount)
    {
        EXPECT_GE(CryptaData::GetCryptaAmount(crypta), 2. * amount) << crypta;
        EXPECT_LT(CryptaData::GetCryptaAmount(crypta), 2. * amount + liveMiningMargin) << crypta;
    }
    // Returned by value, because tests still compare the haul after the panel has closed and even
    // after a relaunch.
    OfflineHaul Offered()
    {
        return engine->FindIncludingInactive("OfflineMining")->GetComponent<OfflineMiningController>()
            ->offlineMinedCryptaList;
    }

    // Declared before the engine and so destroyed after it: the store's folder must outlive the
    // engine that has it open.
    TempDir data{"crypta-rewards"};
    LogCapture quiet;   // the shipped translations lack keys of screens still to come
    std::unique_ptr<Engine> engine;
};

TEST_F(RewardWalk, TheDoubleButtonPaysTwiceTheHaulAfterThePlaceholderAdAndOnlyOnce)
{
    PlayFirstRunWithOneWorker();
    StartRun(firstStart + 3h);
    ASSERT_TRUE(Shown("OfflinePanel"));
    const OfflineHaul haul = Offered();
    ASSERT_FALSE(haul.empty());
    ASSERT_TRUE(Press("OfflineDoubleBtn"));
    EXPECT_FALSE(Shown("OfflinePanel"));
    // The placement was preloaded on the title screen, whose placeholder went with it: the ad loads here.
    EXPECT_TRUE(Shown("SearchingVideoPanel"));
    Seconds(3.1);
    EXPECT_FALSE(Shown("AdLoadingScreen"));
    ASSERT_TRUE(Shown("AdFakeRewardPanel"));
    Seconds(1.);
    EXPECT_EQ(TextOf("AdCounterText").size(), 4u) << TextOf("AdCounterText") << ": seconds with two decimals";
    EXPECT_FALSE(Shown("PopupAdvReward")) << "nothing before the countdown ends";
    // With the second above, 5.1 s have passed since the ad panel was seen, which is enough for
    // the countdown to end.
    Seconds(4.1);
    ASSERT_TRUE(Shown("PopupAdvReward"));
    std::vector<std::string> expected;
    for(const auto& [crypta, amount] : haul)
    {
        ExpectDoubled(crypta, amount);
        // Built from the offered haul and not from the coins now held, which keep growing with
        // live mining; the popup must list exactly what was paid.
        expected.push_back("x " + Util::FormatNumber(2. * amount));
    }
    EXPECT_EQ(RewardRows(), expected);
    // The reward popup is already up while the ad panel is still open, so closing the ad at this
    // point must not take the reward back.
    ASSERT_TRUE(Press("AdFakeCloseBtn"));
    Frames(2);
    EXPECT_FALSE(Shown("AdFakeRewardPanel"));
    ASSERT_TRUE(Press("RewardOkBtn"));
    EXPECT_FALSE(Shown("PopupAdvReward"));

    // The next run: nothing offered again, the doubled amounts were saved with the time.
    EndRun();
    // Only five seconds after the previous start. Had the payment not been saved together with the
    // time, the three hours would be offered again here.
    StartRun(firstStart + 3h + 5s);
    EXPECT_FALSE(Shown("OfflinePanel"));
    for(const auto& [crypta, amount] : haul)
        ExpectDoubled(crypta, amount);
}

// The cases share one folder and run one after the other, so each later launch also proves that
// the failure before it left the haul unclaimed.
TEST_F(RewardWalk, AnAdClosedEarlyOrFailingPaysNothingAndTheHaulIsOfferedAgain)
{
    struct Case {
        const char* name;
        PlaceholderAdNetwork::TestSwitches switches;
        const char* panel;   // what the player sees once the load is over
    };
    const Case cases[] = {
        {"closed before the countdown ends", {}, "AdFakeRewardPanel"},
        {"the load fails", {.loadMustFail = true}, "CannotFindVideoPanel"},
    };
    PlayFirstRunWithOneWorker();
    // Moves on a minute per case: the launches come at 3h and 3h01, and the final one at 3h02.
    DateTime now = firstStart + 3h;
    for(const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartRun(now, c.switches);
        ASSERT_TRUE(Shown("OfflinePanel"));
        const OfflineHaul haul = Offered();
        ASSERT_TRUE(Press("OfflineDoubleBtn"));
        Seconds(3.1);
        EXPECT_TRUE(Shown(c.panel));
        // Only the first case gets an ad to close; after a failed load there is no ad panel.
        if(Shown("AdFakeRewardPanel"))
        {
            // Two seconds is well inside the countdown, so this close comes too early to earn the
            // reward.
            Seconds(2.);
            ASSERT_TRUE(Press("AdFakeCloseBtn"));
        }
        // Waits past the moment when a watched ad would have paid, so that a late reward would be
        // caught as well.
        Seconds(6.);
        EXPECT_FALSE(Shown("PopupAdvReward"));
        for(const auto& [crypta, amount] : haul)
            EXPECT_LT(CryptaData::GetCryptaAmount(crypta), liveMiningMargin) << "only what the worker mined since";
        EndRun();
        now += 1min;
    }
    // With a working ad the next run offers the haul again (a little more, for the extra minutes).
    StartRun(now);
    EXPECT_TRUE(Shown("OfflinePanel"));
}

// Unlike a failed load or an early close, an ad that loads but cannot be shown still pays the
// doubled haul. There is no countdown to sit through, so the popup is up as soon as the load is
// over.
TEST_F(RewardWalk, AnAdThatCannotBeShownPaysTheHaul)
{
    PlayFirstRunWithOneWorker();
    StartRun(firstStart + 3h, {.showMustFail = true});
    const OfflineHaul haul = Offered();
    ASSERT_TRUE(Press("OfflineDoubleBtn"));
    Seconds(3.1);
    EXPECT_TRUE(Shown("PopupAdvReward"));
    for(const auto& [crypta, amount] : haul)
        ExpectDoubled(crypta, amount);
}

} // namespace

TEST_F(RewardWalk, TheShopsNotEnoughMoneyPopupLeadsToTheMoreMoneyVideoWhichPaysOnlyWhenWatched)
{
    StartRun(firstStart);
    ASSERT_TRUE(Press("ShopBtn"));
    Frames(3);
    ASSERT_EQ(engine->ActiveSceneName(), SceneNames::shop);
    // Taken before the purchase attempt, as the base for the exact comparisons below: neither the
    // refused purchase nor opening the offer may change it.
    const double money = GameDataController::engine->GetPlayerMoney();
    ASSERT_TRUE(Press("ItemRow_2"));
    ASSERT_TRUE(Press("BuyBtn"));
    ASSERT_TRUE(Shown("PopupNotEnoughMoney")) << "a fresh game cannot pay for the second item";
    ASSERT_TRUE(Press("NotEnoughMoneyAdBtn"));
    EXPECT_FALSE(Shown("PopupNotEnoughMoney"));
    ASSERT_TRUE(Shown("PopupMoreMoney"));
    GameObject* offer = engine->FindByNameOrPath("PopupMoreMoney")->FindChild("Offer");
    EXPECT_EQ(offer->GetComponent<Text>()->text, "Watch a short video and get " + Util::FormatNumber(250000.) + " $");
    ASSERT_TRUE(Press("MoreMoneyAdBtn"));
    EXPECT_FALSE(Shown("PopupMoreMoney"));
    EXPECT_DOUBLE_EQ(GameDataController::engine->GetPlayerMoney(), money) << "nothing before the video pays";
    // Covers the load and the whole countdown, which together took at most 8.2 s in the double
    // button's test.
    Seconds(10.);
    ASSERT_TRUE(Shown("PopupAdvReward"));
    EXPECT_DOUBLE_EQ(GameDataController::engine->GetPlayerMoney(), money + 250000.);
    // A single row, and money carries a " $" suffix that the coin rows do not have.
    EXPECT_EQ(RewardRows(), std::vector<std::string>{"x " + Util::FormatNumber(250000.) + " $"});
}
