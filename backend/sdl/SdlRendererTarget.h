#pragma once
// The draw target of a window: an SDL_Renderer (GPU, or SDL's own software renderer as a fallback).

#include "backend/sdl/DrawTarget.h"

namespace crypta {

// The SDL_Renderer is the caller's and outlives this.
class SdlRendererTarget : public DrawTarget {
public:
    explicit SdlRendererTarget(SDL_Renderer* renderer);

    bool PrefersPrestretched() const override { return software; }
    bool TexturesAreSurfaces() const override { return false; }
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
    void Present() override;

private:
    void Apply(SDL_Texture* texture, const DrawPaint& paint);

    SDL_Renderer* renderer;
    bool software = false;
};

} // namespace crypta
