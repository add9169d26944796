#pragma once
// The pictures' textures, loaded once per file (PNG, through PngFile).

#include "backend/sdl/DrawTarget.h"
#include "backend/sdl/PictureLoader.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace crypta {

// A picture ready to draw: its texture, pixel size and whether every pixel is opaque (then it can be copied
// without blending, much cheaper in software).
struct CachedPicture {
    const DrawTexture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = false;
};

// Contract: a file that cannot be read or decoded gives an empty picture with one log line, and is not retried.
// On a target that prefers it (software), a picture drawn at another size gets a copy stretched once to that
// size (bilinear), so frames copy pixels instead of stretching them; copies not drawn for a few seconds of
// frames are freed by EndFrame.
class SdlTextureCache {
public:
    explicit SdlTextureCache(DrawTarget& target);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Files are named as the system spells them (std::filesystem::path::native()).
    const CachedPicture& Get(std::string_view file);
    // Starts decoding the file on a worker thread, so that a later Get finds it decoded or nearly so; nothing
    // when it is cached or already on its way.
    void Prefetch(std::string_view file);
    // The picture stretched to width x height pixels (the original when the target stretches cheaply, the size
    // is its own, or the copy would be very large).
    const CachedPicture& Scaled(std::string_view file, int width, int height);
    void EndFrame();
    size_t Count() const { return pictures.size(); }
    size_t ScaledCount() const { return scaled.size(); }

private:
    struct Entry {
        CachedPicture picture;
        std::unique_ptr<DrawTexture> texture;
        SDL_Surface* source = nullptr;   // the decoded pixels, for stretched copies (owned unless the texture's)
        bool ownsSource = false;
    };
    struct ScaledEntry {
        CachedPicture picture;
        std::unique_ptr<DrawTexture> texture;
        uint64_t lastUsed = 0;
    };

    // A stretched copy's file and size; compared with views, so a frame's look-ups copy no file name.
    struct ScaledKey {
        std::string_view file;
        int width;
        int height;
    };
    struct ScaledOrder {
        using is_transparent = void;
        template<class A, class B>
        bool operator()(const A& a, const B& b) const
        {
            ScaledKey x = Of(a), y = Of(b);
            return std::tie(x.file, x.width, x.height) < std::tie(y.file, y.width, y.height);
        }
        static ScaledKey Of(const std::tuple<std::string, int, int>& key)
        {
            return {std::get<0>(key), std::get<1>(key), std::get<2>(key)};
        }
        static ScaledKey Of(const ScaledKey& key) { return key; }
    };

    DrawTarget& target;
    std::map<std::string, Entry, std::less<>> pictures;
    std::map<std::tuple<std::string, int, int>, ScaledEntry, ScaledOrder> scaled;
    uint64_t frame = 0;
    PictureLoader loader;   // last: its workers stop before the maps above go
};

} // namespace crypta
