#include "backend/sdl/SdlTextureCache.h"

#include "engine/Log.h"

#include <SDL2/SDL_image.h>

namespace {
// About five seconds at 60 frames per second.
constexpr uint64_t keepFrames = 300;
// Scaled copies larger than this (in pixels) are not worth their memory: drawn stretched instead.
constexpr int64_t largestCopy = 1024 * 1024;

bool AllOpaque(SDL_Surface* surface)
{
    if(!surface->format->Amask)
        return true;
    if(SDL_LockSurface(surface) != 0)
        return false;
    bool opaque = true;
    for(int y = 0; y < surface->h && opaque; ++y)
    {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for(int x = 0; x < surface->w; ++x)
            if((row[x] & surface->format->Amask) != surface->format->Amask)
            {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}
}

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, bool keepScaledCopies)
    : renderer(renderer), keepScaledCopies(keepScaledCopies)
{
}

SdlTextureCache::~SdlTextureCache()
{
    for(auto& [key, entry] : scaled)
        if(entry.picture.texture)
            SDL_DestroyTexture(entry.picture.texture);
    for(auto& [file, entry] : pictures)
    {
        if(entry.picture.texture)
            SDL_DestroyTexture(entry.picture.texture);
        if(entry.source)
            SDL_FreeSurface(entry.source);
    }
}

const CachedPicture& SdlTextureCache::Get(const std::filesystem::path& file)
{
    std::string key = file.string();
    if(auto it = pictures.find(key); it != pictures.end())
        return it->second.picture;
    Entry entry;
    SDL_Surface* loaded = IMG_Load(key.c_str());
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if(loaded)
        SDL_FreeSurface(loaded);
    if(surface)
    {
        entry.picture.texture = SDL_CreateTextureFromSurface(renderer, surface);
        entry.picture.width = surface->w;
        entry.picture.height = surface->h;
        entry.picture.opaque = AllOpaque(surface);
    }
    if(entry.picture.texture)
    {
        SDL_SetTextureBlendMode(entry.picture.texture, SDL_BLENDMODE_BLEND);
        if(keepScaledCopies)
            entry.source = surface;
        else
            SDL_FreeSurface(surface);
    }
    else
    {
        Log::Error("Picture " + key + " cannot be drawn: " + (surface ? SDL_GetError() : IMG_GetError()));
        if(surface)
            SDL_FreeSurface(surface);
        entry.picture = {};
    }
    return pictures.emplace(key, entry).first->second.picture;
}

const CachedPicture& SdlTextureCache::Scaled(const std::filesystem::path& file, int width, int height)
{
    const CachedPicture& original = Get(file);
    if(!keepScaledCopies || !original.texture || (width == original.width && height == original.height) ||
       width <= 0 || height <= 0 || static_cast<int64_t>(width) * height > largestCopy)
        return original;
    auto key = std::make_tuple(file.string(), width, height);
    if(auto it = scaled.find(key); it != scaled.end())
    {
        it->second.lastUsed = frame;
        return it->second.picture;
    }
    SDL_Surface* source = pictures[file.string()].source;
    if(!source)
        return original;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if(!target)
        return original;
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_Rect whole{0, 0, width, height};
    bool stretched = SDL_SoftStretchLinear(source, nullptr, target, &whole) == 0;
    ScaledEntry entry;
    entry.lastUsed = frame;
    if(stretched)
        entry.picture.texture = SDL_CreateTextureFromSurface(renderer, target);
    SDL_FreeSurface(target);
    if(!entry.picture.texture)
        return original;
    SDL_SetTextureBlendMode(entry.picture.texture, SDL_BLENDMODE_BLEND);
    entry.picture.width = width;
    entry.picture.height = height;
    entry.picture.opaque = original.opaque;
    return scaled.emplace(key, entry).first->second.picture;
}

void SdlTextureCache::EndFrame()
{
    ++frame;
    for(auto it = scaled.begin(); it != scaled.end();)
    {
        if(frame - it->second.lastUsed > keepFrames)
        {
            if(it->second.picture.texture)
                SDL_DestroyTexture(it->second.picture.texture);
            it = scaled.erase(it);
        }
        else
            ++it;
    }
}
