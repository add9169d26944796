#include "backend/sdl/SdlRenderer.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {
SDL_Color ToSdl(Color c, float opacity)
{
    // A NaN (a tween gone wrong) reads as 0 rather than as whatever the conversion makes of it.
    auto channel = [](float v) {
        return static_cast<Uint8>(std::isnan(v) ? 0 : std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * opacity)};
}

Color Multiply(Color a, Color b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect out{};
    if(!SDL_IntersectRect(&a, &b, &out))
        return {a.x, a.y, 0, 0};
    return out;
}

bool IsUpright(float degrees)
{
    float turn = std::fmod(std::fabs(degrees), 360.f);
    return turn < 0.01f || turn > 359.99f;
}
}

SdlRenderer::SdlRenderer(DrawTarget& target, SdlTextShaper& shaper)
    : target(target), texts(target, shaper), pictures(target)
{
    UpdateMapping();
}

const CanvasMapping& SdlRenderer::UpdateMapping()
{
    int w = 0, h = 0;
    target.OutputSize(w, h);
    if(w <= 0 || h <= 0)
        w = 1280, h = 720;
    mapping = CanvasMapping::Fit(w, h, Canvas::referenceSize);
    return mapping;
}

SdlRenderer::~SdlRenderer()
{
    if(warming)
        warming->SetPictureWarmer(nullptr);
}

void SdlRenderer::ServePictureWarming(Resources& resources)
{
    if(warming)
        warming->SetPictureWarmer(nullptr);
    warming = &resources;
    resources.SetPictureWarmer([this](const Picture& picture) { pictures.Prefetch(picture.file); });
}

void SdlRenderer::PrefetchPictures(GameObject& object)
{
    if(Image* image = object.GetComponent<Image>(); image && image->IsEnabled() && image->GetPicture())
        pictures.Prefetch(image->GetPicture()->file);
    for(GameObject* child : object.GetChildren())
        if(child->ActiveSelf())
            PrefetchPictures(*child);
}

void SdlRenderer::Draw(Engine& engine)
{
    auto canvases = Canvas::InDrawOrder(engine);
    // A new screen: its pictures are decoded side by side, while the first of them is being drawn.
    if(engine.SceneLoadCount() != prefetchedScene)
    {
        prefetchedScene = engine.SceneLoadCount();
        for(Canvas* canvas : canvases)
            if(GameObject* root = canvas->GetGameObject(); root && root->ActiveInHierarchy())
                PrefetchPictures(*root);
    }
    UpdateMapping();
    drawn = 0;
    blinkTime = engine.GetClock().Time();
    target.Clear({0, 0, 0, 255});
    SDL_Rect whole{0, 0, mapping.PixelWidth(), mapping.PixelHeight()};
    SDL_Rect viewport = Intersect(mapping.Viewport(), whole);
    for(Canvas* canvas : canvases)
    {
        GameObject* root = canvas->GetGameObject();
        if(root && root->ActiveInHierarchy())
            DrawObject(*root, root->GetParent() ? root->GetParent()->EffectiveOpacity() : 1.f, viewport);
    }
    target.SetClip(nullptr);
    texts.EndFrame();
    pictures.EndFrame();
}

bool SdlRenderer::ShowsCaret(const GameObject& object, const Text& text) const
{
    InputField* field = InputField::Focused();
    if(!field || !field->GetGameObject())
        return false;
    const GameObject* owner = field->GetGameObject();
    // The field's label is on the field or just below it and shows the field's text (the placeholder does not).
    if(&object != owner && object.GetParent() != owner)
        return false;
    if(text.text != field->GetText())
        return false;
    // Half a second on, half a second off.
    return std::fmod(blinkTime, 1.0) < 0.5;
}

SdlRenderer::Placement SdlRenderer::PlacementOf(const GameObject& object)
{
    Vector3 position = object.GetWorldPosition();
    Vector3 scale = object.GetWorldScale();
    return {{position.x, position.y}, scale.x, scale.y, object.GetWorldRotation()};
}

