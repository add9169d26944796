#pragma once
// The headless game the game's tests run on: a fresh engine for each test (manual clock at a chosen instant,
// in-memory store, seeded random source, the fake platform and HTTP client, the shipped assets or a test's own) with the game's state installed in
// its session, the game state keeper, remote values under the test's control, and the helpers the subsystem tests
// share. Each engine is a new game: nothing of an earlier test or run survives it.

#include "catalogues/CoolerData.h"
#include "catalogues/GameUpgradeData.h"
#include "catalogues/ItemData.h"
#include "economy/MiningData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MemorySettingsStore.h"
#include "scenes/GameSession.h"
#include "services/GameServices.h"
#include "catalogues/ItemData.h"
#include "state/GameDataController.h"
#include "tests/common/FakeHttpClient.h"
#include "tests/common/FakePlatform.h"
#include "tests/common/TestRemoteValues.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

using namespace crypta;

// How a test's game starts; what is left out is what a default Engine would have.
struct HeadlessGameSetup {
    uint64_t seed = 5489u;
    DateTime start{};                   // the manual clock's first instant
    std::filesystem::path assetRoot{};  // empty: the shipped assets (braced: designated lists may omit it)
    // Keeps the expected messages (missing translations, refused purchases) out of the test output; a test
    // that checks a message makes its own LogCapture.
    bool quietLog = false;
};

class HeadlessGame : public ::testing::Test {
protected:
    explicit HeadlessGame(HeadlessGameSetup setup = {}) : setup(std::move(setup)) {}

    void SetUp() override
    {
        if(setup.quietLog)
            quiet.emplace();
        StartEngine(setup.start, nullptr);
        AddGameObjects();
    }

    // Ends this run as a quit would (the keeper's last save included) and starts the game again on the same saved
    // values at `now`, as a new process would: a new engine with a new session, the same objects made again.
    // `beforeStart` may change the saved values before anything reads them.
    void Relaunch(DateTime now, const std::function<void(SettingsStore&)>& beforeStart = {})
    {
        engine->Quit();
        auto saved = engine->Settings().AllValues();
        engine.reset();
        auto store = std::make_unique<MemorySettingsStore>();
        store->ReplaceAll(saved);
        if(beforeStart)
            beforeStart(*store);
        StartEngine(now, std::move(store));
        keeper = nullptr;
        AddGameObjects();
    }

    void TearDown() override
    {
        engine.reset();
        quiet.reset();
    }

    void StartEngine(DateTime now, std::unique_ptr<SettingsStore> store)
    {
        EngineServices services;
        services.seed = setup.seed;
        services.clock = std::make_unique<ManualClock>(now);
        services.assetRoot = setup.assetRoot;
        services.platform = std::make_unique<FakePlatform>();
        services.http = std::make_unique<FakeHttpClient>();
        if(store)
            services.settings = std::move(store);
        engine = std::make_unique<Engine>(std::move(services));
        InstallGameState(*engine);
    }

    // Makes the objects the test starts with on the fresh engine: by default the keeper alone on its object, as
    // a subsystem test needs it. A fixture that starts the game as a scene does makes its own.
    virtual void AddGameObjects() { keeper = engine->CreateObject("GameData")->AddComponent<GameDataController>(); }

    // Makes `remote` the game's remote configuration; it is not ready until the test says so.
    void UseTestRemoteValues() { GameServices::Current().remoteConfig = remoteValues; }

    // The catalogues the mining engine builds first when it starts, in its order, without starting it.
    static void BuildCatalogues()
    {
        CoolerData::UpdateCoolerUpgradeListData();
        GameUpgradeData::UpdateGameUpgradeListData();
        ItemData::UpdateItemsListData();
    }

    ManualClock& Clock() { return *engine->GetManualClock(); }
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

    // Gives a worker (0: the home) every item up to `highest` and selects it, as the shop would, with its draw.
    void OwnItems(int workerId, int highest)
    {
        for(int i = 1; i <= highest; ++i)
            keeper->UpdatePurchasedItemList(workerId, i, true);
        keeper->UpdateItemSelectedByWorker(workerId, highest);
        MiningData::UpdateMiningFormula(workerId);
    }
    void OwnHomeItems(int highest) { OwnItems(0, highest); }

    HeadlessGameSetup setup;
    std::optional<LogCapture> quiet;
    std::unique_ptr<Engine> engine;
    GameDataController* keeper = nullptr;
    std::shared_ptr<TestRemoteValues> remoteValues = std::make_shared<TestRemoteValues>();
    TestRemoteValues& remote = *remoteValues;
};
