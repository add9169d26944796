// Pictures decoded ahead on worker threads: what the drawing thread takes is what it would have decoded itself,
// a bad file still gives its problem, pictures never taken are freed, and the game's warm requests reach the
// renderer even when they were made before it existed.

#include "BackendTestSupport.h"

#include "backend/sdl/PictureLoader.h"
#include "backend/sdl/PngFile.h"
#include "backend/sdl/SdlOffscreen.h"
#include "backend/sdl/SoftwareTarget.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

using namespace crypta;

using namespace backendtest;

namespace {
// Writes a w x h picture whose pixels depend on seed (half of them translucent) and returns its file.
std::filesystem::path WritePicture(const ScratchAssets& assets, const std::string& name, int w, int h, int seed)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for(int y = 0; y < h; ++y)
        for(int x = 0; x < w; ++x)
        {
            Uint8 a = (x + y) % 2 ? 255 : static_cast<Uint8>((x * 7 + seed) % 256);
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x] =
                SDL_MapRGBA(surface->format, static_cast<Uint8>(x * 3 + seed), static_cast<Uint8>(y * 5),
                            static_cast<Uint8>(seed * 11), a);
        }
    std::filesystem::path file = assets.Root() / "Images" / (name + ".png");
    std::string error;
    EXPECT_TRUE(PngFile::Save(surface, file, error)) << error;
    SDL_FreeSurface(surface);
    return file;
}

bool SamePixels(const SDL_Surface* a, const SDL_Surface* b)
{
    if(!a || !b || a->w != b->w || a->h != b->h)
        return false;
    for(int y = 0; y < a->h; ++y)
        if(std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                       static_cast<const Uint8*>(b->pixels) + y * b->pitch, static_cast<size_t>(a->w) * 4) != 0)
            return false;
    return true;
}
}

TEST(PictureLoader, TakenPicturesAreThoseADecodeHereGives)
{
    ScratchAssets assets("loader");
    std::vector<std::filesystem::path> files;
    for(int i = 0; i < 8; ++i)
        files.push_back(WritePicture(assets, "p" + std::to_string(i), 40 + i * 13, 30 + i * 7, i * 29));
    std::filesystem::path broken = assets.Root() / "Images" / "broken.png";
    std::ofstream(broken) << "not a picture";

    for(bool premultiply : {false, true})
    {
        PictureLoader loader(premultiply);
        for(const auto& file : files)
            loader.Start(file);
        loader.Start(broken);
        loader.Start(files[0]);   // again: still one job
        // Taken in the opposite order, so some are still queued (decoded here) and some done by workers.
        for(size_t i = files.size(); i-- > 0;)
        {
            DecodedPicture taken, here = PictureLoader::Decode(files[i], premultiply);
            ASSERT_TRUE(loader.Take(files[i].string(), taken)) << files[i];
            EXPECT_TRUE(SamePixels(taken.surface, here.surface)) << files[i] << (premultiply ? " premultiplied" : "");
            EXPECT_EQ(taken.opaque, here.opaque);
            EXPECT_EQ(taken.premultiplied, here.premultiplied);
            EXPECT_EQ(taken.premultiplied, premultiply) << "half the pixels are translucent";
            SDL_FreeSurface(taken.surface);
            SDL_FreeSurface(here.surface);
            EXPECT_FALSE(loader.Has(files[i].string())) << "a taken picture leaves the loader";
        }
        DecodedPicture bad;
        ASSERT_TRUE(loader.Take(broken.string(), bad));
        EXPECT_EQ(bad.surface, nullptr);
        EXPECT_FALSE(bad.problem.empty());
        DecodedPicture never;
        EXPECT_FALSE(loader.Take((assets.Root() / "never-started.png").string(), never));
    }
}

TEST(PictureLoader, PremultipliedOnAWorkerAsTheSoftwareTargetWouldPremultiply)
{
    // A picture decoded on a worker and one the compositor premultiplies itself (a straight-alpha upload) must
    // give the same pixels, or the same picture would draw differently depending on who decoded it.
    ScratchAssets assets("premultiply");
    std::filesystem::path file = WritePicture(assets, "p", 64, 48, 3);
    DecodedPicture ahead = PictureLoader::Decode(file, true), straight = PictureLoader::Decode(file, false);
    ASSERT_TRUE(ahead.premultiplied);
    ASSERT_FALSE(straight.premultiplied);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SoftwareTarget target(frame);
    std::unique_ptr<DrawTexture> texture = target.MakeTexture(straight.surface, false);
    ASSERT_TRUE(texture && texture->surface);
    EXPECT_TRUE(SamePixels(ahead.surface, texture->surface));
    SDL_FreeSurface(ahead.surface);
    texture.reset();
    SDL_FreeSurface(frame);
}

TEST(PictureLoader, PicturesNeverTakenAreFreedWithTheLoader)
{
    // Run under the leak checker: the surfaces decoded or queued here must not outlive the loader.
    ScratchAssets assets("loader-untaken");
    PictureLoader loader(true);
    for(int i = 0; i < 12; ++i)
        loader.Start(WritePicture(assets, "u" + std::to_string(i), 64, 64, i));
}

TEST(PictureLoader, WarmRequestsReachTheRendererAndDrawTheSame)
{
    ScratchAssets assets("warm");
    WritePicture(assets, "big", 300, 200, 3);
    WritePicture(assets, "small", 20, 20, 9);
    EngineServices services;
    services.assetRoot = assets.Root();
    Engine engine(std::move(services));
    GameObject* canvas = MakeCanvas(engine);
    Place(canvas, "Big", 0.f, 0.f, 300.f, 200.f)->AddComponent<Image>()->SetPicture("Images/big");
    Place(canvas, "Small", 100.f, 50.f, 20.f, 20.f)->AddComponent<Image>()->SetPicture("Images/small");
    engine.Frame(0.);

    // Made before any renderer serves them: they wait, and a missing picture is dropped.
    engine.GetResources().WarmPicture("Images/big");
    engine.GetResources().WarmPicture("Images/missing");
    auto warmed = SdlOffscreen::Create(engine, 640, 360, Fonts());
    auto plain = SdlOffscreen::Create(engine, 640, 360, Fonts());
    ASSERT_TRUE(warmed && plain);
    warmed->Renderer().ServePictureWarming(engine.GetResources());
    SDL_Surface* a = warmed->Render();
    SDL_Surface* b = plain->Render();
    EXPECT_TRUE(SamePixels(a, b)) << "a warmed picture draws exactly as one decoded in the frame";
    EXPECT_EQ(warmed->Renderer().Pictures().Count(), 2u);
    EXPECT_GT(InkCount(a, 0, 0, 640, 360, {0, 0, 0}), 1000);

    // The renderer stops serving when it goes; later requests wait again and cost nothing.
    warmed.reset();
    engine.GetResources().WarmPicture("Images/small");
}
