#pragma once
// Shared pieces of the window backend's tests: the game's fonts, a canvas, pixel reading, a scratch asset folder.

#include "backend/sdl/SdlTextEngine.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include <filesystem>
#include <cstdlib>
#include <memory>
#include <string>

using namespace crypta;

namespace backendtest {

// The game's fonts, opened once for the whole test program.
inline std::shared_ptr<SdlTextEngine> Fonts()
{
    static std::shared_ptr<SdlTextEngine> text =
        std::make_shared<SdlTextEngine>(SdlTextEngine::FontsFolder(CRYPTA_ASSET_DIR));
    return text;
}

// A canvas root object in the active scene.
inline GameObject* MakeCanvas(Engine& engine)
{
    GameObject* root = engine.CreateObject("Canvas");
    root->AddComponent<Canvas>();
    return root;
}

// A child with a rectangle of size w x h at canvas position (x, y) under parent.
inline GameObject* Place(GameObject* parent, const std::string& name, float x, float y, float w, float h)
{
    GameObject* object = parent->AddChild(name);
    object->rect.localPosition = {x, y, 0.f};
    object->rect.size = {w, h};
    return object;
}

struct Rgb {
    int r, g, b;
};

inline Rgb PixelAt(SDL_Surface* surface, int x, int y)
{
    auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 value = reinterpret_cast<Uint32*>(row)[x];
    Uint8 r, g, b;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return {r, g, b};
}

inline bool Near(Rgb a, Rgb b, int tolerance = 3)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Pixels in [x0, x1) x [y0, y1) that differ from the background colour by more than a blending step.
inline int InkCount(SDL_Surface* surface, int x0, int y0, int x1, int y1, Rgb background)
{
    int count = 0;
    for(int y = std::max(0, y0); y < std::min(surface->h, y1); ++y)
        for(int x = std::max(0, x0); x < std::min(surface->w, x1); ++x)
            if(!Near(PixelAt(surface, x, y), background, 40))
                ++count;
    return count;
}

// A fresh folder for pictures and sounds a test writes; removed when the test ends.
class ScratchAssets {
public:
    explicit ScratchAssets(const std::string& name)
        : root(std::filesystem::temp_directory_path() / ("crypta-backend-" + name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Images");
        std::filesystem::create_directories(root / "Audio");
    }
    ~ScratchAssets() { std::filesystem::remove_all(root); }
    const std::filesystem::path& Root() const { return root; }

private:
    std::filesystem::path root;
};

}