SDL_FPoint SdlRenderer::LocalToPixels(const Placement& placement, float x, float y) const
{
    float radians = placement.degrees * std::numbers::pi_v<float> / 180.f;
    float c = std::cos(radians), s = std::sin(radians);
    float lx = x * placement.scaleX, ly = y * placement.scaleY;
    return mapping.ToPixels({placement.pivot.x + lx * c - ly * s, placement.pivot.y + lx * s + ly * c});
}

void SdlRenderer::DrawObject(GameObject& object, float opacity, const SDL_Rect& clip)
{
    if(object.groupOpacity)
        opacity *= std::clamp(*object.groupOpacity, 0.f, 1.f);
    if(!(opacity > 0.f) || clip.w <= 0 || clip.h <= 0)
        return;
    Placement placement = PlacementOf(object);
    Mask* mask = object.GetComponent<Mask>();
    if(mask && !mask->IsEnabled())
        mask = nullptr;

    this->clip = clip;
    target.SetClip(&clip);
    Image* image = object.GetComponent<Image>();
    if(image && image->IsEnabled() && (!mask || mask->showMaskGraphic))
        DrawImage(object, *image, placement, opacity);
    Text* text = object.GetComponent<Text>();
    if(text && text->IsEnabled())
        DrawText(object, *text, placement, opacity, ShowsCaret(object, *text));

    SDL_Rect inner = clip;
    if(mask)
        inner = Intersect(clip, mapping.ToPixelRect(CanvasRect::Of(object)));
    for(GameObject* child : object.GetChildren())
        if(child->ActiveSelf())
            DrawObject(*child, opacity, inner);
}

SDL_FRect SdlRenderer::UprightPixels(const Placement& placement, LocalRect local) const
{
    SDL_FPoint pivot = mapping.ToPixels(placement.pivot);
    float kx = placement.scaleX * mapping.Scale(), ky = placement.scaleY * mapping.Scale();
    float ax = pivot.x + local.x0 * kx, bx = pivot.x + local.x1 * kx;
    float ay = pivot.y - local.y1 * ky, by = pivot.y - local.y0 * ky;
    float left = std::min(ax, bx), right = std::max(ax, bx), top = std::min(ay, by), bottom = std::max(ay, by);
    if(target.PrefersPrestretched())
    {
        // Whole pixels: a software target then copies a picture of the same size without stretching it.
        left = std::round(left), right = std::round(right), top = std::round(top), bottom = std::round(bottom);
    }
    return {left, top, right - left, bottom - top};
}

