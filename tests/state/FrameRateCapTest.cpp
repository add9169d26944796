// The saved frame rate cap: the player's three choices are kept, anything else is reported and reads as the
// display's rate.

#include "tests/common/HeadlessGame.h"

#include <gtest/gtest.h>

class FrameRateCap : public HeadlessGame {
protected:
    FrameRateCap() : HeadlessGame({.quietLog = true}) {}
};

TEST_F(FrameRateCap, KeepsThePlayersChoiceAndRefusesOthers)
{
    EXPECT_EQ(keeper->GetFrameRateCap(), 0) << "a new game runs at the display's rate";
    // Ends with 0 so that going back to the display's rate is checked after another choice was
    // stored, not just as the default.
    for(int cap : {30, 60, 0})
    {
        keeper->SetFrameRateCap(cap);
        EXPECT_EQ(keeper->GetFrameRateCap(), cap);
    }
    keeper->SetFrameRateCap(30);
    keeper->SetFrameRateCap(45);
    EXPECT_EQ(keeper->GetFrameRateCap(), 30) << "a refused value leaves the choice as it was";
}

// The values are put into the store before a relaunch, as the setter would refuse 1000. The text
// "60" is refused although 60 is a choice: the kind of the stored value counts, not just its
// content.
TEST_F(FrameRateCap, AStoredValueThatIsNoChoiceReadsAsTheDisplaysRate)
{
    struct Case {
        const char* what;
        std::function<void(SettingsStore&)> store;
    };
    const Case cases[] = {
        {"a number that is no choice", [](SettingsStore& store) { store.SetInt("frame_rate_cap", 1000); }},
        {"a text", [](SettingsStore& store) { store.SetString("frame_rate_cap", "60"); }},
    };
    for(const Case& c : cases)
    {
        Relaunch(Now(), c.store);
        EXPECT_EQ(keeper->GetFrameRateCap(), 0) << c.what;
    }
}
