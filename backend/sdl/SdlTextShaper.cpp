#include "backend/sdl/SdlTextShaper.h"

#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

#include <fribidi.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr size_t cacheLimit = 512;

bool AnyRightToLeft(const std::u32string& chars, size_t begin, size_t end)
{
    for(size_t i = begin; i < end; ++i)
    {
        char32_t c = chars[i];
        if((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC) ||
           (c >= 0x200E && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069))
            return true;
    }
    return false;
}

// Text that holds Arabic presentation forms and no base letters was shaped and reordered already (the localized
// labels' right-to-left line breaking produces it): it is drawn left to right as it stands.
bool IsPreShapedVisual(const std::u32string& chars, size_t begin, size_t end)
{
    bool forms = false;
    for(size_t i = begin; i < end; ++i)
    {
        if(IsArabicBaseLetter(chars[i]))
            return false;
        forms = forms || IsArabicPresentationForm(chars[i]);
    }
    return forms;
}

FontRole RoleOf(TextScript script, FontRole cjkRole)
{
    switch(script)
    {
    case TextScript::Arabic: return FontRole::Arabic;
    case TextScript::Devanagari: return FontRole::Devanagari;
    case TextScript::Han:
    case TextScript::Hiragana:
    case TextScript::Katakana: return cjkRole;
    case TextScript::Hangul: return FontRole::CjkKorean;
    default: return FontRole::Latin;
    }
}

// Runs of Chinese and Japanese share one run (their shaping does not differ), so a line of mixed kana and kanji
// is not cut into a piece per character class.
TextScript RunScript(TextScript script)
{
    return IsCjkIdeographic(script) ? TextScript::Han : script;
}
}

SdlTextShaper::SdlTextShaper(SdlFontLibrary& fonts) : fonts(fonts) {}

void SdlTextShaper::ClearCache()
{
    index.clear();
    recent.clear();
}

const TextLayout& SdlTextShaper::Layout(const TextLayoutRequest& request)
{
    if(auto it = index.find(request); it != index.end())
    {
        recent.splice(recent.begin(), recent, it->second);
        return it->second->second;
    }
    recent.emplace_front(request, Build(request));
    index[request] = recent.begin();
    while(recent.size() > cacheLimit)
    {
        index.erase(recent.back().first);
        recent.pop_back();
    }
    return recent.front().second;
}

int SdlTextShaper::MeasureWidth(const std::string& text, int pixelSize, bool bold, bool richText)
{
    TextLayoutRequest request;
    request.text = text;
    request.pixelSize = pixelSize;
    request.bold = bold;
    request.richText = richText;
    return Layout(request).width;
}

int SdlTextShaper::CountLines(const std::string& text, int pixelSize, int width, bool bold, bool richText)
{
    TextLayoutRequest request;
    request.text = text;
    request.pixelSize = pixelSize;
    request.bold = bold;
    request.richText = richText;
    request.wrapWidth = std::max(1, width);
    return std::max<int>(1, static_cast<int>(Layout(request).lines.size()));
}

int SdlTextShaper::ChooseFace(char32_t c, TextScript script, bool bold, FontRole cjkRole)
{
    FontRole role = RoleOf(script, cjkRole);
    int preferred = fonts.FindFace(role, bold);
    if(preferred >= 0 && fonts.Provides(preferred, c))
        return preferred;
    // Then the full copy behind a subset of the same role, then the chain (same weight first), backups last.
    for(int face = 0; face < fonts.FaceCount(); ++face)
    {
        const FontSource& source = fonts.Source(face);
        if(source.backup && source.role == role && source.bold == bold && fonts.Provides(face, c))
            return face;
    }
    for(int pass = 0; pass < 4; ++pass)
        for(int face = 0; face < fonts.FaceCount(); ++face)
        {
            const FontSource& source = fonts.Source(face);
            if(source.backup == (pass >= 2) && (source.bold == bold) == (pass % 2 == 0) && fonts.Provides(face, c))
                return face;
        }
    return preferred >= 0 ? preferred : fonts.PrimaryFace(bold);
}

