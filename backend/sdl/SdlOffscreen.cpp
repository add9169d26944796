/*
 * Renders the engine's tree into a memory surface and can write it out as PNG. Create makes the
 * surface and hands it to an instance; Save calls Render, which rebuilds the draw list before
 * drawing it. Screenshot does the same through one shared instance kept between calls.
 */
#include "backend/sdl/SdlOffscreen.h"

#include "backend/sdl/PixelMemory.h"
#include "backend/sdl/PngFile.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/DrawListBuilder.h"

namespace crypta {

namespace {
struct Shared {
    Engine* engine = nullptr;
    std::unique_ptr<SdlOffscreen> target;
};

Shared& SharedTarget()
{
    static Shared shared;
    return shared;
}
}

std::unique_ptr<SdlOffscreen> SdlOffscreen::Create(Engine& engine, int width, int height,
                                                   std::shared_ptr<SdlTextEngine> text)
{
    // The largest size let through, 16384 x 16384 at 4 bytes a pixel, takes 1 GiB.
    if(width <= 0 || height <= 0 || width > 16384 || height > 16384)
    {
        Log::Error("Offscreen: refused size " + std::to_string(width) + " x " + std::to_string(height));
        return nullptr;
    }
    // Not cleared here: every frame starts by filling the whole surface.
    SDL_Surface* surface = PixelMemory::UnclearedSurface(width, height, SDL_PIXELFORMAT_ARGB8888);
    if(!surface)
    {
        Log::Error(std::string("Offscreen: no surface: ") + SDL_GetError());
        return nullptr;
    }
    if(!text)
        text = std::make_shared<SdlTextEngine>(SdlTextEngine::FontsFolder(engine.GetResources().AssetRoot()));
    // The constructor is public for make_unique, but the private Tag keeps outside code from
    // naming it. The instance now owns the surface.
    return std::make_unique<SdlOffscreen>(Tag{}, engine, surface, std::move(text));
}

// The text parameter is already moved from when the renderer is made, hence this->text; this
// relies on text and target being declared before renderer.
SdlOffscreen::SdlOffscreen(Tag, Engine& engine, SDL_Surface* surface, std::shared_ptr<SdlTextEngine> text)
    : engine(engine), surface(surface), text(std::move(text)), target(std::make_unique<SoftwareTarget>(surface)),
      renderer(std::make_unique<SdlRenderer>(*target, this->text->shaper))
{
}

SdlOffscreen::~SdlOffscreen()
{
    // The renderer draws through the target and the target into the surface, so they go in that
    // order, before the surface is freed.
    renderer.reset();
    target.reset();
    SDL_FreeSurface(surface);
}

SDL_Surface* SdlOffscreen::Render()
{
    DrawListBuilder::Build(engine, text->shaper, list);
    renderer->Draw(list);
    return surface;
}

bool SdlOffscreen::Save(const std::filesystem::path& file)
{
    Render();
    std::string problem;
    if(!PngFile::Save(surface, file, problem))
    {
        Log::Error("Offscreen: cannot write " + file.string() + ": " + problem);
        return false;
    }
    return true;
}

bool SdlOffscreen::Screenshot(Engine& engine, const std::filesystem::path& file)
{
    Shared& shared = SharedTarget();
    // After a failed Create the target is null, so the next call tries again.
    if(!shared.target || shared.engine != &engine)
    {
        shared.target.reset();
        shared.target = Create(engine);
        shared.engine = &engine;
        if(!shared.target)
            return false;
    }
    return shared.target->Save(file);
}

// Engines are told apart by address alone, so call this before the engine last used is destroyed.
void SdlOffscreen::ReleaseShared()
{
    SharedTarget().target.reset();
    SharedTarget().engine = nullptr;
}

} // namespace crypta