void SdlRenderer::DrawQuad(const DrawTexture* texture, const SDL_Rect* source, const Placement& placement,
                           LocalRect local, SDL_Color color, bool opaque)
{
    if(color.a == 0 || local.x1 <= local.x0 || local.y1 <= local.y0)
        return;
    float kx = placement.scaleX * mapping.Scale(), ky = placement.scaleY * mapping.Scale();
    if(kx == 0.f || ky == 0.f)
        return;
    SDL_FRect dst = UprightPixels(placement, local);
    int flip = (kx < 0.f ? SDL_FLIP_HORIZONTAL : 0) | (ky < 0.f ? SDL_FLIP_VERTICAL : 0);
    bool upright = IsUpright(placement.degrees);
    SDL_FPoint corners[4] = {LocalToPixels(placement, local.x0, local.y1), LocalToPixels(placement, local.x1, local.y1),
                             LocalToPixels(placement, local.x1, local.y0), LocalToPixels(placement, local.x0, local.y0)};
    // Nothing to do for what lies wholly outside the clip (a long list's hidden rows).
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for(const SDL_FPoint& p : corners)
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    // A position or scale that is not a number (a broken animation) draws nothing rather than garbage.
    if(!std::isfinite(minX + maxX + minY + maxY))
        return;
    if(maxX <= static_cast<float>(clip.x) || minX >= static_cast<float>(clip.x + clip.w) ||
       maxY <= static_cast<float>(clip.y) || minY >= static_cast<float>(clip.y + clip.h))
        return;
    ++drawn;
    if(!texture)
    {
        if(upright)
        {
            target.FillRect(dst, color);
            return;
        }
        SDL_Vertex v[4];
        for(int i = 0; i < 4; ++i)
            v[i] = {corners[i], color, {0.f, 0.f}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        target.Triangles(nullptr, v, 4, indices, 6);
        return;
    }
    SDL_Rect whole{0, 0, texture->width, texture->height};
    DrawPaint paint{color, !(opaque && color.a == 255), flip};
    if(upright)
    {
        target.Copy(*texture, source ? *source : whole, dst, paint);
        return;
    }
    // Turned clockwise on screen about the object's pivot.
    SDL_FPoint pivot = mapping.ToPixels(placement.pivot);
    target.CopyTurned(*texture, source ? *source : whole, dst, paint, -placement.degrees,
                      {pivot.x - dst.x, pivot.y - dst.y});
}

void SdlRenderer::DrawRadial(const DrawTexture* texture, const Placement& placement, LocalRect local, float amount,
                             FillOrigin origin, bool clockwise, SDL_Color color)
{
    if(color.a == 0 || amount <= 0.f)
        return;
    float cx = (local.x0 + local.x1) * 0.5f, cy = (local.y0 + local.y1) * 0.5f;
    float hw = (local.x1 - local.x0) * 0.5f, hh = (local.y1 - local.y0) * 0.5f;
    if(hw <= 0.f || hh <= 0.f)
        return;
    // Angles in degrees, counter-clockwise from the right edge, in the rectangle's own proportions.
    float start = origin == FillOrigin::Left ? 180.f : origin == FillOrigin::Right ? 0.f
                  : origin == FillOrigin::Bottom ? -90.f : 90.f;
    float sweep = 360.f * std::min(amount, 1.f) * (clockwise ? -1.f : 1.f);
    // The boundary point in a direction, on the rectangle (a square pie stretched to the rectangle).
    auto boundary = [&](float degrees) {
        float r = degrees * std::numbers::pi_v<float> / 180.f;
        float dx = std::cos(r), dy = std::sin(r);
        float t = 1.f / std::max(std::fabs(dx), std::fabs(dy));
        return Vector2{cx + dx * t * hw, cy + dy * t * hh};
    };
    std::vector<float> angles{start};
    // The corners (at 45° steps in the square) the sweep passes, so the pie keeps the rectangle's edges.
    for(float corner = -135.f; corner <= 540.f; corner += 90.f)
    {
        for(float shifted : {corner - 720.f, corner - 360.f, corner, corner + 360.f})
        {
            bool inside = sweep > 0.f ? (shifted > start && shifted < start + sweep)
                                      : (shifted < start && shifted > start + sweep);
            if(inside && std::find(angles.begin(), angles.end(), shifted) == angles.end())
                angles.push_back(shifted);
        }
    }
    angles.push_back(start + sweep);
    std::sort(angles.begin() + 1, angles.end() - 1,
              [&](float a, float b) { return sweep > 0.f ? a < b : a > b; });

    auto vertex = [&](Vector2 p) {
        SDL_Vertex v;
        v.position = LocalToPixels(placement, p.x, p.y);
        v.color = color;
        v.tex_coord = {(p.x - local.x0) / (local.x1 - local.x0), (local.y1 - p.y) / (local.y1 - local.y0)};
        return v;
    };
    std::vector<SDL_Vertex> vertices{vertex({cx, cy})};
    for(float a : angles)
        vertices.push_back(vertex(boundary(a)));
    std::vector<int> indices;
    for(int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    ++drawn;
    target.Triangles(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void SdlRenderer::DrawImage(GameObject& object, Image& image, const Placement& placement, float opacity)
{
    Color color = image.color;
    if(Selectable* control = object.GetComponent<Selectable>(); control && control->IsEnabled())
        color = Multiply(color, control->CurrentTint());
    SDL_Color tint = ToSdl(color, opacity);
    if(tint.a == 0)
        return;
    const RectTransform& rect = object.rect;
    LocalRect local{-rect.pivot.x * rect.size.x, -rect.pivot.y * rect.size.y, (1.f - rect.pivot.x) * rect.size.x,
                    (1.f - rect.pivot.y) * rect.size.y};

    const DrawTexture* texture = nullptr;
    int tw = 1, th = 1;
    bool opaque = false;
    if(!image.GetPicturePath().empty())
    {
        const std::optional<Picture>& picture = image.GetPicture();
        if(!picture)
            return;
        const CachedPicture& cached = pictures.Get(picture->file);
        if(!cached.texture || cached.width <= 0 || cached.height <= 0)
            return;
        tw = cached.width;
        th = cached.height;
        opaque = cached.opaque;
        if(image.preserveAspect)
        {
            float w = local.x1 - local.x0, h = local.y1 - local.y0;
            float aspect = static_cast<float>(tw) / static_cast<float>(th);
            float fw = std::min(w, h * aspect), fh = std::min(h, w / aspect);
            float cx = (local.x0 + local.x1) * 0.5f, cy = (local.y0 + local.y1) * 0.5f;
            local = {cx - fw * 0.5f, cy - fh * 0.5f, cx + fw * 0.5f, cy + fh * 0.5f};
        }
        // Where stretching is costly, a copy stretched once to the drawn size (upright or turned, filled or not).
        SDL_FRect size = UprightPixels(placement, local);
        const CachedPicture& fitted = pictures.Scaled(picture->file, static_cast<int>(std::lround(size.w)),
                                                      static_cast<int>(std::lround(size.h)));
        texture = fitted.texture;
        tw = fitted.width;
        th = fitted.height;
    }

    float amount = image.GetFillAmount();
    if(amount <= 0.f)
        return;
    if(amount >= 1.f)
    {
        SDL_Rect whole{0, 0, tw, th};
        DrawQuad(texture, texture ? &whole : nullptr, placement, local, tint, opaque);
        return;
    }
    float w = local.x1 - local.x0, h = local.y1 - local.y0;
    switch(image.fillMethod)
    {
    case FillMethod::Horizontal:
    {
        bool fromRight = image.fillOrigin == FillOrigin::Right;
        LocalRect part = local;
        if(fromRight)
            part.x0 = local.x1 - w * amount;
        else
            part.x1 = local.x0 + w * amount;
        int sw = std::max(1, static_cast<int>(std::lround(static_cast<float>(tw) * amount)));
        SDL_Rect source{fromRight ? tw - sw : 0, 0, sw, th};
        DrawQuad(texture, texture ? &source : nullptr, placement, part, tint, opaque);
        break;
    }
    case FillMethod::Vertical:
    {
        bool fromTop = image.fillOrigin == FillOrigin::Top;
        LocalRect part = local;
        if(fromTop)
            part.y0 = local.y1 - h * amount;
        else
            part.y1 = local.y0 + h * amount;
        int sh = std::max(1, static_cast<int>(std::lround(static_cast<float>(th) * amount)));
        // Picture rows run top down: the bottom part of the rectangle is the last rows.
        SDL_Rect source{0, fromTop ? 0 : th - sh, tw, sh};
        DrawQuad(texture, texture ? &source : nullptr, placement, part, tint, opaque);
        break;
    }
    case FillMethod::Radial360:
    {
        DrawRadial(texture, placement, local, amount, image.fillOrigin, image.fillClockwise, tint);
        break;
    }
    }
}

void SdlRenderer::DrawText(GameObject& object, Text& text, const Placement& placement, float opacity, bool caret)
{
    if((text.text.empty() && !caret) || text.fontSize <= 0)
        return;
    SDL_Color base = ToSdl(text.color, opacity);
    if(base.a == 0)
        return;
    float pixelsPerUnitY = std::fabs(placement.scaleY) * mapping.Scale();
    if(pixelsPerUnitY <= 0.f || placement.scaleX == 0.f)
        return;
    float exact = static_cast<float>(text.fontSize) * pixelsPerUnitY;
    TextLayoutRequest request;
    request.text = text.text;
    request.pixelSize = std::clamp(static_cast<int>(std::lround(exact)), 1, 1024);
    request.bold = text.fontStyle == FontStyle::Bold;
    request.richText = text.richText;
    request.lineSpacing = text.lineSpacing;
    // Layout pixels per unit of the label's own space; drawing stretches by the small rounding left over.
    float unitScale = static_cast<float>(request.pixelSize) / static_cast<float>(text.fontSize);
    request.unitScale = unitScale;
    const RectTransform& rect = object.rect;
    if(text.wrap && rect.size.x > 0.f)
        // One pixel of slack: a line the measurer found to fit at one scale may round a pixel wider at another.
        request.wrapWidth = static_cast<int>(std::min(std::floor(rect.size.x * unitScale), 1e6f)) + 1;
    const PreparedText& prepared = texts.Prepare(request);
    const TextLayout& layout = prepared.layout;
    if(layout.lines.empty())
        return;

    // Local units of the label per layout pixel.
    float perPixel = 1.f / unitScale;
    float left = -rect.pivot.x * rect.size.x, bottom = -rect.pivot.y * rect.size.y;
    float blockHeight = static_cast<float>(layout.height) * perPixel;
    float vertical = VerticalFraction(text.alignment);
    // Upper: the block's top at the rectangle's top; lower: its bottom at the bottom; middle: centred.
    float blockTop = bottom + blockHeight + (rect.size.y - blockHeight) * vertical;
    float horizontal = HorizontalFraction(text.alignment);
    for(size_t l = 0; l < layout.lines.size(); ++l)
    {
        const TextLine& line = layout.lines[l];
        float lineLeft = left + (rect.size.x - static_cast<float>(line.width) * perPixel) * horizontal;
        for(size_t r = 0; r < line.runs.size(); ++r)
        {
            const DrawTexture* texture = prepared.textures[l][r].get();
            if(!texture)
                continue;
            const TextRun& run = line.runs[r];
            int tw = texture->width, th = texture->height;
            SDL_Color color = base;
            if(run.color)
                color = ToSdl(Color{run.color->r, run.color->g, run.color->b, run.color->a * text.color.a}, opacity);
            float x0 = lineLeft + static_cast<float>(run.x) * perPixel;
            float y1 = blockTop - static_cast<float>(run.top) * perPixel;
            LocalRect local{x0, y1 - static_cast<float>(th) * perPixel, x0 + static_cast<float>(tw) * perPixel, y1};
            SDL_Rect source{0, 0, tw, th};
            DrawQuad(texture, &source, placement, local, color);
        }
    }
    if(caret)
    {
        // The insertion point after the last character: at the right end of a left-to-right last line, at the
        // left end of a right-to-left one.
        const TextLine& last = layout.lines.back();
        float lineLeft = left + (rect.size.x - static_cast<float>(last.width) * perPixel) * horizontal;
        bool rightToLeft = !last.runs.empty() && last.runs.front().rightToLeft && last.runs.back().rightToLeft;
        float x = rightToLeft ? lineLeft : lineLeft + static_cast<float>(last.width) * perPixel;
        float width = std::max(1.f, static_cast<float>(text.fontSize) * 0.08f);
        float lineTop = blockTop - static_cast<float>(last.top) * perPixel;
        float lineBottom = lineTop - static_cast<float>(last.height) * perPixel;
        DrawQuad(nullptr, nullptr, placement, {x, lineBottom, x + width, lineTop}, base);
    }
}
