#pragma once
// Draws the object tree: every active object under a canvas, with its pictures, texts, opacity and masks.

#include "backend/sdl/CanvasMapping.h"
#include "backend/sdl/DrawTarget.h"
#include "backend/sdl/SdlTextRenderer.h"
#include "backend/sdl/SdlTextureCache.h"
#include "engine/ui/Image.h"

class Engine;
class GameObject;
class Resources;
class Text;

// Order: canvases by sorting order; inside one, depth first, an object before its children and earlier siblings
// before later ones, so children and later siblings lie on top. An object draws its Image, then its Text. A Mask
// clips its descendants to its rectangle (masks nest by intersecting). Pictures are tinted by the image colour
// (and a control's state tint), faded by the group opacity above them, partly filled for bars, turned and scaled
// with their object. The focused input field's label shows a blinking insertion point. Contract: Draw only reads the tree; the target outlives this.
class SdlRenderer {
public:
    SdlRenderer(DrawTarget& target, SdlTextShaper& shaper);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Decodes the pictures the game asks to warm (Resources::WarmPicture) ahead of their first draw, from now
    // until this renderer goes. Contract: the resources outlive the renderer.
    void ServePictureWarming(Resources& resources);
    // Clears the target, draws every canvas of the engine and leaves presenting to the caller. The first draw of
    // a new scene first starts decoding all its shown pictures side by side.
    void Draw(Engine& engine);
    // The mapping of the last Draw (or of the target's size now, before any).
    const CanvasMapping& Mapping() const { return mapping; }
    // Recomputes the mapping from the target's current pixel size.
    const CanvasMapping& UpdateMapping();
    SdlTextRenderer& Texts() { return texts; }
    SdlTextureCache& Pictures() { return pictures; }
    // How many pictures, rectangles and text runs the last Draw sent to the target.
    int DrawnCount() const { return drawn; }

private:
    // The object's place on the canvas: its pivot, canvas units per local unit (signed) and turn.
    struct Placement {
        Vector2 pivot;
        float scaleX = 1.f;
        float scaleY = 1.f;
        float degrees = 0.f;
    };
    struct LocalRect {
        float x0, y0, x1, y1;   // y up, relative to the pivot
    };

    void DrawObject(GameObject& object, float opacity, const SDL_Rect& clip);
    // Starts decoding the pictures of the object and its active descendants that are not cached yet.
    void PrefetchPictures(GameObject& object);
    void DrawImage(GameObject& object, Image& image, const Placement& placement, float opacity);
    // With caret, the focused input field's insertion point is drawn after the text (blinking).
    void DrawText(GameObject& object, Text& text, const Placement& placement, float opacity, bool caret);
    bool ShowsCaret(const GameObject& object, const Text& text) const;
    // A textured (or, without texture, solid) rectangle in the object's local space; an opaque texture at full
    // opacity is copied without blending.
    void DrawQuad(const DrawTexture* texture, const SDL_Rect* source, const Placement& placement, LocalRect local,
                  SDL_Color color, bool opaque = false);
    // A pie of the rectangle around its centre, from the origin edge, amount 0 to 1 of the full turn.
    void DrawRadial(const DrawTexture* texture, const Placement& placement, LocalRect local, float amount,
                    FillOrigin origin, bool clockwise, SDL_Color color);
    // The upright rectangle in pixels (a negative scale mirrors it in place), before any turn.
    SDL_FRect UprightPixels(const Placement& placement, LocalRect local) const;
    SDL_FPoint LocalToPixels(const Placement& placement, float x, float y) const;
    static Placement PlacementOf(const GameObject& object);

    DrawTarget& target;
    SdlTextRenderer texts;
    SdlTextureCache pictures;
    CanvasMapping mapping;
    SDL_Rect clip{};   // the clip of the object being drawn
    double blinkTime = 0.;
    int drawn = 0;
    uint64_t prefetchedScene = 0;     // the engine's scene load count when the pictures were last prefetched
    Resources* warming = nullptr;     // whose warm requests this serves
};
