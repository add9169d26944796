// The ad service against a network the test steers: preloads, the loading screen and its panels, the outcomes of
// a show in the order they are handled, and outcomes reported from another thread.

#include "rewards/AdLoadingScreen.h"
#include "rewards/AdManager.h"
#include "scenes/RewardScreens.h"
#include "tests/common/FakePlatform.h"
#include "tests/common/HeadlessGame.h"
#include "tests/rewards/ScriptedAdNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace crypta;

namespace {

// Runs the ad service against a scripted network whose events the tests fire by hand. Fired events
// wait until a frame pumps them, so a test decides which outcomes are handled together. The
// callbacks append words to a shared list, and comparing that list checks their order and their
// number at once. The network must be in the services before the ad component's first frame,
// because that frame initialises it and starts the preloads.
class AdManagerTest : public HeadlessGame {
protected:
    AdManagerTest() : HeadlessGame({.quietLog = true}) {}

    void AddGameObjects() override
    {
        HeadlessGame::AddGameObjects();
        GameServices::Current().adNetwork = network;
        RegisterRewardTemplates(*engine);
        ads = engine->CreateObject("AdManager")->AddComponent<AdManager>();
        Frame();   // Start: initialise and preload
    }

    void Frame(int count = 1)
    {
        for(int i = 0; i < count; ++i)
            engine->Frame(1. / 60.);
    }
    // Gives the newest ad of a placement, or 0 when there is none. A reload makes a new ad with a
    // new id, so a test that still needs the old one reads its id first.
    AdId Unit(std::string_view placement) { return network->Newest(std::string(placement)); }
    FakePlatform& Platform() { return static_cast<FakePlatform&>(engine->GetPlatform()); }
    AdLoadingScreen* Screen() { return AdLoadingScreen::instance.Get(); }
    // Reduces the screen to one word. A missing or inactive screen counts as hidden, and the first
    // active panel in this order wins; "none" would mean a screen that is up without a panel.
    std::string VisiblePanel()
    {
        AdLoadingScreen* screen = Screen();
        if(!screen || !screen->GetGameObject()->ActiveInHierarchy())
            return "hidden";
        if(screen->searchingVideoPanel->ActiveInHierarchy())
            return "searching";
        if(screen->networkErrorPanel->ActiveInHierarchy())
            return "network error";
        if(screen->cannotFindVideoPanel->ActiveInHierarchy())
            return "cannot find";
        return "none";
    }
    // Shows a placement, recording the callbacks in `calls`.
    void ShowRewarded(std::string_view placement, bool reloadOnClose = true, bool rewardOnFailedToLoad = false)
    {
        ads->ShowRewardedAd(
            placement, [this] { calls.push_back("reward"); }, [this] { calls.push_back("fail"); },
            [this] { calls.push_back("close"); }, reloadOnClose, rewardOnFailedToLoad);
    }

