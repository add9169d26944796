/*
 * Shapes a requested line, renders each run to a white texture and keeps the result under the
 * request's key. Prepare stamps an entry with the current frame number, and EndFrame advances that
 * number and drops entries with old stamps.
 */
#include "backend/sdl/SdlTextRenderer.h"

#include "engine/Log.h"

namespace crypta {

namespace {
// About five seconds at 60 frames per second; a label off screen that long is prepared again when it returns.
constexpr uint64_t keepFrames = 300;
}

SdlTextRenderer::SdlTextRenderer(DrawTarget& target, SdlTextShaper& shaper) : target(target), shaper(shaper) {}

const PreparedLine& SdlTextRenderer::Prepare(const LineRequest& request)
{
    key.clear();
    request.AppendKey(key);
    if(auto it = cache.find(key); it != cache.end())
    {
        it->second.lastUsed = frame;
        return it->second;
    }
    PreparedLine prepared;
    prepared.line = shaper.Shape(request);
    prepared.lastUsed = frame;
    const SDL_Color white{255, 255, 255, 255};
    for(const ShapedRun& run : prepared.line.runs)
    {
        std::unique_ptr<DrawTexture> texture;
        TTF_Font* font = shaper.Fonts().Get(run.face, run.pixelSize, run.fontStyle);
        if(font && !run.utf8.empty())
        {
            // The font object is shared between runs, so direction and script are set again before
            // each render.
            TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
            TTF_SetFontScriptName(font, run.script);
            texture = target.MakeTexture(TTF_RenderUTF8_Blended(font, run.utf8.c_str(), white));
            if(!texture)
                Log::Warning(std::string("Text: a run could not be rendered: ") + SDL_GetError());
        }
        // Pushed even when null, so textures[i] belongs to runs[i].
        prepared.textures.push_back(std::move(texture));
    }
    return cache.emplace(key, std::move(prepared)).first->second;
}

void SdlTextRenderer::EndFrame()
{
    ++frame;
    // A line last used in frame 10 goes when the counter reaches 311.
    std::erase_if(cache, [&](const auto& item) { return frame - item.second.lastUsed > keepFrames; });
}

} // namespace crypta
