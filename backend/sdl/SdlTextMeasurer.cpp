/*
 * Answers width and line count questions by shaping text with the real fonts of a shared
 * SdlTextEngine. Install registers it for the process only if a font opened, and the measurer then
 * shares ownership of the engine.
 */
#include "backend/sdl/SdlTextMeasurer.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

SdlTextMeasurer::SdlTextMeasurer(std::shared_ptr<SdlTextEngine> text) : text(std::move(text)) {}

float SdlTextMeasurer::LineWidth(std::string_view value, int fontSize, FontStyle style) const
{
    if(fontSize <= 0 || value.empty())
        return 0.f;
    // One line: line breaks are ignored, as the contract says.
    std::string line(value);
    std::replace(line.begin(), line.end(), '\n', ' ');
    return static_cast<float>(
        text->shaper.MeasureWidth(line, std::min(fontSize, 1024), style == FontStyle::Bold, false));
}

int SdlTextMeasurer::LineCount(std::string_view value, int fontSize, FontStyle style, float width, bool wrap) const
{
    // Without wrapping only line breaks count: "a\nb" gives 2 and empty text gives 1. The negated
    // test also sends a NaN width here.
    if(!wrap || !(width > 0.f) || fontSize <= 0)
        return 1 + static_cast<int>(std::count(value.begin(), value.end(), '\n'));
    // Rounding down keeps lines inside the width: 99.7 wraps at 99, and 0.4 is raised to 1.
    return text->shaper.CountLines(std::string(value), std::min(fontSize, 1024),
                                   std::max(1, static_cast<int>(std::floor(width))), style == FontStyle::Bold, false);
}

bool SdlTextMeasurer::Install(const std::filesystem::path& assetRoot)
{
    return Install(std::make_shared<SdlTextEngine>(SdlTextEngine::FontsFolder(assetRoot)));
}

bool SdlTextMeasurer::Install(std::shared_ptr<SdlTextEngine> text)
{
    if(!text || !text->fonts.HasFonts())
    {
        Log::Error("Text: no font could be opened; line breaking uses the estimate");
        return false;
    }
    TextMeasurer::Install(std::make_unique<SdlTextMeasurer>(std::move(text)));
    return true;
}
