#pragma once
// A headless game for the roster and item tests, with the remote values and the economy counters installed.

#include "catalogues/ItemData.h"
#include "catalogues/WorkerData.h"
#include "economy/CryptaData.h"
#include "economy/EconomyCountersImpl.h"
#include "economy/MiningData.h"
#include "state/JsonHelper.h"
#include "tests/common/HeadlessGame.h"

using namespace crypta;

class StaffTest : public HeadlessGame {
protected:
    StaffTest() : HeadlessGame({.seed = 1234}) {}

    void SetUp() override
    {
        HeadlessGame::SetUp();
        UseTestRemoteValues();
        EconomyCountersImpl::InstallOnKeeper();
    }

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
};