SdlTextShaper::Paragraph SdlTextShaper::Analyse(const StyledText& styled, size_t begin, size_t end,
                                                const TextLayoutRequest& request)
{
    Paragraph paragraph;
    size_t n = end - begin;
    paragraph.chars.resize(n);
    std::vector<FriBidiLevel> levels(n, 0);
    paragraph.preShaped = IsPreShapedVisual(styled.chars, begin, end);
    if(n > 0 && !paragraph.preShaped && AnyRightToLeft(styled.chars, begin, end))
    {
        std::vector<FriBidiChar> text(styled.chars.begin() + static_cast<long>(begin),
                                      styled.chars.begin() + static_cast<long>(end));
        std::vector<FriBidiCharType> types(n);
        std::vector<FriBidiBracketType> brackets(n);
        fribidi_get_bidi_types(text.data(), static_cast<FriBidiStrIndex>(n), types.data());
        fribidi_get_bracket_types(text.data(), static_cast<FriBidiStrIndex>(n), types.data(), brackets.data());
        FriBidiParType direction = FRIBIDI_PAR_ON;
        if(fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), static_cast<FriBidiStrIndex>(n),
                                               &direction, levels.data()) == 0)
            std::fill(levels.begin(), levels.end(), FriBidiLevel{0});
        paragraph.baseLevel = FRIBIDI_IS_RTL(direction) ? 1 : 0;
    }

    // Scripts: common characters join the script before them (or, at the start, the first one after).
    bool kana = false, hangul = false;
    for(size_t i = 0; i < n; ++i)
    {
        Char& ch = paragraph.chars[i];
        ch.c = styled.chars[begin + i];
        ch.style = styled.styleOf[begin + i];
        ch.level = static_cast<uint8_t>(levels[i]);
        ch.script = ScriptOf(ch.c);
        kana = kana || ch.script == TextScript::Hiragana || ch.script == TextScript::Katakana;
        hangul = hangul || ch.script == TextScript::Hangul;
    }
    TextScript last = TextScript::Common;
    for(Char& ch : paragraph.chars)
    {
        if(ch.script == TextScript::Common || ch.script == TextScript::Inherited)
            ch.script = last;
        else
            last = ch.script;
    }
    TextScript next = TextScript::Latin;
    for(size_t i = n; i-- > 0;)
    {
        if(paragraph.chars[i].script == TextScript::Common || paragraph.chars[i].script == TextScript::Inherited)
            paragraph.chars[i].script = next;
        else
            next = paragraph.chars[i].script;
    }

    // Faces: kanji take the Japanese face next to kana, the Korean one next to hangul, else the Chinese one.
    FontRole cjkRole = kana ? FontRole::CjkJapanese : hangul ? FontRole::CjkKorean : FontRole::CjkChinese;
    for(size_t i = 0; i < n; ++i)
    {
        Char& ch = paragraph.chars[i];
        bool bold = request.bold || styled.styles[ch.style].bold;
        // A combining mark stays with its base so HarfBuzz places it.
        if(i > 0 && ScriptOf(ch.c) == TextScript::Inherited)
            ch.face = paragraph.chars[i - 1].face;
        else
            ch.face = ChooseFace(ch.c, ch.script, bold, cjkRole);
    }
    return paragraph;
}

int SdlTextShaper::RunPixelSize(const SpanStyle& style, const TextLayoutRequest& request) const
{
    if(style.size <= 0.f)
        return request.pixelSize;
    return std::clamp(static_cast<int>(std::lround(static_cast<float>(style.size) * request.unitScale)), 1, 4096);
}

