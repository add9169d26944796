#pragma once
// The draw target of a window: an SDL_Renderer (GPU, or SDL's own software renderer as a fallback).

#include "backend/sdl/DrawTarget.h"

namespace crypta {

// The window's back buffer is undefined after a present, so with a frame texture the frame is drawn into a
// texture the size of the output that keeps its pixels, and presenting copies it to the window: a frame then
// redraws only what changed (SdlRenderer::DrawChanges). The SDL_Renderer is the caller's and outlives this.
class SdlRendererTarget : public DrawTarget {
public:
    explicit SdlRendererTarget(SDL_Renderer* renderer);
    ~SdlRendererTarget() override;
    SdlRendererTarget(const SdlRendererTarget&) = delete;
    SdlRendererTarget& operator=(const SdlRendererTarget&) = delete;

    // Starts a frame: draws go to the frame texture, made anew when the output's size changed or after
    // DropFrame. True when it still holds the last frame's pixels; false when they are gone (a new texture, or
    // none could be made: the frame is then drawn to the window directly and must be drawn whole).
    bool BeginFrame();
    // The frame texture's pixels or the texture itself were lost (SDL_RENDER_TARGETS_RESET, DEVICE_RESET): the
    // next BeginFrame makes a new one.
    void DropFrame();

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
    SDL_Texture* frame = nullptr;   // the kept frame; nullptr: none yet, lost, or not supported
    int frameWidth = 0;
    int frameHeight = 0;
    bool frameUnsupported = false;  // the renderer cannot draw to a texture: every frame goes to the window
};

} // namespace crypta
