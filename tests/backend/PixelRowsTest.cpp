// The compositor's row operations: the four-pixels-at-a-time path gives exactly the one-pixel arithmetic, for
// every row length (so the tail after the last group of four is covered) and for clear, solid and translucent
// pixels mixed within one group.

#include "backend/sdl/PixelRows.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace crypta;

namespace {
// A premultiplied pixel: no channel above its alpha. One in four clear, one in four solid.
uint32_t RandomPremultiplied(std::mt19937& random)
{
    uint32_t kind = random() % 4;
    uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
    auto channel = [&] { return a == 0 ? 0u : static_cast<uint32_t>(random() % (a + 1)); };
    return (a << 24) | (channel() << 16) | (channel() << 8) | channel();
}

std::vector<uint32_t> RandomRow(std::mt19937& random, int n, bool opaque)
{
    std::vector<uint32_t> row(static_cast<size_t>(n));
    for(uint32_t& p : row)
        p = opaque ? 0xFF000000u | (random() & 0xFFFFFFu) : RandomPremultiplied(random);
    return row;
}
}

TEST(PixelRows, RowsMatchThePixelArithmeticExactly)
{
    std::mt19937 random(12345);
    for(int n = 0; n <= 37; ++n)
        for(int round = 0; round < 20; ++round)
        {
            std::vector<uint32_t> src = RandomRow(random, n, false);
            for(bool opaqueBelow : {true, false})
            {
                std::vector<uint32_t> below = RandomRow(random, n, opaqueBelow);
                uint32_t fade = random() % 256;

                std::vector<uint32_t> over = below, faded = below, tinted = below;
                PixelRows::OverRow(over.data(), src.data(), n);
                PixelRows::FadedOverRow(faded.data(), src.data(), n, fade);
                uint32_t solid = PixelRows::Scale(0xFF000000u | (random() & 0xFFFFFFu), fade);
                PixelRows::TintRow(tinted.data(), n, solid, 255 - fade);
                for(int i = 0; i < n; ++i)
                {
                    size_t k = static_cast<size_t>(i);
                    ASSERT_EQ(over[k], PixelRows::Over(below[k], src[k])) << "over, length " << n << " at " << i;
                    ASSERT_EQ(faded[k], PixelRows::Over(below[k], PixelRows::Scale(src[k], fade)))
                        << "faded by " << fade << ", length " << n << " at " << i;
                    ASSERT_EQ(tinted[k], solid + PixelRows::Scale(below[k], 255 - fade))
                        << "tint, length " << n << " at " << i;
                }
            }
        }
}

TEST(PixelRows, ScaleRoundsEveryChannelToNearest)
{
    struct Case {
        uint32_t pixel, factor, expected;
    };
    const Case cases[] = {
        {0xFFFFFFFFu, 255, 0xFFFFFFFFu},   // full factor keeps the pixel
        {0xFFFFFFFFu, 0, 0x00000000u},     // zero clears it
        {0xFF804020u, 128, 0x80402010u},   // 255*128/255 = 128; 128*128/255 = 64.25 -> 64; 64*128/255 = 32.1 -> 32
        {0x01010101u, 127, 0x00000000u},   // 127/255 = 0.498 rounds down
        {0x01010101u, 128, 0x01010101u},   // 128/255 = 0.502 rounds up
    };
    for(const Case& c : cases)
        EXPECT_EQ(PixelRows::Scale(c.pixel, c.factor), c.expected) << std::hex << c.pixel << " x " << c.factor;
}
