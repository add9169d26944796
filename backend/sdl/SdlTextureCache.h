#pragma once
// The pictures' textures, loaded once per file through SDL_image.

#include <SDL2/SDL.h>

#include <filesystem>
#include <map>
#include <string>

// Contract: a file that cannot be read or decoded gives nullptr with one log line, and is not retried.
class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    SDL_Texture* Get(const std::filesystem::path& file);
    size_t Count() const { return textures.size(); }

private:
    SDL_Renderer* renderer;
    std::map<std::string, SDL_Texture*> textures;   // nullptr: the file failed
};
