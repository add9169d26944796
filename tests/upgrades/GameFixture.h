#pragma once
// A headless game for the battery and upgrade tests: the manual clock at a fixed UTC instant, the remote values
// and the economy counters installed, and helpers to set balances.

#include "batteries/BatteryStock.h"
#include "catalogues/WorkerData.h"
#include "economy/CryptaData.h"
#include "economy/EconomyCountersImpl.h"
#include "economy/MiningData.h"
#include "economy/MiningEngineController.h"
#include "tests/common/HeadlessGame.h"
#include "upgrades/GameUpgradePurchase.h"

#include <chrono>

using namespace crypta;

class GameTest : public HeadlessGame {
protected:
    // 1 March 2024, 12:00:00 UTC: a whole second, so stored end times (kept to whole seconds) are exact.
    static DateTime StartInstant()
    {
        using namespace std::chrono;
        return DateTime{sys_days{year{2024} / March / 1} + hours{12}};
    }

    GameTest() : HeadlessGame({.seed = 4242, .start = StartInstant(), .quietLog = true}) {}

    void SetUp() override
    {
        HeadlessGame::SetUp();
        UseTestRemoteValues();
        EconomyCountersImpl::InstallOnKeeper();
    }

    // The catalogues in the order the mining engine builds them when it starts.
    static void BuildCatalogues()
    {
        HeadlessGame::BuildCatalogues();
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
};
