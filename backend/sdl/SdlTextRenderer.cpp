#include "backend/sdl/SdlTextRenderer.h"

#include "engine/Log.h"

namespace {
// About five seconds at 60 frames per second; a label off screen that long is laid out again when it returns.
constexpr uint64_t keepFrames = 300;
}

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, SdlTextShaper& shaper) : renderer(renderer), shaper(shaper) {}

SdlTextRenderer::~SdlTextRenderer()
{
    for(auto& [request, prepared] : cache)
        Free(prepared);
}

void SdlTextRenderer::Free(PreparedText& prepared)
{
    for(auto& line : prepared.textures)
        for(SDL_Texture* texture : line)
            if(texture)
                SDL_DestroyTexture(texture);
    prepared.textures.clear();
}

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
        std::vector<SDL_Texture*> textures;
        for(const TextRun& run : line.runs)
        {
            SDL_Texture* texture = nullptr;
            TTF_Font* font = shaper.Fonts().Get(run.face, run.pixelSize, run.fontStyle);
            if(font && !run.utf8.empty())
            {
                TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
                TTF_SetFontScriptName(font, run.script);
                if(SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.utf8.c_str(), white))
                {
                    texture = SDL_CreateTextureFromSurface(renderer, surface);
                    SDL_FreeSurface(surface);
                    if(texture)
                        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                }
                if(!texture)
                    Log::Warning(std::string("Text: a run could not be rendered: ") + SDL_GetError());
            }
            textures.push_back(texture);
        }
        prepared.textures.push_back(std::move(textures));
    }
    return cache.emplace(request, std::move(prepared)).first->second;
}

void SdlTextRenderer::EndFrame()
{
    ++frame;
    for(auto it = cache.begin(); it != cache.end();)
    {
        if(frame - it->second.lastUsed > keepFrames)
        {
            Free(it->second);
            it = cache.erase(it);
        }
        else
            ++it;
    }
}
