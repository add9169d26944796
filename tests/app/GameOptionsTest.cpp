// The game's command line: the folder and number options, and the messages for their mistakes.

#include "app/GameOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace crypta;

TEST(GameOptions, FoldersAndFrameCountsAreRead)
{
    std::string error;
    auto options = GameOptions::Parse({"--assets-dir", "share/assets", "--data-dir", "/tmp/d", "--frames", "3"}, error);
    // Has to be an assertion that stops the test, since the lines below dereference the result.
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->assetsDir, "share/assets");
    EXPECT_EQ(options->dataDir, "/tmp/d");
    EXPECT_EQ(options->frames, 3u);
    EXPECT_EQ(GameOptions::Parse({}, error)->frames, 0u) << "a window runs until it is closed";
}

TEST(GameOptions, TheServerAndItsAuthorityAreRead)
{
    std::string error;
    auto options = GameOptions::Parse({"--server", "https://games.example.org:8443/", "--ca-file", "ca.pem"}, error);
    ASSERT_TRUE(options) << error;
    // The trailing slash is dropped while the port is kept.
    EXPECT_EQ(options->serverAddress, "https://games.example.org:8443");
    EXPECT_EQ(options->caFile, "ca.pem");
    EXPECT_TRUE(GameOptions::Parse({}, error)->serverAddress.empty()) << "no server: the saved one, or none";
}

TEST(GameOptions, MistakesAreNamedForThePlayer)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // A missing value and an empty one are different mistakes with different messages. For whole
    // numbers the entire text must be digits: a sign, a trailing letter and an empty string are
    // refused and quoted back.
    const Case cases[] = {
        {{"--assets-dir"}, "--assets-dir needs a value"},
        {{"--assets-dir", ""}, "--assets-dir needs a folder"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--frames", "-1"}, "--frames needs a whole number, not \"-1\""},
        {{"--frames", "2x"}, "--frames needs a whole number, not \"2x\""},
        {{"--seed", ""}, "--seed needs a whole number, not \"\""},
        {{"--fast"}, "unknown option \"--fast\""},
        {{"--server", "http://games.example.org"},
         "--server needs an address like https://games.example.org: the address must start with https:// (the "
         "server's certificate is checked)"},
        {{"--ca-file", ""}, "--ca-file needs a file name"},
        {{"--fps", "45"}, "--fps needs 30, 60 or display, not \"45\""},
        {{"--fps"}, "--fps needs a value"},
    };
    for(const Case& c : cases)
    {
        // Fresh for each case, so a message left by the previous one cannot satisfy the
        // comparison.
        std::string error;
        EXPECT_FALSE(GameOptions::Parse(c.arguments, error)) << c.arguments[0];
        EXPECT_EQ(error, c.error);
    }
}

TEST(GameOptions, TheFrameRateCapIsOneOfThePlayersChoices)
{
    std::string error;
    // The cap is optional because no value and 0 mean different things: no value leaves the saved
    // choice alone, while 0 is what "display" gives below. Code reading it must test for presence,
    // not for zero.
    EXPECT_FALSE(GameOptions::Parse({}, error)->frameRateCap) << "without --fps the saved choice holds";
    EXPECT_EQ(GameOptions::Parse({"--fps", "30"}, error)->frameRateCap, 30);
    EXPECT_EQ(GameOptions::Parse({"--fps", "60"}, error)->frameRateCap, 60);
    // Compared with 0, an empty optional would be unequal, so this also proves that a value was
    // set.
    EXPECT_EQ(GameOptions::Parse({"--fps", "display"}, error)->frameRateCap, 0);
}
