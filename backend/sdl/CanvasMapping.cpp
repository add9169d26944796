#include "backend/sdl/CanvasMapping.h"

#include <algorithm>
#include <cmath>

CanvasMapping CanvasMapping::Fit(int pixelWidth, int pixelHeight, Vector2 reference)
{
    CanvasMapping mapping;
    mapping.pixelWidth = std::max(1, pixelWidth);
    mapping.pixelHeight = std::max(1, pixelHeight);
    mapping.reference = reference;
    float sx = static_cast<float>(mapping.pixelWidth) / std::max(1.f, reference.x);
    float sy = static_cast<float>(mapping.pixelHeight) / std::max(1.f, reference.y);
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
    SDL_FPoint topLeft = ToPixels({rect.min.x, rect.max.y});
    SDL_FPoint bottomRight = ToPixels({rect.max.x, rect.min.y});
    int left = static_cast<int>(std::floor(topLeft.x + 1e-3f));
    int top = static_cast<int>(std::floor(topLeft.y + 1e-3f));
    int right = static_cast<int>(std::ceil(bottomRight.x - 1e-3f));
    int bottom = static_cast<int>(std::ceil(bottomRight.y - 1e-3f));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

SDL_Rect CanvasMapping::Viewport() const
{
    Vector2 half = reference * 0.5f;
    return ToPixelRect({{-half.x, -half.y}, {half.x, half.y}});
}

SDL_FPoint CanvasMapping::PointsToPixels(float pointX, float pointY, int windowWidth, int windowHeight) const
{
    float rx = windowWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(windowWidth) : 1.f;
    float ry = windowHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(windowHeight) : 1.f;
    return {pointX * rx, pointY * ry};
}
