// The game's scenes under the names of its scene table, and the flags their builders set.

#include "tests/market/MarketFixture.h"

#include "state/SceneNames.h"

#include <string>

using namespace crypta;

namespace {
using GameScenesTest = MarketFixture;
}

TEST_F(GameScenesTest, EachSceneReportsItsOwnNameHoweverItWasLoaded)
{
    // The own names are what the headless driver answers with, so they are pinned here as text.
    const std::pair<std::string_view, const char*> scenes[] = {
        {SceneNames::preload, "Preload"}, {SceneNames::start, "Start"}, {SceneNames::home, "Home"},
        {SceneNames::bank, "Bank"}};
    for(const auto& [name, ownName] : scenes)
    {
        EXPECT_EQ(name, ownName);
        ASSERT_TRUE(engine->HasScene(name)) << ownName;
        Load(ToLowerAscii(name));
        EXPECT_EQ(engine->ActiveSceneName(), ownName);
    }
}

TEST_F(GameScenesTest, OnlyTheStartScreenSaysCoinsDoNotDrop)
{
    for(std::string_view scene : {SceneNames::preload, SceneNames::start, SceneNames::home, SceneNames::bank})
    {
        Load(scene);
        EXPECT_EQ(engine->ActiveSceneHasFlag(SceneFlags::noCoinDrop), scene == SceneNames::start) << scene;
    }
}

TEST(SceneNames, SameIgnoresLetterCaseOnly)
{
    EXPECT_TRUE(SceneNames::Same("lab", SceneNames::lab));
    EXPECT_TRUE(SceneNames::Same("HOME", SceneNames::home));
    EXPECT_FALSE(SceneNames::Same("Homes", SceneNames::home));
    EXPECT_FALSE(SceneNames::Same("", SceneNames::home));
}