std::vector<TextRun> SdlTextShaper::MakeRuns(const Paragraph& paragraph, const StyledText& styled, size_t begin,
                                             size_t end, const TextLayoutRequest& request, bool forDrawing,
                                             std::vector<uint8_t>* levels)
{
    std::vector<TextRun> runs;
    size_t i = begin;
    while(i < end)
    {
        const Char& first = paragraph.chars[i];
        const SpanStyle& style = styled.styles[first.style];
        size_t j = i + 1;
        while(j < end)
        {
            const Char& ch = paragraph.chars[j];
            const SpanStyle& other = styled.styles[ch.style];
            bool sameStyle = ch.style == first.style ||
                             (other.bold == style.bold && other.italic == style.italic && other.size == style.size &&
                              (!forDrawing || other.color == style.color));
            if(ch.face != first.face || ch.level != first.level || RunScript(ch.script) != RunScript(first.script) ||
               !sameStyle)
                break;
            ++j;
        }
        TextRun run;
        std::u32string piece;
        for(size_t k = i; k < j; ++k)
            piece.push_back(paragraph.chars[k].c);
        run.utf8.clear();
        for(char32_t c : piece)
            Utf8::Append(run.utf8, c);
        run.face = first.face;
        run.pixelSize = RunPixelSize(style, request);
        bool wantBold = request.bold || style.bold;
        run.fontStyle = (wantBold && first.face >= 0 && !fonts.Source(first.face).bold ? TTF_STYLE_BOLD : 0) |
                        (request.italic || style.italic ? TTF_STYLE_ITALIC : 0);
        run.rightToLeft = (first.level & 1) != 0;
        run.script = ScriptTag(RunScript(first.script));
        run.color = style.color;
        runs.push_back(std::move(run));
        if(levels)
            levels->push_back(first.level);
        i = j;
    }
    return runs;
}

int SdlTextShaper::MeasureRun(const TextRun& run)
{
    TTF_Font* font = fonts.Get(run.face, run.pixelSize, run.fontStyle);
    if(!font || run.utf8.empty())
        return 0;
    TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, run.script);
    int w = 0, h = 0;
    if(TTF_SizeUTF8(font, run.utf8.c_str(), &w, &h) != 0)
        return 0;
    return w;
}

int SdlTextShaper::MeasureRange(const Paragraph& paragraph, const StyledText& styled, size_t begin, size_t end,
                                const TextLayoutRequest& request)
{
    int width = 0;
    for(const TextRun& run : MakeRuns(paragraph, styled, begin, end, request, false, nullptr))
        width += MeasureRun(run);
    return width;
}

std::vector<bool> SdlTextShaper::BreakOpportunities(const Paragraph& paragraph) const
{
    const std::vector<Char>& chars = paragraph.chars;
    std::vector<bool> can(chars.size() + 1, false);
    for(size_t p = 1; p < chars.size(); ++p)
    {
        char32_t before = chars[p - 1].c, after = chars[p].c;
        if(ScriptOf(after) == TextScript::Inherited)
            continue;
        if(IsBreakingSpace(before))
            can[p] = !IsBreakingSpace(after);
        else if(!IsBreakingSpace(after) &&
                (IsCjkIdeographic(ScriptOf(before)) || IsCjkIdeographic(ScriptOf(after))))
            can[p] = !IsNoBreakBefore(after) && !IsNoBreakAfter(before);
    }
    return can;
}

