// The game's fixed parameters: the languages it offers.

#include "engine/Log.h"
#include "state/GameParams.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace crypta;

TEST(GameParamsTest, OffersThirtyThreeLanguagesInMenuOrder)
{
    EXPECT_EQ(GameParams::giftZoneUpdatePeriod, 1);
    // An assertion rather than an expectation, because a shorter list would put index 14 out of
    // range.
    ASSERT_EQ(GameParams::languages.size(), 33u);
    EXPECT_EQ(GameParams::languages.front().first, "en");
    EXPECT_EQ(GameParams::languages[14].first, "ru");
    EXPECT_EQ(GameParams::languages.back().first, "hi");
    std::set<std::string_view> codes;
    for(const auto& [code, name] : GameParams::languages)
    {
        EXPECT_EQ(code.size(), 2u) << code;
        // The second member of the insert result is false when the code is already in the set, so
        // a duplicate is reported with its code.
        EXPECT_TRUE(codes.insert(code).second) << "repeated " << code;
        EXPECT_FALSE(name.empty()) << code;
    }
}

TEST(GameParamsTest, LanguageByCode)
{
    struct Case {
        const char* code;
        const char* name;
    };
    for(Case c : {Case{"en", "English"}, Case{"ru", "Русский"}, Case{"cz", "Čeština"}, Case{"ar", "العربية"},
                  Case{"id", "Bahasa Indonesia"}, Case{"hi", "हिन्दी"}})
    {
        // The capture spans both calls, so a known code must pass through each without any
        // message.
        LogCapture log;
        EXPECT_EQ(GameParams::GetLanguageByCode(c.code), c.name);
        EXPECT_TRUE(GameParams::HasLanguage(c.code));
        EXPECT_TRUE(log.All().empty()) << log.All();
    }
    // Unknown codes come back unchanged instead of failing. Matching is case-sensitive: "EN" is
    // unknown although "en" is offered.
    for(const char* unknown : {"EN", "zh", "", "xx"})
    {
        LogCapture log;
        EXPECT_EQ(GameParams::GetLanguageByCode(unknown), unknown);
        EXPECT_FALSE(GameParams::HasLanguage(unknown));
        EXPECT_TRUE(log.Contains("no language with the code")) << unknown;
    }
}
