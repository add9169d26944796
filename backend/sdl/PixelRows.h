#pragma once
// Row operations of the software compositor on premultiplied ARGB8888 pixels: scaling by a factor and "over"
// blending, four pixels at a time with SSE2 where the machine has it, and the same arithmetic one pixel at a time
// otherwise (and for the tail of a row). Both give identical results, bit for bit.

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace crypta {

namespace PixelRows {

// x / 255 rounded, exact for 0..65025.
inline uint32_t Div255(uint32_t x)
{
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Whether every one of the n pixels has full alpha.
inline bool OpaqueRow(const uint32_t* row, int n)
{
    for(int i = 0; i < n; ++i)
        if((row[i] >> 24) != 0xFF)
            return false;
    return true;
}

// Straight alpha to premultiplied, in place: the colour of every pixel that is not opaque times its alpha.
inline void PremultiplyRow(uint32_t* row, int n)
{
    for(int i = 0; i < n; ++i)
    {
        uint32_t p = row[i], a = p >> 24;
        if(a == 255)
            continue;
        row[i] = (a << 24) | (Div255(((p >> 16) & 255) * a) << 16) | (Div255(((p >> 8) & 255) * a) << 8) |
                 Div255((p & 255) * a);
    }
}

// Every channel of a pixel times f / 255, rounded, two channels per multiply.
inline uint32_t Scale(uint32_t p, uint32_t f)
{
    uint32_t rb = (p & 0x00FF00FFu) * f + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((p >> 8) & 0x00FF00FFu) * f + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

// A premultiplied source pixel over the destination.
inline uint32_t Over(uint32_t d, uint32_t s)
{
    return s + Scale(d, 255 - (s >> 24));
}

#if defined(__SSE2__)
namespace detail {
// Sixteen-bit channels (two pixels) times sixteen-bit factors / 255, rounded as Scale rounds.
inline __m128i ScaleChannels(__m128i channels, __m128i factors)
{
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(channels, factors), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Four pixels, each scaled by its own factor (the factor in both 16-bit halves of the pixel's 32-bit lane).
inline __m128i Scale4(__m128i pixels, __m128i factorPairs)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i low = ScaleChannels(_mm_unpacklo_epi8(pixels, zero), _mm_unpacklo_epi32(factorPairs, factorPairs));
    __m128i high = ScaleChannels(_mm_unpackhi_epi8(pixels, zero), _mm_unpackhi_epi32(factorPairs, factorPairs));
    return _mm_packus_epi16(low, high);
}

inline __m128i Over4(__m128i d, __m128i s)
{
    __m128i alpha = _mm_srli_epi32(s, 24);
    __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16)));
    return _mm_add_epi32(s, Scale4(d, inverse));
}
}  // namespace detail
#endif

// dst[i] = src[i] over dst[i], for n pixels. Pictures are mostly clear around their shape and solid inside it:
// four clear pixels leave the destination as it is, four solid ones replace it (both exactly what blending
// gives).
inline void OverRow(uint32_t* dst, const uint32_t* src, int n)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for(; i + 4 <= n; i += 4)
    {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i* d = reinterpret_cast<__m128i*>(dst + i);
        __m128i alpha = _mm_and_si128(s, alphaMask);
        if(_mm_movemask_epi8(_mm_cmpeq_epi32(s, _mm_setzero_si128())) == 0xFFFF)
            continue;
        if(_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xFFFF)
            _mm_storeu_si128(d, s);
        else
            _mm_storeu_si128(d, detail::Over4(_mm_loadu_si128(d), s));
    }
#endif
    for(; i < n; ++i)
        dst[i] = Over(dst[i], src[i]);
}

// dst[i] = (src[i] faded to f / 255) over dst[i], for n pixels.
inline void FadedOverRow(uint32_t* dst, const uint32_t* src, int n, uint32_t f)
{
    int i = 0;
#if defined(__SSE2__)
    __m128i factor = _mm_set1_epi16(static_cast<short>(f));
    for(; i + 4 <= n; i += 4)
    {
        __m128i s = detail::Scale4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), factor);
        __m128i* d = reinterpret_cast<__m128i*>(dst + i);
        _mm_storeu_si128(d, detail::Over4(_mm_loadu_si128(d), s));
    }
#endif
    for(; i < n; ++i)
        dst[i] = Over(dst[i], Scale(src[i], f));
}

// dst[i] = solid + dst[i] * keep / 255, for n pixels (a translucent fill: solid is the premultiplied colour and
// keep 255 minus its alpha).
inline void TintRow(uint32_t* dst, int n, uint32_t solid, uint32_t keep)
{
    int i = 0;
#if defined(__SSE2__)
    __m128i factor = _mm_set1_epi16(static_cast<short>(keep));
    __m128i add = _mm_set1_epi32(static_cast<int>(solid));
    for(; i + 4 <= n; i += 4)
    {
        __m128i* d = reinterpret_cast<__m128i*>(dst + i);
        _mm_storeu_si128(d, _mm_add_epi32(add, detail::Scale4(_mm_loadu_si128(d), factor)));
    }
#endif
    for(; i < n; ++i)
        dst[i] = solid + Scale(dst[i], keep);
}

}  // namespace PixelRows

} // namespace crypta
