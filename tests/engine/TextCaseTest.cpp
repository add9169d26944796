// Names compared ignoring case: only ASCII capitals fold, so UTF-8 names never match a different letter.

#include "engine/TextCase.h"

#include <gtest/gtest.h>

using namespace crypta;

namespace {
TEST(TextCase, OnlyAsciiCapitalsFold)
{
    struct Case {
        std::string_view a, b;
        bool equal;
    };
    const Case cases[] = {
        {"Home", "home", true},
        {"HOME", "hOmE", true},
        {"", "", true},
        {"Home", "Homes", false},
        {"[Key_1]", "[key_1]", true},
        {"@", "`", false},   // the bytes just before 'A' and 'a'
        {"[", "{", false},   // and just after 'Z' and 'z'
        {"\xC3\x89", "\xC3\xA9", false},   // É and é: UTF-8 bytes are left as they are
        {"\xC3\x89t\xC3\xA9", "\xC3\x89T\xC3\xA9", true},
    };
    for(const Case& c : cases)
        EXPECT_EQ(EqualsIgnoringCase(c.a, c.b), c.equal) << '"' << c.a << "\" ~ \"" << c.b << '"';
    EXPECT_EQ(ToLowerAscii("Glossa/\xC3\x89T\xC3\xA9 AZ az"), "glossa/\xC3\x89t\xC3\xA9 az az");
}
}
