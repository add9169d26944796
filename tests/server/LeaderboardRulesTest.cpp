// The server's input rules and reply forms, in-process.
#include "server/LeaderboardRules.h"
#include "server/Query.h"
#include "server/RateLimiter.h"
#include "server/RemoteConfig.h"
#include "server/TopListCache.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace crypta::server;

TEST(LeaderboardRules, MoneyTakesOnlyFiniteNonNegativeDecimals)
{
    struct Case {
        const char* text;
        std::optional<double> money;
    };
    // The whole text must be a number, so a blank at either end or a trailing letter refuses it.
    // 1e308 still fits a double, but 1e999 would become infinity and is refused, not clamped. An
    // exponent may be written E30 but not E+30; in a query a plus sign decodes to a space. "-0"
    // passes as zero, and since -0.0 equals 0.0 the comparison does not tell their signs apart.
    const Case cases[] = {
        {"0", 0.0},           {"1.5E30", 1.5e30},  {"1.2345E20", 1.2345e20}, {"12345.678", 12345.678},
        {"1e308", 1e308},     {"-0", 0.0},         {"", std::nullopt},       {"1e999", std::nullopt},
        {"-1", std::nullopt}, {"NaN", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
        {"Infinity", std::nullopt}, {"0x10", std::nullopt}, {"1.5E+30", std::nullopt}, {"1,5", std::nullopt},
        {"12abc", std::nullopt}, {" 1", std::nullopt}, {"1 ", std::nullopt}, {"1e", std::nullopt},
        {"1'; DROP TABLE players; --", std::nullopt},
    };
    for (const Case& c : cases) {
        std::string why;
        std::optional<double> money = ParseMoney(c.text, &why);
        EXPECT_EQ(money.has_value(), c.money.has_value()) << "\"" << c.text << "\": " << why;
        if (money && c.money) {
            EXPECT_EQ(*money, *c.money) << c.text;
        }
        // `why` is new in each round, so any text in it comes from this refusal and not from an
        // earlier case.
        if (!money) {
            EXPECT_FALSE(why.empty()) << "a refusal names its reason: " << c.text;
        }
    }
    // Called without a place for the reason, which is optional. So many digits also exceed the
    // range of a double, so the refusal does not depend on a length limit alone.
    EXPECT_FALSE(ParseMoney(std::string(10000, '9'))) << "10 kB of digits";
}

TEST(LeaderboardRules, MoneyTextReadsBackAsTheSameDouble)
{
    for (double money : {0.0, 1.0, 0.1, 1.5e30, 1.2345e20, 123456789.125, std::numeric_limits<double>::max(),
                         std::numeric_limits<double>::denorm_min()}) {
        // No plus sign may appear, because ParseMoney refuses one in the exponent. The largest and
        // the smallest positive double are the hardest to write without losing digits; strtod
        // checks the text independently of the server's own parser.
        std::string text = FormatMoney(money);
        EXPECT_EQ(text.find('+'), std::string::npos) << text;
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), money) << text;
        EXPECT_EQ(ParseMoney(text), money) << "what the server answers it would take back: " << text;
    }
}

TEST(LeaderboardRules, CountryIsTwoLettersLowerCase)
{
    EXPECT_EQ(CleanCountry("de"), "de");
    EXPECT_EQ(CleanCountry("US"), "us");
    // Any two letters will do, as no list of real countries is consulted.
    EXPECT_EQ(CleanCountry("zz"), "zz");
    // "é" is two bytes in UTF-8, so a check of the byte length alone would let it through; the
    // characters must be ASCII letters as well.
    for (const char* bad : {"", "d", "deu", "d1", "é", "  ", "'x"})
        EXPECT_FALSE(CleanCountry(bad)) << bad;
}

TEST(LeaderboardRules, DeviceIdIsShortPrintableAscii)
{
    EXPECT_TRUE(ValidDeviceId("a1b2c3d4e5f60718"));
    EXPECT_TRUE(ValidDeviceId("6f1c2d3e-aaaa-bbbb-cccc-0123456789ab"));
    // The limit is inclusive: exactly kMaxDeviceIdBytes passes and one byte more is refused.
    EXPECT_TRUE(ValidDeviceId(std::string(kMaxDeviceIdBytes, 'x')));
    EXPECT_FALSE(ValidDeviceId(""));
    EXPECT_FALSE(ValidDeviceId(std::string(kMaxDeviceIdBytes + 1, 'x')));
    EXPECT_FALSE(ValidDeviceId("has space"));
    // The length is given because a string built from the bare literal would end at the zero byte
    // and leave the valid id "nul".
    EXPECT_FALSE(ValidDeviceId(std::string("nul\0byte", 8)));
    EXPECT_FALSE(ValidDeviceId("\xC3\xA9t\xC3\xA9"));
}

