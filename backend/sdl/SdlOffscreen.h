#pragma once
// Draws the tree without a window: the game's draw list, composited into a memory surface, saved as PNG on request.

#include "backend/sdl/SdlRenderer.h"
#include "backend/sdl/SdlTextEngine.h"
#include "backend/sdl/SoftwareTarget.h"
#include "engine/ui/DrawList.h"

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>

namespace crypta {

class Engine;

// For the headless driver's "screenshot FILE" (after --render) and the screenshot tests. Each Render builds the
// frame's draw list (DrawListBuilder, texts broken with this target's fonts) and the project's software
// compositor (SoftwareTarget) draws it into an SDL_Surface, so no video driver, display or GPU is involved, and
// SDL's video subsystem is not even started; pixels differ from a GL window only by blending rounding (compare
// with a small tolerance). Drawing reads the tree as it stands after the last engine frame and runs no frame.
//
//     SdlOffscreen::Screenshot(engine, "home.png");          // process-wide instance, 1280 x 720
//     auto offscreen = SdlOffscreen::Create(engine, 1600, 720); // or an own one, e.g. a 20:9 phone
//     SDL_Surface* frame = offscreen->Render();                // pixels for tests (owned by the instance)
class SdlOffscreen {
public:
    // An offscreen target of width x height pixels drawing the engine's tree with the fonts under the engine's
    // asset root (or the given text engine). nullptr, with a log line, when the surface or renderer cannot be
    // made. The engine must outlive it.
    static std::unique_ptr<SdlOffscreen> Create(Engine& engine, int width = 1280, int height = 720,
                                                std::shared_ptr<SdlTextEngine> text = nullptr);
    ~SdlOffscreen();
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;

    // Draws the current tree and returns the surface (ARGB8888), valid until the next call or destruction.
    SDL_Surface* Render();
    // Draws the current tree and writes it to file as PNG (folders are not created). False, with a log line,
    // when the file cannot be written.
    bool Save(const std::filesystem::path& file);
    SdlRenderer& Renderer() { return *renderer; }
    // The draw list of the last Render.
    const DrawList& List() const { return list; }
    SdlTextEngine& Text() { return *text; }

    // Draws the engine's tree at 1280 x 720 into file with one process-wide offscreen target, made on first use
    // (and made again for another engine). False, with a log line, on failure.
    static bool Screenshot(Engine& engine, const std::filesystem::path& file);
    // Frees the process-wide target (tests, the driver at exit).
    static void ReleaseShared();

private:
    struct Tag {};

public:
    SdlOffscreen(Tag, Engine& engine, SDL_Surface* surface, std::shared_ptr<SdlTextEngine> text);

private:
    Engine& engine;
    SDL_Surface* surface;
    std::shared_ptr<SdlTextEngine> text;
    std::unique_ptr<SoftwareTarget> target;
    std::unique_ptr<SdlRenderer> renderer;
    DrawList list;   // kept, so its room is reused from frame to frame
};

} // namespace crypta
