/*
 * Draws rectangles, textures and triangles into a 32-bit SDL surface on the CPU. MakeTexture
 * brings pictures to ARGB8888 with premultiplied alpha, and the blending code relies on that form.
 * Upright copies go through Copy, while turned ones become two triangles and pass through
 * CopyTurned, Triangles and Triangle. The drawing methods cut their pixel box to the shared clip
 * before touching a row; the clip is kept inside the surface, which is what keeps the row pointers
 * within its memory.
 */
#include "backend/sdl/SoftwareTarget.h"

#include "backend/sdl/PixelRows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace crypta {

namespace {
using PixelRows::Div255;

inline uint32_t* Row(SDL_Surface* surface, int y)
{
    // The pitch counts bytes and can exceed the width times four, so the offset is added before
    // the cast to pixels. The row number is not checked here.
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
}

inline const uint32_t* Row(const SDL_Surface* surface, int y)
{
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
}

// Premultiplied colour over the destination.
inline uint32_t OverPremultiplied(uint32_t d, uint32_t r, uint32_t g, uint32_t b, uint32_t a)
{
    // A source of red 128 and alpha 128 over a red of 255 gives 128 + 255 * 127 / 255 = 255. The
    // clamps stop a sum above 255 from spilling into the neighbouring channel, as happens when a
    // colour is larger than its alpha allows.
    uint32_t ia = 255 - a;
    uint32_t dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255, da = d >> 24;
    auto clamp = [](uint32_t v) { return v > 255 ? 255u : v; };
    return (clamp(a + Div255(da * ia)) << 24) | (clamp(r + Div255(dr * ia)) << 16) |
           (clamp(g + Div255(dg * ia)) << 8) | clamp(b + Div255(db * ia));
}

using PixelRows::Scale;

// One premultiplied source pixel, modulated by the paint, onto a destination pixel.
inline void Put(uint32_t& d, uint32_t s, const SDL_Color& m, bool modulate, bool blend)
{
    uint32_t a = s >> 24, r = (s >> 16) & 255, g = (s >> 8) & 255, b = s & 255;
    if(modulate)
        r = Div255(r * m.r), g = Div255(g * m.g), b = Div255(b * m.b);
    // The paint's alpha scales the colours as well as the alpha, since the pixel has to stay
    // premultiplied.
    if(m.a != 255)
        a = Div255(a * m.a), r = Div255(r * m.a), g = Div255(g * m.a), b = Div255(b * m.a);
    if(!blend)
    {
        d = 0xFF000000u | (r << 16) | (g << 8) | b;
        return;
    }
    if(a == 0)
        return;
    d = a == 255 ? (0xFF000000u | (r << 16) | (g << 8) | b) : OverPremultiplied(d, r, g, b, a);
}

// Narrows the box in place; x1 and y1 are the first column and row not drawn. False means that
// nothing is left, so boxes that merely touch do not count as overlapping.
bool Intersect(const SDL_Rect& a, int& x0, int& y0, int& x1, int& y1)
{
    x0 = std::max(x0, a.x);
    y0 = std::max(y0, a.y);
    x1 = std::min(x1, a.x + a.w);
    y1 = std::min(y1, a.y + a.h);
    return x0 < x1 && y0 < y1;
}

// Pixel coordinates far outside any surface (or not numbers) become a safe far-away value.
float Tame(float v)
{
    // The limit still fits an int after rounding, even when two such values are subtracted. Both
    // infinities and NaN end at the low end.
    return std::isfinite(v) ? std::clamp(v, -1e7f, 1e7f) : -1e7f;
}

int Round(float v)
{
    return static_cast<int>(std::lround(Tame(v)));
}
}

SoftwareTarget::SoftwareTarget(SDL_Surface* surface) : surface(surface), clip{0, 0, surface->w, surface->h} {}

void SoftwareTarget::OutputSize(int& width, int& height) const
{
    width = surface->w;
    height = surface->h;
}

void SoftwareTarget::Clear(SDL_Color color)
{
    // The components are stored as given, without multiplying by alpha, and the clip is ignored.
    uint32_t value = (uint32_t{color.a} << 24) | (uint32_t{color.r} << 16) | (uint32_t{color.g} << 8) | color.b;
    for(int y = 0; y < surface->h; ++y)
        std::fill_n(Row(surface, y), surface->w, value);
}

