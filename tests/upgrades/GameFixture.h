#pragma once
// A headless game for the battery and upgrade tests: a fresh engine (manual clock at a fixed UTC instant,
// in-memory store, seeded random), the game state keeper with a remote configuration under the test's control,
// and every process-wide static back at process start.

#include "batteries/BatteryStock.h"
#include "economy/CryptaData.h"
#include "economy/EconomyCountersImpl.h"
#include "economy/MiningData.h"
#include "economy/MiningEngineController.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "i18n/LocalizationManager.h"
#include "staff/ItemData.h"
#include "staff/WorkerData.h"
#include "state/EconomyCounters.h"
#include "state/GameDataController.h"
#include "state/Scenes.h"
#include "upgrades/CoolerData.h"
#include "upgrades/GameUpgradeData.h"
#include "upgrades/GameUpgradePurchase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

class TestRemoteValues : public RemoteValues {
public:
    bool ready = false;
    std::map<std::string, std::string, std::less<>> values;

    bool IsRemoteConfigReady() const override { return ready; }
    std::string GetValueText(std::string_view key) const override
    {
        auto found = values.find(key);
        return found == values.end() ? std::string() : found->second;
    }
};

class GameTest : public ::testing::Test {
protected:
    // 1 March 2024, 12:00:00 UTC: a whole second, so stored end times (kept to whole seconds) are exact.
    static DateTime StartInstant()
    {
        using namespace std::chrono;
        return DateTime{sys_days{year{2024} / March / 1} + hours{12}};
    }

    void SetUp() override
    {
        ResetAll();
        EngineServices services;
        services.seed = 4242;
        services.assetRoot = CRYPTA_ASSET_DIR;
        services.clock = std::make_unique<ManualClock>(StartInstant());
        engine = std::make_unique<Engine>(std::move(services));
        keeper = engine->CreateObject("GameData")->AddComponent<GameDataController>();
        keeper->SetRemoteValues(&remote);
        EconomyCountersImpl::InstallOnKeeper();
    }

    void TearDown() override
    {
        if(GameDataController::engine)
            GameDataController::engine->SetRemoteValues(nullptr);
        engine.reset();
        ResetAll();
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
        GameUpgradePurchase::ResetStatics();
        BatteryStock::ResetStatics();
        Scenes::ResetStatics();
        GameDataController::ResetStatics();
        LocalizationManager::ResetInstance();
    }

    // The catalogues in the order the mining engine builds them when it starts.
    static void BuildCatalogues()
    {
        CoolerData::UpdateCoolerUpgradeListData();
        GameUpgradeData::UpdateGameUpgradeListData();
        ItemData::UpdateItemsListData();
        MiningData::UpdateMiningCoinsList();
        CryptaData::RecalculateMiningAmounts();
    }

    // The mining engine, started as the first scene starts it (it builds the catalogues itself).
    MiningEngineController* StartMiningEngine()
    {
        GameObject* object = engine->CreateObject("MiningEngine");
        return object->AddComponent<MiningEngineController>();
    }

    // Moves the game clock on by whole seconds in one frame.
    void Advance(double seconds) { engine->Frame(seconds); }
    DateTime Now() { return engine->GetClock().UtcNow(); }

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
    void SetActiveCrystals(double value)
    {
        keeper->UpdatePlayerActiveCrystalsBy(value - keeper->GetPlayerActiveCrystals());
    }
    void SetPassiveCrystals(double value)
    {
        keeper->UpdatePlayerPassiveCrystalsBy(value - keeper->GetPlayerPassiveCrystals());
    }
    void SetBatteries(int level, int count)
    {
        keeper->UpdateBatteryList(level, count - keeper->GetBatteryAmount(level));
    }
    void SetBitcoin(double amount) { CryptaData::GetCoinData(1).SetAmount(amount); }

    // Gives the home every item up to `highest` (its level), as the shop would.
    void OwnHomeItems(int highest)
    {
        for(int i = 1; i <= highest; ++i)
            keeper->UpdatePurchasedItemList(0, i, true);
        keeper->UpdateItemSelectedByWorker(0, highest);
        MiningData::UpdateMiningFormula(0);
    }

    // Keeps the expected messages (missing translations, refused purchases) out of the test output; a test
    // that checks a message makes its own capture.
    LogCapture quiet;
    std::unique_ptr<Engine> engine;
    GameDataController* keeper = nullptr;
    TestRemoteValues remote;
};
