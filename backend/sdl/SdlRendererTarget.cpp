/*
 * Draws rectangles, texture copies and triangles through an SDL_Renderer, usually into a kept
 * frame texture instead of the window. A frame runs from BeginFrame, which selects that texture
 * and tells whether its old pixels survive, through the draw calls to Present, which copies it to
 * the window. When no such texture can be had, the same draw calls land on the window, because
 * they go to whatever render target is current. Blend and colour state lives in the renderer and
 * the textures, so the drawing methods set what they need before drawing.
 */
#include "backend/sdl/SdlRendererTarget.h"

#include <cmath>
#include <utility>

namespace crypta {

SdlRendererTarget::SdlRendererTarget(SDL_Renderer* renderer) : renderer(renderer)
{
    SDL_RendererInfo info{};
    // If the query fails this stays false and the target behaves as a GPU one. The flag picks the
    // path in CopyTurned and the answer of PrefersPrestretched.
    software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRendererTarget::~SdlRendererTarget()
{
    DropFrame();
}

bool SdlRendererTarget::BeginFrame()
{
    // The output's size is the window's only while no texture is the target.
    SDL_SetRenderTarget(renderer, nullptr);
    int w = 0, h = 0;
    OutputSize(w, h);
    // These early exits leave the window as the render target, so the frame's draws go straight to
    // it.
    if(frameUnsupported || w <= 0 || h <= 0)
        return false;
    bool kept = frame && w == frameWidth && h == frameHeight;
    if(!kept)
    {
        DropFrame();
        frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if(!frame)
        {
            // Nothing sets this back, not even DropFrame, so after one failure later frames skip
            // the attempt and draw to the window.
            frameUnsupported = true;
            return false;
        }
        // Without blending, Present replaces the window's pixels, whatever alpha the frame holds.
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
        frameWidth = w, frameHeight = h;
    }
    if(SDL_SetRenderTarget(renderer, frame) != 0)
    {
        DropFrame();
        frameUnsupported = true;
        return false;
    }
    return kept;
}

// Can be called repeatedly or with no frame. The texture is unset as render target before it is
// destroyed, so the renderer does not keep drawing to a dead texture.
void SdlRendererTarget::DropFrame()
{
    if(frame)
    {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_DestroyTexture(frame);
    }
    frame = nullptr;
    frameWidth = frameHeight = 0;
}

void SdlRendererTarget::OutputSize(int& width, int& height) const
{
    if(SDL_GetRendererOutputSize(renderer, &width, &height) != 0)
        width = height = 0;
}

// Leaves the renderer without a clip, so a caller that wants one sets it after clearing, not
// before.
void SdlRendererTarget::Clear(SDL_Color color)
{
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer);
}

void SdlRendererTarget::SetClip(const SDL_Rect* clip)
{
    SDL_RenderSetClipRect(renderer, clip);
}

void SdlRendererTarget::FillRect(const SDL_FRect& rect, SDL_Color color)
{
    SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer, &rect);
}

// These settings stay on the texture, and one texture may be drawn with different paints, so both
// copy methods call this before drawing.
void SdlRendererTarget::Apply(SDL_Texture* texture, const DrawPaint& paint)
{
    SDL_SetTextureBlendMode(texture, paint.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, paint.color.r, paint.color.g, paint.color.b);
    SDL_SetTextureAlphaMod(texture, paint.color.a);
}

void SdlRendererTarget::Copy(const DrawTexture& texture, const SDL_Rect& source, const SDL_FRect& destination,
                             const DrawPaint& paint)
{
    if(!texture.texture)
        return;
    Apply(texture.texture, paint);
    if(paint.flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer, texture.texture, &source, &destination);
    else
        SDL_RenderCopyExF(renderer, texture.texture, &source, &destination, 0., nullptr,
                          static_cast<SDL_RendererFlip>(paint.flip));
}

void SdlRendererTarget::CopyTurned(const DrawTexture& texture, const SDL_Rect& source, const SDL_FRect& destination,
                                   const DrawPaint& paint, double degrees, SDL_FPoint center)
{
    if(!texture.texture)
        return;
    Apply(texture.texture, paint);
    if(!software)
    {
        SDL_RenderCopyExF(renderer, texture.texture, &source, &destination, degrees, &center,
                          static_cast<SDL_RendererFlip>(paint.flip));
        return;
    }
    // SDL's software renderer turns a copy through a temporary surface per call; two textured triangles are
    // several times cheaper and look the same at these sizes.
    SDL_Vertex v[4];
    TurnedQuad(texture, source, destination, paint, degrees, center, v);
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    // Geometry takes its tint from the vertices, and TurnedQuad got the paint to build them. The
    // modulation set by Apply is therefore made neutral, while its blend mode still counts.
    SDL_SetTextureColorMod(texture.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture.texture, 255);
    SDL_RenderGeometry(renderer, texture.texture, v, 4, indices, 6);
}

void SdlRendererTarget::Triangles(const DrawTexture* texture, const SDL_Vertex* vertices, int vertexCount,
                                  const int* indices, int indexCount)
{
    SDL_Texture* sdlTexture = texture ? texture->texture : nullptr;
    if(sdlTexture)
    {
        SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(sdlTexture, 255);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, sdlTexture, vertices, vertexCount, indices, indexCount);
}

// Takes ownership of the surface and frees it whether or not the texture could be made, which is
// why the size is read first. A null surface gives nullptr, so a failed render can be passed
// straight in.
std::unique_ptr<DrawTexture> SdlRendererTarget::MakeTexture(SDL_Surface* surface, bool)
{
    if(!surface)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if(!texture)
        return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::make_unique<DrawTexture>(texture, w, h);
}

void SdlRendererTarget::Present()
{
    if(frame)
    {
        // The window stays the render target afterwards, so the next frame must start with
        // BeginFrame to draw into the texture again.
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderCopy(renderer, frame, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer);
}

} // namespace crypta
