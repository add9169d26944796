// Remote configuration and the analytics heartbeat against a real HTTPS server on the loopback address.

#include "tests/online/OnlineWalk.h"

#include "engine/Log.h"
#include "online/RemoteConfigComponents.h"
#include "state/GameDataController.h"

#include <gtest/gtest.h>

namespace {
// Starts the game against a server whose configuration and availability the tests choose, then
// plays through minutes of game time and counts the event posts that arrive. Configuration has to
// be set before the run starts, because the fetch belongs to the start. The fetched values feed
// the saved gift period, and the heartbeat events collect in a queue that is posted in batches.
// Two plain tests cover the parsing of replies and of period names without a server.
class SkyhubWalk : public OnlineWalk {
protected:
    // Plays on for game time, one frame at a time, with the network answering in between.
    void Play(seconds span)
    {
        // Whole seconds become frames at 60 a second, so 59 s is 3540 frames. Waiting for pending
        // requests afterwards makes sure a post sent in the last frame is counted by Posts().
        Frames(static_cast<int>(span.count()) * 60);
        ASSERT_TRUE(FramesUntil([this] { return engine->Http().PendingCount() == 0; }));
    }
    // The count covers the whole run, so a later check expects the sum of all posts so far.
    int Posts()
    {
        std::vector<std::string> requests = server.Requests();
        return static_cast<int>(std::count(requests.begin(), requests.end(), "POST /v1/events"));
    }
};

TEST_F(SkyhubWalk, FetchedValuesReplaceTheDefaultsAndTheHeartbeatGoesOutOnceAMinute)
{
    server.SetConfig(R"({"drop_gift_interval":"every_3_min","hidden_items":2,"notification_amount":"3"})");
    EXPECT_EQ(SkyhubClient::Defaults().at("hidden_items"), "0");
    StartRun(server.BaseAddress(), true, true);
    ASSERT_TRUE(skyhub->IsRemoteConfigReady());
    EXPECT_TRUE(skyhub->IsSkyhubReady());
    EXPECT_EQ(skyhub->GetValueText("hidden_items"), "2") << "numbers read in their text form";
    EXPECT_EQ(skyhub->GetValueText("delay_adv"), "no_delay") << "a default the server did not change";
    GameDataController* keeper = GameDataController::engine;
    EXPECT_EQ(keeper->GetDropGiftRepeatInterval(), 180);
    EXPECT_EQ(keeper->GetSkyhubFetch(), 1);

    // The period is taken once for good: a later value changes nothing on this device.
    server.SetConfig(R"({"drop_gift_interval":"every_5_min"})");
    engine->FindIncludingInactive("RemoteConfig")->GetComponent<TestABController>()->SetDropGiftRepeatInterval();
    EXPECT_EQ(keeper->GetDropGiftRepeatInterval(), 180);

    Play(59s);
    EXPECT_EQ(Posts(), 0) << "the first events wait for their batch";
    // This takes play from 59 s to 61 s. With one event per 10 s, the sixth is due at 60 s and
    // fills the first batch.
    Play(2s);
    ASSERT_EQ(Posts(), 1);
    std::vector<std::string> posted = server.Posted();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].rfind("application/json {\"device\":", 0), 0u) << posted[0];
    EXPECT_NE(posted[0].find(R"("name":"user_active")"), std::string::npos);
    EXPECT_NE(posted[0].find(R"("params":{"sec":10})"), std::string::npos);
    // Each event opens two braces, its own and the one of its params, and the envelope opens one.
    // Six events give 13, and 13 - 1 - 6 leaves 6.
    EXPECT_EQ(std::count(posted[0].begin(), posted[0].end(), '{') - 1 - 6, 6) << "six events: " << posted[0];
    // Going to the background sends what is queued.
    Play(15s);
    // About 76 s have been played, so the event from 70 s is waiting in a batch that is not full.
    // Losing focus must send it, which makes the second post.
    engine->SetApplicationFocus(false);
    ASSERT_TRUE(FramesUntil([this] { return engine->Http().PendingCount() == 0; }));
    EXPECT_EQ(Posts(), 2);
}

TEST_F(SkyhubWalk, AnUnavailableServiceKeepsTheDefaultsAndSendsNoEvent)
{
    LogCapture quiet;
    server.SetConfigMode("down");
    // The server still holds a three-minute period, so a value of 180 below would show that the
    // reply had been used after all.
    server.SetConfig(R"({"drop_gift_interval":"every_3_min"})");
    StartRun(server.BaseAddress(), true, true);
    EXPECT_FALSE(skyhub->IsRemoteConfigReady());
    EXPECT_FALSE(skyhub->IsSkyhubReady());
    EXPECT_EQ(skyhub->GetValueText("hidden_items"), "0");
    EXPECT_EQ(skyhub->GetValueText("drop_gift_interval"), "");
    GameDataController* keeper = GameDataController::engine;
    EXPECT_EQ(keeper->GetDropGiftRepeatInterval(), 60);
    EXPECT_EQ(keeper->GetSkyhubFetch(), 0) << "asked again at the next start";
    // This is longer than two batches take to fill, and the loss of focus would flush a partial
    // one. No post and an empty queue together show that events are not even collected.
    Play(130s);
    engine->SetApplicationFocus(false);
    Frames(2);
    EXPECT_EQ(Posts(), 0);
    EXPECT_EQ(skyhub->QueuedEvents(), 0u);
}
}

TEST(SkyhubClient, ConfigRepliesAreReadWholeOrRefused)
{
    std::string problem;
    // Strings, whole numbers and booleans are accepted and kept as text: 0 becomes "0" and true
    // becomes "true".
    auto values = SkyhubClient::ParseConfig(R"({"values":{"a":"x","b":0,"c":true},"version":"7"})", problem);
    ASSERT_TRUE(values) << problem;
    EXPECT_EQ(values->at("a"), "x");
    EXPECT_EQ(values->at("b"), "0");
    EXPECT_EQ(values->at("c"), "true");
    // One unusable value, such as a fraction, null, object or array, refuses the whole reply, and
    // so does a missing or wrongly typed "values".
    for(const char* body : {"", "[]", "\"x\"", R"({"a":"x"})", R"({"values":[]})", R"({"values":{"a":1.5}})",
                            R"({"values":{"a":null}})", R"({"values":{"a":{}}})", R"({"values":{"a":[1]}})"})
    {
        EXPECT_FALSE(SkyhubClient::ParseConfig(body, problem)) << body;
        EXPECT_FALSE(problem.empty()) << body;
    }
}

TEST(TestABController, DropGiftPeriods)
{
    // The match is exact, including case. Anything unknown falls back to 60 seconds.
    const std::pair<const char*, int> cases[] = {
        {"every_1_min", 60}, {"every_3_min", 180}, {"every_5_min", 300}, {"", 60}, {"every_2_min", 60}, {"EVERY_3_MIN", 60}};
    for(auto [value, period] : cases)
        EXPECT_EQ(TestABController::PeriodOf(value), period) << value;
}
