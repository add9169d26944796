/*
 * Checks how lists of booleans, 32-bit integers, doubles and strings are turned into a JSON object
 * with an "Items" array and read back. The first tests compare the written text exactly, the next
 * send values through ToJson and then FromJson, and two cover values that must be changed and
 * logged before they can be written. The rest feed hand-written text to FromJson, mostly as tables
 * of accepted and rejected input. FromJson returns an optional, so rejected text stays distinct
 * from an empty list.
 */
#include "state/JsonHelper.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace crypta;

namespace {
TEST(JsonHelper, WritesEachElementKindWithoutWhitespace)
{
    EXPECT_EQ(JsonHelper::ToJson(std::vector<bool>{true, false, false}), R"({"Items":[true,false,false]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int32_t>(9, 1)), R"({"Items":[1,1,1,1,1,1,1,1,1]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int32_t>{0, -7, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()}),
              R"({"Items":[0,-7,-2147483648,2147483647]})");
    // Whole doubles are written without a fraction or exponent, so the text looks the same as that
    // of an integer list.
    EXPECT_EQ(JsonHelper::ToJson(std::vector<double>{10000000, 10000000}), R"({"Items":[10000000,10000000]})");
    // Large values change notation between 1e20, which is spelled out in 21 digits, and 1e21.
    // Exponents carry a sign and at least two digits, so 1.5e-6 becomes 1.5e-06.
    EXPECT_EQ(JsonHelper::ToJson(std::vector<double>{0., 0.5, -2.25, 0.1, 1e21, 1.5e-6, 1e20}),
              R"({"Items":[0,0.5,-2.25,0.1,1e+21,1.5e-06,100000000000000000000]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<std::string>(3)), R"({"Items":["","",""]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<std::string>{"05/08/2019 08:45:04", "a\"b\\c\n", "\x01", "€"}),
              "{\"Items\":[\"05/08/2019 08:45:04\",\"a\\\"b\\\\c\\n\",\"\\u0001\",\"€\"]}");
    EXPECT_EQ(JsonHelper::ToJson(JsonHelper::Wrapper<int32_t>{{4, 5}}), R"({"Items":[4,5]})");
}

TEST(JsonHelper, EmptyArraysStayEmptyNotMissing)
{
    EXPECT_EQ(JsonHelper::ToJson(std::vector<bool>{}), R"({"Items":[]})");
    std::optional<std::vector<bool>> read = JsonHelper::FromJson<bool>(R"({"Items":[]})");
    // Stops the test here on failure, since dereferencing an empty optional is undefined.
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->empty());
}

TEST(JsonHelper, ReadsWhatItWrote)
{
    std::vector<bool> bools = {true, false, true};
    // The minimum is worth a round trip because its magnitude does not fit in int32_t, so reading
    // the digits first and negating afterwards would overflow.
    std::vector<int32_t> ints = {1, 0, -1, 52, std::numeric_limits<int32_t>::min()};
    std::vector<std::string> texts = {"", "a", "05/08/2019 08:45:04", "quote\" slash\\ tab\t", "日本語"};
    // Comparing an optional with a plain vector is false when the optional is empty, so each line
    // checks both that the text was readable and that the values match.
    EXPECT_EQ(JsonHelper::FromJson<bool>(JsonHelper::ToJson(bools)), bools);
    EXPECT_EQ(JsonHelper::FromJson<int32_t>(JsonHelper::ToJson(ints)), ints);
    EXPECT_EQ(JsonHelper::FromJson<std::string>(JsonHelper::ToJson(texts)), texts);
}

TEST(JsonHelper, DoublesReadBackBitForBit)
{
    // Edge values: both zeros, neighbours on either side of 1e21 where the notation changes, the
    // smallest subnormal, the smallest normal and the two finite extremes.
    std::vector<double> values = {0., -0., 1., 0.1, 1. / 3., 1e-5, 9.99999e-6, 1e21, 9.999999999999999e20,
                                  12345678901234567890., 1e300, 4.9406564584124654e-324, 2.2250738585072014e-308,
                                  std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
    // The fixed seed yields the same bit patterns on every run, so a failure can be repeated.
    std::mt19937_64 random(7);
    for(int i = 0; i < 2000; ++i)
    {
        // Using raw bits as a double spreads the samples over the whole exponent range. Patterns
        // that form NaN or infinity are dropped below, because they are not written back as
        // themselves.
        uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if(std::isfinite(value))
            values.push_back(value);
    }
    std::optional<std::vector<double>> read = JsonHelper::FromJson<double>(JsonHelper::ToJson(values));
    ASSERT_TRUE(read);
    // The loop indexes both vectors by the size of the original, so a length mismatch has to end
    // the test first.
    ASSERT_EQ(read->size(), values.size());
    // Bytes are compared because == treats 0. and -0. as equal and would miss a lost sign.
    for(size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(std::memcmp(&(*read)[i], &values[i], sizeof(double)), 0) << values[i];
}

// JSON numbers cannot express NaN or infinity. NaN becomes 0 and each infinity becomes the finite
// extreme of the same sign, so the list keeps its length and its other values.
TEST(JsonHelper, NonFiniteDoublesAreLoggedAndWrittenAsFiniteValues)
{
    LogCapture log;
    std::string text = JsonHelper::ToJson(std::vector<double>{std::nan(""), std::numeric_limits<double>::infinity(),
                                                              -std::numeric_limits<double>::infinity(), 2.});
    EXPECT_TRUE(log.Contains("NaN"));
    std::optional<std::vector<double>> read = JsonHelper::FromJson<double>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, (std::vector<double>{0., std::numeric_limits<double>::max(),
                                          std::numeric_limits<double>::lowest(), 2.}));
}

TEST(JsonHelper, TextThatIsNotUtf8IsRepairedSoTheListStaysReadable)
{
    LogCapture log;
    // The byte 0xFF never occurs in valid UTF-8. It is replaced by EF BF BD, the encoding of
    // U+FFFD, and the intact neighbour "ok" is unaffected.
    std::string text = JsonHelper::ToJson(std::vector<std::string>{"ok", std::string("bad\xff", 4)});
    EXPECT_TRUE(log.Contains("UTF-8"));
    EXPECT_EQ(JsonHelper::FromJson<std::string>(text), (std::vector<std::string>{"ok", "bad\xEF\xBF\xBD"}));
}

struct ReadCase {
    const char* text;
    bool readable;
};

// Checks only whether the text is accepted, not which values come out, so tests that care about
// values compare the lists themselves. The text is printed on failure to identify the row.
template<class T>
void ExpectReadable(const ReadCase& c)
{
    EXPECT_EQ(JsonHelper::FromJson<T>(c.text).has_value(), c.readable) << c.text;
}

TEST(JsonHelper, BoolArrays)
{
    // Whitespace between tokens is allowed, but 1, "true" and null are not converted to booleans,
    // and a trailing comma rejects the whole text.
    for(const ReadCase& c : {ReadCase{R"({"Items":[true,false]})", true},
                             ReadCase{" {\n \"Items\" : [ true ,\tfalse ] }\n", true},
                             ReadCase{R"({"Items":[1,0]})", false},
                             ReadCase{R"({"Items":["true"]})", false},
                             ReadCase{R"({"Items":[null]})", false},
                             ReadCase{R"({"Items":[true,]})", false}})
        ExpectReadable<bool>(c);
}

// The spelling decides, not just the value: 1.0 and 1e2 are whole numbers yet are refused. The
// value 18446744073709551616 is 2^64, which would wrap to 0 in 64-bit arithmetic, so it shows that
// overflow is detected there too.
TEST(JsonHelper, IntArraysHoldOnlyIntegersOfThirtyTwoBits)
{
    for(const ReadCase& c : {ReadCase{R"({"Items":[1,1,1]})", true},
                             ReadCase{R"({"Items":[-2147483648,2147483647]})", true},
                             ReadCase{R"({"Items":[2147483648]})", false},
                             ReadCase{R"({"Items":[-2147483649]})", false},
                             ReadCase{R"({"Items":[18446744073709551616]})", false},
                             ReadCase{R"({"Items":[1.0]})", false},
                             ReadCase{R"({"Items":[1.5]})", false},
                             ReadCase{R"({"Items":[1e2]})", false},
                             ReadCase{R"({"Items":[true]})", false},
                             ReadCase{R"({"Items":["1"]})", false}})
        ExpectReadable<int32_t>(c);
    // Acceptance alone would not reveal a wrapped or clamped limit, so the values are compared as
    // well.
    EXPECT_EQ(JsonHelper::FromJson<int32_t>(R"({"Items":[-2147483648,2147483647]})"),
              (std::vector<int32_t>{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}));
}

TEST(JsonHelper, DoubleArraysAcceptIntegersAndFractions)
{
    // Here all three spellings of ten million give the same double, and 2^64 is exact because it
    // is a power of two.
    EXPECT_EQ(JsonHelper::FromJson<double>(R"({"Items":[10000000,10000000.0,1e7,-0.5,18446744073709551616]})"),
              (std::vector<double>{1e7, 1e7, 1e7, -0.5, 18446744073709551616.}));
    // 1e400 exceeds the largest double, about 1.8e308, and is rejected rather than read as
    // infinity.
    for(const ReadCase& c : {ReadCase{R"({"Items":[1e400]})", false},
                             ReadCase{R"({"Items":[-1e400]})", false},
                             ReadCase{R"({"Items":[NaN]})", false},
                             ReadCase{R"({"Items":[Infinity]})", false},
                             ReadCase{R"({"Items":["1"]})", false},
                             ReadCase{R"({"Items":[null]})", false},
                             ReadCase{R"({"Items":[01]})", false},
                             ReadCase{R"({"Items":[.5]})", false},
                             ReadCase{R"({"Items":[1,"x"]})", false}})
        ExpectReadable<double>(c);
}

// Null is accepted only for strings, where it becomes an empty one; boolean and double lists
// reject it.
TEST(JsonHelper, TextArraysReadNullAsEmpty)
{
    EXPECT_EQ(JsonHelper::FromJson<std::string>(R"({"Items":["a","",""]})"), (std::vector<std::string>{"a", "", ""}));
    EXPECT_EQ(JsonHelper::FromJson<std::string>(R"({"Items":[null,"b"]})"), (std::vector<std::string>{"", "b"}));
    // In a raw literal the backslashes reach the reader, so this exercises JSON escapes rather
    // than C++ ones.
    EXPECT_EQ(JsonHelper::FromJson<std::string>(R"({"Items":["\u00e9\n"]})"), (std::vector<std::string>{"é\n"}));
    // Reading is stricter than writing: an invalid UTF-8 byte is repaired by ToJson but makes
    // FromJson reject the text.
    for(const ReadCase& c : {ReadCase{R"({"Items":[1]})", false},
                             ReadCase{R"({"Items":[["a"]]})", false},
                             ReadCase{"{\"Items\":[\"bad\xff\"]}", false},
                             ReadCase{R"({"Items":["unterminated]})", false}})
        ExpectReadable<std::string>(c);
}

TEST(JsonHelper, ReadsOnlyAnObjectWithAnItemsArray)
{
    // When the key is repeated the last array wins, replacing the first instead of being appended
    // to it.
    EXPECT_EQ(JsonHelper::FromJson<int32_t>(R"({"Items":[1],"Items":[2,3]})"), (std::vector<int32_t>{2, 3}));
    // Only a key of the outermost object counts, so the nested "Items" holding 9 is skipped along
    // with the unknown keys around it.
    EXPECT_EQ(JsonHelper::FromJson<int32_t>(R"({"Before":[[[{"Items":[9]}]]],"Items":[1],"After":"x"})"),
              (std::vector<int32_t>{1}));
    // Unknown keys are tolerated, but the key is case-sensitive and nothing except whitespace may
    // surround the object: a comment, trailing words or a second object rejects the text.
    for(const ReadCase& c : {ReadCase{R"({"Items":[1],"Other":{"x":[1,2]}})", true},
                             ReadCase{"", false},
                             ReadCase{"   ", false},
                             ReadCase{"[1,2]", false},
                             ReadCase{"{}", false},
                             ReadCase{R"({"items":[1]})", false},
                             ReadCase{R"({"Items":null})", false},
                             ReadCase{R"({"Items":1})", false},
                             ReadCase{R"({"Items":{"0":1}})", false},
                             ReadCase{R"({"Items":[1]} trailing)", false},
                             ReadCase{R"({"Items":[1]}{"Items":[2]})", false},
                             ReadCase{R"({"Items":[1])", false},
                             ReadCase{R"(/* note */ {"Items":[1]})", false},
                             ReadCase{"0", false}})
        ExpectReadable<int32_t>(c);
}
}
