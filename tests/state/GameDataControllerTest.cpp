// The game state keeper: saved keys and defaults, their edge cases, bad stored values, saving and the reset.

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Platform.h"
#include "tests/common/FakePlatform.h"
#include "i18n/LocalizationManager.h"
#include "state/DateTimeText.h"
#include "state/GameDataController.h"
#include "state/JsonHelper.h"
#include "scenes/GameSession.h"
#include "services/GameServices.h"
#include "tests/common/TestRemoteValues.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace crypta;

using namespace std::chrono;

namespace {
// The clock stands still at this instant unless a test moves it. It is a whole second, so it
// survives the saved text form unchanged.
const DateTime kNow = DateTime{sys_days{year{2024} / 3 / 15} + hours{12}};
// The instant the keeper returns for the boost end and the last top list request when nothing
// readable is saved.
const DateTime kFarPast = DateTime{sys_days{year{2019} / 5 / 8} + hours{8} + minutes{45} + seconds{4}};

// The economy's counters as the keeper sees them; records what the keeper asked for, in order.
struct FakeEconomy : EconomyCounters {
    // Both pointers are borrowed and set by KeeperTest::Launch for each new game. Record() uses
    // the store, so nothing may be recorded before a launch.
    GameDataController* keeper = nullptr;
    MemorySettingsStore* store = nullptr;
    std::vector<std::string> calls;
    // One amount for each of the 54 cryptas, the length the keeper's own default list has.
    std::vector<double> cryptaAmounts = std::vector<double>(54, 0.);
    // The length of this list is also the number of workers, so filling it is how a test hires.
    std::vector<double> workerMined;
    double total = 0.;
    // Differs from the keeper's default pair of 10000000, so a value from here cannot be mistaken
    // for the default.
    std::vector<double> crystalPair{5., 7.};

    // The number after the @ is how many durable saves the store had seen at the time of the call.
    // "total@0" means that the total was asked for before the first save, which lets one list
    // check both order and timing.
    void Record(const std::string& what) { calls.push_back(what + "@" + std::to_string(store->SaveCount())); }
    void SaveCryptaMiningData() override
    {
        Record("cryptas");
        // This counter is pushed into the keeper from here, while the others are returned for the
        // keeper to write.
        keeper->SaveMinedCryptaAmountList(cryptaAmounts);
    }
    std::vector<double> GetWorkerMiningDataList() const override
    {
        // The interface declares the getter const, but the call has to be recorded. The cast is
        // allowed because the fixture's object itself is not const.
        const_cast<FakeEconomy*>(this)->Record("workers");
        return workerMined;
    }
    double GetTotalMiningAmount() const override
    {
        const_cast<FakeEconomy*>(this)->Record("total");
        return total;
    }
    // Not recorded, so that merely asking for the number of workers does not appear in the
    // expected call lists.
    int GetWorkersAmount() const override { return static_cast<int>(workerMined.size()); }
    std::vector<double> GetCrystalEarningData() const override
    {
        const_cast<FakeEconomy*>(this)->Record("crystals");
        return crystalPair;
    }
    // Empties the roster, as the real counters would look after a reset. A keeper that needs the
    // number of workers to find their keys must therefore read it before calling this.
    void ResetInMemoryCounters() override
    {
        Record("reset");
        workerMined.clear();
        total = 0.;
    }
    void ReloadCrystalEarningData() override { Record("reload"); }
};

// Runs one keeper in a headless engine on an in-memory store. Launch starts a game, End shuts it
// down and Relaunch carries the saved values into a new one; the raw pointers below are valid for
// the current game only.
class KeeperTest : public testing::Test {
protected:
    KeeperTest() { Launch(std::make_unique<MemorySettingsStore>()); }
    // Ends the game here and not through the members' own destruction: they go in reverse order,
    // so the fake economy would vanish before the engine whose keeper may still point to it.
    ~KeeperTest() override { End(); }

    void Launch(std::unique_ptr<MemorySettingsStore> store)
    {
        auto fake = std::make_unique<FakePlatform>();
        // The raw pointer is taken before ownership moves into the services; it lets a test change
        // the device language while the engine owns the platform.
        platform = fake.get();
        auto clockOwned = std::make_unique<ManualClock>(kNow);
        clock = clockOwned.get();
        EngineServices services;
        services.platform = std::move(fake);
        services.clock = std::move(clockOwned);
        services.settings = std::move(store);
        engine = std::make_unique<Engine>(std::move(services));
        InstallGameState(*engine);
        keeper = engine->CreateObject("GameData")->AddComponent<GameDataController>();
        // Only prepares the fake. The keeper runs without an economy until a test calls
        // UseEconomy, and again after each relaunch.
        economy.store = &Store();
        economy.keeper = keeper;
    }
    void End()
    {
        // The keeper saves again when it is disabled or destroyed, and taking the fake away first
        // keeps those saves from reaching it. The check is needed because the static pointer is
        // already null after a test has quit the game.
        if(GameDataController::engine)
            GameDataController::engine->SetEconomyCounters(nullptr);
        engine.reset();
    }
    // The same saved values in a new process: `prepare` changes them before the keeper is created.
    void Relaunch(const std::function<void(SettingsStore&)>& prepare)
    {
        auto store = std::make_unique<MemorySettingsStore>();
        // Copies the values before End: the old store belongs to the old engine and is gone
        // afterwards. It also keeps the old game's closing save out of the new game, so `prepare`
        // has the last word on what the keeper finds.
        store->ReplaceAll(Store().AllValues());
        prepare(*store);
        End();
        Launch(std::move(store));
    }

    // The cast is valid because Launch is the one place that installs a store and it takes no
    // other type.
    MemorySettingsStore& Store() { return static_cast<MemorySettingsStore&>(engine->Settings()); }
    // Returns the saved text as it stands, without the keeper's parsing, so that tests can check
    // the written form. An empty optional means that the key is missing, which differs from an
    // empty text.
    std::optional<std::string> Text(std::string_view key)
    {
        std::optional<SettingValue> value = Store().Get(key);
        if(!value)
            return std::nullopt;
        return value->textValue;
    }
    void UseEconomy() { keeper->SetEconomyCounters(&economy); }

