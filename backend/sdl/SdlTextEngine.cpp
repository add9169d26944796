#include "backend/sdl/SdlTextEngine.h"

#include "engine/Log.h"

namespace crypta {

bool SdlTextEngine::InstallMeasurer(const std::shared_ptr<SdlTextEngine>& text)
{
    if(!text || !text->fonts.HasFonts())
    {
        Log::Error("Text: no font could be opened; line breaking uses the estimate");
        return false;
    }
    // The measurer keeps the whole text engine (its fonts) alive.
    TextMeasurer::Install(std::shared_ptr<const TextMeasurer>(text, &text->shaper));
    return true;
}

} // namespace crypta
