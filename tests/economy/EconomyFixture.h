#pragma once
// A headless game for the economy tests: a fresh engine (manual clock, in-memory store, seeded random), the game
// state keeper, every catalogue back at process start, and helpers to start the mining engine and move time.

#include "economy/CryptaData.h"
#include "economy/EconomyCountersImpl.h"
#include "economy/MiningData.h"
#include "economy/MiningEngineController.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "i18n/LocalizationManager.h"
#include "staff/ItemData.h"
#include "staff/WorkerData.h"
#include "state/GameDataController.h"
#include "state/JsonHelper.h"
#include "state/Scenes.h"
#include "upgrades/CoolerData.h"
#include "upgrades/GameUpgradeData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

class EconomyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The shipped translations lack many keys; tests that care about a message capture the log themselves.
        previousSink = Log::SetSink([](LogLevel, std::string_view) {});
        ResetAll();
        EngineServices services;
        services.seed = 20240611;
        services.clock = std::make_unique<ManualClock>(DateTime{std::chrono::seconds{1700000000}});
        engine = std::make_unique<Engine>(std::move(services));
        keeper = engine->CreateObject("GameData")->AddComponent<GameDataController>();
    }

    void TearDown() override
    {
        engine.reset();
        ResetAll();
        Log::SetSink(previousSink);
    }

    static void ResetAll()
    {
        MiningEngineController::ResetStatics();
        WorkerData::ResetStatics();
        ItemData::ResetStatics();
        MiningData::ResetStatics();
        CryptaData::ResetStatics();
        CoolerData::ResetStatics();
        GameUpgradeData::ResetStatics();
        Scenes::ResetStatics();
        GameDataController::ResetStatics();
        LocalizationManager::ResetInstance();
    }

    // The catalogues in the order the mining engine builds them, without starting the engine.
    static void BuildCatalogues()
    {
        CoolerData::UpdateCoolerUpgradeListData();
        GameUpgradeData::UpdateGameUpgradeListData();
        ItemData::UpdateItemsListData();
        EconomyCountersImpl::InstallOnKeeper();
    }

    // The mining engine on its own object, as the first scene creates it.
    MiningEngineController* StartMiner()
    {
        miner = engine->CreateObject("MiningEngine")->AddComponent<MiningEngineController>();
        return miner;
    }

    // Runs frames of 1/60 s (and one shorter frame for a remainder) until `seconds` of game time have passed.
    void Advance(double seconds)
    {
        const double frame = 1. / 60.;
        while(seconds > 1e-9)
        {
            double step = seconds < frame ? seconds : frame;
            engine->Frame(step);
            seconds -= step;
        }
    }

    ManualClock& Clock() { return *engine->GetManualClock(); }
    // Moves the calendar only (as time spent with the game closed or in the background).
    void JumpCalendar(double seconds)
    {
        Clock().SetUtcNow(Clock().UtcNow() +
                          std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(seconds)));
    }

    void SetCoolerLevel(int cooler, int level)
    {
        keeper->SetCoolerUpgradeLevel(cooler, level);
        CoolerData::UpdateCoolerUpgradeListLevel();
    }
    void SetGameUpgradeLevel(int upgrade, int level)
    {
        keeper->SetGameUpgradeLevel(upgrade, level);
        GameUpgradeData::UpdateGameUpgradeListLevel();
    }
    void SetMoney(double money) { keeper->UpdatePlayerMoneyBy(money - keeper->GetPlayerMoney()); }

    // Hires workers without charging, each with `item` owned and selected and its draw built.
    void HireFree(int count, int item = 1)
    {
        for(int i = 0; i < count; ++i)
        {
            WorkerData::HireNewWorker();
            int n = WorkerData::GetWorkersAmount();
            keeper->UpdateItemSelectedByWorker(n, item);
            keeper->UpdatePurchasedItemList(n, item, true);
            MiningData::UpdateMiningFormula(n);
        }
    }

    // Gives the home every item up to `highest` and selects it.
    void HomeOwns(int highest)
    {
        for(int i = 1; i <= highest; ++i)
            keeper->UpdatePurchasedItemList(0, i, true);
        keeper->UpdateItemSelectedByWorker(0, highest);
        MiningData::UpdateMiningFormula(0);
    }

    void StoreDoubles(std::string_view key, const std::vector<double>& values)
    {
        engine->Settings().SetString(key, JsonHelper::ToJson(values));
    }

    Crypta& Coin(int index) { return CryptaData::GetCoinData(index); }

    Log::Sink previousSink;
    std::unique_ptr<Engine> engine;
    GameDataController* keeper = nullptr;
    MiningEngineController* miner = nullptr;
};
