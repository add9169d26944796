/*
 * Checks the record that holds the two automatic sale modes and its JSON form. The operations
 * switch one mode on and the other off, so at most one is on after any of them, and the written
 * text is compared exactly. Reading is looser about order, blanks and missing members but strict
 * about types.
 */
#include "state/AutoSale.h"

#include <gtest/gtest.h>

using namespace crypta;

namespace {
TEST(AutoSale, FreshRecordSellsNothing)
{
    AutoSale record;
    EXPECT_FALSE(record.isSellByGoodPrice);
    EXPECT_FALSE(record.isSellByAnyPrice);
    EXPECT_EQ(record.ToJson(), R"({"isSellByGoodPrice":false,"isSellByAnyPrice":false})");
}

// Switches from each mode to the other, since a mode that forgot to clear its counterpart would
// only show on the second step.
TEST(AutoSale, OperationsKeepAtMostOneModeOn)
{
    AutoSale record;
    record.EnableByGoodPrice();
    EXPECT_EQ(record.ToJson(), R"({"isSellByGoodPrice":true,"isSellByAnyPrice":false})");
    record.EnableByAnyPrice();
    EXPECT_EQ(record.ToJson(), R"({"isSellByGoodPrice":false,"isSellByAnyPrice":true})");
    record.EnableByGoodPrice();
    EXPECT_TRUE(record.isSellByGoodPrice);
    EXPECT_FALSE(record.isSellByAnyPrice);
    record.DisableAutoSale();
    EXPECT_EQ(record, AutoSale{});
}

TEST(AutoSale, ReadsWhatItWrote)
{
    AutoSale good;
    good.EnableByGoodPrice();
    AutoSale any;
    any.EnableByAnyPrice();
    for(const AutoSale& record : {AutoSale{}, good, any})
        EXPECT_EQ(AutoSale::FromJson(record.ToJson()), record);
}

struct ReadCase {
    const char* text;
    // An empty optional means that the text must be refused, which differs from a text that reads
    // as a fresh record.
    std::optional<AutoSale> record;
};

// A missing member reads as false and unknown members are skipped, even nested ones. Both flags
// set is accepted as stored: the rule of one mode belongs to the operations, not to the reader.
// Numbers, strings and null are not taken for booleans.
TEST(AutoSale, ReadsRecordTextLikeThePlatformReader)
{
    const ReadCase cases[] = {
        {R"({"isSellByGoodPrice":false,"isSellByAnyPrice":true})", AutoSale{false, true}},
        {" { \"isSellByAnyPrice\" : true ,\n\"isSellByGoodPrice\":false } ", AutoSale{false, true}},
        {R"({"isSellByGoodPrice":true})", AutoSale{true, false}},
        {"{}", AutoSale{}},
        {R"({"isSellByGoodPrice":true,"other":[1,{"a":2}]})", AutoSale{true, false}},
        {R"({"isSellByGoodPrice":true,"isSellByAnyPrice":true})", AutoSale{true, true}},
        {R"({"isSellByGoodPrice":1,"isSellByAnyPrice":false})", std::nullopt},
        {R"({"isSellByGoodPrice":"true"})", std::nullopt},
        {R"({"isSellByGoodPrice":null})", std::nullopt},
        {"", std::nullopt},
        {"null", std::nullopt},
        {"[false,false]", std::nullopt},
        {R"({"isSellByGoodPrice":false)", std::nullopt},
        {R"({"isSellByGoodPrice":false}x)", std::nullopt},
    };
    for(const ReadCase& c : cases)
        EXPECT_EQ(AutoSale::FromJson(c.text), c.record) << c.text;
}
}