void SoftwareTarget::SetClip(const SDL_Rect* value)
{
    // Null restores the whole surface. A rectangle wholly outside gives an empty clip, so that
    // nothing is drawn; on a surface 800 wide, one from 700 with width 200 is cut to width 100.
    SDL_Rect whole{0, 0, surface->w, surface->h};
    if(!value || !SDL_IntersectRect(value, &whole, &clip))
        clip = value ? SDL_Rect{0, 0, 0, 0} : whole;
}

void SoftwareTarget::FillRect(const SDL_FRect& rect, SDL_Color color)
{
    // Rounds the two edges, not the width, so that neighbours meet without a gap or overlap: x
    // 10.4 with width 5.2 covers columns 10 to 15, and a rectangle starting at 15.6 begins at 16.
    int x0 = Round(rect.x), y0 = Round(rect.y), x1 = Round(rect.x + rect.w), y1 = Round(rect.y + rect.h);
    if(color.a == 0 || !Intersect(clip, x0, y0, x1, y1))
        return;
    uint32_t solid = 0xFF000000u | (uint32_t{color.r} << 16) | (uint32_t{color.g} << 8) | color.b;
    // For colour (200, 100, 0) at alpha 51 the premultiplied value is (40, 20, 0) with alpha 51,
    // and keep is 204, the destination's share out of 255.
    uint32_t premultiplied = Scale(solid, color.a);
    uint32_t keep = 255 - color.a;
    for(int y = y0; y < y1; ++y)
    {
        uint32_t* row = Row(surface, y);
        if(color.a == 255)
            std::fill(row + x0, row + x1, solid);
        else
            PixelRows::TintRow(row + x0, x1 - x0, premultiplied, keep);
    }
}

void SoftwareTarget::Copy(const DrawTexture& texture, const SDL_Rect& source, const SDL_FRect& destination,
                          const DrawPaint& paint)
{
    const SDL_Surface* src = texture.surface;
    if(!src || source.w <= 0 || source.h <= 0 || paint.color.a == 0)
        return;
    // The source rectangle must lie inside the texture's surface: the sampling below is held
    // within that rectangle but does not check it against the surface.
    int dx = Round(destination.x), dy = Round(destination.y);
    int dw = Round(destination.x + destination.w) - dx, dh = Round(destination.y + destination.h) - dy;
    if(dw <= 0 || dh <= 0)
        return;
    // Within a few percent of the source size: the same size, centred (text drawn at a rounded pixel size).
    auto near = [](int a, int b) { return std::abs(a - b) <= std::max(1, b * 3 / 100); };
    // Both sizes must be near, or the picture is stretched. A 200 x 40 source allows 6 and 1
    // pixels, so a 204 x 41 destination is drawn at 200 x 40, moved right by 2 and down by 0.
    if(near(dw, source.w) && near(dh, source.h))
    {
        dx += (dw - source.w) / 2;
        dy += (dh - source.h) / 2;
        dw = source.w;
        dh = source.h;
    }
    int x0 = dx, y0 = dy, x1 = dx + dw, y1 = dy + dh;
    if(!Intersect(clip, x0, y0, x1, y1))
        return;
    const SDL_Color& m = paint.color;
    bool modulate = m.r != 255 || m.g != 255 || m.b != 255;
    bool flipX = (paint.flip & SDL_FLIP_HORIZONTAL) != 0, flipY = (paint.flip & SDL_FLIP_VERTICAL) != 0;
    bool same = dw == source.w && dh == source.h && !flipX && !flipY;
    for(int y = y0; y < y1; ++y)
    {
        // Picks the nearest source row, measured from the unclipped top so that clipping does not
        // shift the picture. With 4 source rows over 8, destination rows 0, 1, 2 and 7 read rows
        // 0, 0, 1 and 3. The 64-bit product cannot overflow, and a flip mirrors the result
        // afterwards.
        int sy = same ? y - dy : static_cast<int>((static_cast<int64_t>(y - dy) * source.h + source.h / 2) / dh);
        sy = std::clamp(sy, 0, source.h - 1);
        if(flipY)
            sy = source.h - 1 - sy;
        const uint32_t* srow = Row(src, source.y + sy) + source.x;
        uint32_t* drow = Row(surface, y);
        if(same && !paint.blend && !modulate)
        {
            std::memcpy(drow + x0, srow + (x0 - dx), static_cast<size_t>(x1 - x0) * 4);
            continue;
        }
        if(same && paint.blend && !modulate)
        {
            // The common case (pictures, white text at full colour): premultiplied over, branch free.
            const uint32_t* from = srow + (x0 - dx);
            if(m.a == 255)
                PixelRows::OverRow(drow + x0, from, x1 - x0);
            else
                PixelRows::FadedOverRow(drow + x0, from, x1 - x0, m.a);
            continue;
        }
        // Resized, flipped or tinted pictures take this slower path, with nearest-pixel sampling
        // and no smoothing.
        for(int x = x0; x < x1; ++x)
        {
            int sx = same ? x - dx : static_cast<int>((static_cast<int64_t>(x - dx) * source.w + source.w / 2) / dw);
            sx = std::clamp(sx, 0, source.w - 1);
            if(flipX)
                sx = source.w - 1 - sx;
            Put(drow[x], srow[sx], m, modulate, paint.blend);
        }
    }
}

