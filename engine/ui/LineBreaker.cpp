#include "engine/ui/LineBreaker.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace crypta {

namespace {
bool In(char32_t c, char32_t low, char32_t high)
{
    return c >= low && c <= high;
}

// Where a line may start: allowed[p] for 0 < p < n (a break between characters p - 1 and p).
std::vector<char> Opportunities(std::u32string_view chars)
{
    static std::once_flag ready;
    // Builds libunibreak's fast index of the character classes; without it every look-up is a search.
    std::call_once(ready, init_linebreak);
    size_t n = chars.size();
    std::vector<char> breaks(n);
    static_assert(sizeof(char32_t) == sizeof(utf32_t));
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(chars.data()), n, nullptr, breaks.data());
    std::vector<char> allowed(n + 1, 0);
    // A mandatory break inside a paragraph (a line or paragraph separator) is one more opportunity here: the
    // game's texts start new lines with line feeds only.
    for(size_t p = 1; p < n; ++p)
        allowed[p] = breaks[p - 1] == LINEBREAK_ALLOWBREAK || breaks[p - 1] == LINEBREAK_MUSTBREAK;
    return allowed;
}
}

bool LineBreaker::IsBreakingSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == 0x200B || c == 0x3000 || In(c, 0x2000, 0x2006) || In(c, 0x2008, 0x200A);
}

bool LineBreaker::ContinuesCluster(char32_t c)
{
    return In(c, 0x0300, 0x036F) || In(c, 0x0483, 0x0489) || In(c, 0x0591, 0x05BD) || c == 0x05BF ||
           In(c, 0x05C1, 0x05C2) || In(c, 0x05C4, 0x05C5) || c == 0x05C7 || In(c, 0x0610, 0x061A) ||
           In(c, 0x064B, 0x065F) || c == 0x0670 || In(c, 0x06D6, 0x06DC) || In(c, 0x06DF, 0x06E4) ||
           In(c, 0x06E7, 0x06E8) || In(c, 0x06EA, 0x06ED) || In(c, 0x0900, 0x0903) || In(c, 0x093A, 0x093C) ||
           In(c, 0x093E, 0x094F) || In(c, 0x0951, 0x0957) || In(c, 0x0962, 0x0963) || In(c, 0x1AB0, 0x1AFF) ||
           In(c, 0x1DC0, 0x1DFF) || In(c, 0x200C, 0x200D) || In(c, 0x20D0, 0x20FF) || In(c, 0x302A, 0x302F) ||
           In(c, 0x3099, 0x309A) || In(c, 0xFE00, 0xFE0F) || In(c, 0xFE20, 0xFE2F) || In(c, 0xE0100, 0xE01EF);
}

std::vector<LineBreaker::Line> LineBreaker::Break(std::u32string_view chars, float width, bool fromRight,
                                                  const Measure& measure)
{
    const size_t n = chars.size();
    // The line [a, b) without its hanging spaces.
    auto hung = [&](size_t a, size_t b) {
        if(fromRight)
            while(a < b && IsBreakingSpace(chars[a]))
                ++a;
        else
            while(b > a && IsBreakingSpace(chars[b - 1]))
                --b;
        return Line{a, b};
    };
    auto widthOf = [&](size_t a, size_t b) {
        Line line = hung(a, b);
        return line.begin < line.end ? measure(line.begin, line.end) : 0.f;
    };
    // Most texts fit their label: one measure and done.
    if(n == 0 || !(width > 0.f) || widthOf(0, n) <= width)
        return {hung(0, n)};

    std::vector<char> allowed;
    if(!fromRight)
        allowed = Opportunities(chars);
    else
    {
        // Display order runs against reading order: the rules are read on the text turned back, so a break still
        // comes after the spaces in reading order, which on screen is before them (they hang at the left end of
        // the line to their right).
        std::u32string reading(chars.rbegin(), chars.rend());
        std::vector<char> turned = Opportunities(reading);
        allowed.assign(n + 1, 0);
        for(size_t p = 1; p < n; ++p)
            allowed[p] = turned[n - p];
    }
    auto clusterEnd = [&](size_t p) {
        while(p < n && ContinuesCluster(chars[p]))
            ++p;
        return p;
    };
    auto clusterStart = [&](size_t p) {
        while(p > 0 && ContinuesCluster(chars[p]))
            --p;
        return p;
    };
    std::vector<Line> lines;

    if(!fromRight)
    {
        size_t start = 0;
        while(start < n)
        {
            size_t fit = start;
            size_t p = start + 1;
            for(; p <= n; ++p)
            {
                if(p < n && !allowed[p])
                    continue;
                if(widthOf(start, p) <= width)
                    fit = p;
                else
                    break;
            }
            if(fit == start)
            {
                // One word wider than the line: the widest piece of it that fits (at least one character).
                size_t low = clusterEnd(start + 1), high = std::min(p, n);
                size_t best = low;
                while(low <= high)
                {
                    size_t mid = clusterEnd((low + high) / 2);
                    if(mid > high)
                        break;
                    if(widthOf(start, mid) <= width)
                    {
                        best = std::max(best, mid);
                        low = mid + 1;
                    }
                    else
                        high = mid - 1;
                }
                fit = std::min(best, n);
            }
            lines.push_back(hung(start, fit));
            start = fit;
        }
        return lines;
    }

    // Read from the right: the top line is the rightmost part that fits.
    size_t stop = n;
    while(stop > 0)
    {
        size_t fit = stop;
        for(size_t p = stop; p-- > 0;)
        {
            if(p > 0 && !allowed[p])
                continue;
            if(widthOf(p, stop) <= width)
                fit = p;
            else
                break;
        }
        if(fit == stop)
        {
            // A word wider than the line: its rightmost characters that fit (at least one).
            size_t best = clusterStart(stop - 1);
            while(best > 0)
            {
                size_t wider = clusterStart(best - 1);
                if(widthOf(wider, stop) > width)
                    break;
                best = wider;
            }
            fit = best;
        }
        lines.push_back(hung(fit, stop));
        stop = fit;
    }
    return lines;
}

} // namespace crypta
