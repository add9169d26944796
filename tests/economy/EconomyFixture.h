#pragma once
// A headless game for the economy tests, with helpers to start the mining engine, move time and set up workers.

#include "catalogues/WorkerData.h"
#include "economy/CryptaData.h"
#include "economy/EconomyCountersImpl.h"
#include "economy/MiningData.h"
#include "economy/MiningEngineController.h"
#include "state/JsonHelper.h"
#include "tests/common/HeadlessGame.h"

#include <chrono>
#include <string_view>
#include <vector>

using namespace crypta;

class EconomyTest : public HeadlessGame {
protected:
    // The shipped translations lack many keys, hence the quiet log.
    EconomyTest()
        : HeadlessGame({.seed = 20240611, .start = DateTime{std::chrono::seconds{1700000000}}, .quietLog = true})
    {
    }

    // The catalogues in the order the mining engine builds them, and its counters, without starting the engine.
    static void BuildCatalogues()
    {
        HeadlessGame::BuildCatalogues();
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

    // Moves the calendar only (as time spent with the game closed or in the background).
    void JumpCalendar(double seconds)
    {
        Clock().SetUtcNow(Clock().UtcNow() +
                          std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(seconds)));
    }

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

    void StoreDoubles(std::string_view key, const std::vector<double>& values)
    {
        engine->Settings().SetString(key, JsonHelper::ToJson(values));
    }

    Crypta& Coin(int index) { return CryptaData::GetCoinData(index); }

    MiningEngineController* miner = nullptr;
};
