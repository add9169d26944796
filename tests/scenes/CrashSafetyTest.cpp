// A game killed at a random moment (kill -9) while it mines, sells and buys: after the relaunch the saved money,
// crystals, held coins, items, workers and levels are exactly the state after some step of the same play, never a
// mixture of two (money paid without the coins gone, an item bought without the money spent).
//
// The play is deterministic (manual clock, seeded random source), so the states it passes through are first
// recorded in this process; then a child process plays the same steps on a real SQLite store and is killed.

#include "catalogues/Item.h"
#include "catalogues/ItemData.h"
#include "catalogues/WorkerData.h"
#include "economy/CryptaData.h"
#include "economy/MiningEngineController.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MemorySettingsStore.h"
#include "engine/SqliteSettingsStore.h"
#include "scenes/GameSession.h"
#include "staff/ItemPurchase.h"
#include "staff/WorkerHire.h"
#include "state/GameDataController.h"
#include "state/SceneNames.h"
#include "upgrades/BonusMiningUpgrade.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>

using namespace crypta;

namespace {
using namespace std::chrono;
constexpr int kSteps = 400;

// The saved keys that hold value; the crash must leave them as one step left them.
std::map<std::string, std::string> ValueKeys(SettingsStore& store)
{
    std::map<std::string, std::string> kept;
    for(const auto& [key, value] : store.AllValues())
    {
        bool value_key = key == "money" || key == "activecrystals" || key == "passivecrystals" ||
                         key == "minedcryptaamountlist" || key == "crystalearningdata" ||
                         key == "itemselectedbyworkerslist" || key == "bonusmininglevelList" ||
                         key.rfind("purchaseditemlist", 0) == 0;
        if(value_key)
            kept[key] = value.textValue;
        // The workers' mined money moves on every worker pass; how many workers there are is what was bought.
        if(key == "workerminingdatalist")
            kept["workers"] = std::to_string(std::count(value.textValue.begin(), value.textValue.end(), ',') +
                                             (value.textValue.find('[') + 1 < value.textValue.find(']') ? 1 : 0));
    }
    return kept;
}

// One step of play: mining taps, a sale, a home item, a hire or bonus mining, then a second of running.
void PlayStep(Engine& engine, int step)
{
    GameDataController& keeper = *GameDataController::engine;
    MiningEngineController& miner = *MiningEngineController::miner;
    switch(step % 4)
    {
    case 0:
        for(int tap = 0; tap < 30; ++tap)
            miner.PlayerMines();
        break;
    case 1:
        miner.SellAllCrypta();
        break;
    case 2:
        if(const Item* next = ItemData::GetItem(keeper.GetWorkerLevel(0) + 1))
            if(next->GetPrice() <= keeper.GetPlayerMoney())
                ItemPurchase::BuyItem(0, keeper.GetWorkerLevel(0) + 1);
        break;
    case 3:
        if(WorkerHire::IsNewWorkerAvailable() && WorkerHire::GetNewWorkerPrice() <= keeper.GetPlayerMoney())
            WorkerHire::HireWorkerForPrice(WorkerHire::GetNewWorkerPrice());
        else
            for(int coin : BonusMiningUpgrade::GetListedCoins())
                if(BonusMiningUpgrade::IsAffordable(coin, 1))
                {
                    BonusMiningUpgrade::BuyUpgrade(coin, 1);
                    break;
                }
        break;
    }
    for(int frame = 0; frame < 60; ++frame)
        engine.Frame(1. / 60.);
}

// A game on the given store, started as the first scene starts it, with money to spend.
std::unique_ptr<Engine> StartGame(std::unique_ptr<SettingsStore> store)
{
    store->SetString("money", "250000");
    EngineServices services;
    services.clock = std::make_unique<ManualClock>(sys_days{2026y / 12 / 29} + 12h);
    services.seed = 23;
    services.settings = std::move(store);
    auto engine = std::make_unique<Engine>(std::move(services));
    StartGameSession(*engine);
    engine->LoadScene(SceneNames::home);
    engine->Frame(1. / 60.);
    return engine;
}
}

