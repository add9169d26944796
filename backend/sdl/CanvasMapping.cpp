/*
 * Converts between canvas units and drawable pixels with one uniform scale and a centre origin.
 * Fit derives both from the drawable size, and the other conversions read them, flipping y on the
 * way. Viewport passes the reference area through the same rectangle rounding as drawn content.
 */
#include "backend/sdl/CanvasMapping.h"

#include <algorithm>
#include <cmath>

namespace crypta {

CanvasMapping CanvasMapping::Fit(int pixelWidth, int pixelHeight, Vector2 reference)
{
    CanvasMapping mapping;
    mapping.pixelWidth = std::max(1, pixelWidth);
    mapping.pixelHeight = std::max(1, pixelHeight);
    mapping.reference = reference;
    float sx = static_cast<float>(mapping.pixelWidth) / std::max(1.f, reference.x);
    float sy = static_cast<float>(mapping.pixelHeight) / std::max(1.f, reference.y);
    // The smaller ratio wins so both axes fit: 2400 x 1080 gives 1.875 and 1.5, so the scale is
    // 1.5 and the viewport is 1920 wide starting at x = 240. The floor keeps ToCanvas from
    // dividing by zero.
    mapping.scale = std::max(1e-4f, std::min(sx, sy));
    mapping.originX = static_cast<float>(mapping.pixelWidth) * 0.5f;
    mapping.originY = static_cast<float>(mapping.pixelHeight) * 0.5f;
    return mapping;
}

Vector2 CanvasMapping::ToCanvas(float pixelX, float pixelY) const
{
    return {(pixelX - originX) / scale, (originY - pixelY) / scale};
}

SDL_FPoint CanvasMapping::ToPixels(Vector2 canvas) const
{
    return {originX + canvas.x * scale, originY - canvas.y * scale};
}

SDL_Rect CanvasMapping::ToPixelRect(const CanvasRect& rect) const
{
    // The y axis flips, so the canvas maximum y becomes the pixel top.
    SDL_FPoint topLeft = ToPixels({rect.min.x, rect.max.y});
    SDL_FPoint bottomRight = ToPixels({rect.max.x, rect.min.y});
    // A rectangle that is not a number (a broken animation) covers nothing; a vast one is cut to a vast range.
    if(!std::isfinite(topLeft.x + topLeft.y + bottomRight.x + bottomRight.y))
        return {0, 0, 0, 0};
    // The 1e-3 slack absorbs float error: a right edge at 240.0004 stays 240 instead of growing to
    // 241. The clamp keeps the conversion to int, and the later subtraction, in range.
    auto whole = [](float v, bool up) {
        v = std::clamp(up ? std::ceil(v - 1e-3f) : std::floor(v + 1e-3f), -1e8f, 1e8f);
        return static_cast<int>(v);
    };
    int left = whole(topLeft.x, false), top = whole(topLeft.y, false);
    int right = whole(bottomRight.x, true), bottom = whole(bottomRight.y, true);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

SDL_Rect CanvasMapping::Viewport() const
{
    Vector2 half = reference * 0.5f;
    return ToPixelRect({{-half.x, -half.y}, {half.x, half.y}});
}

SDL_FPoint CanvasMapping::PointsToPixels(float pointX, float pointY, int windowWidth, int windowHeight) const
{
    // A window size of zero falls back to a ratio of 1. With 2560 pixels across 1280 points, x =
    // 100 becomes 200.
    float rx = windowWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(windowWidth) : 1.f;
    float ry = windowHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(windowHeight) : 1.f;
    return {pointX * rx, pointY * ry};
}

} // namespace crypta
