/*
 * Checks the leaderboard client's text handling without any network: which base addresses it
 * accepts, how it builds the request addresses and how it reads a top list. The functions called
 * are static, so a test needs no client object and no order of calls. Those that can refuse return
 * an empty optional and put the reason into a string the caller passes in.
 */
#include "services/LeaderboardClient.h"

#include <gtest/gtest.h>

#include <string>

using namespace crypta;

TEST(LeaderboardClient, BaseAddressesAreHttpsOriginsOnly)
{
    struct Case {
        const char* address;
        const char* base; // nullptr: refused
    };
    // Accepted addresses come back normalised: the scheme in lower case, trailing slashes dropped,
    // port and path prefix kept. A user name, a query, a fragment, a space or a line break leads
    // to refusal.
    const Case cases[] = {
        {"https://games.example.org", "https://games.example.org"},
        {"HTTPS://games.example.org:8443/", "https://games.example.org:8443"},
        {"https://localhost:4443/prefix//", "https://localhost:4443/prefix"},
        {"http://games.example.org", nullptr},
        {"games.example.org", nullptr},
        {"https://", nullptr},
        {"https://:443", nullptr},
        {"https://user@games.example.org", nullptr},
        {"https://games.example.org/?op=x", nullptr},
        {"https://games.example.org/#x", nullptr},
        {"https://games example.org", nullptr},
        {"https://games.example.org\n", nullptr},
        {"", nullptr},
    };
    for(const Case& c : cases)
    {
        std::string problem;
        std::optional<std::string> base = LeaderboardClient::CheckBaseAddress(c.address, problem);
        if(c.base)
        {
            // If a good address is refused, the reason takes the place of the base, so the failure
            // message shows it.
            EXPECT_EQ(base.value_or("refused: " + problem), c.base) << c.address;
        }
        else
        {
            EXPECT_FALSE(base) << c.address << " gave " << base.value_or("");
            EXPECT_FALSE(problem.empty()) << c.address;
        }
    }
}

TEST(LeaderboardClient, RequestsCarryEncodedValues)
{
    const std::string base = "https://games.example.org";
    // The plus sign of the exponent is dropped, 1.2345E+20 becoming 1.2345E20, since a plus in a
    // query string is commonly decoded as a space. The value stays the same.
    EXPECT_EQ(LeaderboardClient::ReportUrl(base, "0123abcd", LeaderboardClient::MoneyQueryText("1.2345E+20"), "us"),
              "https://games.example.org/quarrix/toplist.php?op=updateplayer&android=0123abcd&newmoney=1.2345E20"
              "&newcountry=us");
    EXPECT_EQ(LeaderboardClient::MoneyQueryText("0"), "0");
    EXPECT_EQ(LeaderboardClient::TopListUrl(base), "https://games.example.org/quarrix/toplist.php?op=gettoplist");
    EXPECT_EQ(LeaderboardClient::RenameUrl(base, "0123abcd", "Tom & Jerry=1"),
              "https://games.example.org/quarrix/toplist.php?op=changename&android=0123abcd"
              "&newname=Tom%20%26%20Jerry%3D1");
}

TEST(LeaderboardClient, TopListRepliesAreReadWholeOrRefused)
{
    std::string problem;
    // Unknown fields, here "extra" in a row and "more" at the top, are ignored, so a server may
    // add fields without breaking this client.
    std::optional<LeaderList> list = LeaderboardClient::ParseTopList(
        R"({"count":2,"leaderPlayers":[{"rank":"1","name":"Ann","country":"ru","money":"1.5E30"},)"
        R"({"rank":"2","name":"Bo","country":"xx","money":"12","extra":true}],"more":1})",
        problem);
    ASSERT_TRUE(list) << problem;
    EXPECT_EQ(list->count, 2);
    ASSERT_EQ(list->leaderPlayers.size(), 2u);
    EXPECT_EQ(list->leaderPlayers[0].name, "Ann");
    EXPECT_EQ(list->leaderPlayers[0].money, "1.5E30");
    EXPECT_EQ(list->leaderPlayers[1].country, "xx");

    // One bad row or field refuses the whole reply. The types are strict: a count given as text or
    // as a fraction fails, and so does 4294967296, which is 2 to the power of 32 and does not fit
    // in 32 bits. Rank must be a string.
    const char* refused[] = {
        "",
        "not json",
        "[]",
        R"({"leaderPlayers":[]})",
        R"({"count":"2","leaderPlayers":[]})",
        R"({"count":1.5,"leaderPlayers":[]})",
        R"({"count":4294967296,"leaderPlayers":[]})",
        R"({"count":1})",
        R"({"count":1,"leaderPlayers":{}})",
        R"({"count":1,"leaderPlayers":[1]})",
        R"({"count":1,"leaderPlayers":[{"rank":1,"name":"a","country":"ru","money":"1"}]})",
        R"({"count":1,"leaderPlayers":[{"rank":"1","name":"a","country":"ru"}]})",
        R"({"count": 2, "leaderPlayers": [{"rank": 1})",
    };
    for(const char* body : refused)
    {
        EXPECT_FALSE(LeaderboardClient::ParseTopList(body, problem)) << body;
        EXPECT_FALSE(problem.empty()) << body;
    }
}