    // Ownership is shared with the game services, so the test can go on steering the network the
    // ad service uses.
    std::shared_ptr<ScriptedAdNetwork> network = std::make_shared<ScriptedAdNetwork>();
    AdManager* ads = nullptr;
    std::vector<std::string> calls;
};

TEST_F(AdManagerTest, StartsTheNetworkAndPreloadsEveryPlacementButTheInstantOnesInOrder)
{
    EXPECT_EQ(network->applicationId, AdManager::applicationId);
    std::vector<std::string> rewarded;
    for(const auto& entry : ads->RewardedEntries())
        rewarded.push_back(entry->id);
    // Whole vectors are compared, so a change in the order of the preloads fails as well as a
    // missing placement.
    std::vector<std::string> expected(std::begin(AdManager::preloadedRewarded), std::end(AdManager::preloadedRewarded));
    EXPECT_EQ(rewarded, expected);
    ASSERT_EQ(ads->InterstitialEntries().size(), 1u);
    EXPECT_EQ(ads->InterstitialEntries()[0]->id, AdManager::ItemPurchase);
    EXPECT_EQ(network->Get(Unit(AdManager::DoubleMining)).loads, 1);
    EXPECT_EQ(network->Get(Unit(AdManager::DoubleMining)).extras.at("max_ad_content_rating"), "MA");
    EXPECT_EQ(Unit(AdManager::InstantUpgrade), 0u) << "loaded on first use only";
}

TEST_F(AdManagerTest, APreloadedAdShowsAtOnceAndTheEarnedRewardBeforeTheCloseInOneFrameIsNoFailure)
{
    AdId ad = Unit(AdManager::FreeMoney);
    network->Fire(ad, AdEvent::Loaded);
    Frame();
    EXPECT_TRUE(ads->IsRewardedAdReady(AdManager::FreeMoney));
    ShowRewarded(AdManager::FreeMoney);
    EXPECT_EQ(network->Get(ad).shows, 1);
    EXPECT_EQ(VisiblePanel(), "hidden") << "no loading screen for a loaded ad";
    // The network reports the close first and the reward second, in one frame: the pump's order counts.
    network->Fire(ad, AdEvent::Opening);
    network->Fire(ad, AdEvent::Closed);
    network->Fire(ad, AdEvent::EarnedReward);
    // The reward is reported twice on purpose; the list below must contain it once.
    network->Fire(ad, AdEvent::EarnedReward);
    EXPECT_TRUE(calls.empty()) << "nothing is handled before the pump";
    Frame();
    // Handled in the order reported, the close would come before any reward and give "fail" and
    // "close", as in the early-close case further down. The pump puts the reward first.
    EXPECT_EQ(calls, (std::vector<std::string>{"reward", "close"}));
    EXPECT_NE(Unit(AdManager::FreeMoney), ad) << "reloaded as a new entry on close";
    EXPECT_EQ(network->Get(Unit(AdManager::FreeMoney)).loads, 1);
}

TEST_F(AdManagerTest, AnAdNotLoadedWaitsBehindTheSearchingPanelAndShowsWhenItLoads)
{
    AdId ad = Unit(AdManager::FreeEnergy);
    ShowRewarded(AdManager::FreeEnergy);
    EXPECT_EQ(VisiblePanel(), "searching");
    EXPECT_FALSE(Screen()->closeButton->GetGameObject()->ActiveSelf()) << "hidden at first";
    // The show waits on the ad that was already preloading, so the load of that same id is what
    // starts it and takes the screen down.
    network->Fire(ad, AdEvent::Loaded);
    Frame();
    EXPECT_EQ(network->Get(ad).shows, 1);
    EXPECT_EQ(VisiblePanel(), "hidden");
}

TEST_F(AdManagerTest, ClosingTheLoadingScreenFailsAndTheAdThatLoadsLaterWaitsForTheNextShow)
{
    AdId ad = Unit(AdManager::RandomGift);
    ShowRewarded(AdManager::RandomGift);
    // This is 422 frames, about 7.03 s. The two extra frames carry the timer past the limit even
    // if the summed frame times fall slightly short.
    Frame(7 * 60 + 2);
    ASSERT_TRUE(Screen()->closeButton->GetGameObject()->ActiveSelf()) << "the close button comes after 7 s";
    ASSERT_TRUE(Screen()->closeButton->Press());
    // The failure is reported during the press itself; no frame runs in between.
    EXPECT_EQ(calls, (std::vector<std::string>{"fail"}));
    network->Fire(ad, AdEvent::Loaded);
    Frame();
    EXPECT_EQ(network->Get(ad).shows, 0) << "not shown behind the player's back";
    ShowRewarded(AdManager::RandomGift);
    // Cancelling ended the wait but kept the loaded ad, so this show needs neither a new load nor
    // a frame.
    EXPECT_EQ(network->Get(ad).shows, 1) << "the next show starts it at once";
}

TEST_F(AdManagerTest, TheOutcomesOfAShowThatGoesWrong)
{
    struct Case {
        const char* name;
        bool online;
        bool rewardOnFailedToLoad;
        std::vector<AdEvent> events;   // reported after the show of an unloaded ad
        std::vector<std::string> calls;
        std::string panel;
    };
    // Only the close before the reward produces two callbacks. An ad that loaded but could not be
    // shown pays the reward, while a failed load pays only if the caller asked for that.
    const Case cases[] = {
        {"load fails online", true, false, {AdEvent::FailedToLoad}, {"fail"}, "cannot find"},
        {"load fails offline", false, false, {AdEvent::FailedToLoad}, {"fail"}, "network error"},
        {"load fails, rewarded anyway", true, true, {AdEvent::FailedToLoad}, {"reward"}, "hidden"},
        {"loaded but cannot be shown", true, false, {AdEvent::Loaded, AdEvent::FailedToShow}, {"reward"}, "hidden"},
        {"closed before the reward", true, false, {AdEvent::Loaded, AdEvent::Opening, AdEvent::Closed},
         {"fail", "close"}, "hidden"},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        calls.clear();
        Platform().reachability = c.online ? Reachability::ViaLocalArea : Reachability::NotReachable;
        // Reload is off, so each case ends without an entry and the next show has to create one.
        // That is why the id is read after this call and not before it.
        ShowRewarded(AdManager::AdWatchPoint, false, c.rewardOnFailedToLoad);
        AdId ad = Unit(AdManager::AdWatchPoint);
        ASSERT_NE(ad, 0u);
        // All events are fired before one frame, so the pump has to carry the show from loading to
        // its outcome in a single pass.
        for(AdEvent event : c.events)
            network->Fire(ad, event);
        Frame();
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(VisiblePanel(), c.panel);
        EXPECT_FALSE(ads->IsRewardedAdReady(AdManager::AdWatchPoint));
        EXPECT_EQ(Unit(AdManager::AdWatchPoint), 0u) << "the entry is gone and, without reload, stays gone";
        // The two error panels stay up after a failure and would otherwise still be visible in the
        // next case.
        ads->HideLoadingScreen();
    }
}

TEST_F(AdManagerTest, OutcomesReportedFromAnotherThreadAreHandledOnceOnTheGamesThread)
{
    AdId ad = Unit(AdManager::DoubleMining);
    network->SetLoaded(ad);
    ShowRewarded(AdManager::DoubleMining, false);
    std::thread::id gameThread = std::this_thread::get_id();
    std::thread::id rewardedOn;
    // An extra handler notes the thread on which the reward is handled. It relies on the first
    // entry being DoubleMining; on another entry it would not run, and the comparison at the end
    // would fail.
    ads->RewardedEntries().front()->ad->On(AdEvent::EarnedReward).push_back(
        [&rewardedOn] { rewardedOn = std::this_thread::get_id(); });
    // The network pays while the game is in the background: several times, from its own thread.
    std::thread networkThread([&] {
        network->Fire(ad, AdEvent::Opening);
        for(int i = 0; i < 50; ++i)
            network->Fire(ad, AdEvent::EarnedReward);
        network->Fire(ad, AdEvent::Closed);
    });
    // After the join all 52 reports, one opening, 50 rewards and one close, are waiting before the
    // game runs a frame. They must come out as one reward and one close.
    networkThread.join();
    Frame(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"reward", "close"}));
    EXPECT_EQ(rewardedOn, gameThread);
}

