/*
 * Turns picture files into textures on first use and keeps them for the life of the cache, along
 * with stretched copies made for targets that prefer them. A picture comes from the background
 * loader if it has one, otherwise it is decoded on the spot; Scaled starts from what Get stored
 * and stretches its source pixels. The frame counter, advanced by EndFrame, is what ages the
 * stretched copies, so EndFrame has to run once per frame. Both maps keep their elements in place,
 * so a returned reference survives later insertions, but one to a stretched copy ends when
 * EndFrame drops it.
 */
#include "backend/sdl/SdlTextureCache.h"

#include "engine/Log.h"

namespace crypta {

namespace {
// About five seconds at 60 frames per second.
constexpr uint64_t keepFrames = 300;
// Stretched copies larger than this (in pixels) are not worth their memory: drawn stretched instead.
constexpr int64_t largestCopy = 1280 * 720;
}

SdlTextureCache::SdlTextureCache(DrawTarget& target) : target(target), loader(target.TexturesAreSurfaces()) {}

SdlTextureCache::~SdlTextureCache()
{
    // Frees only the sources this cache owns; a source that is its texture's own surface is left
    // to that texture.
    scaled.clear();
    for(auto& [file, entry] : pictures)
        if(entry.ownsSource && entry.source)
            SDL_FreeSurface(entry.source);
}

const CachedPicture& SdlTextureCache::Get(std::string_view file)
{
    if(auto it = pictures.find(file); it != pictures.end())
        return it->second.picture;
    std::string key(file);
    Entry entry;
    DecodedPicture decoded;
    if(!loader.Take(key, decoded))
        decoded = PictureLoader::Decode(std::filesystem::path(key), target.TexturesAreSurfaces());
    SDL_Surface* surface = decoded.surface;
    if(!surface)
    {
        Log::Error("Picture " + key + " cannot be drawn: " + decoded.problem);
        // The empty entry is stored too, so the next Get finds it and neither decodes nor logs
        // again.
        return pictures.emplace(key, std::move(entry)).first->second.picture;
    }
    bool opaque = decoded.opaque;
    // Read before MakeTexture, which takes over the surface and may free it.
    int w = surface->w, h = surface->h;
    // Stretched copies are made from the decoded pixels: a software texture is those pixels itself, any other
    // target needs them kept aside before the upload consumes the surface.
    SDL_Surface* keep = nullptr;
    if(target.PrefersPrestretched() && !target.TexturesAreSurfaces())
        keep = SDL_DuplicateSurface(surface);
    entry.texture = target.MakeTexture(surface, decoded.premultiplied);
    if(!entry.texture)
    {
        Log::Error("Picture " + key + " cannot be drawn: " + SDL_GetError());
        if(keep)
            SDL_FreeSurface(keep);
        return pictures.emplace(key, std::move(entry)).first->second.picture;
    }
    if(entry.texture->surface)
        entry.source = entry.texture->surface;
    else if(keep)
    {
        entry.source = keep;
        entry.ownsSource = true;
    }
    entry.picture = {entry.texture.get(), w, h, opaque};
    return pictures.emplace(key, std::move(entry)).first->second.picture;
}

void SdlTextureCache::Prefetch(std::string_view file)
{
    if(pictures.find(file) != pictures.end())
        return;
    std::string key(file);
    if(!loader.Has(key))
        loader.Start(std::filesystem::path(key));
}

const CachedPicture& SdlTextureCache::Scaled(std::string_view file, int width, int height)
{
    const CachedPicture& original = Get(file);
    if(!target.PrefersPrestretched() || !original.texture || (width == original.width && height == original.height) ||
       width <= 0 || height <= 0 || static_cast<int64_t>(width) * height > largestCopy)
        return original;
    // Refreshing lastUsed on a hit is what keeps a copy in use from being dropped by EndFrame.
    if(auto it = scaled.find(ScaledKey{file, width, height}); it != scaled.end())
    {
        it->second.lastUsed = frame;
        return it->second.picture;
    }
    // The look-up cannot miss, as Get has just found or added this file.
    const Entry& owner = pictures.find(file)->second;
    SDL_Surface* source = owner.source;
    if(!source)
        return original;
    // A software texture is its own source: premultiplied, which also stretches without dark fringes.
    bool premultiplied = owner.texture && source == owner.texture->surface;
    SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if(!stretched)
        return original;
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_Rect whole{0, 0, width, height};
    if(SDL_SoftStretchLinear(source, nullptr, stretched, &whole) != 0)
    {
        SDL_FreeSurface(stretched);
        return original;
    }
    ScaledEntry entry;
    entry.lastUsed = frame;
    entry.texture = target.MakeTexture(stretched, premultiplied);
    // No entry is stored on failure, so a later call at this size tries again.
    if(!entry.texture)
        return original;
    entry.picture = {entry.texture.get(), width, height, original.opaque};
    return scaled.emplace(std::make_tuple(std::string(file), width, height), std::move(entry)).first->second.picture;
}

void SdlTextureCache::EndFrame()
{
    ++frame;
    // A copy last used in frame 10 survives the call that makes frame 310 and goes when frame
    // becomes 311.
    std::erase_if(scaled, [&](const auto& item) { return frame - item.second.lastUsed > keepFrames; });
}

} // namespace crypta
