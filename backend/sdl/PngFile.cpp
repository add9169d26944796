#include "backend/sdl/PngFile.h"

#include <png.h>

#include <memory>

namespace {
// Larger sides are refused: no picture of the game comes near it, and a damaged or hostile header could
// otherwise ask for gigabytes.
constexpr png_uint_32 largestSide = 8192;

struct ImageFree {
    void operator()(png_image* image) const { png_image_free(image); }
};
using ImageGuard = std::unique_ptr<png_image, ImageFree>;

std::string Problem(const png_image& image, const std::string& fallback)
{
    return image.message[0] != '\0' ? std::string(image.message) : fallback;
}
}

SDL_Surface* PngFile::Load(const std::filesystem::path& file, std::string& error)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ImageGuard guard(&image);
    if(!png_image_begin_read_from_file(&image, file.string().c_str()))
    {
        error = Problem(image, "not a readable PNG file");
        return nullptr;
    }
    if(image.width == 0 || image.height == 0 || image.width > largestSide || image.height > largestSide)
    {
        error = "picture of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                " pixels refused (at most " + std::to_string(largestSide) + " a side)";
        return nullptr;
    }
    // Memory order B, G, R, A on every machine, which is SDL's ARGB8888 on the little-endian ones.
    image.format = PNG_FORMAT_BGRA;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                                          static_cast<int>(image.height), 32,
                                                          SDL_PIXELFORMAT_BGRA32);
    if(!surface)
    {
        error = SDL_GetError();
        return nullptr;
    }
    if(!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr))
    {
        error = Problem(image, "damaged PNG data");
        SDL_FreeSurface(surface);
        return nullptr;
    }
    if(surface->format->format != SDL_PIXELFORMAT_ARGB8888)
    {
        // Only on big-endian machines.
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if(!converted)
            error = SDL_GetError();
        return converted;
    }
    return surface;
}

bool PngFile::Save(SDL_Surface* surface, const std::filesystem::path& file, std::string& error)
{
    if(!surface)
    {
        error = "no picture to write";
        return false;
    }
    bool alpha = surface->format->Amask != 0;
    SDL_Surface* packed = SDL_ConvertSurfaceFormat(surface, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0);
    if(!packed)
    {
        error = SDL_GetError();
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(packed->w);
    image.height = static_cast<png_uint_32>(packed->h);
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    bool ok = SDL_LockSurface(packed) == 0;
    if(ok)
    {
        ok = png_image_write_to_file(&image, file.string().c_str(), 0, packed->pixels, packed->pitch, nullptr) != 0;
        SDL_UnlockSurface(packed);
        if(!ok)
            error = Problem(image, "cannot write the file");
    }
    else
        error = SDL_GetError();
    png_image_free(&image);
    SDL_FreeSurface(packed);
    return ok;
}
