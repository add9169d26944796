#include "backend/sdl/PixelMemory.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace crypta {

namespace {
constexpr size_t hugePage = size_t{2} << 20;

// Whether SDL_free is the C library's free (no SDL_SetMemoryFunctions), so an aligned allocation of the C
// library may be handed to a surface.
bool SdlFreesWithLibc()
{
    SDL_malloc_func m0, m1;
    SDL_calloc_func c0, c1;
    SDL_realloc_func r0, r1;
    SDL_free_func f0, f1;
    SDL_GetOriginalMemoryFunctions(&m0, &c0, &r0, &f0);
    SDL_GetMemoryFunctions(&m1, &c1, &r1, &f1);
    return f0 == f1;
}

void* Allocate(size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if(bytes >= hugePage && SdlFreesWithLibc())
    {
        size_t rounded = (bytes + hugePage - 1) / hugePage * hugePage;
        void* memory = nullptr;
        if(posix_memalign(&memory, hugePage, rounded) == 0)
        {
            // Only advice: without huge pages the buffer simply faults page by page.
            madvise(memory, rounded, MADV_HUGEPAGE);
            return memory;
        }
    }
#endif
    return SDL_malloc(bytes);
}
}

SDL_Surface* PixelMemory::UnclearedSurface(int width, int height, Uint32 format)
{
    if(width <= 0 || height <= 0 || width > 16384 || height > 16384)
    {
        SDL_SetError("surface of %d x %d pixels refused", width, height);
        return nullptr;
    }
    int pitch = width * 4;
    void* pixels = Allocate(static_cast<size_t>(pitch) * static_cast<size_t>(height));
    if(!pixels)
    {
        SDL_OutOfMemory();
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, format);
    if(!surface)
    {
        SDL_free(pixels);
        return nullptr;
    }
    // The pixels become the surface's own (as SDL_image hands over its buffers): SDL_FreeSurface frees them.
    surface->flags &= ~static_cast<Uint32>(SDL_PREALLOC);
    return surface;
}

} // namespace crypta