    FakePlatform* platform = nullptr;
    ManualClock* clock = nullptr;
    std::unique_ptr<Engine> engine;
    GameDataController* keeper = nullptr;
    FakeEconomy economy;
};

// ---- a new player ----

TEST_F(KeeperTest, ANewPlayerReadsTheDefaults)
{
    GameDataController& k = *keeper;
    EXPECT_EQ(k.GetPlayerMoney(), 0.);
    EXPECT_EQ(k.GetPlayerActiveCrystals(), 0.);
    EXPECT_EQ(k.GetPlayerPassiveCrystals(), 0.);
    // Checked against the literal pair because a reset also returns to it when the saved pair is
    // deleted.
    EXPECT_EQ(k.GetCrystalEarningData(), (std::vector<double>{10000000., 10000000.}));
    EXPECT_EQ(k.GetMinedCryptaAmountList(), std::vector<double>(54, 0.));
    EXPECT_EQ(k.GetBonusMiningLevelList(), std::vector<double>(54, 0.));
    EXPECT_TRUE(k.GetWorkerMiningDataList().empty());
    EXPECT_EQ(k.GetTotalMiningAmount(), 0.);
    // The default is the present and not a date in the past, so a new player has no time away to
    // be paid for.
    EXPECT_EQ(k.GetLastPlayedTime(), kNow);

    // Items are numbered from 1 and stored from 0, so entry 0 is item 1, the one item owned from
    // the start. That also makes the starting level 1.
    std::vector<bool> owned(52, false);
    owned[0] = true;
    EXPECT_EQ(k.GetPurchasedItemList(0), owned);
    EXPECT_TRUE(k.IsItemPurchased(0, 1));
    EXPECT_FALSE(k.IsItemPurchased(0, 2));
    EXPECT_EQ(k.GetWorkerLevel(0), 1);
    // A single entry, for the home; each hired worker adds one behind it.
    EXPECT_EQ(k.GetItemSelectedByWorkersList(), std::vector<int>{1});
    EXPECT_EQ(k.GetInsertedItemList(), std::vector<int>(52, 0));
    EXPECT_EQ(k.GetRemoveList(), std::vector<std::string>(52, ""));
    EXPECT_EQ(k.GetIsWorkerMaxUpgradeEnabled(), 0);
    EXPECT_FALSE(k.IsBuyPreviousItemsEnabled());

    EXPECT_EQ(k.GetBatteryList(), std::vector<int>(9, 0));
    EXPECT_EQ(k.GetBatteryAmount(9), 0);
    EXPECT_EQ(k.GetUpgradeList(), std::vector<std::string>(9, ""));
    // Levels start at 1 while stocks and amounts start at 0. The difference matters again when a
    // short saved list is padded.
    EXPECT_EQ(k.GetCoolerUpgradeLevelList(), std::vector<int>(9, 1));
    EXPECT_EQ(k.GetGameUpgradeLevelList(), std::vector<int>(9, 1));
    EXPECT_EQ(GameDataController::GetCoolerUpgradeDiscountSize(), 30);

    EXPECT_EQ(k.GetAutoSale(), AutoSale{});
    EXPECT_EQ(k.GetIsSellingAtGoodPrice(), 0);
    EXPECT_EQ(k.GetAdWatchPoints(), 0);
    EXPECT_EQ(k.GetAdGiftList(), "");
    EXPECT_EQ(k.GetGiftZoneUpdateTime(), "");
    // This default moves with the clock: 45000 seconds are 12.5 hours, so at noon it is 23:30 of
    // the day before.
    EXPECT_EQ(k.GetFreeGiftLastRequestTime(), kNow - seconds{45000});
    EXPECT_EQ(k.GetGiftDropLastTime(), "");
    EXPECT_EQ(k.GetDropGiftRepeatInterval(), 60);
    EXPECT_EQ(k.GetSkyhubFetch(), 0);
    EXPECT_EQ(k.GetBoostEndTime(), kFarPast);

    EXPECT_EQ(k.GetPlayerName(), "Player");
    EXPECT_EQ(k.GetTopListLastRequestTime(), kFarPast);
    EXPECT_EQ(k.GetUserLanguage(), "en");
    EXPECT_FLOAT_EQ(k.GetSoundVolume(), 0.3f);
    EXPECT_FLOAT_EQ(k.GetMusicVolume(), 0.3f);
    EXPECT_TRUE(k.AskPlayerForReview());
    EXPECT_TRUE(k.IsOfflineMiningReminderOn());
    EXPECT_TRUE(k.IsMorningReminderOn());
    EXPECT_TRUE(k.IsAfternoonReminderOn());
    EXPECT_TRUE(k.IsEveningReminderOn());
    EXPECT_TRUE(k.IsNotificationTutorialVisible());
    EXPECT_EQ(k.GetTutorialDialogId(), 1);
    EXPECT_EQ(k.IsFirstLaunch(), 1);

    // Reading writes nothing.
    EXPECT_TRUE(Store().Values().empty());
}

TEST_F(KeeperTest, AKeyHoldingTheDefaultTextReadsLikeAMissingKey)
{
    std::vector<bool> owned(52, false);
    owned[0] = true;
    // Worker 7 gets the default written out and worker 8 has no key. The two must read alike,
    // because a save can leave default values in the store.
    Store().SetString("purchaseditemlist7", JsonHelper::ToJson(owned));
    Store().SetString("crystalearningdata", JsonHelper::ToJson(std::vector<double>{10000000., 10000000.}));
    Store().SetString("itemremovelist", JsonHelper::ToJson(std::vector<std::string>(52, "")));
    EXPECT_EQ(keeper->GetPurchasedItemList(7), keeper->GetPurchasedItemList(8));
    EXPECT_EQ(keeper->GetCrystalEarningData(), (std::vector<double>{10000000., 10000000.}));
    EXPECT_EQ(keeper->GetRemoveList(), std::vector<std::string>(52, ""));
}

TEST_F(KeeperTest, UserLanguageDefaultFollowsTheDeviceLanguage)
{
    // Of these device languages only Russian has a match of its own; the others fall back to
    // English. No language has been saved yet, so the getter follows the device at every turn.
    for(auto [device, expected] : {std::pair{"Russian", "ru"}, {"Ukrainian", "en"}, {"English", "en"}, {"Unknown", "en"}})
    {
        platform->systemLanguage = device;
        EXPECT_EQ(keeper->DetectUserLocale(), expected) << device;
        EXPECT_EQ(keeper->GetUserLanguage(), expected) << device;
    }
    // A saved choice wins over the device, which still reports "Unknown" from the last round of
    // the loop.
    keeper->SetUserLanguage("de");
    EXPECT_EQ(keeper->GetUserLanguage(), "de");
}

// ---- values written and read back ----

TEST_F(KeeperTest, ValuesAreWrittenInTheirSavedForms)
{
    // The two changes add up to 1000, which is written without a decimal part.
    keeper->UpdatePlayerMoneyBy(1234.5);
    keeper->UpdatePlayerMoneyBy(-234.5);
    EXPECT_EQ(Text("money"), "1000");
    keeper->UpdatePlayerActiveCrystalsBy(0.5);
    EXPECT_EQ(Text("activecrystals"), "0.5");
    // Saved balances keep 15 significant digits, so the last digits are rounded away and the value
    // read back is the rounded one, not the one that was added.
    keeper->UpdatePlayerPassiveCrystalsBy(1.23456789012345678E+17);
    EXPECT_EQ(Text("passivecrystals"), "1.23456789012346E+17");
    EXPECT_EQ(keeper->GetPlayerPassiveCrystals(), 1.23456789012346E+17);

    // The 750 milliseconds are lost in the text, which holds whole seconds, so the time read back
    // is kNow itself.
    clock->SetUtcNow(kNow + milliseconds{750});
    keeper->SetLastPlayedTime();
    EXPECT_EQ(Text("lastplayedtime"), "03/15/2024 12:00:00");
    EXPECT_EQ(keeper->GetLastPlayedTime(), kNow);

    keeper->SetBoostEndTime(kNow + minutes{5});
    EXPECT_EQ(Text("boostendtime"), "03/15/2024 12:05:00");
    keeper->SetFreeGiftLastRequstTime(kNow);
    keeper->SetTopListLastRequstTime(kNow);
    EXPECT_EQ(keeper->GetFreeGiftLastRequestTime(), kNow);
    EXPECT_EQ(keeper->GetTopListLastRequestTime(), kNow);
    keeper->SetGiftDropLastTimeAsNow();
    EXPECT_EQ(keeper->GetGiftDropLastTime(), "03/15/2024 12:00:00");

    AutoSale sale;
    sale.EnableByAnyPrice();
    keeper->SetAutoSale(sale);
    EXPECT_EQ(Text("auto_sale"), sale.ToJson());
    EXPECT_EQ(keeper->GetAutoSale(), sale);

    AdGifts gifts;
    // The members are given in declaration order: type, name, logo, price, value and crypta index.
    gifts.list.push_back(AdGift{"money", "MONEY", "Images/ad_reward_money", 3, 1500., 2});
    keeper->SaveAdGiftList(gifts);
    // The getter returns the saved text, so it has to be parsed before it can be compared with the
    // gifts.
    EXPECT_EQ(AdGifts::FromJson(keeper->GetAdGiftList()), gifts);

    keeper->SetReviewStatus(false);
    // Switches of this kind are saved as the integers 0 and 1, not as text.
    EXPECT_EQ(Store().GetInt("reviewstatus"), 0);
    EXPECT_FALSE(keeper->AskPlayerForReview());
    keeper->GameAlreadyLaunched();
    EXPECT_EQ(keeper->IsFirstLaunch(), 0);
    keeper->UpdateSoundVolume(0.75f);
    EXPECT_FLOAT_EQ(keeper->GetSoundVolume(), 0.75f);
    keeper->SetPlayerName("Ann Lee");
    EXPECT_EQ(keeper->GetPlayerName(), "Ann Lee");
}

// The plain call sets a time still to come, while passing true sets one that has already passed.
// The clock does not move in between, so both are exact.
TEST_F(KeeperTest, GiftZoneUpdateTimeIsAnHourAheadOrAnHourBehind)
{
    keeper->SetNewGiftZoneUpdateTime();
    EXPECT_EQ(DateTimeText::Parse(keeper->GetGiftZoneUpdateTime()), kNow + hours{1});
    keeper->SetNewGiftZoneUpdateTime(true);
    EXPECT_EQ(DateTimeText::Parse(keeper->GetGiftZoneUpdateTime()), kNow - hours{1});
}

TEST_F(KeeperTest, MoneyChangesRefreshTheListeningDisplay)
{
    int refreshes = 0;
    // The listener is connected only as long as this handle is. After Reset the balance still
    // grows to 10, but the count stays at 1; the crystal change did not raise it either.
    Connection display = keeper->onMoneyChanged.AddListener([&] { ++refreshes; });
    keeper->UpdatePlayerMoneyBy(5.);
    keeper->UpdatePlayerActiveCrystalsBy(5.);
    EXPECT_EQ(refreshes, 1);
    display.Reset();
    keeper->UpdatePlayerMoneyBy(5.);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(keeper->GetPlayerMoney(), 10.);
}

// ---- element accessors ----

TEST_F(KeeperTest, BatteryStockNeverGoesBelowZero)
{
    struct Case {
        int stock, change, expected;
    };
    // 2 - 5 would be -3 and stops at 0. At the other end the sum stops at the largest int instead
    // of overflowing.
    for(Case c : {Case{2, -5, 0}, Case{2, -2, 0}, Case{2, 3, 5}, Case{0, -1, 0},
                  Case{std::numeric_limits<int>::max() - 1, 5, std::numeric_limits<int>::max()}})
    {
        std::vector<int> list(9, 0);
        // Battery 3 is entry 2 of the list. The stock is planted in the store so that each case
        // starts from a known number.
        list[2] = c.stock;
        Store().SetString("batteryitemlist", JsonHelper::ToJson(list));
        keeper->UpdateBatteryList(3, c.change);
        EXPECT_EQ(keeper->GetBatteryAmount(3), c.expected) << c.stock << " + " << c.change;
        EXPECT_EQ(keeper->GetBatteryList().size(), 9u);
    }
}

TEST_F(KeeperTest, ASelectedItemOnlyGoesUpAndANewWorkerIsAppended)
{
    // A lower or equal item leaves the saved text untouched, and a worker without an entry is
    // added at the end.
    struct Case {
        const char* name;
        std::vector<int> stored;
        int worker, item;
        // A number far past the end does not leave a hole: worker 5 on a list of three entries
        // becomes the fourth entry.
        std::vector<int> expected;
        bool written;
    };
    const Case cases[] = {
        {"lower item", {1, 4}, 1, 2, {1, 4}, false},
        {"same item", {1, 4}, 1, 4, {1, 4}, false},
        {"higher item", {1, 4}, 1, 6, {1, 6}, true},
        {"home", {1}, 0, 3, {3}, true},
        {"next worker", {1, 4}, 2, 1, {1, 4, 1}, true},
        {"far worker number", {1, 2, 3}, 5, 7, {1, 2, 3, 7}, true},
    };
    for(const Case& c : cases)
    {
        // Stored with spaces, so an untouched text is told apart from a rewritten one.
        std::string text = "{\"Items\": [";
        for(size_t i = 0; i < c.stored.size(); ++i)
            text += (i ? ", " : "") + std::to_string(c.stored[i]);
        text += "]}";
        Store().SetString("itemselectedbyworkerslist", text);
        keeper->UpdateItemSelectedByWorker(c.worker, c.item);
        EXPECT_EQ(keeper->GetItemSelectedByWorkersList(), c.expected) << c.name;
        // Compares the raw text, because a rewrite of an equal list would be invisible through the
        // getter.
        EXPECT_EQ(Text("itemselectedbyworkerslist") != text, c.written) << c.name;
    }
}

// Gaps below the highest item do not count: owning 3 and 51 gives level 51. Owning nothing still
// gives 1, the lowest level.
TEST_F(KeeperTest, WorkerLevelIsTheHighestOwnedItem)
{
    struct Case {
        std::vector<int> owned;
        int level;
    };
    for(const Case& c : {Case{{1, 2, 5}, 5}, Case{{}, 1}, Case{{1}, 1}, Case{{52}, 52}, Case{{3, 51}, 51}})
    {
        std::vector<bool> list(52, false);
        for(int item : c.owned)
            list[static_cast<size_t>(item - 1)] = true;
        Store().SetString("purchaseditemlist4", JsonHelper::ToJson(list));
        EXPECT_EQ(keeper->GetWorkerLevel(4), c.level);
    }
    // Adding item 7 below item 51 marks it as owned but does not lower the level.
    keeper->UpdatePurchasedItemList(4, 7, true);
    EXPECT_TRUE(keeper->IsItemPurchased(4, 7));
    EXPECT_EQ(keeper->GetWorkerLevel(4), 51);
    // Each worker has a key of its own, and the home's list, number 0, must not be created by a
    // change to worker 4.
    EXPECT_FALSE(Store().HasKey("purchaseditemlist0"));
}

// The numbers passed in start at 1, so 54, 52 and 9 reach the last entries, where an index off by
// one would fall outside the list.
TEST_F(KeeperTest, ElementSettersChangeOneElement)
{
    keeper->UpdateBonusMiningLevelList(54, 3.);
    keeper->UpdateInsertedItemList(52, 9);
    keeper->UpdateRemoveList(2, "05/08/2019 08:45:04");
    keeper->UpdateUpgradeList(9, "05/08/2019 08:45:04");
    keeper->SetCoolerUpgradeLevel(1, 4);
    keeper->SetGameUpgradeLevel(9, 45);
    EXPECT_EQ(keeper->GetBonusMiningLevelList()[53], 3.);
    EXPECT_EQ(keeper->GetInsertedItemList()[51], 9);
    EXPECT_EQ(keeper->RemoveEndTime(2), "05/08/2019 08:45:04");
    EXPECT_EQ(keeper->RemoveEndTime(1), "");
    EXPECT_EQ(keeper->UpgradeBatteryEndTime(9), "05/08/2019 08:45:04");
    EXPECT_EQ(keeper->GetCoolerUpgradeLevelList(), (std::vector<int>{4, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(keeper->GetGameUpgradeLevelList()[8], 45);
}

TEST_F(KeeperTest, AStoredListShorterThanItsCatalogueReadsDefaultsAndIsPaddedOnWrite)
{
    Store().SetString("batteryitemlist", R"({"Items":[4]})");
    // The whole-list getter returns what is saved, with its short length; only the getters for one
    // element fill in a default.
    EXPECT_EQ(keeper->GetBatteryList(), std::vector<int>{4});
    EXPECT_EQ(keeper->GetBatteryAmount(1), 4);
    EXPECT_EQ(keeper->GetBatteryAmount(5), 0);
    keeper->UpdateBatteryList(5, 2);
    // Writing battery 5 pads the list to all nine entries and keeps the saved 4 in front.
    EXPECT_EQ(keeper->GetBatteryList(), (std::vector<int>{4, 0, 0, 0, 2, 0, 0, 0, 0}));

    Store().SetString("coolerupgradelevellist", R"({"Items":[2]})");
    keeper->SetCoolerUpgradeLevel(3, 5);
    // The padding uses the list's own default, here level 1 and not 0.
    EXPECT_EQ(keeper->GetCoolerUpgradeLevelList(), (std::vector<int>{2, 1, 5, 1, 1, 1, 1, 1, 1}));

    Store().SetString("purchaseditemlist0", R"({"Items":[]})");
    // With an empty list item 1 still counts as owned, as it does for a new player.
    EXPECT_TRUE(keeper->IsItemPurchased(0, 1));
    EXPECT_FALSE(keeper->IsItemPurchased(0, 3));
    keeper->UpdatePurchasedItemList(0, 3, true);
    std::vector<bool> owned = keeper->GetPurchasedItemList(0);
    ASSERT_EQ(owned.size(), 52u);
    // The padding has to carry that default along. Filling up with false would take item 1 away
    // the moment item 3 is bought.
    EXPECT_TRUE(owned[0]);
    EXPECT_TRUE(owned[2]);
    EXPECT_EQ(keeper->GetWorkerLevel(0), 3);

    Store().SetString("itemremovelist", R"({"Items":["05/08/2019 08:45:04"]})");
    EXPECT_EQ(keeper->RemoveEndTime(1), "05/08/2019 08:45:04");
    EXPECT_EQ(keeper->RemoveEndTime(40), "");
}

// Covers one step below and one above the valid numbers, and a negative worker. Getters answer
// with the default for one element, setters do nothing.
TEST_F(KeeperTest, NumbersOutsideACatalogueAreLoggedAndIgnored)
{
    LogCapture log;
    EXPECT_EQ(keeper->GetBatteryAmount(0), 0);
    EXPECT_EQ(keeper->GetBatteryAmount(10), 0);
    keeper->UpdateBatteryList(10, 1);
    keeper->SetGameUpgradeLevel(0, 3);
    keeper->UpdatePurchasedItemList(0, 53, true);
    keeper->UpdatePurchasedItemList(-1, 2, true);
    keeper->UpdateItemSelectedByWorker(-1, 2);
    keeper->UpdateBonusMiningLevelList(55, 1.);
    EXPECT_FALSE(keeper->IsItemPurchased(0, 0));
    EXPECT_EQ(keeper->RemoveEndTime(53), "");
    // A refused change must not create its key either, not even with a list of defaults.
    EXPECT_TRUE(Store().Values().empty());
    EXPECT_TRUE(log.Contains("outside 1..9 of \"batteryitemlist\"")) << log.All();
    EXPECT_TRUE(log.Contains("outside 1..52 of \"purchaseditemlist\"")) << log.All();
    EXPECT_TRUE(log.Contains("got worker -1")) << log.All();
}

// 5 - 8 gives -3. The first large increase then lands 3 below the maximum, and the second would
// overflow and stops at the maximum instead.
TEST_F(KeeperTest, AdWatchPointsHaveNoLowerBoundButDoNotOverflow)
{
    keeper->IncreaseAdWatchPointsBy(5);
    keeper->DecreaseAdWatchPointsBy(8);
    EXPECT_EQ(keeper->GetAdWatchPoints(), -3);
    keeper->IncreaseAdWatchPointsBy(std::numeric_limits<int>::max());
    keeper->IncreaseAdWatchPointsBy(std::numeric_limits<int>::max());
    EXPECT_EQ(keeper->GetAdWatchPoints(), std::numeric_limits<int>::max());
}

// ---- refused values ----

TEST_F(KeeperTest, ABalanceThatWouldBecomeNaNOrInfiniteIsNotSaved)
{
    int refreshes = 0;
    keeper->onMoneyChanged.AddLastingListener([&] { ++refreshes; });
    struct Case {
        const char* name;
        const char* stored;
        double change;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // In the last row both numbers are finite, but their sum of 3.4E+308 is too large for a double
    // and becomes infinite. Checking the change alone would miss it, so the result has to be
    // checked.
    for(Case c : {Case{"NaN", "5", std::nan("")}, Case{"infinity", "5", inf}, Case{"minus infinity", "5", -inf},
                  Case{"overflow", "1.7E+308", 1.7E+308}})
    {
        Store().SetString("money", c.stored);
        LogCapture log;
        keeper->UpdatePlayerMoneyBy(c.change);
        EXPECT_EQ(Text("money"), c.stored) << c.name;
        EXPECT_TRUE(log.Contains("refused to save \"money\"")) << c.name << log.All();
    }
    // A refused change is not announced, since the display would only redraw the same balance.
    EXPECT_EQ(refreshes, 0);
    Store().SetString("activecrystals", "2");
    keeper->UpdatePlayerActiveCrystalsBy(std::nan(""));
    keeper->UpdatePlayerPassiveCrystalsBy(-inf);
    EXPECT_EQ(Text("activecrystals"), "2");
    // Nothing was saved under this key before, and the refusal leaves it missing instead of
    // writing a 0.
    EXPECT_FALSE(Store().HasKey("passivecrystals"));
}

// A bad entry falls back to what is saved for that entry, not to 0 and not to the whole old list.
// Entry 3 keeps 42, entry 4 keeps its saved 0, and entry 5 takes the new 1.
TEST_F(KeeperTest, ANaNCounterKeepsItsSavedValueWhileTheOthersAreSaved)
{
    std::vector<double> saved(54, 0.);
    saved[3] = 42.;
    keeper->SaveMinedCryptaAmountList(saved);
    std::vector<double> next(54, 1.);
    next[3] = std::nan("");
    next[4] = std::numeric_limits<double>::infinity();
    LogCapture log;
    keeper->SaveMinedCryptaAmountList(next);
    std::vector<double> read = keeper->GetMinedCryptaAmountList();
    EXPECT_EQ(read[3], 42.);
    EXPECT_EQ(read[4], 0.);
    EXPECT_EQ(read[5], 1.);
    EXPECT_TRUE(log.Contains("element 3 of \"minedcryptaamountlist\"")) << log.All();

    LogCapture levels;
    keeper->UpdateBonusMiningLevelList(1, std::nan(""));
    EXPECT_EQ(keeper->GetBonusMiningLevelList()[0], 0.);
    // Nothing had been saved here, so refusing the NaN must leave the key missing.
    EXPECT_FALSE(Store().HasKey("bonusmininglevelList"));
}

// ---- bad stored values ----

struct BadValueCase {
    // Also becomes the name of the test case, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    const char* key;
    SettingValue stored;
    // Returns true when the keeper's getter gives the value it should fall back to; the lambda
    // hides the differing getters and types from the test body.
    std::function<bool(GameDataController&)> readsDefault;
};

// The kind is stored next to the value and decides which field counts. The keeper checks it too:
// the integer 5 is no valid balance.
SettingValue TextValue(const char* text)
{
    SettingValue value;
    value.kind = SettingKind::Text;
    value.textValue = text;
    return value;
}

SettingValue IntValue(int32_t number)
{
    SettingValue value;
    value.kind = SettingKind::Int;
    value.intValue = number;
    return value;
}

SettingValue FloatValue(float number)
{
    SettingValue value;
    value.kind = SettingKind::Float;
    value.floatValue = number;
    return value;
}

class BadStoredValue : public KeeperTest, public testing::WithParamInterface<BadValueCase> {
protected:
    // Goes through the setter that matches the kind, so the store holds the value under exactly
    // that kind and does not convert it.
    void Put(const char* key, const SettingValue& value)
    {
        switch(value.kind)
        {
        case SettingKind::Int: Store().SetInt(key, value.intValue); break;
        case SettingKind::Float: Store().SetFloat(key, value.floatValue); break;
        case SettingKind::Text: Store().SetString(key, value.textValue); break;
        }
    }
};

TEST_P(BadStoredValue, IsLoggedQuarantinedAndReadAsTheDefault)
{
    const BadValueCase& c = GetParam();
    Put(c.key, c.stored);
    LogCapture log;
    EXPECT_TRUE(c.readsDefault(*keeper));
    // Reading twice shows that the fallback is stable, and the single kept copy below shows that a
    // getter called many times does not pile up copies.
    EXPECT_TRUE(c.readsDefault(*keeper)) << "second read";
    EXPECT_TRUE(log.Contains(std::string("the saved \"") + c.key + "\" cannot be read")) << log.All();
    std::vector<std::string> kept = Store().QuarantinedTexts(c.key);
    // Stops the test when the size is wrong, because the text check further down reads the first
    // entry.
    ASSERT_EQ(kept.size(), 1u) << "kept aside once";
    // Nothing is lost: the store still holds the unreadable value until the game writes the key.
    EXPECT_TRUE(Store().HasKey(c.key));
    // Numbers are kept aside as text too, but only a stored text can be compared word for word.
    if(c.stored.kind == SettingKind::Text)
    {
        EXPECT_EQ(kept[0], c.stored.textValue);
    }
}

// Defined outside the tests because the lambdas in the table capture nothing and can only use
// names with static storage.
const std::vector<double> kZeros54(54, 0.);

// Each row spoils a key in a different way: a wrong kind, text that does not parse, JSON of
// another shape, or a value that is well formed but not usable, such as NaN or an unknown
// language.
INSTANTIATE_TEST_SUITE_P(Table, BadStoredValue, testing::Values(
    BadValueCase{"MoneyNotANumber", "money", TextValue("12,5"), [](GameDataController& k) { return k.GetPlayerMoney() == 0.; }},
    BadValueCase{"MoneyNaN", "money", TextValue("NaN"), [](GameDataController& k) { return k.GetPlayerMoney() == 0.; }},
    BadValueCase{"MoneyAsInteger", "money", IntValue(5), [](GameDataController& k) { return k.GetPlayerMoney() == 0.; }},
    BadValueCase{"CrystalsEmpty", "activecrystals", TextValue(""), [](GameDataController& k) { return k.GetPlayerActiveCrystals() == 0.; }},
    BadValueCase{"AmountsNotJson", "minedcryptaamountlist", TextValue("{\"Items\":[1,2"),
                 [](GameDataController& k) { return k.GetMinedCryptaAmountList() == kZeros54; }},
    BadValueCase{"AmountsWrongElements", "minedcryptaamountlist", TextValue("{\"Items\":[\"1\"]}"),
                 [](GameDataController& k) { return k.GetMinedCryptaAmountList() == kZeros54; }},
    BadValueCase{"OwnedItemsNotWrapped", "purchaseditemlist0", TextValue("[true]"),
                 [](GameDataController& k) { return k.GetPurchasedItemList(0).size() == 52 && k.IsItemPurchased(0, 1); }},
    BadValueCase{"LevelsWithFractions", "coolerupgradelevellist", TextValue("{\"Items\":[1.5]}"),
                 [](GameDataController& k) { return k.GetCoolerUpgradeLevelList() == std::vector<int>(9, 1); }},
    BadValueCase{"AutoSaleNotARecord", "auto_sale", TextValue("yes"), [](GameDataController& k) { return k.GetAutoSale() == AutoSale{}; }},
    BadValueCase{"GiftsNotARecord", "ad_gift_list", TextValue("{\"list\":5}"), [](GameDataController& k) { return k.GetAdGiftList().empty(); }},
    BadValueCase{"BoostEndNotADate", "boostendtime", TextValue("tomorrow"), [](GameDataController& k) { return k.GetBoostEndTime() == kFarPast; }},
    BadValueCase{"LastPlayedNotADate", "lastplayedtime", TextValue("2024-03-15T12:00:00Z"),
                 [](GameDataController& k) { return k.GetLastPlayedTime() == kNow; }},
    BadValueCase{"GiftZoneNotADate", "gift_zone_update_time", TextValue("soon"), [](GameDataController& k) { return k.GetGiftZoneUpdateTime().empty(); }},
    BadValueCase{"RemoveListElement", "itemremovelist", TextValue("{\"Items\":[\"\",\"later\",\"05/08/2019 08:45:04\"]}"),
                 [](GameDataController& k) {
                     // Here the damage is limited to one element: the entry that is no date reads
                     // as empty, its neighbours stay, and the list keeps its three entries.
                     return k.GetRemoveList() == std::vector<std::string>{"", "", "05/08/2019 08:45:04"};
                 }},
    BadValueCase{"UnknownLanguage", "userlanguage", TextValue("xx"), [](GameDataController& k) { return k.GetUserLanguage() == "en"; }},
    BadValueCase{"NameAsInteger", "playername", IntValue(7), [](GameDataController& k) { return k.GetPlayerName() == "Player"; }},
    BadValueCase{"VolumeAsText", "sound", TextValue("loud"), [](GameDataController& k) { return k.GetSoundVolume() == 0.3f; }},
    BadValueCase{"VolumeNaN", "music", FloatValue(std::nanf("")), [](GameDataController& k) { return k.GetMusicVolume() == 0.3f; }},
    // Unreadable, the step counts as finished: the default (1) would make the start button reset the game.
    BadValueCase{"TutorialAsText", "tutorialdialogid", TextValue("5"), [](GameDataController& k) { return k.GetTutorialDialogId() == 9999999; }}),
    [](const testing::TestParamInfo<BadValueCase>& info) { return std::string(info.param.name); });

TEST_F(KeeperTest, WritingAKeyWithABadTextReplacesItAndKeepsTheQuarantinedCopy)
{
    Store().SetString("money", "lots");
    // The unreadable balance counts as 0, so adding 10 saves 10. The old text remains available
    // among the quarantined copies.
    keeper->UpdatePlayerMoneyBy(10.);
    EXPECT_EQ(Text("money"), "10");
    EXPECT_EQ(Store().QuarantinedTexts("money"), std::vector<std::string>{"lots"});
}

// ---- offline check, reminders ----

TEST_F(KeeperTest, OfflineEarningsArePendingAfterAMinuteAwayWithWorkers)
{
    struct Case {
        const char* name;
        seconds away;
        int workers;
        // False means that earnings are waiting to be collected.
        bool collected;
    };
    // Exactly 60 seconds already count, 59 do not. Earnings also need at least one worker, and a
    // saved time ahead of the clock counts as no time away.
    const Case cases[] = {
        {"59 seconds", seconds{59}, 1, true},
        {"60 seconds", seconds{60}, 1, false},
        {"two hours, no worker", hours{2}, 0, true},
        {"two hours, 3 workers", hours{2}, 3, false},
        {"a last played time in the future", -hours{5}, 3, true},
    };
    for(const Case& c : cases)
    {
        // Each case needs a new game, because the time away is measured once, when the keeper
        // starts. For the last case kNow - c.away lies five hours ahead.
        Relaunch([&](SettingsStore& store) {
            store.SetString("lastplayedtime", DateTimeText::Format(kNow - c.away));
            // Only the length of this list matters here, as it gives the number of workers; the
            // amounts are arbitrary.
            store.SetString("workerminingdatalist",
                            JsonHelper::ToJson(std::vector<double>(static_cast<size_t>(c.workers), 1.)));
        });
        // A save of this run has already moved the stored time to now: the time away is the one found at start.
        keeper->SetLastPlayedTime();
        // Despite its name the call is made for its effect: it works out whether earnings are
        // pending and sets the flag read on the next line.
        keeper->IsOfflineMiningVisible();
        EXPECT_EQ(GameDataController::IsOfflineMiningCollected(), c.collected) << c.name;
    }
    // With the economy installed its roster decides the number of workers.
    Relaunch([&](SettingsStore& store) { store.SetString("lastplayedtime", DateTimeText::Format(kNow - hours{2})); });
    UseEconomy();
    keeper->IsOfflineMiningVisible();
    // Two hours have passed, but the installed roster is empty, so nothing is pending until a
    // worker is added below.
    EXPECT_TRUE(GameDataController::IsOfflineMiningCollected());
    economy.workerMined = {1.};
    keeper->IsOfflineMiningVisible();
    EXPECT_FALSE(GameDataController::IsOfflineMiningCollected());
}

// The remote text is matched exactly: " 1" with a blank, an empty text and an unlisted number
// change nothing, and neither does a service that is not ready.
TEST_F(KeeperTest, NotificationAmountChoosesTheReminders)
{
    struct Case {
        const char* value;
        bool ready;
        std::vector<int> expected;   // offline, morning, afternoon, evening
    };
    const Case cases[] = {
        {"0", true, {0, 0, 0, 0}},
        {"1", true, {1, 0, 0, 0}},
        {"2", true, {1, 0, 1, 0}},
        {"3", true, {1, 1, 1, 1}},
        {"5", true, {7, 7, 7, 7}},
        {"", true, {7, 7, 7, 7}},
        {" 1", true, {7, 7, 7, 7}},
        {"3", false, {7, 7, 7, 7}},
    };
    auto remote = std::make_shared<TestRemoteValues>();
    keeper->TempNotificationAmount();   // no remote configuration service: nothing happens
    EXPECT_TRUE(Store().Values().empty());
    // The same service object serves all cases, which only change its answer and whether it is
    // ready.
    GameServices::Current().remoteConfig = remote;
    for(const Case& c : cases)
    {
        // 7 is a value the call itself does not write, so finding it afterwards proves that the
        // reminder was left alone and not set to 0 or 1.
        for(const char* key : {"offlineminingreminder", "morningreminder", "afternoonreminder", "eveningreminder"})
            Store().SetInt(key, 7);
        remote->ready = c.ready;
        remote->values["notification_amount"] = c.value;
        keeper->TempNotificationAmount();
        EXPECT_EQ((std::vector<int>{Store().GetInt("offlineminingreminder"), Store().GetInt("morningreminder"),
                                    Store().GetInt("afternoonreminder"), Store().GetInt("eveningreminder")}),
                  c.expected)
            << "\"" << c.value << "\" ready " << c.ready;
    }
}

// ---- reset ----

TEST_F(KeeperTest, ResetGameDeletesTheRunAndKeepsTheRest)
{
    UseEconomy();
    // Three workers, so the reset covers the lists of the home and of workers 1 to 3. The lists 4
    // and 5 written below lie outside the roster and must survive.
    economy.workerMined = {1., 2., 3.};
    // The content does not matter, as the test later asks only whether the key still exists.
    for(const char* key : {"money", "bitcoins", "itemselectedbyworkerslist", "itemremovelist", "workerminingdata",
                           "miningcryptalist", "minedcryptaamountlist", "bonusmininglevelList", "workerminingdatalist",
                           "totalminingamount", "auto_sale"})
        Store().SetString(key, "x");
    Store().SetInt("issellingatgoodprice", -1);
    for(int worker = 0; worker <= 5; ++worker)
        keeper->UpdatePurchasedItemList(worker, 2, true);
    // From here on come the values that outlive a run: crystals, batteries, the tutorial step and
    // the crystal earning data.
    keeper->UpdatePlayerActiveCrystalsBy(12.);
    keeper->UpdatePlayerPassiveCrystalsBy(3.);
    keeper->UpdateBatteryList(1, 4);
    keeper->SetLastPlayedTime();
    keeper->SetTutorialDialogId(9999999);
    Store().SetString("crystalearningdata", "{\"Items\":[1,2]}");

    keeper->ResetGame();

    for(const char* key : {"money", "bitcoins", "purchaseditemlist0", "purchaseditemlist1", "purchaseditemlist2",
                           "purchaseditemlist3", "itemselectedbyworkerslist", "itemremovelist", "workerminingdata",
                           "miningcryptalist", "minedcryptaamountlist", "bonusmininglevelList", "issellingatgoodprice",
                           "workerminingdatalist", "totalminingamount", "auto_sale"})
        EXPECT_FALSE(Store().HasKey(key)) << key;
    EXPECT_TRUE(Store().HasKey("purchaseditemlist4"));
    EXPECT_TRUE(Store().HasKey("purchaseditemlist5"));
    EXPECT_EQ(keeper->GetPlayerActiveCrystals(), 12.);
    EXPECT_EQ(keeper->GetPlayerPassiveCrystals(), 3.);
    EXPECT_EQ(keeper->GetBatteryAmount(1), 4);
    EXPECT_EQ(keeper->GetTutorialDialogId(), 9999999);
    EXPECT_TRUE(Store().HasKey("lastplayedtime"));
    // Compared as raw text, which shows that the pair was neither deleted nor rewritten; no remote
    // value has asked for that.
    EXPECT_EQ(Text("crystalearningdata"), "{\"Items\":[1,2]}");
    // The list has one entry: the counters in memory are cleared once, before any durable save,
    // and none of them is asked for its amounts.
    EXPECT_EQ(economy.calls, std::vector<std::string>{"reset@0"});
    // The count now comes from the emptied roster, so the reset took effect in memory as well as
    // in the store.
    EXPECT_EQ(keeper->GetWorkersAmount(), 0);
}

// Just the text "1" from a service that is ready deletes the pair. "true" does not count, nor does
// a "1" that is not ready yet.
TEST_F(KeeperTest, ResetGameResetsTheCrystalEarningOnlyWhenTheRemoteSaysSo)
{
    struct Case {
        bool ready;
        const char* value;
        bool reset;
    };
    auto remote = std::make_shared<TestRemoteValues>();
    UseEconomy();
    GameServices::Current().remoteConfig = remote;
    for(Case c : {Case{true, "1", true}, Case{true, "0", false}, Case{true, "true", false}, Case{false, "1", false}})
    {
        // Starts each case with an empty record. Every reset adds "reset", so back() below has an
        // entry to read even when no reload follows.
        economy.calls.clear();
        Store().SetString("crystalearningdata", "{\"Items\":[1,2]}");
        remote->ready = c.ready;
        remote->values["energy_calculation_reset"] = c.value;
        keeper->ResetGame();
        EXPECT_EQ(!Store().HasKey("crystalearningdata"), c.reset) << c.value << " " << c.ready;
        EXPECT_EQ(economy.calls.back() == "reload@0", c.reset) << c.value << " " << c.ready;
        if(c.reset)
        {
            // The key is gone, so the getter falls back to the starting pair.
            EXPECT_EQ(keeper->GetCrystalEarningData(), (std::vector<double>{10000000., 10000000.}));
        }
    }
}

// The number of workers has to come from the saved list, and it has to be read before the reset
// deletes that list. Two workers mean lists 0 to 2, so list 3 stays.
TEST_F(KeeperTest, ResetGameWithoutAnEconomyUsesTheSavedRoster)
{
    Store().SetString("workerminingdatalist", JsonHelper::ToJson(std::vector<double>{1., 1.}));
    for(int worker = 0; worker <= 3; ++worker)
        keeper->UpdatePurchasedItemList(worker, 2, true);
    keeper->ResetGame();
    EXPECT_FALSE(Store().HasKey("purchaseditemlist2"));
    EXPECT_TRUE(Store().HasKey("purchaseditemlist3"));
}

// ---- saving ----

TEST_F(KeeperTest, LocalSaveWritesTheCountersInOrderThenMakesThemDurable)
{
    UseEconomy();
    economy.cryptaAmounts[0] = 7.;
    economy.workerMined = {1.5, 2.};
    economy.total = 3.5;
    economy.crystalPair = {99., 100.};
    // Moves the clock so that the saved time can be told apart from the default, which would also
    // be the current time at launch.
    clock->SetUtcNow(kNow + seconds{30});

    keeper->LocalSaveGame();

    // All four requests carry @0: the counters are collected before the store is made durable, so
    // one save covers them all.
    EXPECT_EQ(economy.calls, (std::vector<std::string>{"cryptas@0", "workers@0", "total@0", "crystals@0"}));
    EXPECT_EQ(Store().SaveCount(), 1);
    EXPECT_EQ(keeper->GetMinedCryptaAmountList()[0], 7.);
    EXPECT_EQ(Text("workerminingdatalist"), "{\"Items\":[1.5,2]}");
    EXPECT_EQ(Text("totalminingamount"), "3.5");
    EXPECT_EQ(keeper->GetLastPlayedTime(), kNow + seconds{30});
    EXPECT_EQ(keeper->GetCrystalEarningData(), (std::vector<double>{99., 100.}));

    // While offline earnings wait, the last played time stays.
    GameDataController::isOfflineMiningCollected = false;
    // The flag set above says that earnings are pending. Overwriting the time now would lose the
    // hours they are based on, so the value from the first save must remain although the clock has
    // moved on.
    clock->SetUtcNow(kNow + hours{1});
    keeper->LocalSaveGame();
    EXPECT_EQ(keeper->GetLastPlayedTime(), kNow + seconds{30});
    // Only the time is held back; the save itself still happens.
    EXPECT_EQ(Store().SaveCount(), 2);
}

TEST_F(KeeperTest, LocalSaveWithoutAnEconomySavesOnlyTheKeepersOwnKeys)
{
    keeper->LocalSaveGame();
    EXPECT_EQ(Store().SaveCount(), 1);
    EXPECT_TRUE(Store().HasKey("lastplayedtime"));
    // Exactly one key: without an economy, no empty counter lists are written over what might be
    // saved there.
    EXPECT_EQ(Store().Values().size(), 1u);
}

// Counts the durable saves after each event. Gaining focus and being enabled must not save, while
// their opposites must.
TEST_F(KeeperTest, SavesOnFocusLossDisableQuitAndDestructionButNotOnFocusGain)
{
    engine->SetApplicationFocus(true);
    EXPECT_EQ(Store().SaveCount(), 0);
    engine->SetApplicationFocus(false);
    EXPECT_EQ(Store().SaveCount(), 1);
    keeper->SetEnabled(false);
    EXPECT_EQ(Store().SaveCount(), 2);
    keeper->SetEnabled(true);
    EXPECT_EQ(Store().SaveCount(), 2);

    // Remembers the count so that the shutdown is judged by its difference alone.
    int before = Store().SaveCount();
    engine->Quit();
    // Quit, then the disable and the destruction of the keeper's object.
    EXPECT_EQ(Store().SaveCount(), before + 3);
    // The static pointer is cleared with the keeper, so nobody can reach a destroyed object, while
    // the flag that one was created stays set.
    EXPECT_EQ(GameDataController::engine, nullptr);
    EXPECT_TRUE(GameDataController::created);
}

// ---- the single instance ----

TEST_F(KeeperTest, TheFirstKeeperStaysAndLaterOnesDestroyThemselves)
{
    EXPECT_EQ(GameDataController::engine, keeper);
    EXPECT_TRUE(GameDataController::created);
    // The keeper lives in the persistent scene, which is why loading another scene does not
    // destroy it.
    EXPECT_EQ(keeper->GetGameObject()->GetScene(), &engine->PersistentScene());

    // The scene brings a keeper of its own, as every return to it would, so loading it creates the
    // duplicate this test is about.
    engine->RegisterScene("Home", [](Engine& e, Scene&) {
        e.CreateObject("GameData")->AddComponent<GameDataController>();
        e.CreateObject("Room");
    });
    // Scenes are found regardless of letter case; the active name is then the registered spelling.
    engine->LoadScene("home");
    engine->Frame(1. / 60.);
    ASSERT_EQ(engine->ActiveSceneName(), "Home");
    // The first frame switches the scene and the second gives the duplicate time to be destroyed
    // before the keepers are counted.
    engine->Frame(1. / 60.);
    EXPECT_EQ(GameDataController::engine, keeper);
    // The room was created after the duplicate keeper, so finding it shows that the rest of the
    // scene was still built and survived.
    EXPECT_NE(engine->Find("Room"), nullptr);
    // Counts through all root objects, because comparing the static pointer alone would not reveal
    // a second keeper still alive.
    int keepers = 0;
    for(GameObject* root : engine->RootObjects())
        keepers += static_cast<int>(root->GetComponentsInChildren<GameDataController>(true).size());
    EXPECT_EQ(keepers, 1);
    // The duplicate's destruction saved nothing.
    EXPECT_EQ(Store().SaveCount(), 0);
}

TEST_F(KeeperTest, StartChecksOfflineEarningsThenSwitchesToTheSavedLanguage)
{
    // The language and the time have to be in the store before the keeper exists, as both are used
    // when it starts.
    Relaunch([](SettingsStore& store) {
        store.SetString("userlanguage", "ru");
        store.SetString("lastplayedtime", DateTimeText::Format(kNow - hours{3}));
        store.SetString("workerminingdatalist", JsonHelper::ToJson(std::vector<double>{1.}));
    });
    int changes = 0;
    // Subscribed after the relaunch and before the first frame, which is when the start runs, so
    // the one switch to Russian is counted.
    LocalizationManager::OnChangeLanguage.AddLastingListener([&] { ++changes; });
    engine->Frame(1. / 60.);
    // Three hours away with one worker in the saved roster leaves earnings pending.
    EXPECT_FALSE(GameDataController::IsOfflineMiningCollected());
    EXPECT_EQ(LocalizationManager::CurrentLanguage().code, "ru");
    EXPECT_EQ(Store().GetString("GL_CURRENT_LANGUAGE"), "ru");
    EXPECT_EQ(changes, 1);
}

// The flags are static and outlive the keeper, so a new game in the same process has to put them
// back. Both are first moved off their start values, otherwise the check would pass without any
// reset.
TEST_F(KeeperTest, ANewGameStartsWithTheFlagsAtTheirStartValues)
{
    GameDataController::SetAutoMiningStatus(true);
    GameDataController::SetIsOfflineMiningCollected(false);
    Relaunch([](SettingsStore&) {});
    EXPECT_EQ(GameDataController::engine, keeper) << "the new game's own keeper";
    EXPECT_FALSE(GameDataController::GetAutoMiningStatus());
    EXPECT_TRUE(GameDataController::GetIsWorkerMiningYield());
    EXPECT_TRUE(GameDataController::IsOfflineMiningCollected());
}
}
