#pragma once
// Where the renderer's primitives land: an SDL_Renderer (the window) or the project's own software compositor
// (offscreen frames), behind one small interface so the tree is walked by one piece of code.

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace crypta {

// A picture or text run uploaded to a target: an SDL texture, or for the software compositor an ARGB8888
// surface with premultiplied alpha. Frees what it holds.
class DrawTexture {
public:
    DrawTexture(SDL_Texture* texture, int width, int height) : texture(texture), width(width), height(height) {}
    DrawTexture(SDL_Surface* surface) : surface(surface), width(surface->w), height(surface->h) {}
    ~DrawTexture()
    {
        if(texture)
            SDL_DestroyTexture(texture);
        if(surface)
            SDL_FreeSurface(surface);
    }
    DrawTexture(const DrawTexture&) = delete;
    DrawTexture& operator=(const DrawTexture&) = delete;

    SDL_Texture* texture = nullptr;
    SDL_Surface* surface = nullptr;
    int width = 0;
    int height = 0;
};

// How a texture is modulated and combined when drawn.
struct DrawPaint {
    SDL_Color color{255, 255, 255, 255};   // multiplies the texture's colour and alpha
    bool blend = true;                     // false: copied as is (an opaque picture at full opacity)
    int flip = SDL_FLIP_NONE;              // SDL_RendererFlip bits
};

// The four corners of a texture's source rectangle copied into destination and turned clockwise on screen (y down)
// by degrees about center (relative to the destination's top left), as textured vertices in paint's colour,
// in the order top left, top right, bottom right, bottom left; draw them as triangles {0, 1, 2} and {0, 2, 3}.
inline void TurnedQuad(const DrawTexture& texture, const SDL_Rect& source, const SDL_FRect& destination,
                       const DrawPaint& paint, double degrees, SDL_FPoint center, SDL_Vertex corners[4])
{
    float tw = static_cast<float>(texture.width), th = static_cast<float>(texture.height);
    float u0 = static_cast<float>(source.x) / tw, u1 = static_cast<float>(source.x + source.w) / tw;
    float v0 = static_cast<float>(source.y) / th, v1 = static_cast<float>(source.y + source.h) / th;
    if(paint.flip & SDL_FLIP_HORIZONTAL)
        std::swap(u0, u1);
    if(paint.flip & SDL_FLIP_VERTICAL)
        std::swap(v0, v1);
    double radians = degrees * 3.14159265358979323846 / 180.0;
    float c = static_cast<float>(std::cos(radians)), s = static_cast<float>(std::sin(radians));
    float cx = destination.x + center.x, cy = destination.y + center.y;
    auto turn = [&](float x, float y) {
        float rx = x - cx, ry = y - cy;
        return SDL_FPoint{cx + rx * c - ry * s, cy + rx * s + ry * c};
    };
    float l = destination.x, t = destination.y, r = l + destination.w, b = t + destination.h;
    corners[0] = {turn(l, t), paint.color, {u0, v0}};
    corners[1] = {turn(r, t), paint.color, {u1, v0}};
    corners[2] = {turn(r, b), paint.color, {u1, v1}};
    corners[3] = {turn(l, b), paint.color, {u0, v1}};
}

// Contract: coordinates are drawable pixels (origin top left, y down); every primitive honours the clip.
class DrawTarget {
public:
    virtual ~DrawTarget() = default;

    // Whether stretching is expensive here (software): the renderer then keeps pictures stretched once.
    virtual bool PrefersPrestretched() const = 0;
    // Whether MakeTexture keeps the uploaded surface as the texture itself (DrawTexture::surface), so its
    // pixels stay readable afterwards.
    virtual bool TexturesAreSurfaces() const = 0;
    virtual void OutputSize(int& width, int& height) const = 0;
    virtual void Clear(SDL_Color color) = 0;
    // nullptr: no clip.
    virtual void SetClip(const SDL_Rect* clip) = 0;
    virtual void FillRect(const SDL_FRect& rect, SDL_Color color) = 0;
    // A texture's source rectangle into an upright destination.
    virtual void Copy(const DrawTexture& texture, const SDL_Rect& source, const SDL_FRect& destination,
                      const DrawPaint& paint) = 0;
    // The same turned clockwise on screen by degrees about center (relative to the destination's top left).
    virtual void CopyTurned(const DrawTexture& texture, const SDL_Rect& source, const SDL_FRect& destination,
                            const DrawPaint& paint, double degrees, SDL_FPoint center) = 0;
    // Triangles in one colour (each vertex's colour is the first's), textured when texture is set (texture
    // coordinates 0 to 1).
    virtual void Triangles(const DrawTexture* texture, const SDL_Vertex* vertices, int vertexCount,
                           const int* indices, int indexCount) = 0;
    // Uploads an ARGB8888 surface with straight alpha (the target takes ownership; nullptr when it cannot).
    // premultiplied: the pixels are already premultiplied (stretched from a software texture; software only).
    virtual std::unique_ptr<DrawTexture> MakeTexture(SDL_Surface* surface, bool premultiplied = false) = 0;
    // Ends the frame (SDL_RenderPresent for a window).
    virtual void Present() = 0;
};

} // namespace crypta
