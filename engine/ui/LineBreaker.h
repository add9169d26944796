#pragma once
// Where the lines of a paragraph end: the one line breaker of the game, behind every text that is measured,
// counted or drawn.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace crypta {

// Design: the places a line may end are those of the Unicode line breaking algorithm (UAX #14, through
// libunibreak): after spaces, between ideographs and kana, after hyphens, never before closing punctuation or a
// combining mark, never inside a word of letters. Lines are filled greedily: each takes the longest stretch up to
// such a place that fits the width; a word wider than the whole line is cut between characters (never before a
// combining mark) at the widest piece that fits, at least one character. The spaces at the end of a line hang: they
// take no room and are not part of the line. Widths come from the caller (the text measurer), so the breaker
// knows no font.
//
// Text in display order (right-to-left text already reordered for drawing) is read from the right: the rules are
// applied in reading order, the top line is the rightmost part that fits, and the spaces that hang are the ones at
// a line's left end (its end in reading order).
class LineBreaker {
public:
    // One line: characters [begin, end) of the paragraph, hanging spaces left out.
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        friend bool operator==(const Line&, const Line&) = default;
    };
    // The width of characters [begin, end) of the paragraph laid out on one line.
    using Measure = std::function<float(size_t begin, size_t end)>;

    // The lines of one paragraph (no line feeds in it), top to bottom, each at most width wide when it can be.
    // Always at least one line (an empty paragraph is one empty line); a width of 0 or less (or not a number)
    // breaks nothing.
    static std::vector<Line> Break(std::u32string_view paragraph, float width, bool fromRight,
                                   const Measure& measure);
    // Spaces that hang at the end of a line.
    static bool IsBreakingSpace(char32_t c);
    // A combining mark or joiner: it belongs to the character before it, so a cut never comes before it.
    static bool ContinuesCluster(char32_t c);
};

} // namespace crypta