std::vector<std::pair<size_t, size_t>> SdlTextShaper::BreakLines(const Paragraph& paragraph, const StyledText& styled,
                                                                 const TextLayoutRequest& request)
{
    const std::vector<Char>& chars = paragraph.chars;
    size_t n = chars.size();
    std::vector<std::pair<size_t, size_t>> lines;
    if(n == 0 || request.wrapWidth <= 0)
    {
        lines.emplace_back(0, n);
        return lines;
    }
    int limit = request.wrapWidth;
    std::vector<bool> can = BreakOpportunities(paragraph);
    auto trimmedWidth = [&](size_t a, size_t b) {
        while(b > a && IsBreakingSpace(chars[b - 1].c))
            --b;
        while(paragraph.preShaped && a < b && IsBreakingSpace(chars[a].c))
            ++a;
        return MeasureRange(paragraph, styled, a, b, request);
    };
    auto clusterEnd = [&](size_t p) {
        while(p < n && ScriptOf(chars[p].c) == TextScript::Inherited)
            ++p;
        return p;
    };
    auto clusterStart = [&](size_t p) {
        while(p > 0 && ScriptOf(chars[p].c) == TextScript::Inherited)
            --p;
        return p;
    };

    if(!paragraph.preShaped)
    {
        size_t start = 0;
        while(start < n)
        {
            size_t fit = start;
            size_t p = start + 1;
            for(; p <= n; ++p)
            {
                if(p < n && !can[p])
                    continue;
                if(trimmedWidth(start, p) <= limit)
                    fit = p;
                else
                    break;
            }
            if(fit == start)
            {
                // One word wider than the line: cut it at the widest prefix that fits (at least one character).
                size_t low = clusterEnd(start + 1), high = p > n ? n : p;
                size_t best = low;
                while(low <= high)
                {
                    size_t mid = clusterEnd((low + high) / 2);
                    if(mid > high)
                        break;
                    if(trimmedWidth(start, mid) <= limit)
                    {
                        best = std::max(best, mid);
                        low = mid + 1;
                    }
                    else
                        high = mid - 1;
                }
                fit = best;
            }
            lines.emplace_back(start, fit);
            start = fit;
        }
        return lines;
    }

    // Pre-shaped right-to-left text reads from the right: the top line is the rightmost part that fits.
    std::vector<std::pair<size_t, size_t>> fromRight;
    size_t stop = n;
    while(stop > 0)
    {
        size_t fit = stop;
        size_t p = stop;
        while(p-- > 0)
        {
            if(p > 0 && !can[p])
                continue;
            if(trimmedWidth(p, stop) <= limit)
                fit = p;
            else
                break;
            if(p == 0)
                break;
        }
        if(fit == stop)
        {
            // A word wider than the line: keep its rightmost characters that fit (at least one).
            size_t best = clusterStart(stop - 1);
            while(best > 0)
            {
                size_t wider = clusterStart(best - 1);
                if(trimmedWidth(wider, stop) > limit)
                    break;
                best = wider;
            }
            fit = best;
        }
        fromRight.emplace_back(fit, stop);
        stop = fit;
    }
    return fromRight;
}

