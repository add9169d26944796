#pragma once
// A headless game for the roster and item tests: a fresh engine (manual clock, in-memory store, seeded random),
// the game state keeper, and every catalogue back at process start.

#include "economy/CryptaData.h"
#include "economy/EconomyCountersImpl.h"
#include "economy/MiningData.h"
#include "engine/Engine.h"
#include "i18n/LocalizationManager.h"
#include "staff/ItemData.h"
#include "staff/WorkerData.h"
#include "state/EconomyCounters.h"
#include "state/GameDataController.h"
#include "state/JsonHelper.h"
#include "state/Scenes.h"
#include "upgrades/CoolerData.h"
#include "upgrades/GameUpgradeData.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

// Remote values as the remote configuration bridge would report them.
class FakeRemoteValues : public RemoteValues {
public:
    bool ready = false;
    std::map<std::string, std::string, std::less<>> values;

    bool IsRemoteConfigReady() const override { return ready; }
    std::string GetValueText(std::string_view key) const override
    {
        auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    }
};

class StaffTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAll();
        EngineServices services;
        services.seed = 1234;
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

    // The catalogues in the order the mining engine builds them when it starts.
    static void BuildCatalogues()
    {
        CoolerData::UpdateCoolerUpgradeListData();
        GameUpgradeData::UpdateGameUpgradeListData();
        ItemData::UpdateItemsListData();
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

    // Hires workers without charging, as the reset does, each with item 1 selected and its draw built.
    void HireFree(int count)
    {
        for(int i = 0; i < count; ++i)
        {
            WorkerData::HireNewWorker();
            int n = WorkerData::GetWorkersAmount();
            keeper->UpdateItemSelectedByWorker(n, 1);
            MiningData::UpdateMiningFormula(n);
        }
    }

    // Gives a worker every item up to `highest` and selects it.
    void Own(int workerId, int highest)
    {
        for(int i = 1; i <= highest; ++i)
            keeper->UpdatePurchasedItemList(workerId, i, true);
        keeper->UpdateItemSelectedByWorker(workerId, highest);
        MiningData::UpdateMiningFormula(workerId);
    }

    std::unique_ptr<Engine> engine;
    GameDataController* keeper = nullptr;
    FakeRemoteValues remote;
};
