#include "backend/sdl/SdlTextRenderer.h"

#include "engine/Log.h"

namespace {
// About five seconds at 60 frames per second; a label off screen that long is laid out again when it returns.
constexpr uint64_t keepFrames = 300;
}

SdlTextRenderer::SdlTextRenderer(DrawTarget& target, SdlTextShaper& shaper) : target(target), shaper(shaper) {}

const PreparedText& SdlTextRenderer::Prepare(const TextLayoutRequest& request)
{
    if(auto it = cache.find(request); it != cache.end())
    {
        it->second.lastUsed = frame;
        return it->second;
    }
    PreparedText prepared;
    prepared.layout = shaper.Layout(request);
    prepared.lastUsed = frame;
    const SDL_Color white{255, 255, 255, 255};
    for(const TextLine& line : prepared.layout.lines)
    {
        std::vector<std::unique_ptr<DrawTexture>> textures;
        for(const TextRun& run : line.runs)
        {
            std::unique_ptr<DrawTexture> texture;
            TTF_Font* font = shaper.Fonts().Get(run.face, run.pixelSize, run.fontStyle);
            if(font && !run.utf8.empty())
            {
                TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
                TTF_SetFontScriptName(font, run.script);
                texture = target.MakeTexture(TTF_RenderUTF8_Blended(font, run.utf8.c_str(), white));
                if(!texture)
                    Log::Warning(std::string("Text: a run could not be rendered: ") + SDL_GetError());
            }
            textures.push_back(std::move(texture));
        }
        prepared.textures.push_back(std::move(textures));
    }
    return cache.emplace(request, std::move(prepared)).first->second;
}

void SdlTextRenderer::EndFrame()
{
    ++frame;
    std::erase_if(cache, [&](const auto& item) { return frame - item.second.lastUsed > keepFrames; });
}
