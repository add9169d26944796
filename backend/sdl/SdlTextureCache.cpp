#include "backend/sdl/SdlTextureCache.h"

#include "engine/Log.h"

#include <SDL2/SDL_image.h>

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : renderer(renderer) {}

SdlTextureCache::~SdlTextureCache()
{
    for(auto& [file, texture] : textures)
        if(texture)
            SDL_DestroyTexture(texture);
}

SDL_Texture* SdlTextureCache::Get(const std::filesystem::path& file)
{
    std::string key = file.string();
    if(auto it = textures.find(key); it != textures.end())
        return it->second;
    SDL_Texture* texture = IMG_LoadTexture(renderer, key.c_str());
    if(texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    else
        Log::Error("Picture " + key + " cannot be drawn: " + IMG_GetError());
    textures.emplace(key, texture);
    return texture;
}
