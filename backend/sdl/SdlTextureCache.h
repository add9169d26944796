#pragma once
// The pictures' textures, loaded once per file through SDL_image.

#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

// A picture ready to draw: its texture, pixel size and whether every pixel is opaque (then it can be copied
// without blending, much cheaper in software).
struct CachedPicture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = false;
};

// Contract: a file that cannot be read or decoded gives an empty picture with one log line, and is not retried.
// With keepScaledCopies (the software renderer, where stretching every frame is the main cost) pictures drawn
// upright at another size get a copy stretched once to that size; copies not drawn for a few seconds of frames
// are freed by EndFrame.
class SdlTextureCache {
public:
    SdlTextureCache(SDL_Renderer* renderer, bool keepScaledCopies);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    const CachedPicture& Get(const std::filesystem::path& file);
    // The picture stretched to width x height pixels (the original when copies are off or the size is its own).
    const CachedPicture& Scaled(const std::filesystem::path& file, int width, int height);
    void EndFrame();
    size_t Count() const { return pictures.size(); }
    size_t ScaledCount() const { return scaled.size(); }

private:
    struct Entry {
        CachedPicture picture;
        SDL_Surface* source = nullptr;   // kept only for scaled copies
    };
    struct ScaledEntry {
        CachedPicture picture;
        uint64_t lastUsed = 0;
    };

    SDL_Renderer* renderer;
    bool keepScaledCopies;
    std::map<std::string, Entry> pictures;
    std::map<std::tuple<std::string, int, int>, ScaledEntry> scaled;
    uint64_t frame = 0;
};
