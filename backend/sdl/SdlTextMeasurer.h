#pragma once
// The text measurer with the real fonts: what the localized labels' line breaking measures with.

#include "backend/sdl/SdlTextEngine.h"
#include "engine/ui/TextMeasurer.h"

#include <filesystem>
#include <memory>

// Widths are the shaped widths of the fallback chain at a pixel size equal to the font size, i.e. canvas units
// at the reference scale; line counts come from the same wrapping the renderer draws with. Works headless
// (SDL_ttf needs no video).
class SdlTextMeasurer : public TextMeasurer {
public:
    explicit SdlTextMeasurer(std::shared_ptr<SdlTextEngine> text);

    float LineWidth(std::string_view text, int fontSize, FontStyle style) const override;
    int LineCount(std::string_view text, int fontSize, FontStyle style, float width, bool wrap) const override;

    // Installs a measurer on the fonts under assetRoot (or the given text engine) for the whole process; false
    // (the estimate stays) when no font could be opened.
    static bool Install(const std::filesystem::path& assetRoot);
    static bool Install(std::shared_ptr<SdlTextEngine> text);

private:
    std::shared_ptr<SdlTextEngine> text;
};
