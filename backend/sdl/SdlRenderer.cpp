#include "backend/sdl/SdlRenderer.h"

#include "engine/Resources.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>
#include <vector>

namespace crypta {

namespace {
SDL_Color ToSdl(Color c, float opacity)
{
    // A NaN (a tween gone wrong) reads as 0 rather than as whatever the conversion makes of it.
    auto channel = [](float v) {
        return static_cast<Uint8>(std::isnan(v) ? 0 : std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * opacity)};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect out{};
    if(!SDL_IntersectRect(&a, &b, &out))
        return {a.x, a.y, 0, 0};
    return out;
}

bool IsEmpty(const SDL_Rect& r)
{
    return r.w <= 0 || r.h <= 0;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b)
{
    return (IsEmpty(a) && IsEmpty(b)) || (a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h);
}

void Unite(SDL_Rect& into, const SDL_Rect& r)
{
    if(IsEmpty(r))
        return;
    if(IsEmpty(into))
        into = r;
    else
        SDL_UnionRect(&into, &r, &into);
}

// Whether two lines show the same: the same bytes, direction and spans (span ranges relative to the line).
bool SameLine(const DrawList& a, const TextLine& la, const DrawList& b, const TextLine& lb)
{
    if(la.direction != lb.direction || la.spanCount != lb.spanCount || a.String(la.begin, la.end) != b.String(lb.begin, lb.end))
        return false;
    for(uint32_t s = 0; s < la.spanCount; ++s)
    {
        TextSpan sa = a.spans[la.firstSpan + s], sb = b.spans[lb.firstSpan + s];
        sa.begin -= la.begin, sa.end -= la.begin, sb.begin -= lb.begin, sb.end -= lb.begin;
        if(!(sa == sb))
            return false;
    }
    return true;
}

// Whether two commands of two lists draw the same (their texts compared by content, not by where they are kept).
bool SameCommand(const DrawList& a, const DrawCommand& ca, const DrawList& b, const DrawCommand& cb)
{
    if(ca.index() != cb.index())
        return false;
    if(const auto* qa = std::get_if<DrawQuad>(&ca))
    {
        DrawQuad qb = std::get<DrawQuad>(cb);
        if(a.String(qa->picture) != b.String(qb.picture))
            return false;
        qb.picture = qa->picture;
        return *qa == qb;
    }
    if(const auto* ta = std::get_if<DrawText>(&ca))
    {
        DrawText tb = std::get<DrawText>(cb);
        if(ta->lineCount != tb.lineCount)
            return false;
        for(uint32_t l = 0; l < ta->lineCount; ++l)
            if(!SameLine(a, a.lines[ta->firstLine + l], b, b.lines[tb.firstLine + l]))
                return false;
        tb.firstLine = ta->firstLine;
        return *ta == tb;
    }
    return ca == cb;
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

SdlRenderer::~SdlRenderer()
{
    if(warming)
        warming->SetPictureWarmer(nullptr);
}

const CanvasMapping& SdlRenderer::UpdateMapping()
{
    int w = 0, h = 0;
    target.OutputSize(w, h);
    if(w <= 0 || h <= 0)
        w = 1280, h = 720;
    mapping = CanvasMapping::Fit(w, h, canvasSize);
    return mapping;
}

void SdlRenderer::ServePictureWarming(Resources& resources)
{
    if(warming)
        warming->SetPictureWarmer(nullptr);
    warming = &resources;
    resources.SetPictureWarmer([this](const Picture& picture) { pictures.Prefetch(picture.file.native()); });
}

void SdlRenderer::Draw(const DrawList& list)
{
    // A new screen: its pictures are decoded side by side, while the first of them is being drawn.
    if(list.scene != prefetchedScene)
    {
        prefetchedScene = list.scene;
        for(const DrawCommand& command : list.commands)
            if(const auto* quad = std::get_if<DrawQuad>(&command); quad && !quad->picture.empty())
                pictures.Prefetch(list.String(quad->picture));
    }
    canvasSize = list.canvasSize;
    UpdateMapping();
    hasLast = false;
    damage = {0, 0, mapping.PixelWidth(), mapping.PixelHeight()};
    DrawArea(list, damage);
}

void SdlRenderer::DrawArea(const DrawList& list, const SDL_Rect& area)
{
    drawn = 0;
    SDL_Rect whole{0, 0, mapping.PixelWidth(), mapping.PixelHeight()};
    if(SameRect(area, whole))
        target.Clear({0, 0, 0, 255});
    else
    {
        // SDL's clear ignores the clip: the damaged area is cleared with an opaque fill inside it.
        target.SetClip(&area);
        target.FillRect({static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.w),
                         static_cast<float>(area.h)},
                        {0, 0, 0, 255});
    }
    clips.clear();
    clips.push_back(Intersect(Intersect(mapping.Viewport(), whole), area));
    target.SetClip(&clips.back());
    for(const DrawCommand& command : list.commands)
        std::visit([&](const auto& each) { Draw(list, each); }, command);
    target.SetClip(nullptr);
    texts.EndFrame();
    pictures.EndFrame();
}

void SdlRenderer::DrawChanges(const DrawList& list)
{
    canvasSize = list.canvasSize;
    UpdateMapping();
    const int width = mapping.PixelWidth(), height = mapping.PixelHeight();
    Measure(list, bounds);
    bool full = !hasLast || lastWidth != width || lastHeight != height || !(lastCanvas == list.canvasSize);
    SDL_Rect area{0, 0, 0, 0};
    if(!full)
    {
        const size_t count = list.commands.size(), lastCount = last.commands.size();
        auto changed = [&](size_t now, size_t before) {
            return !SameRect(bounds[now], lastBounds[before]) ||
                   !SameCommand(list, list.commands[now], last, last.commands[before]);
        };
        if(count == lastCount)
        {
            // Command by command: what is not under a changed command's old or new bounds is drawn by the same
            // commands in the same order as before.
            for(size_t i = 0; i < count; ++i)
                if(changed(i, i))
                    Unite(area, bounds[i]), Unite(area, lastBounds[i]);
        }
        else
        {
            // Commands came or went: the same from the front and from the back, everything between damaged.
            size_t front = 0;
            while(front < count && front < lastCount && !changed(front, front))
                ++front;
            size_t back = 0;
            while(back < count - front && back < lastCount - front && !changed(count - 1 - back, lastCount - 1 - back))
                ++back;
            for(size_t i = front; i < count - back; ++i)
                Unite(area, bounds[i]);
            for(size_t i = front; i < lastCount - back; ++i)
                Unite(area, lastBounds[i]);
        }
        SDL_Rect whole{0, 0, width, height};
        if(!IsEmpty(area))
            area = Intersect(area, whole);
        // A damage over most of the screen costs about what the whole frame does.
        full = static_cast<double>(area.w) * area.h > 0.6 * static_cast<double>(width) * height;
    }
    if(full)
        area = {0, 0, width, height};
    if(!IsEmpty(area))
        DrawArea(list, area);
    else
    {
        // Nothing drawn, but what the list uses stays in the caches.
        texts.EndFrame();
        pictures.EndFrame();
    }
    damage = area;
    last = list;
    std::swap(lastBounds, bounds);
    lastCanvas = list.canvasSize;
    lastWidth = width, lastHeight = height;
    hasLast = true;
}

void SdlRenderer::Measure(const DrawList& list, std::vector<SDL_Rect>& out)
{
    out.clear();
    SDL_Rect whole{0, 0, mapping.PixelWidth(), mapping.PixelHeight()};
    clips.clear();
    clips.push_back(Intersect(mapping.Viewport(), whole));
    for(const DrawCommand& command : list.commands)
    {
        SDL_Rect box{0, 0, 0, 0};
        measuring = &box;
        std::visit([&](const auto& each) { Draw(list, each); }, command);
        out.push_back(box);
    }
    measuring = nullptr;
}

void SdlRenderer::AddMeasured(float minX, float minY, float maxX, float maxY)
{
    // Two pixels of margin: filtering and edge antialiasing may touch the pixels around a primitive's bounds.
    constexpr float margin = 2.f;
    SDL_Rect r{static_cast<int>(std::floor(minX - margin)), static_cast<int>(std::floor(minY - margin)), 0, 0};
    r.w = static_cast<int>(std::ceil(maxX + margin)) - r.x;
    r.h = static_cast<int>(std::ceil(maxY + margin)) - r.y;
    SDL_Rect clipped{};
    if(SDL_IntersectRect(&r, &clips.back(), &clipped))
        Unite(*measuring, clipped);
}

void SdlRenderer::Draw(const DrawList&, const DrawPushClip& push)
{
    SDL_Rect inner = Intersect(clips.back(), mapping.ToPixelRect(push.rect));
    clips.push_back(inner);
    if(!measuring)
        target.SetClip(&clips.back());
}

void SdlRenderer::Draw(const DrawList&, const DrawPopClip&)
{
    // The viewport at the bottom stays (a list with more pops than pushes breaks its contract, not the frame).
    if(clips.size() > 1)
        clips.pop_back();
    if(!measuring)
        target.SetClip(&clips.back());
}

SDL_FPoint SdlRenderer::LocalToPixels(const DrawPlacement& placement, float x, float y) const
{
    float radians = placement.degrees * std::numbers::pi_v<float> / 180.f;
    float c = std::cos(radians), s = std::sin(radians);
    float lx = x * placement.scaleX, ly = y * placement.scaleY;
    return mapping.ToPixels({placement.pivot.x + lx * c - ly * s, placement.pivot.y + lx * s + ly * c});
}

SDL_FRect SdlRenderer::UprightPixels(const DrawPlacement& placement, DrawRect local) const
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

void SdlRenderer::Rectangle(const DrawTexture* texture, const SDL_Rect* source, const DrawPlacement& placement,
                            DrawRect local, SDL_Color color, bool opaque)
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
    const SDL_Rect& clip = clips.back();
    if(maxX <= static_cast<float>(clip.x) || minX >= static_cast<float>(clip.x + clip.w) ||
       maxY <= static_cast<float>(clip.y) || minY >= static_cast<float>(clip.y + clip.h))
        return;
    if(measuring)
    {
        AddMeasured(minX, minY, maxX, maxY);
        return;
    }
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

void SdlRenderer::Pie(const DrawTexture* texture, const DrawPlacement& placement, DrawRect local, float amount,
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
    float minX = vertices[0].position.x, maxX = minX, minY = vertices[0].position.y, maxY = minY;
    for(const SDL_Vertex& v : vertices)
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x),
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    // As for rectangles: nothing for a broken number, nothing outside the clip (SDL reads an empty clip as none,
    // and a redraw of a small area leaves many masks with an empty clip).
    const SDL_Rect& clip = clips.back();
    if(!std::isfinite(minX + maxX + minY + maxY) || maxX <= static_cast<float>(clip.x) ||
       minX >= static_cast<float>(clip.x + clip.w) || maxY <= static_cast<float>(clip.y) ||
       minY >= static_cast<float>(clip.y + clip.h))
        return;
    if(measuring)
    {
        AddMeasured(minX, minY, maxX, maxY);
        return;
    }
    ++drawn;
    target.Triangles(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void SdlRenderer::Draw(const DrawList& list, const DrawQuad& quad)
{
    SDL_Color tint = ToSdl(quad.color, quad.opacity);
    if(tint.a == 0)
        return;
    const DrawPlacement& placement = quad.placement;
    const DrawRect local = quad.rect;
    const DrawTexture* texture = nullptr;
    int tw = 1, th = 1;
    bool opaque = false;
    if(!quad.picture.empty())
    {
        std::string_view file = list.String(quad.picture);
        const CachedPicture& cached = pictures.Get(file);
        if(!cached.texture || cached.width <= 0 || cached.height <= 0)
            return;
        opaque = cached.opaque;
        // Where stretching is costly, a copy stretched once to the drawn size (upright or turned, filled or not).
        SDL_FRect size = UprightPixels(placement, local);
        const CachedPicture& fitted = pictures.Scaled(file, static_cast<int>(std::lround(size.w)),
                                                      static_cast<int>(std::lround(size.h)));
        texture = fitted.texture;
        tw = fitted.width;
        th = fitted.height;
    }

    float amount = quad.fillAmount;
    if(amount <= 0.f)
        return;
    if(amount >= 1.f)
    {
        SDL_Rect whole{0, 0, tw, th};
        Rectangle(texture, texture ? &whole : nullptr, placement, local, tint, opaque);
        return;
    }
    float w = local.x1 - local.x0, h = local.y1 - local.y0;
    switch(quad.fillMethod)
    {
    case FillMethod::Horizontal:
    {
        bool fromRight = quad.fillOrigin == FillOrigin::Right;
        DrawRect part = local;
        if(fromRight)
            part.x0 = local.x1 - w * amount;
        else
            part.x1 = local.x0 + w * amount;
        int sw = std::max(1, static_cast<int>(std::lround(static_cast<float>(tw) * amount)));
        SDL_Rect source{fromRight ? tw - sw : 0, 0, sw, th};
        Rectangle(texture, texture ? &source : nullptr, placement, part, tint, opaque);
        break;
    }
    case FillMethod::Vertical:
    {
        bool fromTop = quad.fillOrigin == FillOrigin::Top;
        DrawRect part = local;
        if(fromTop)
            part.y0 = local.y1 - h * amount;
        else
            part.y1 = local.y0 + h * amount;
        int sh = std::max(1, static_cast<int>(std::lround(static_cast<float>(th) * amount)));
        // Picture rows run top down: the bottom part of the rectangle is the last rows.
        SDL_Rect source{0, fromTop ? 0 : th - sh, tw, sh};
        Rectangle(texture, texture ? &source : nullptr, placement, part, tint, opaque);
        break;
    }
    case FillMethod::Radial360:
        Pie(texture, placement, local, amount, quad.fillOrigin, quad.fillClockwise, tint);
        break;
    }
}

void SdlRenderer::Draw(const DrawList& list, const DrawText& text)
{
    if(text.lineCount == 0 || text.fontSize <= 0)
        return;
    SDL_Color base = ToSdl(text.color, text.opacity);
    if(base.a == 0)
        return;
    const DrawPlacement& placement = text.placement;
    float pixelsPerUnitY = std::fabs(placement.scaleY) * mapping.Scale();
    if(pixelsPerUnitY <= 0.f || placement.scaleX == 0.f)
        return;
    float exact = static_cast<float>(text.fontSize) * pixelsPerUnitY;
    LineRequest& request = lineRequest;
    request.pixelSize = std::clamp(static_cast<int>(std::lround(exact)), 1, 1024);
    request.style = text.style;
    request.lineSpacing = text.lineSpacing;
    // Layout pixels per unit of the label's own space; drawing stretches by the small rounding left over.
    float unitScale = static_cast<float>(request.pixelSize) / static_cast<float>(text.fontSize);
    request.unitScale = unitScale;

    // Every line shaped first: the block's height places the first one.
    int blockPixels = 0;
    const PreparedLine* last = nullptr;
    preparedLines.clear();
    for(uint32_t l = text.firstLine; l < text.firstLine + text.lineCount; ++l)
    {
        const TextLine& line = list.lines[l];
        request.text.assign(list.String(line.begin, line.end));
        request.direction = line.direction;
        request.spans.clear();
        for(uint32_t s = line.firstSpan; s < line.firstSpan + line.spanCount; ++s)
        {
            TextSpan span = list.spans[s];
            span.begin -= line.begin;
            span.end -= line.begin;
            request.spans.push_back(span);
        }
        last = &texts.Prepare(request);
        preparedLines.push_back(last);
        blockPixels += last->line.height;
    }

    // Local units of the label per layout pixel.
    float perPixel = 1.f / unitScale;
    const DrawRect& rect = text.rect;
    float left = rect.x0, bottom = rect.y0, width = rect.x1 - rect.x0, height = rect.y1 - rect.y0;
    float blockHeight = static_cast<float>(blockPixels) * perPixel;
    float vertical = VerticalFraction(text.alignment);
    // Upper: the block's top at the rectangle's top; lower: its bottom at the bottom; middle: centred.
    float blockTop = bottom + blockHeight + (height - blockHeight) * vertical;
    float horizontal = HorizontalFraction(text.alignment);
    int lineTop = 0;
    int lastTop = 0;
    for(const PreparedLine* prepared : preparedLines)
    {
        const ShapedLine& line = prepared->line;
        float lineLeft = left + (width - static_cast<float>(line.width) * perPixel) * horizontal;
        for(size_t r = 0; r < line.runs.size(); ++r)
        {
            const DrawTexture* texture = prepared->textures[r].get();
            if(!texture)
                continue;
            const ShapedRun& run = line.runs[r];
            int tw = texture->width, th = texture->height;
            SDL_Color color = base;
            if(run.color)
                color = ToSdl(Color{run.color->r, run.color->g, run.color->b, run.color->a * text.color.a},
                              text.opacity);
            float x0 = lineLeft + static_cast<float>(run.x) * perPixel;
            float y1 = blockTop - static_cast<float>(lineTop + run.top) * perPixel;
            DrawRect local{x0, y1 - static_cast<float>(th) * perPixel, x0 + static_cast<float>(tw) * perPixel, y1};
            SDL_Rect source{0, 0, tw, th};
            Rectangle(texture, &source, placement, local, color);
        }
        lastTop = lineTop;
        lineTop += line.height;
    }
    if(text.caret && last)
    {
        // The insertion point after the last character: at the right end of a left-to-right last line, at the
        // left end of a right-to-left one.
        const ShapedLine& line = last->line;
        float lineLeft = left + (width - static_cast<float>(line.width) * perPixel) * horizontal;
        bool rightToLeft = !line.runs.empty() && line.runs.front().rightToLeft && line.runs.back().rightToLeft;
        float x = rightToLeft ? lineLeft : lineLeft + static_cast<float>(line.width) * perPixel;
        float caretWidth = std::max(1.f, static_cast<float>(text.fontSize) * 0.08f);
        float top = blockTop - static_cast<float>(lastTop) * perPixel;
        float bottomEdge = top - static_cast<float>(line.height) * perPixel;
        Rectangle(nullptr, nullptr, placement, {x, bottomEdge, x + caretWidth, top}, base);
    }
}

} // namespace crypta