void SdlTextShaper::AddLine(TextLayout& layout, const Paragraph& paragraph, const StyledText& styled, size_t begin,
                            size_t end, const TextLayoutRequest& request)
{
    while(end > begin && IsBreakingSpace(paragraph.chars[end - 1].c))
        --end;
    while(paragraph.preShaped && begin < end && IsBreakingSpace(paragraph.chars[begin].c))
        ++begin;
    TextLine line;
    std::vector<uint8_t> levels;
    line.runs = MakeRuns(paragraph, styled, begin, end, request, true, &levels);

    // Visual order: from the highest level down to the lowest odd one, reverse every sequence at or above it.
    if(!line.runs.empty())
    {
        uint8_t highest = *std::max_element(levels.begin(), levels.end());
        uint8_t lowestOdd = 255;
        for(uint8_t level : levels)
            if(level & 1)
                lowestOdd = std::min(lowestOdd, level);
        for(int level = highest; lowestOdd != 255 && level >= lowestOdd; --level)
        {
            size_t i = 0;
            while(i < line.runs.size())
            {
                if(levels[i] < level)
                {
                    ++i;
                    continue;
                }
                size_t j = i;
                while(j < line.runs.size() && levels[j] >= level)
                    ++j;
                std::reverse(line.runs.begin() + static_cast<long>(i), line.runs.begin() + static_cast<long>(j));
                std::reverse(levels.begin() + static_cast<long>(i), levels.begin() + static_cast<long>(j));
                i = j;
            }
        }
    }

    // Line pitch and baseline come from the primary face (at the largest size on the line), so every script keeps
    // the same line spacing; runs of other faces sit on that baseline.
    int primary = fonts.PrimaryFace(request.bold);
    int largest = request.pixelSize;
    for(const TextRun& run : line.runs)
        largest = std::max(largest, run.pixelSize);
    TTF_Font* lineFont = fonts.Get(primary, largest);
    int ascent = lineFont ? TTF_FontAscent(lineFont) : largest;
    int pitch = lineFont ? TTF_FontLineSkip(lineFont) : largest;
    line.height = std::max(1, static_cast<int>(std::lround(pitch * request.lineSpacing)));
    line.top = layout.height;
    // Extra spacing is shared above and below the line, as in the common engines.
    line.baseline = line.top + ascent + (line.height - pitch) / 2;
    int x = 0;
    for(TextRun& run : line.runs)
    {
        run.x = x;
        run.width = MeasureRun(run);
        TTF_Font* font = fonts.Get(run.face, run.pixelSize, run.fontStyle);
        run.top = line.baseline - (font ? TTF_FontAscent(font) : ascent);
        x += run.width;
    }
    line.width = x;
    layout.width = std::max(layout.width, line.width);
    layout.height += line.height;
    layout.lines.push_back(std::move(line));
}

SdlTextShaper::StyledText SdlTextShaper::Style(const std::string& text, bool richText)
{
    StyledText styled;
    styled.styles.push_back({});
    // The parser fills in the base colour where no tag is open; a colour no tag can produce marks those spans.
    const Color unset{-1.f, -1.f, -1.f, -1.f};
    std::vector<RichTextRun> runs;
    if(richText)
        runs = RichText::Parse(text, unset);
    else
        runs.push_back({text, unset, false, false, 0});
    for(const RichTextRun& run : runs)
    {
        SpanStyle style;
        if(run.color != unset)
            style.color = run.color;
        style.bold = run.bold;
        style.italic = run.italic;
        style.size = run.size;
        uint16_t index = 0;
        auto found = std::find_if(styled.styles.begin(), styled.styles.end(), [&](const SpanStyle& s) {
            return s.color == style.color && s.bold == style.bold && s.italic == style.italic && s.size == style.size;
        });
        if(found != styled.styles.end())
            index = static_cast<uint16_t>(found - styled.styles.begin());
        else if(styled.styles.size() < 0xFFFF)
        {
            styled.styles.push_back(style);
            index = static_cast<uint16_t>(styled.styles.size() - 1);
        }
        for(char32_t c : Utf8::Decode(run.text))
        {
            // U+FEFF is what Arabic shaping leaves after lam-alef; it has no glyph.
            if(c == 0xFEFF)
                continue;
            styled.chars.push_back(c);
            styled.styleOf.push_back(index);
        }
    }
    return styled;
}

TextLayout SdlTextShaper::Build(const TextLayoutRequest& request)
{
    TextLayout layout;
    if(fonts.PrimaryFace(request.bold) < 0)
        return layout;
    StyledText styled = Style(request.text, request.richText);
    size_t start = 0;
    const std::u32string& chars = styled.chars;
    while(true)
    {
        size_t end = start;
        while(end < chars.size() && chars[end] != U'\n')
            ++end;
        size_t contentEnd = end > start && chars[end - 1] == U'\r' ? end - 1 : end;
        Paragraph paragraph = Analyse(styled, start, contentEnd, request);
        // Analyse indexes from 0; lines refer to the paragraph's own characters.
        for(auto [a, b] : BreakLines(paragraph, styled, request))
            AddLine(layout, paragraph, styled, a, b, request);
        if(end >= chars.size())
            break;
        start = end + 1;
    }
    return layout;
}
