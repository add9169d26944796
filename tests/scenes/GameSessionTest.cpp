// The composition root: the game's state installed in one place, the single instances made once at boot.

#include "economy/CryptaData.h"
#include "economy/MiningEngineController.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "scenes/GameSession.h"
#include "state/GameDataController.h"
#include "ui/GameSoundsController.h"

#include <gtest/gtest.h>

using namespace crypta;

namespace {
// Sums over every root object of the engine, so an instance kept outside the active scene counts
// as well as one that a scene builds.
template<class T>
int CountInGame(Engine& engine)
{
    int count = 0;
    for(GameObject* root : engine.RootObjects())
        count += static_cast<int>(root->GetComponentsInChildren<T>(true).size());
    return count;
}

TEST(GameSession, TheSingleInstancesAreMadeOnceAtBootAndNoSceneMakesMore)
{
    LogCapture quiet;
    Engine engine;
    StartGameSession(engine);
    GameDataController* keeper = GameDataController::engine;
    MiningEngineController* miner = MiningEngineController::miner;
    ASSERT_NE(keeper, nullptr);
    ASSERT_NE(miner, nullptr);
    ASSERT_NE(GameSoundsController::sounds, nullptr);
    // Home comes twice, so returning to a scene already visited is checked too, besides the first
    // visit to each.
    for(const char* scene : {"Preload", "Start", "Home", "Bank", "Home"})
    {
        engine.LoadScene(scene);
        // The first frame lets the requested load happen and the second runs the new scene, so
        // instances made while it starts are counted as well.
        engine.Frame(1. / 60.);
        engine.Frame(1. / 60.);
        ASSERT_EQ(engine.ActiveSceneName(), scene);
        EXPECT_EQ(CountInGame<GameDataController>(engine), 1) << scene;
        EXPECT_EQ(CountInGame<MiningEngineController>(engine), 1) << scene;
        EXPECT_EQ(CountInGame<GameSoundsController>(engine), 1) << scene;
    }
    // A count of one would also hold if an instance were destroyed and replaced; comparing with
    // the pointers taken at boot covers that.
    EXPECT_EQ(GameDataController::engine, keeper);
    EXPECT_EQ(MiningEngineController::miner, miner);
}

TEST(GameSessionDeathTest, GameCodeOnAnEngineWithoutTheGamesStateStopsNamingWhereToInstallIt)
{
    // The threadsafe style runs the test binary afresh for the dying child, so it inherits no
    // threads from this process.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(
        {
            Engine engine;
            CryptaData::GetCoinData(1);
        },
        "CryptaData::State is not installed.*InstallGameState, scenes/GameSession.cpp");
}
}
