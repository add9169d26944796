#pragma once
// Draws a frame's draw list onto a draw target: the pictures, colours, texts and clips the game listed.

#include "backend/sdl/CanvasMapping.h"
#include "backend/sdl/DrawTarget.h"
#include "backend/sdl/SdlTextRenderer.h"
#include "backend/sdl/SdlTextureCache.h"
#include "engine/ui/DrawList.h"

#include <vector>

namespace crypta {

class Resources;

// The list says what to draw in canvas units (DrawList.h); this maps it to the target's pixels (the canvas fitted
// and centred, CanvasMapping), tints and fades pictures, cuts them for partial fills, turns and scales them with
// their object, shapes and places the lines of texts (SdlTextShaper) and keeps the clip stack. It knows no
// component: the list is all it reads. The first draw of a new screen starts decoding all its pictures side by
// side. Contract: the target and the shaper outlive this.
class SdlRenderer {
public:
    SdlRenderer(DrawTarget& target, SdlTextShaper& shaper);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Decodes the pictures the game asks to warm (Resources::WarmPicture) ahead of their first draw, from now
    // until this renderer goes. Contract: the resources outlive the renderer.
    void ServePictureWarming(Resources& resources);
    // Clears the target and draws the list; presenting is the caller's.
    void Draw(const DrawList& list);
    // Draws only what differs from the list of the last DrawChanges, over the pixels the target still shows: the
    // damaged area (the old and new pixel bounds of every command that changed, moved or changed its place in the
    // order) is cleared and every command redrawn clipped to it, so the result is pixel for pixel what Draw makes.
    // Draws the whole frame when there is no last list, after Invalidate, when the output size or canvas changed
    // or when the damage covers most of the output. Contract: the target kept the pixels of the last draw.
    void DrawChanges(const DrawList& list);
    // The target's pixels were lost (a resize, an exposure, a renderer reset): the next DrawChanges draws all.
    void Invalidate() { hasLast = false; }
    // The pixel area the last Draw or DrawChanges cleared and drew (empty: nothing had changed).
    SDL_Rect LastDamage() const { return damage; }
    // The mapping of the last Draw (or of the target's size now, before any).
    const CanvasMapping& Mapping() const { return mapping; }
    // Recomputes the mapping from the target's current pixel size.
    const CanvasMapping& UpdateMapping();
    SdlTextRenderer& Texts() { return texts; }
    SdlTextureCache& Pictures() { return pictures; }
    // How many pictures, rectangles and text runs the last Draw sent to the target.
    int DrawnCount() const { return drawn; }

private:
    // Draws the list with everything clipped to area (the output's pixels), after clearing area.
    void DrawArea(const DrawList& list, const SDL_Rect& area);
    // Every command's pixel bounds on this output, clipped, into out (empty for clips and what draws nothing).
    void Measure(const DrawList& list, std::vector<SDL_Rect>& out);
    // Adds the pixels a primitive with these corners covers (clipped) to the bounds being measured.
    void AddMeasured(float minX, float minY, float maxX, float maxY);
    void Draw(const DrawList& list, const DrawQuad& quad);
    void Draw(const DrawList& list, const DrawText& text);
    void Draw(const DrawList& list, const DrawPushClip& push);
    void Draw(const DrawList& list, const DrawPopClip& pop);
    // A textured (or, without texture, solid) rectangle in the object's local space; an opaque texture at full
    // opacity is copied without blending.
    void Rectangle(const DrawTexture* texture, const SDL_Rect* source, const DrawPlacement& placement,
                   DrawRect local, SDL_Color color, bool opaque = false);
    // A pie of the rectangle around its centre, from the origin edge, amount 0 to 1 of the full turn.
    void Pie(const DrawTexture* texture, const DrawPlacement& placement, DrawRect local, float amount,
             FillOrigin origin, bool clockwise, SDL_Color color);
    // The upright rectangle in pixels (a negative scale mirrors it in place), before any turn.
    SDL_FRect UprightPixels(const DrawPlacement& placement, DrawRect local) const;
    SDL_FPoint LocalToPixels(const DrawPlacement& placement, float x, float y) const;

    DrawTarget& target;
    SdlTextRenderer texts;
    SdlTextureCache pictures;
    Vector2 canvasSize{1280.f, 720.f};
    CanvasMapping mapping;
    std::vector<SDL_Rect> clips;   // the clip stack; the top is what the target clips to
    LineRequest lineRequest;       // reused for every line drawn
    std::vector<const PreparedLine*> preparedLines;   // the lines of the text being drawn
    int drawn = 0;
    uint64_t prefetchedScene = 0;     // the list's scene when its pictures were last prefetched
    Resources* warming = nullptr;     // whose warm requests this serves
    // DrawChanges: the list the target shows and its commands' pixel bounds (last), this frame's bounds (bounds),
    // and the bounds being measured (set only while Measure runs: the primitives then only add to it).
    DrawList last;
    std::vector<SDL_Rect> lastBounds;
    std::vector<SDL_Rect> bounds;
    bool hasLast = false;
    Vector2 lastCanvas;     // the canvas and output size of last
    int lastWidth = 0;
    int lastHeight = 0;
    SDL_Rect* measuring = nullptr;
    SDL_Rect damage{0, 0, 0, 0};
};

} // namespace crypta
