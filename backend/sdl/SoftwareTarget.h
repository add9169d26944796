#pragma once
// The project's own software compositor: draws straight into an ARGB8888 surface, for offscreen frames.

#include "backend/sdl/DrawTarget.h"

namespace crypta {

// SDL's software renderer blends through general blitters (several nanoseconds a pixel, more with colour
// modulation) and rasterises turned pictures and pies slowly: the busy Home frame of bench/bench_home.cpp takes
// about three times as long with it (4.6 ms against 1.6 ms), over the frame budget. This compositor does the few operations the tree needs with integer arithmetic on the
// pixels: copies at the same size (near-same sizes snap to it, which also keeps text crisp), nearest-pixel
// stretching, solid fills, and triangles with bilinear sampling for turned pictures and pies (top-left fill rule,
// so the triangles of one pie never blend an edge twice). Textures are kept premultiplied, so blending and
// filtering need no division per pixel and transparent edges never darken; the target stays opaque.
// Contract: the surface is ARGB8888, the caller's, and outlives this.
class SoftwareTarget : public DrawTarget {
public:
    explicit SoftwareTarget(SDL_Surface* surface);

    bool PrefersPrestretched() const override { return true; }
    bool TexturesAreSurfaces() const override { return true; }
    void OutputSize(int& width, int& height) const override;
    void Clear(SDL_Color color) override;
    void SetClip(const SDL_Rect* clip) override;
    void FillRect(const SDL_FRect& rect, SDL_Color color) override;
    void Copy(const DrawTexture& texture, const SDL_Rect& source, const SDL_FRect& destination,
              const DrawPaint& paint) override;
    void CopyTurned(const DrawTexture& texture, const SDL_Rect& source, const SDL_FRect& destination,
                    const DrawPaint& paint, double degrees, SDL_FPoint center) override;
    void Triangles(const DrawTexture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                   int indexCount) override;
    std::unique_ptr<DrawTexture> MakeTexture(SDL_Surface* surface, bool premultiplied = false) override;
    void Present() override {}

private:
    void Triangle(const DrawTexture* texture, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                  SDL_Color color);

    SDL_Surface* surface;
    SDL_Rect clip;
};

} // namespace crypta
