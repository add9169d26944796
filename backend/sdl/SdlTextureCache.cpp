#include "backend/sdl/SdlTextureCache.h"

#include "backend/sdl/PngFile.h"
#include "engine/Log.h"


namespace {
// About five seconds at 60 frames per second.
constexpr uint64_t keepFrames = 300;
// Stretched copies larger than this (in pixels) are not worth their memory: drawn stretched instead.
constexpr int64_t largestCopy = 1280 * 720;

bool AllOpaque(SDL_Surface* surface)
{
    if(SDL_LockSurface(surface) != 0)
        return false;
    bool opaque = true;
    for(int y = 0; y < surface->h && opaque; ++y)
    {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for(int x = 0; x < surface->w; ++x)
            if((row[x] >> 24) != 0xFF)
            {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}
}

SdlTextureCache::SdlTextureCache(DrawTarget& target) : target(target) {}

SdlTextureCache::~SdlTextureCache()
{
    scaled.clear();
    for(auto& [file, entry] : pictures)
        if(entry.ownsSource && entry.source)
            SDL_FreeSurface(entry.source);
}

const CachedPicture& SdlTextureCache::Get(const std::filesystem::path& file)
{
    std::string key = file.string();
    if(auto it = pictures.find(key); it != pictures.end())
        return it->second.picture;
    Entry entry;
    std::string problem;
    bool opaque = false;
    SDL_Surface* surface = PngFile::Load(file, problem, &opaque);
    if(!surface)
    {
        Log::Error("Picture " + key + " cannot be drawn: " + problem);
        return pictures.emplace(key, std::move(entry)).first->second.picture;
    }
    // A background without an alpha channel needs no pass over its pixels to know it covers what is below.
    if(!opaque)
        opaque = AllOpaque(surface);
    int w = surface->w, h = surface->h;
    // Stretched copies are made from the decoded pixels: a software texture is those pixels itself, any other
    // target needs them kept aside before the upload consumes the surface.
    SDL_Surface* keep = nullptr;
    if(target.PrefersPrestretched() && !target.TexturesAreSurfaces())
        keep = SDL_DuplicateSurface(surface);
    // Opaque pixels are already their own premultiplied form: no second pass over them.
    entry.texture = target.MakeTexture(surface, opaque);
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

const CachedPicture& SdlTextureCache::Scaled(const std::filesystem::path& file, int width, int height)
{
    const CachedPicture& original = Get(file);
    if(!target.PrefersPrestretched() || !original.texture || (width == original.width && height == original.height) ||
       width <= 0 || height <= 0 || static_cast<int64_t>(width) * height > largestCopy)
        return original;
    auto key = std::make_tuple(file.string(), width, height);
    if(auto it = scaled.find(key); it != scaled.end())
    {
        it->second.lastUsed = frame;
        return it->second.picture;
    }
    const Entry& owner = pictures[file.string()];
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
    if(!entry.texture)
        return original;
    entry.picture = {entry.texture.get(), width, height, original.opaque};
    return scaled.emplace(key, std::move(entry)).first->second.picture;
}

void SdlTextureCache::EndFrame()
{
    ++frame;
    std::erase_if(scaled, [&](const auto& item) { return frame - item.second.lastUsed > keepFrames; });
}