TEST(LeaderboardRules, NamesAreCleanedTrimmedAndCut)
{
    struct Case {
        std::string given;
        std::optional<std::string> kept;
    };
    // Invisible and control characters vanish without a gap, while a run of white space, tabs and
    // line breaks included, becomes one space and is trimmed at the ends. A name with nothing left
    // is refused, and so is malformed UTF-8, which is not repaired. Some literals are split after
    // a hex escape because the escape would otherwise swallow following letters such as "ed" as
    // further hex digits.
    const Case cases[] = {
        {"Alice", "Alice"},
        {"  Bob  ", "Bob"},
        {"Carl\t\n  Jr", "Carl Jr"},
        {"Da\xE2\x80\x8Bve", "Dave"},                        // zero-width space
        {"\xE2\x80\xAE" "evE", "evE"},                        // right-to-left override
        {"Fr\x07" "ed\x7F", "Fred"},                          // BEL, DEL
        {"\xC2\xAD" "G\xEF\xBB\xBF" "us", "Gus"},             // soft hyphen, BOM
        {"\xE3\x80\x80Hana\xC2\xA0Ko\xE3\x80\x80", "Hana Ko"}, // ideographic and no-break spaces
        {"Žofia Łódź", "Žofia Łódź"},
        {"محمد", "محمد"},
        {"玩家一号", "玩家一号"},
        {"Robert'); DROP TABLE players;--", "Robert'); DROP TABLE pla"},   // cut at 24 code points
        {std::string(10000, 'x'), std::string(kMaxNameCodePoints, 'x')},
        {"   ", std::nullopt},
        {"\xE2\x80\x8B\xE2\x80\x8C", std::nullopt},
        {"", std::nullopt},
        {"bad\xC3", std::nullopt},          // cut sequence
        {"\xC0\xAF", std::nullopt},          // overlong '/'
        {"\xED\xA0\x80", std::nullopt},      // a surrogate
        {"\xF4\x90\x80\x80", std::nullopt},  // beyond U+10FFFF
        {"\xFF", std::nullopt},
    };
    for (const Case& c : cases) {
        std::string why;
        std::optional<std::string> kept = CleanName(c.given, &why);
        EXPECT_EQ(kept, c.kept) << "\"" << c.given.substr(0, 40) << "\": " << why;
    }
    // 24 code points of two bytes each are kept whole.
    std::string longName;
    for (int i = 0; i < 30; ++i)
        longName += "é";
    // size() counts bytes: of the 30 letters 24 are kept, which makes 48 bytes. A limit counted in
    // bytes would fail here.
    EXPECT_EQ(CleanName(longName)->size(), 2 * kMaxNameCodePoints);
}

TEST(ServerQuery, SplitsAndDecodesTheQuery)
{
    std::string path;
    Query query;
    // The query must be split before it is decoded: %26 becomes an ampersand inside the name, and
    // decoding first would end the field after "Tom ".
    ASSERT_TRUE(ParseTarget("/quarrix/toplist.php?op=changename&android=a1&newname=Tom%20%26%20Jerry+x", path, query));
    EXPECT_EQ(path, "/quarrix/toplist.php");
    EXPECT_EQ(*query.Find("op"), "changename");
    EXPECT_EQ(*query.Find("newname"), "Tom & Jerry x");
    EXPECT_EQ(query.Find("newmoney"), nullptr);
    ASSERT_TRUE(ParseTarget("/health", path, query));
    // The same Query is used again, so the fields of the previous target must be gone.
    EXPECT_TRUE(query.fields.empty());
    ASSERT_TRUE(ParseTarget("/a?op=x&&op=y&flag", path, query));
    EXPECT_EQ(*query.Find("op"), "x") << "the first of a repeated field counts";
    // A field without an equals sign is present with an empty value, unlike a missing one, for
    // which Find gives a null pointer.
    EXPECT_EQ(*query.Find("flag"), "");
    for (const char* bad : {"/a?x=%G1", "/a?x=%4", "/a?x=%", "/%zz?x=1"})
        EXPECT_FALSE(ParseTarget(bad, path, query)) << bad;
    std::string many = "/a?";
    // Forty fields are over the limit; the test does not pin the limit itself.
    for (int i = 0; i < 40; ++i)
        many += "k" + std::to_string(i) + "=v&";
    EXPECT_FALSE(ParseTarget(many, path, query)) << "too many fields";
}

