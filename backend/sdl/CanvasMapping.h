#pragma once
// Where the reference canvas lies in the window's pixels: the one mapping the renderer and the input both use.

#include "engine/Math.h"
#include "engine/ui/CanvasRect.h"

#include <SDL2/SDL_rect.h>

namespace crypta {

// The 1280 x 720 canvas (origin at its centre, y up) is scaled uniformly to the largest size that fits the
// drawable area and centred in it; the rest of a wider window (a 20:9 phone) is pillarboxed, of a taller one
// letterboxed, so nothing is distorted and the layout the scenes were built for is exactly what is seen.
// Window pixels have their origin at the top left with y down. Drawable pixels, not window points: on a
// high-DPI screen the caller converts pointer positions with PointsToPixels first.
class CanvasMapping {
public:
    CanvasMapping() = default;
    // The mapping for a drawable area of the given pixel size.
    static CanvasMapping Fit(int pixelWidth, int pixelHeight, Vector2 reference = {1280.f, 720.f});

    // A drawable pixel to canvas units.
    Vector2 ToCanvas(float pixelX, float pixelY) const;
    // Canvas units to a drawable pixel.
    SDL_FPoint ToPixels(Vector2 canvas) const;
    // A canvas rectangle as the pixel rectangle that covers it (rounded outwards).
    SDL_Rect ToPixelRect(const CanvasRect& rect) const;
    // The drawn reference area in pixels (everything outside it is a bar).
    SDL_Rect Viewport() const;
    // Pixels per canvas unit.
    float Scale() const { return scale; }
    int PixelWidth() const { return pixelWidth; }
    int PixelHeight() const { return pixelHeight; }

    // A position in window points (mouse events) to drawable pixels, for a window of windowWidth x windowHeight
    // points whose drawable area is this mapping's.
    SDL_FPoint PointsToPixels(float pointX, float pointY, int windowWidth, int windowHeight) const;

private:
    float scale = 1.f;
    float originX = 640.f;   // the pixel of the canvas origin
    float originY = 360.f;
    Vector2 reference{1280.f, 720.f};
    int pixelWidth = 1280;
    int pixelHeight = 720;
};

} // namespace crypta
