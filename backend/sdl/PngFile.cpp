#include "backend/sdl/PngFile.h"

#include "backend/sdl/PixelMemory.h"

#include <png.h>

#include <cstdio>
#include <utility>
#include <vector>

namespace crypta {

namespace {
// Larger sides are refused: no picture of the game comes near it, and a damaged or hostile header could
// otherwise ask for gigabytes.
constexpr png_uint_32 largestSide = 8192;

// What one read needs across libpng's error jump: kept in the caller's frame, so the jump skips no destructor.
struct Decoder {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    SDL_Surface* surface = nullptr;
    bool opaque = false;
    std::vector<png_bytep> rows;
    std::vector<unsigned char> packedRow;   // one row of 8-bit RGB, before it is widened
    char message[256] = "";

    ~Decoder()
    {
        png_destroy_read_struct(&png, &info, nullptr);
        if(file)
            std::fclose(file);
        if(surface)
            SDL_FreeSurface(surface);
    }
};

[[noreturn]] void OnError(png_structp png, png_const_charp message)
{
    auto* decoder = static_cast<Decoder*>(png_get_error_ptr(png));
    std::snprintf(decoder->message, sizeof decoder->message, "%s", message);
    png_longjmp(png, 1);
}

std::string Problem(const png_image& image, const std::string& fallback)
{
    return image.message[0] != '\0' ? std::string(image.message) : fallback;
}

// A warning (an unknown chunk, a questionable profile) leaves the picture usable and is not worth a log line.
void OnWarning(png_structp, png_const_charp) {}

// The decoding itself, after which `decoder.surface` holds the picture; false with `error` set otherwise. Only
// plain values live in this frame, since libpng's errors jump back into it.
bool Decode(Decoder& decoder, std::string& error)
{
    decoder.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &decoder, OnError, OnWarning);
    if(decoder.png)
        decoder.info = png_create_info_struct(decoder.png);
    if(!decoder.png || !decoder.info)
    {
        error = "no memory for the PNG reader";
        return false;
    }
    if(setjmp(png_jmpbuf(decoder.png)))
    {
        error = decoder.message[0] != '\0' ? decoder.message : "damaged PNG data";
        return false;
    }
    png_structp png = decoder.png;
    png_infop info = decoder.info;
    png_init_io(png, decoder.file);
#ifdef PNG_IGNORE_ADLER32
    // The zlib checksum over the unpacked pixels was a tenth of a background's decoding; the chunks' own CRCs
    // still catch a damaged file.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(png, info);
    png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if(width == 0 || height == 0 || width > largestSide || height > largestSide)
    {
        error = "picture of " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels refused (at most " + std::to_string(largestSide) + " a side)";
        return false;
    }
    // Every colour type and depth to 8-bit B, G, R, A in memory, which is SDL's ARGB8888 on little-endian
    // machines; no gamma correction, the pictures are drawn as stored.
    int colourType = png_get_color_type(png, info);
    decoder.opaque = (colourType & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png, info, PNG_INFO_tRNS);
    // The backgrounds (8-bit RGB, one pass) are widened to pixels here: libpng's filler and channel swap,
    // two byte-wise passes, took a third as long as unpacking the rows.
    bool widenRgb = SDL_BYTEORDER == SDL_LIL_ENDIAN && colourType == PNG_COLOR_TYPE_RGB && decoder.opaque &&
                    png_get_bit_depth(png, info) == 8 && png_get_interlace_type(png, info) == PNG_INTERLACE_NONE;
    if(!widenRgb)
    {
        png_set_expand(png);
        png_set_strip_16(png);
        if(colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
            png_set_gray_to_rgb(png);
        png_set_bgr(png);
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
    }
    png_read_update_info(png, info);
    if(png_get_rowbytes(png, info) != static_cast<size_t>(width) * (widenRgb ? 3 : 4))
    {
        error = "unsupported PNG layout";
        return false;
    }
    // Not cleared first: every row is written by the decoder at once.
    decoder.surface = PixelMemory::UnclearedSurface(static_cast<int>(width), static_cast<int>(height),
                                                    SDL_PIXELFORMAT_BGRA32);
    if(!decoder.surface)
    {
        error = SDL_GetError();
        return false;
    }
    auto* pixels = static_cast<unsigned char*>(decoder.surface->pixels);
    if(widenRgb)
    {
        decoder.packedRow.resize(static_cast<size_t>(width) * 3);
        for(png_uint_32 y = 0; y < height; ++y)
        {
            png_read_row(png, decoder.packedRow.data(), nullptr);
            const unsigned char* from = decoder.packedRow.data();
            size_t offset = static_cast<size_t>(y) * static_cast<size_t>(decoder.surface->pitch);
            auto* to = reinterpret_cast<Uint32*>(pixels + offset);
            for(png_uint_32 x = 0; x < width; ++x, from += 3)
                to[x] = 0xFF000000u | (Uint32{from[0]} << 16) | (Uint32{from[1]} << 8) | from[2];
        }
        png_read_end(png, nullptr);
        return true;
    }
    decoder.rows.resize(height);
    for(png_uint_32 y = 0; y < height; ++y)
        decoder.rows[y] = pixels + static_cast<size_t>(y) * static_cast<size_t>(decoder.surface->pitch);
    png_read_image(png, decoder.rows.data());
    png_read_end(png, nullptr);
    return true;
}
}

SDL_Surface* PngFile::Load(const std::filesystem::path& file, std::string& error, bool* opaque)
{
    Decoder decoder;
    decoder.file = std::fopen(file.string().c_str(), "rb");
    if(!decoder.file)
    {
        error = "cannot open the file";
        return nullptr;
    }
    png_byte signature[8];
    if(std::fread(signature, 1, sizeof signature, decoder.file) != sizeof signature ||
       png_sig_cmp(signature, 0, sizeof signature) != 0)
    {
        error = "not a PNG file";
        return nullptr;
    }
    std::rewind(decoder.file);
    if(!Decode(decoder, error))
        return nullptr;
    SDL_Surface* surface = std::exchange(decoder.surface, nullptr);
    if(opaque)
        *opaque = decoder.opaque;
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

} // namespace crypta