TEST(CrashSafety, AKilledGameRelaunchesWithTheStateOfOneStepOfItsPlay)
{
    LogCapture quiet;
    std::set<std::map<std::string, std::string>> states;
    {
        // Killed before the game's first save, the store holds what the test put there: the money alone.
        MemorySettingsStore before;
        before.SetString("money", "250000");
        states.insert(ValueKeys(before));
        std::unique_ptr<Engine> engine = StartGame(std::make_unique<MemorySettingsStore>());
        states.insert(ValueKeys(engine->Settings()));
        for(int step = 0; step < kSteps; ++step)
        {
            PlayStep(*engine, step);
            states.insert(ValueKeys(engine->Settings()));
        }
        engine.reset();
    }
    ASSERT_GT(states.size(), 20u) << "the play changes the saved values step by step";

    std::mt19937 random(12345);
    const auto folder = std::filesystem::temp_directory_path() / ("crypta-crash-" + std::to_string(getpid()));
    std::set<std::map<std::string, std::string>> relaunched;
    // Round 0 plays to the end and times the play on the real store; the other rounds kill it somewhere inside.
    // The child says when its game has started (a byte on a pipe): the kills land in the play, not in the start,
    // whose first writes are no step of the play, however slow the machine is.
    microseconds playTime{0};
    for(int round = 0; round < 16; ++round)
    {
        std::filesystem::remove_all(folder);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if(child == 0)
        {
            close(ready[0]);
            std::unique_ptr<Engine> engine = StartGame(SqliteSettingsStore::Open(folder));
            char started = 1;
            if(write(ready[1], &started, 1) != 1)
                _exit(3);
            close(ready[1]);
            for(int step = 0; step < kSteps; ++step)
                PlayStep(*engine, step);
            if(round > 0)
                pause();   // waits for the kill, so that a slow machine still kills every round
            _exit(0);
        }
        close(ready[1]);
        char started = 0;
        ASSERT_EQ(read(ready[0], &started, 1), 1) << "the child's game started";
        close(ready[0]);
        auto playStarted = steady_clock::now();
        if(round > 0)
        {
            std::this_thread::sleep_for(microseconds(std::uniform_int_distribution<long>(
                playTime.count() / 20, playTime.count() * 19 / 20)(random)));
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if(round == 0)
        {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            playTime = duration_cast<microseconds>(steady_clock::now() - playStarted);
        }

        std::unique_ptr<SqliteSettingsStore> store = SqliteSettingsStore::Open(folder);
        std::map<std::string, std::string> found = ValueKeys(*store);
        ASSERT_FALSE(found.empty()) << "round " << round << ": the started game had saved its first values";
        relaunched.insert(found);
        if(!states.count(found))
        {
            // The nearest state of the play, for the message: the keys that differ.
            size_t best = SIZE_MAX;
            std::string differences;
            for(const auto& state : states)
            {
                std::string these;
                size_t count = 0;
                for(const auto& [key, value] : found)
                    if(!state.count(key) || state.at(key) != value)
                        ++count, these += key + "=" + value + " (play: " + (state.count(key) ? state.at(key) : "absent") + ") ";
                for(const auto& [key, value] : state)
                    if(!found.count(key))
                        ++count, these += key + " absent (play: " + value + ") ";
                if(count < best)
                    best = count, differences = these;
            }
            ADD_FAILURE() << "round " << round << " differs from the nearest state of the play in: " << differences;
        }
        EXPECT_TRUE(states.count(found)) << "round " << round << ": money " << found["money"] << ", held "
                                         << found["minedcryptaamountlist"] << " is no state of the play";
    }
    std::filesystem::remove_all(folder);
    EXPECT_GT(relaunched.size(), 5u) << "the kills landed at different moments of the play ("
                                      << playTime.count() << " us of play)";
}