TEST(ServerTopList, ReplyHasTheFieldsTheGameReadsAllAsText)
{
    // The rank is the place in the given list, counted from 1. Quotes and backslashes must survive
    // the JSON escaping, and the markup in the name stays as it is. Only the count is a number; a
    // rank of 1 instead of "1" would not compare equal.
    std::string body = TopListCache::Build({{"Ann \"the\" <b>", "de", 1.5e30}, {"Bo\\b", "zz", 0}});
    nlohmann::json json = nlohmann::json::parse(body);
    EXPECT_EQ(json["count"], 2);
    ASSERT_EQ(json["leaderPlayers"].size(), 2u);
    EXPECT_EQ(json["leaderPlayers"][0], (nlohmann::json{{"rank", "1"}, {"name", "Ann \"the\" <b>"}, {"country", "de"},
                                                        {"money", "1.5e30"}}));
    EXPECT_EQ(json["leaderPlayers"][1]["rank"], "2");
    EXPECT_EQ(json["leaderPlayers"][1]["name"], "Bo\\b");
    EXPECT_EQ(json["leaderPlayers"][1]["money"], "0");
    EXPECT_EQ(nlohmann::json::parse(TopListCache::Build({})), (nlohmann::json{{"count", 0}, {"leaderPlayers", nlohmann::json::array()}}));
    // A stored name that is not UTF-8 (written by other means) still gives a reply that parses.
    EXPECT_NO_THROW(nlohmann::json::parse(TopListCache::Build({{"bad\xFF", "de", 1}})));
}

TEST(ServerRemoteConfig, ValuesAreTextAndBadFilesAreRefused)
{
    std::map<std::string, std::string> values;
    std::string why;
    // Numbers and booleans turn into their JSON spelling, so 2 is read back as "2" and false as
    // "false".
    ASSERT_TRUE(RemoteConfig::Parse(R"({"hidden_items":2,"drop_gift_interval":"every_3_min","is_game_upgrade_newprefab":false})",
                                    values, why)) << why;
    EXPECT_EQ(values["hidden_items"], "2");
    EXPECT_EQ(values["drop_gift_interval"], "every_3_min");
    EXPECT_EQ(values["is_game_upgrade_newprefab"], "false");
    // Refused are an empty file, a root that is not an object, cut-off JSON, nested or null values
    // and an empty key.
    for (const char* bad : {"", "[1,2]", "{\"a\":", "{\"a\":[1]}", "{\"a\":{\"b\":1}}", "{\"a\":null}", "{\"\":1}"})
        EXPECT_FALSE(RemoteConfig::Parse(bad, values, why)) << bad;
    EXPECT_FALSE(RemoteConfig::Parse("{\"a\":\"" + std::string(5000, 'x') + "\"}", values, why));
}

TEST(ServerRateLimiter, BurstThenSteadyRatePerKey)
{
    // Two calls a second with a burst of five. The time is passed in, so the test needs no waiting
    // and all ten calls below fall on the same instant.
    RateLimiter limiter(2, 5);
    auto t = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    int allowed = 0;
    for (int i = 0; i < 10; ++i)
        allowed += limiter.Allow("device-a", t);
    EXPECT_EQ(allowed, 5) << "the burst";
    EXPECT_TRUE(limiter.Allow("device-b", t)) << "keys are apart";
    // At two a second, 100 ms give back only 0.2 of a call, while 600 ms give back 1.2, enough for
    // one more.
    EXPECT_FALSE(limiter.Allow("device-a", t + std::chrono::milliseconds(100)));
    EXPECT_TRUE(limiter.Allow("device-a", t + std::chrono::milliseconds(600))) << "two a second come back";
    // A rate of zero switches the limiter off: a hundred calls at one instant pass although the
    // burst is only 1.
    RateLimiter off(0, 1);
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(off.Allow("x", t));
}
