#pragma once
// Pixel memory for surfaces whose every pixel the game writes itself (decoded pictures, the offscreen frame).

#include <SDL2/SDL.h>

namespace crypta {

// SDL clears a new surface, and each 4 KB page of a fresh buffer costs a page fault on first touch: for a
// 1280 x 720 background that was more than its decoding's inflate step. These surfaces skip the clearing, and
// buffers of a huge page or more are asked to be backed by huge pages where the system offers them (Linux
// transparent huge pages): a few faults instead of some nine hundred.
class PixelMemory {
public:
    // A 32-bit surface of the given size and pixel format with uninitialised pixels that SDL_FreeSurface frees
    // as usual; nullptr with SDL's error set when it cannot be made. Contract: the caller writes every pixel
    // before reading any.
    static SDL_Surface* UnclearedSurface(int width, int height, Uint32 format);
};

} // namespace crypta
