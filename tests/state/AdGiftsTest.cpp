/*
 * Checks how a list of ad gifts is turned into JSON text and back. Writing is compared as exact
 * text, which fixes the member order and the number format; reading is checked by round trips and
 * by hand-written texts. Missing members take their defaults and unknown ones are skipped, while a
 * wrong type or an out-of-range number makes the whole text unreadable, and FromJson then returns
 * an empty optional.
 */
#include "state/AdGifts.h"

#include <gtest/gtest.h>

using namespace crypta;

namespace {
// Sets all six members, so no row depends on the default crypta index of 2 without saying so.
AdGift Gift(std::string type, std::string name, std::string logo, int32_t price, double value, int32_t cryptaIndex)
{
    AdGift gift;
    gift.type = std::move(type);
    gift.name = std::move(name);
    gift.logo = std::move(logo);
    gift.price = price;
    gift.value = value;
    gift.cryptaIndex = cryptaIndex;
    return gift;
}

TEST(AdGifts, FreshGiftPointsAtCryptaTwo)
{
    EXPECT_EQ(AdGift{}.cryptaIndex, 2);
    EXPECT_EQ(AdGifts{}.ToJson(), R"({"list":[]})");
}

// The whole text is compared, so quotes inside a name must be escaped and a whole double such as
// 1500000. must be written without a decimal part.
TEST(AdGifts, WritesMembersInDeclarationOrder)
{
    AdGifts offer;
    offer.list.push_back(Gift("money", "MONEY", "Images/Gifts/money", 5, 1500000., 2));
    offer.list.push_back(Gift("crypta", "Ethereum \"ETH\"", "Images/Coins/eth", 12, 0.25, 3));
    EXPECT_EQ(offer.ToJson(),
              R"({"list":[{"type":"money","name":"MONEY","logo":"Images/Gifts/money","price":5,"value":1500000,)"
              R"("cryptaIndex":2},{"type":"crypta","name":"Ethereum \"ETH\"","logo":"Images/Coins/eth","price":12,)"
              R"("value":0.25,"cryptaIndex":3}]})");
}

// Gifts are compared exactly, so a third and 1.23e40 only come back equal if the writer keeps
// enough digits. The rows also carry the largest 32-bit price, negative numbers, empty strings and
// non-ASCII text.
TEST(AdGifts, ReadsWhatItWrote)
{
    AdGifts offer;
    offer.list.push_back(Gift("energy", "", "Images/Gifts/energy", 0, 1. / 3., 2));
    offer.list.push_back(Gift("crypta", "Доге", "Images/Coins/doge", 2147483647, 1.23456789012345678e40, 54));
    offer.list.push_back(Gift("", "", "", -1, -0.5, 0));
    EXPECT_EQ(AdGifts::FromJson(offer.ToJson()), offer);
    EXPECT_EQ(AdGifts::FromJson(AdGifts{}.ToJson()), AdGifts{});
}

struct ReadCase {
    const char* text;
    bool readable;
};

TEST(AdGifts, ReadsRecordTextLikeThePlatformReader)
{
    // The first gift has no crypta index and gets 2, the second is empty and equals a default
    // gift, and the unknown member is ignored.
    std::optional<AdGifts> partial = AdGifts::FromJson(R"({"list":[{"type":"money","price":3},{}],"extra":1})");
    ASSERT_TRUE(partial);
    ASSERT_EQ(partial->list.size(), 2u);
    EXPECT_EQ(partial->list[0], Gift("money", "", "", 3, 0., 2));
    EXPECT_EQ(partial->list[1], AdGift{});
    EXPECT_EQ(AdGifts::FromJson("{}"), AdGifts{});
    // A null is accepted for a string and reads as empty, unlike a null list or a null gift below.
    EXPECT_EQ(AdGifts::FromJson(R"({"list":[{"name":null}]})")->list.at(0).name, "");
    EXPECT_EQ(AdGifts::FromJson(R"({"list":[{"value":7}]})")->list.at(0).value, 7.);

    // One bad member refuses the whole text. 2147483648 is one past the 32-bit range, 1e999 does
    // not fit a double, and a price of 1.5 is not rounded.
    for(const ReadCase& c : {ReadCase{"", false},
                             ReadCase{"null", false},
                             ReadCase{"[]", false},
                             ReadCase{R"({"list":null})", false},
                             ReadCase{R"({"list":{}})", false},
                             ReadCase{R"({"list":[1]})", false},
                             ReadCase{R"({"list":[null]})", false},
                             ReadCase{R"({"list":[{"type":1}]})", false},
                             ReadCase{R"({"list":[{"price":1.5}]})", false},
                             ReadCase{R"({"list":[{"price":2147483648}]})", false},
                             ReadCase{R"({"list":[{"cryptaIndex":"2"}]})", false},
                             ReadCase{R"({"list":[{"value":"1"}]})", false},
                             ReadCase{R"({"list":[{"value":1e999}]})", false},
                             ReadCase{R"({"list":[{"value":true}]})", false},
                             ReadCase{R"({"list":[]} x)", false}})
        EXPECT_EQ(AdGifts::FromJson(c.text).has_value(), c.readable) << c.text;
}
}
