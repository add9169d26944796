// The home and the bank drawn offscreen by the software renderer: each draws, is not blank, and shows its bars,
// its coins and its buttons where the scene puts them.

#include "tests/market/MarketFixture.h"

#ifdef CRYPTA_HAS_WINDOW

#include "backend/sdl/SdlOffscreen.h"
#include "scenes/SceneParts.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <optional>
#include <set>

using namespace crypta;

namespace {
struct Rgb {
    int r, g, b;
};

class SceneDrawingTest : public MarketFixture {
protected:
    ~SceneDrawingTest() override { InterfaceController::SetTouchSource({}); }

    SDL_Surface* Draw()
    {
        if(!offscreen)
            offscreen = SdlOffscreen::Create(*engine);
        return offscreen ? offscreen->Render() : nullptr;
    }
    // The pixel at a canvas point (origin at the centre, y up) of a 1280 x 720 frame.
    static Rgb At(SDL_Surface* frame, float x, float y)
    {
        int px = static_cast<int>(x + 640.f), py = static_cast<int>(360.f - y);
        auto* row = static_cast<Uint8*>(frame->pixels) + py * frame->pitch;
        Uint8 r, g, b;
        SDL_GetRGB(reinterpret_cast<Uint32*>(row)[px], frame->format, &r, &g, &b);
        return {r, g, b};
    }
    static bool Near(Rgb a, Color b, int tolerance = 3)
    {
        auto channel = [](float c) { return static_cast<int>(c * 255.f + 0.5f); };
        return std::abs(a.r - channel(b.r)) <= tolerance && std::abs(a.g - channel(b.g)) <= tolerance &&
               std::abs(a.b - channel(b.b)) <= tolerance;
    }
    static bool Same(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
    // Distinct colours on a coarse grid: a blank or single-colour frame has very few.
    static size_t Variety(SDL_Surface* frame)
    {
        std::set<int> colours;
        for(float y = -350.f; y < 350.f; y += 10.f)
            for(float x = -630.f; x < 630.f; x += 10.f)
            {
                Rgb p = At(frame, x, y);
                colours.insert(p.r << 16 | p.g << 8 | p.b);
            }
        return colours.size();
    }

    std::unique_ptr<SdlOffscreen> offscreen;
};
}

TEST_F(SceneDrawingTest, TheHomeDrawsItsBarsAndACoinFallsWhereTheFingerTouched)
{
    Load(SceneNames::home);
    SDL_Surface* frame = Draw();
    ASSERT_NE(frame, nullptr);
    EXPECT_GT(Variety(frame), 200u) << "a room, not a blank frame";
    EXPECT_TRUE(Near(At(frame, 200.f, 322.f), MarketPalette::panel)) << "the top bar";
    EXPECT_TRUE(Near(At(frame, -468.f, -340.f), MarketPalette::panel)) << "the crypta panel";
    Rgb roomBefore = At(frame, 200.f, -50.f);

    InterfaceController::SetTouchSource([] { return std::optional<Vector2>(Vector2{200.f, -50.f}); });
    Press("TapArea");
    frame = Draw();
    EXPECT_FALSE(Same(At(frame, 200.f, -50.f), roomBefore)) << "the coin covers the room where the finger was";
    Advance(2.2);
    frame = Draw();
    EXPECT_TRUE(Same(At(frame, 200.f, -50.f), roomBefore)) << "and is gone after its fall";
}

TEST_F(SceneDrawingTest, TheBankDrawsItsPanelRowsAndButtons)
{
    Coin(2).SetAmount(10.);
    Load(SceneNames::bank);
    Advance(0.5);   // the panel's fade-in
    SDL_Surface* frame = Draw();
    ASSERT_NE(frame, nullptr);
    EXPECT_GT(Variety(frame), 100u);
    GameObject* sell = BankRow(2)->FindChild("SellBtn");
    Vector3 at = sell->GetWorldPosition();
    Rgb button = At(frame, at.x - 50.f, at.y - 10.f);
    EXPECT_GT(button.g, button.r + 40) << "a green sell button";
    EXPECT_GT(button.g, button.b + 40);
}

#endif
