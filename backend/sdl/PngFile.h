#pragma once
// Reading and writing PNG files with libpng directly.

#include <SDL2/SDL.h>

#include <filesystem>
#include <string>

namespace crypta {

// The game's pictures are all PNG. libpng is already loaded by FreeType, while SDL_image would load some ten
// more libraries (TIFF, JPEG, WebP, JBIG, LERC, ...) at start-up for formats the game never reads.
class PngFile {
public:
    // The picture as an SDL_PIXELFORMAT_ARGB8888 surface with straight (not premultiplied) alpha, whatever the
    // file's colour type and depth; nullptr with `error` set when the file cannot be read or decoded or is
    // unreasonably large. The caller frees the surface. `opaque`, when given, tells whether the file itself
    // rules out transparency (no alpha channel, no transparent colour), which spares the caller a scan.
    static SDL_Surface* Load(const std::filesystem::path& file, std::string& error, bool* opaque = nullptr);

    // Writes the surface (any pixel format) as an 8-bit PNG, with an alpha channel when the surface has one;
    // false with `error` set when it cannot.
    static bool Save(SDL_Surface* surface, const std::filesystem::path& file, std::string& error);
};

} // namespace crypta
