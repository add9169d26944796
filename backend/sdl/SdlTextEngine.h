#pragma once
// The fonts and the text shaping together: one per process, shared by the renderers and the text measurer.

#include "backend/sdl/SdlFontLibrary.h"
#include "backend/sdl/SdlTextShaper.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace crypta {

// Contract: main thread only (SDL_ttf is not thread-safe).
class SdlTextEngine {
public:
    explicit SdlTextEngine(const std::filesystem::path& fontsFolder) : fonts(fontsFolder), shaper(fonts) {}
    explicit SdlTextEngine(std::vector<FontSource> chain) : fonts(std::move(chain)), shaper(fonts) {}
    SdlTextEngine(const SdlTextEngine&) = delete;
    SdlTextEngine& operator=(const SdlTextEngine&) = delete;

    // The game's fonts folder under an asset root.
    static std::filesystem::path FontsFolder(const std::filesystem::path& assetRoot) { return assetRoot / "Fonts"; }
    // Makes text's shaper the process's text measurer (TextMeasurer::Install), so labels measure and count lines
    // with the fonts they are drawn in; false (logged, the estimate stays) when no font could be opened.
    static bool InstallMeasurer(const std::shared_ptr<SdlTextEngine>& text);

    SdlFontLibrary fonts;
    SdlTextShaper shaper;
};

} // namespace crypta
