// Scene parameters: what one scene leaves for the next.

#include "engine/Engine.h"
#include "state/Scenes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace crypta;

namespace {
// The Scenes functions take no engine and work on the current one, so the engine made here has to
// live as long as each test. The Home scene notes the showItem it finds while it is being built,
// which shows what a scene can read at that moment.
class ScenesTest : public testing::Test {
protected:
    ScenesTest()
    {
        engine.Session().Install<Scenes::State>();
        engine.RegisterScene("Home", [this](Engine&, Scene&) { seenShowItem.push_back(Scenes::getParam("showItem")); });
        engine.RegisterScene("Start", [](Engine&, Scene&) {});
    }

    Engine engine;
    std::vector<int32_t> seenShowItem;
};

TEST_F(ScenesTest, GetParamTellsAnAbsentMapFromAnAbsentKey)
{
    EXPECT_FALSE(Scenes::getSceneParameters().has_value());
    EXPECT_EQ(Scenes::getParam("showItem"), 0);
    Scenes::setParam("other", 3);
    EXPECT_EQ(Scenes::getParam("showItem"), -1);
    EXPECT_EQ(Scenes::getParam("other"), 3);
    // A stored -1 reads just like an absent key, as a stored 0 below reads like an absent map.
    // Where the difference matters, getSceneParameters has to be asked.
    Scenes::setParam("other", -1);
    EXPECT_EQ(Scenes::getParam("other"), -1);
    Scenes::setParam("showItem", 0);
    EXPECT_EQ(Scenes::getParam("showItem"), 0);
    EXPECT_EQ(Scenes::getSceneParameters()->size(), 2u);
    // Keys are exact.
    EXPECT_EQ(Scenes::getParam("ShowItem"), -1);
}

TEST_F(ScenesTest, LoadReplacesTheParametersAndTheNextSceneReadsThem)
{
    Scenes::setParam("other", 3);
    // The map is swapped within the call, while the scene itself changes in the next Frame. So
    // "other" is gone at once, and Home is built with 12 already in place.
    Scenes::Load("home", "showItem", 12);
    EXPECT_EQ(Scenes::getSceneParameters()->size(), 1u);
    EXPECT_EQ(Scenes::getParam("other"), -1);
    engine.Frame(1. / 60.);
    EXPECT_EQ(engine.ActiveSceneName(), "Home");
    EXPECT_EQ(seenShowItem, std::vector<int32_t>{12});

    Scenes::Load("Start", Scenes::Parameters{{"a", 1}, {"b", 2}});
    engine.Frame(1. / 60.);
    EXPECT_EQ(engine.ActiveSceneName(), "Start");
    EXPECT_EQ(Scenes::getParam("b"), 2);
    EXPECT_EQ(Scenes::getParam("showItem"), -1);

    // An empty map still counts as created.
    Scenes::Load("HOME", Scenes::Parameters{});
    engine.Frame(1. / 60.);
    EXPECT_EQ(engine.ActiveSceneName(), "Home");
    EXPECT_EQ(seenShowItem, (std::vector<int32_t>{12, -1}));
}

// A plain LoadScene leaves the map alone, unlike Scenes::Load, which replaces it.
TEST_F(ScenesTest, ParametersSurviveSceneLoadsButNotTheGame)
{
    Scenes::setParam("showItem", 4);
    engine.LoadScene("home");
    engine.Frame(1. / 60.);
    engine.LoadScene("start");
    engine.Frame(1. / 60.);
    EXPECT_EQ(Scenes::getParam("showItem"), 4);
    {
        // Another game (made on this thread, so the current one while it lives) starts without them.
        Engine next;
        // The map belongs to the session, so the second engine needs its own State before the
        // parameters are used.
        next.Session().Install<Scenes::State>();
        EXPECT_EQ(Scenes::getParam("showItem"), 0);
        Scenes::setParam("showItem", 9);
    }
    EXPECT_EQ(Scenes::getParam("showItem"), 4) << "the first game's own map, untouched by the other";
}
}