void SoftwareTarget::CopyTurned(const DrawTexture& texture, const SDL_Rect& source, const SDL_FRect& destination,
                                const DrawPaint& paint, double degrees, SDL_FPoint center)
{
    if(!texture.surface || texture.width <= 0 || texture.height <= 0)
        return;
    SDL_Vertex v[4];
    TurnedQuad(texture, source, destination, paint, degrees, center, v);
    // The two triangles share the diagonal from corner 0 to corner 2; the edge rule in Triangle
    // keeps its pixels from being blended twice.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    Triangles(&texture, v, 4, indices, 6);
}

void SoftwareTarget::Triangles(const DrawTexture* texture, const SDL_Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount)
{
    if(vertexCount <= 0)
        return;
    // The first vertex's colour applies to the whole call; the colours of the other vertices are
    // not read.
    SDL_Color color = vertices[0].color;
    if(color.a == 0)
        return;
    // Indices left over after the last full three are ignored, and a triangle with an index out of
    // range is skipped without stopping the rest.
    for(int i = 0; i + 2 < indexCount; i += 3)
    {
        int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if(a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount)
            continue;
        Triangle(texture && texture->surface ? texture : nullptr, vertices[a], vertices[b], vertices[c], color);
    }
}

void SoftwareTarget::Triangle(const DrawTexture* texture, const SDL_Vertex& p0, const SDL_Vertex& p1In,
                              const SDL_Vertex& p2In, SDL_Color color)
{
    const SDL_Vertex* v0 = &p0;
    const SDL_Vertex* v1 = &p1In;
    const SDL_Vertex* v2 = &p2In;
    // Gives twice the signed area of a, b and the point, and so tells which side of the edge the
    // point is on. For (0,0), (10,0) and (0,10) it is 100.
    auto edge = [](const SDL_FPoint& a, const SDL_FPoint& b, float px, float py) {
        return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
    };
    float area = edge(v0->position, v1->position, v2->position.x, v2->position.y);
    if(std::fabs(area) < 1e-6f)
        return;
    // Swapping two corners makes the area positive, so either winding is drawn and inside means
    // that all three edge values are at least zero.
    if(area < 0.f)
    {
        std::swap(v1, v2);
        area = -area;
    }
    float minX = std::min({v0->position.x, v1->position.x, v2->position.x});
    float maxX = std::max({v0->position.x, v1->position.x, v2->position.x});
    float minY = std::min({v0->position.y, v1->position.y, v2->position.y});
    float maxY = std::max({v0->position.y, v1->position.y, v2->position.y});
    // A NaN area passes the small-area test above, because comparisons with NaN are false, and is
    // stopped here.
    if(!std::isfinite(area) || !std::isfinite(minX + maxX + minY + maxY))
        return;
    int x0 = static_cast<int>(std::floor(Tame(minX))), x1 = static_cast<int>(std::ceil(Tame(maxX))) + 1;
    int y0 = static_cast<int>(std::floor(Tame(minY))), y1 = static_cast<int>(std::ceil(Tame(maxY))) + 1;
    if(!Intersect(clip, x0, y0, x1, y1))
        return;
    // Pixels on an edge belong to the triangle only for top and left edges, so neighbours never share one.
    auto topLeft = [](const SDL_FPoint& a, const SDL_FPoint& b) {
        // Relies on the positive winding set above, with y pointing down: an edge going up is then
        // a left edge, and a level one going right is a top edge.
        float dx = b.x - a.x, dy = b.y - a.y;
        return dy < 0.f || (dy == 0.f && dx > 0.f);
    };
    bool tl0 = topLeft(v1->position, v2->position), tl1 = topLeft(v2->position, v0->position),
         tl2 = topLeft(v0->position, v1->position);
    const SDL_Surface* src = texture ? texture->surface : nullptr;
    int tw = src ? src->w : 1, th = src ? src->h : 1;
    uint32_t ma = color.a;
    // A solid colour, premultiplied once.
    uint32_t sr = Div255(uint32_t{color.r} * ma), sg = Div255(uint32_t{color.g} * ma),
             sb = Div255(uint32_t{color.b} * ma);
    bool modulate = color.r != 255 || color.g != 255 || color.b != 255;

    // Edge values and texture coordinates are affine in the pixel position: step them instead of recomputing.
    const SDL_FPoint& a = v0->position;
    const SDL_FPoint& b = v1->position;
    const SDL_FPoint& c = v2->position;
    const float d0x = -(c.y - b.y), d1x = -(a.y - c.y), d2x = -(b.y - a.y);   // d(edge)/dx
    float texelsX = static_cast<float>(tw) * 256.f, texelsY = static_cast<float>(th) * 256.f;
    // Texture position in 1/256 texel, minus half a texel so bilinear weights centre on texels.
    auto uAt = [&](float w0, float w1, float w2) {
        // The edge values divided by the area are the corner weights. With 4 texels across,
        // coordinate 0.125 gives 128 - 128 = 0, exactly the centre of the first texel.
        return (w0 * v0->tex_coord.x + w1 * v1->tex_coord.x + w2 * v2->tex_coord.x) / area * texelsX - 128.f;
    };
    auto vAt = [&](float w0, float w1, float w2) {
        return (w0 * v0->tex_coord.y + w1 * v1->tex_coord.y + w2 * v2->tex_coord.y) / area * texelsY - 128.f;
    };
    // A step between pixels has no half-texel offset, so the 128 taken off by uAt and vAt is added
    // back.
    float dudx = uAt(d0x, d1x, d2x) + 128.f, dvdx = vAt(d0x, d1x, d2x) + 128.f;

    for(int y = y0; y < y1; ++y)
    {
        uint32_t* row = Row(surface, y);
        float py = static_cast<float>(y) + 0.5f;
        float px = static_cast<float>(x0) + 0.5f;
        // Computed afresh for each row at the pixel centre, so rounding errors from stepping do
        // not build up down the triangle.
        float w0 = edge(b, c, px, py), w1 = edge(c, a, px, py), w2 = edge(a, b, px, py);
        // The row's span where every edge value is not negative (a pixel either side, tested exactly below).
        float lo = static_cast<float>(x0), hi = static_cast<float>(x1);
        // With w = -35 and dx = 10 the edge is crossed 3.5 pixels along, so lo becomes x0 + 2 and
        // the exact test drops the pixels before x0 + 4. An edge level with the row and negative
        // empties the span, and later limits cannot reopen it because lo only grows and hi only
        // shrinks.
        auto limit = [&](float w, float dx) {
            if(dx > 0.f)
                lo = std::max(lo, static_cast<float>(x0) + std::floor(-w / dx) - 1.f);
            else if(dx < 0.f)
                hi = std::min(hi, static_cast<float>(x0) + std::ceil(w / -dx) + 1.f);
            else if(w < 0.f)
                hi = lo;
        };
        limit(w0, d0x);
        limit(w1, d1x);
        limit(w2, d2x);
        lo = std::clamp(lo, static_cast<float>(x0), static_cast<float>(x1));
        hi = std::clamp(hi, static_cast<float>(x0), static_cast<float>(x1));
        int start = static_cast<int>(lo), end = static_cast<int>(hi);
        if(start >= end)
            continue;
        // The values were computed at x0, so they are moved on to the first pixel of the span
        // before texture coordinates are taken from them.
        float skip = static_cast<float>(start - x0);
        w0 += d0x * skip, w1 += d1x * skip, w2 += d2x * skip;
        float u = src ? uAt(w0, w1, w2) : 0.f, v = src ? vAt(w0, w1, w2) : 0.f;
        for(int x = start; x < end; ++x, w0 += d0x, w1 += d1x, w2 += d2x, u += dudx, v += dvdx)
        {
            if(w0 < 0.f || w1 < 0.f || w2 < 0.f || (w0 == 0.f && !tl0) || (w1 == 0.f && !tl1) ||
               (w2 == 0.f && !tl2))
                continue;
            if(!src)
            {
                row[x] = OverPremultiplied(row[x], sr, sg, sb, ma);
                continue;
            }
            // Bilinear in fixed point on premultiplied texels, so transparent neighbours do not darken edges.
            int fu = static_cast<int>(u + 65536.f) - 65536, fv = static_cast<int>(v + 65536.f) - 65536;
            // Adding 65536 before the cast makes negative positions round down: -0.5 becomes -1,
            // not 0. That gives ix = -1 and wx = 255, and the clamps below then read column 0 for
            // both neighbours, which repeats the border texel.
            int ix = fu >> 8, iy = fv >> 8;
            uint32_t wx = static_cast<uint32_t>(fu & 255), wy = static_cast<uint32_t>(fv & 255);
            int xa = std::clamp(ix, 0, tw - 1), xb = std::clamp(ix + 1, 0, tw - 1);
            int ya = std::clamp(iy, 0, th - 1), yb = std::clamp(iy + 1, 0, th - 1);
            const uint32_t* rowA = Row(src, ya);
            const uint32_t* rowB = Row(src, yb);
            const uint32_t texels[4] = {rowA[xa], rowA[xb], rowB[xa], rowB[xb]};
            // The four weights sum to 65536; wx = 64 and wy = 0 give 49152, 16384, 0 and 0. The
            // sums below therefore reach at most 255 * 65536, which fits 32 bits.
            const uint32_t weights[4] = {(256 - wx) * (256 - wy), wx * (256 - wy), (256 - wx) * wy, wx * wy};
            uint32_t accA = 0, accR = 0, accG = 0, accB = 0;   // premultiplied, scaled by 65536
            for(int k = 0; k < 4; ++k)
            {
                uint32_t t = texels[k], ta = t >> 24;
                if(ta == 0)
                    continue;
                uint32_t wk = weights[k];
                accA += wk * ta;
                accR += wk * ((t >> 16) & 255);
                accG += wk * ((t >> 8) & 255);
                accB += wk * (t & 255);
            }
            // Adding half of 65536 before the shift rounds to nearest.
            uint32_t pa = (accA + 32768) >> 16;
            if(pa == 0)
                continue;
            uint32_t pr = (accR + 32768) >> 16, pg = (accG + 32768) >> 16, pb = (accB + 32768) >> 16;
            // The paint: colour multiplies, alpha scales everything (premultiplied).
            if(modulate)
                pr = Div255(pr * color.r), pg = Div255(pg * color.g), pb = Div255(pb * color.b);
            if(ma != 255)
                pr = Div255(pr * ma), pg = Div255(pg * ma), pb = Div255(pb * ma), pa = Div255(pa * ma);
            row[x] = pa >= 255 ? (0xFF000000u | (std::min(pr, 255u) << 16) | (std::min(pg, 255u) << 8) |
                                  std::min(pb, 255u))
                               : OverPremultiplied(row[x], pr, pg, pb, pa);
        }
    }
}

// Takes over the picture on every path, including failure, so the caller must not use or free it
// afterwards.
std::unique_ptr<DrawTexture> SoftwareTarget::MakeTexture(SDL_Surface* picture, bool premultiplied)
{
    if(!picture)
        return nullptr;
    if(picture->format->format != SDL_PIXELFORMAT_ARGB8888)
    {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(picture);
        picture = converted;
        if(!picture)
            return nullptr;
    }
    // Works in place and needs the format settled above. The flag has to be right, since
    // multiplying twice darkens: a 128 at alpha 128 would drop to about 64.
    if(!premultiplied)
        for(int y = 0; y < picture->h; ++y)
            PixelRows::PremultiplyRow(Row(picture, y), picture->w);
    return std::make_unique<DrawTexture>(picture);
}

} // namespace crypta
