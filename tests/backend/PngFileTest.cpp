// Reading and writing PNG files: pixels and alpha survive a round trip, opaque surfaces, unreadable files.

#include "BackendTestSupport.h"

#include "backend/sdl/PngFile.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <fstream>

using namespace crypta;

using namespace backendtest;

namespace {
// Reads four bytes as one value in the surface's own layout, so the surface must have 32 bits per
// pixel and the result needs SDL_GetRGBA with that surface's format.
Uint32 RawPixel(SDL_Surface* surface, int x, int y)
{
    // pitch counts bytes and may include padding after the last pixel, so the row is found on a
    // byte pointer and cast only afterwards.
    auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<Uint32*>(row)[x];
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes)
{
    // Binary mode keeps every byte as given; text mode would rewrite newline bytes on Windows and
    // damage the PNG data in a way the test did not intend.
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}
}

TEST(PngFile, RoundTripKeepsColoursAndStraightAlpha)
{
    ScratchAssets assets{"png-alpha"};
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(picture, nullptr);
    // Listed row by row as r, g, b, a: entry 4 is x = 4 % 3 = 1, y = 4 / 3 = 1. The alphas 0 and 1
    // matter most, since premultiplying would wipe out or crush those colours.
    const Uint8 pixels[6][4] = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0},
                                {10, 20, 30, 40}, {200, 100, 50, 255}, {255, 255, 255, 1}};
    for(int i = 0; i < 6; ++i)
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + (i / 3) * picture->pitch)[i % 3] =
            SDL_MapRGBA(picture->format, pixels[i][0], pixels[i][1], pixels[i][2], pixels[i][3]);
    std::string problem;
    ASSERT_TRUE(PngFile::Save(picture, assets.Root() / "alpha.png", problem)) << problem;
    SDL_FreeSurface(picture);

    SDL_Surface* read = PngFile::Load(assets.Root() / "alpha.png", problem);
    ASSERT_NE(read, nullptr) << problem;
    EXPECT_EQ(read->format->format, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(read->w, 3);
    ASSERT_EQ(read->h, 2);
    for(int i = 0; i < 6; ++i)
    {
        Uint8 r, g, b, a;
        SDL_GetRGBA(RawPixel(read, i % 3, i / 3), read->format, &r, &g, &b, &a);
        // Straight alpha: the colour of a nearly transparent pixel is kept, not multiplied away.
        EXPECT_EQ((std::array<int, 4>{r, g, b, a}),
                  (std::array<int, 4>{pixels[i][0], pixels[i][1], pixels[i][2], pixels[i][3]}))
            << "pixel " << i;
    }
    SDL_FreeSurface(read);
}

TEST(PngFile, SurfaceWithoutAlphaReadsBackOpaque)
{
    ScratchAssets assets{"png-opaque"};
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 5, 5, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(picture, nullptr);
    // The 24-bit format has no alpha channel, so the 255 expected below has to come from the save
    // and load, not from the source pixels.
    SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 0x33, 0x66, 0x99));
    std::string problem;
    ASSERT_TRUE(PngFile::Save(picture, assets.Root() / "opaque.png", problem)) << problem;
    SDL_FreeSurface(picture);

    SDL_Surface* read = PngFile::Load(assets.Root() / "opaque.png", problem);
    ASSERT_NE(read, nullptr) << problem;
    Uint8 r, g, b, a;
    SDL_GetRGBA(RawPixel(read, 4, 4), read->format, &r, &g, &b, &a);
    EXPECT_EQ((std::array<int, 4>{r, g, b, a}), (std::array<int, 4>{0x33, 0x66, 0x99, 255}));
    SDL_FreeSurface(read);
}

TEST(PngFile, UnreadableFilesGiveNoPictureAndAReason)
{
    ScratchAssets assets{"png-bad"};
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 1, 2, 3, 4));
    std::string problem;
    ASSERT_TRUE(PngFile::Save(picture, assets.Root() / "good.png", problem)) << problem;
    SDL_FreeSurface(picture);
    std::ifstream in(assets.Root() / "good.png", std::ios::binary);
    std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    // A well-formed header claiming 100000 x 100000 pixels (with its checksum mended): 40 GB if believed.
    std::string huge = good;
    // Width and height are big-endian at bytes 16 and 20, after the 8-byte signature and the
    // chunk's length and type; 00 01 86 a0 is 100000. The explicit length 8 is needed because the
    // literal starts with a zero byte.
    huge.replace(16, 8, std::string("\x00\x01\x86\xa0\x00\x01\x86\xa0", 8));
    // The checksum covers the 4 type bytes and 13 data bytes from offset 12, so it is stored at 12
    // + 17 = 29, highest byte first. Without mending it, the file could be rejected for its
    // checksum before its size matters.
    uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(huge.data() + 12), 17);
    for(int i = 0; i < 4; ++i)
        huge[static_cast<size_t>(29 + i)] = static_cast<char>((crc >> (24 - 8 * i)) & 0xFF);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not a picture", "hello, this is text and no PNG at all"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"huge", huge},
    };
    for(const auto& c : cases)
    {
        std::filesystem::path file = assets.Root() / (std::string(c.name) + ".png");
        WriteBytes(file, c.bytes);
        // Cleared for each case, or the reason left by the previous one would satisfy the check
        // below.
        problem.clear();
        EXPECT_EQ(PngFile::Load(file, problem), nullptr) << c.name;
        EXPECT_FALSE(problem.empty()) << c.name;
    }
    EXPECT_NE(problem.find("refused"), std::string::npos) << problem;   // the huge one, last
    problem.clear();
    EXPECT_EQ(PngFile::Load(assets.Root() / "missing.png", problem), nullptr);
    EXPECT_FALSE(problem.empty());
    problem.clear();
    // A null surface is a failure with a reason too, not a crash.
    EXPECT_FALSE(PngFile::Save(nullptr, assets.Root() / "none.png", problem));
    EXPECT_FALSE(problem.empty());
}