TEST_F(AdManagerTest, AnInterstitialIsShownOnlyWhenLoadedAndFailsQuietlyWhenNotOpened)
{
    AdId ad = Unit(AdManager::ItemPurchase);
    // The preloaded ad has not finished loading, so this call shows nothing and asks for another
    // load of the same ad.
    ads->ShowInterstitialAd(AdManager::ItemPurchase, [this] { calls.push_back("fail"); },
                            [this] { calls.push_back("close"); }, false);
    EXPECT_EQ(network->Get(ad).shows, 0);
    EXPECT_EQ(network->Get(ad).loads, 2) << "the preload and this show's load";
    EXPECT_EQ(VisiblePanel(), "hidden") << "no loading screen for interstitials";
    // The close arrives without an opening before it, which counts as a failed show: the fail
    // callback runs first and the close callback still follows.
    network->Fire(ad, AdEvent::Closed);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"fail", "close"}));
}

} // namespace

namespace {

TEST_F(AdManagerTest, ADevelopmentBuildLogsEveryOutcomeAndOffersTheLoadingScreensCloseSooner)
{
    LogCapture log;
    AdId ad = Unit(AdManager::FreeMoney);
    // An empty reward callback is passed, so the show must cope with having nothing to call.
    ads->ShowRewardedAd(AdManager::FreeMoney, {});
    network->Fire(ad, AdEvent::Loaded);
    Frame();
    EXPECT_FALSE(log.Contains("RewardedAd:")) << "a player's build logs nothing";
    ads->HideLoadingScreen();

    // The manager and the loading screen each have their own flag: one for logging outcomes, the
    // other for the delay of the close button.
    ads->isDebugBuild = true;
    Screen()->isDebugBuild = true;
    // The FreeMoney ad has already been shown. FreeEnergy is not loaded yet, so this show brings
    // up the loading screen whose button is timed.
    ad = Unit(AdManager::FreeEnergy);
    ads->ShowRewardedAd(AdManager::FreeEnergy, {});
    // 122 frames are about 2.03 s, far below the 7 s of a normal build.
    Frame(2 * 60 + 2);
    EXPECT_TRUE(Screen()->closeButton->GetGameObject()->ActiveSelf()) << "after 2 s in a development build";
    network->Fire(ad, AdEvent::Loaded);
    Frame();
    network->Fire(ad, AdEvent::EarnedReward);
    network->Fire(ad, AdEvent::Closed);
    Frame();
    for(const char* line : {"RewardedAd: OnAdLoaded (crypta-rewarded-free-energy)",
                            "RewardedAd: OnUserEarnedReward (crypta-rewarded-free-energy)",
                            "RewardedAd: OnAdClosed (crypta-rewarded-free-energy)"})
        EXPECT_TRUE(log.Contains(line)) << line;
}

} // namespace
