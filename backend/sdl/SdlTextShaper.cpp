/*
 * Turns a line of styled text into runs that each have one font face, size, direction and script,
 * placed left to right in visual order with pixel positions. Shape looks a request up by its byte
 * key and calls Build only on a miss, and LineWidth goes through the same path, so measured and
 * drawn lines agree. The const methods write to shared scratch members and the cache, so calls
 * must not overlap.
 */
#include "backend/sdl/SdlTextShaper.h"

#include "backend/sdl/Bidi.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace crypta {

namespace {
constexpr size_t cacheLimit = 512;

// Copies the value's raw memory, so it suits plain values whose equal contents have equal bytes,
// not types holding pointers.
template<class T>
void AppendBytes(std::string& key, const T& value)
{
    key.append(reinterpret_cast<const char*>(&value), sizeof(value));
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

bool SameLook(const TextSpan& a, const TextSpan& b)
{
    return a.style == b.style && a.size == b.size && a.color == b.color;
}
}

// Everything that changes the shaped result must be in the key, or two different requests would
// share one line. The length in front of the text keeps its end distinct from the fields that
// follow, and the flag before a colour separates no colour from a set one.
void LineRequest::AppendKey(std::string& out) const
{
    AppendBytes(out, static_cast<uint32_t>(text.size()));
    out += text;
    AppendBytes(out, pixelSize);
    AppendBytes(out, style);
    AppendBytes(out, direction);
    AppendBytes(out, lineSpacing);
    AppendBytes(out, unitScale);
    for(const TextSpan& span : spans)
    {
        AppendBytes(out, span.begin);
        AppendBytes(out, span.end);
        AppendBytes(out, span.style);
        AppendBytes(out, span.size);
        bool coloured = span.color.has_value();
        AppendBytes(out, coloured);
        if(coloured)
            AppendBytes(out, *span.color);
    }
}

SdlTextShaper::SdlTextShaper(SdlFontLibrary& fonts) : fonts(fonts) {}

void SdlTextShaper::ClearCache()
{
    index.clear();
    recent.clear();
}

float SdlTextShaper::LineWidth(std::string_view text, int fontSize, FontStyle style) const
{
    if(fontSize <= 0 || text.empty())
        return 0.f;
    LineRequest& request = measureRequest;
    // One line: line breaks are read as spaces, as the contract says.
    request.text.assign(text);
    std::replace(request.text.begin(), request.text.end(), '\n', ' ');
    request.pixelSize = std::min(fontSize, 1024);
    request.style = style;
    // Taken from the original text, before line breaks became spaces.
    request.direction = ParagraphDirection(text);
    // Size 0 makes Build use pixelSize, so the request's unitScale has no effect on this width.
    request.spans.assign(1, TextSpan{0, static_cast<uint32_t>(request.text.size()), std::nullopt, style, 0});
    return static_cast<float>(Shape(request).width);
}

TextDirection SdlTextShaper::ParagraphDirection(std::string_view paragraph) const
{
    std::vector<char32_t> chars = Utf8::Decode(paragraph);
    return Bidi::ParagraphDirection(std::u32string_view(chars.data(), chars.size()));
}

// Keeps the most recently used lines at the front of a list, with an index from key to list
// position. The returned reference stays good until that line is evicted or the cache is cleared,
// so it should not be held across many other calls.
const ShapedLine& SdlTextShaper::Shape(const LineRequest& request) const
{
    key.clear();
    request.AppendKey(key);
    if(auto it = index.find(key); it != index.end())
    {
        // Splicing moves the entry without invalidating the iterator stored in the index.
        recent.splice(recent.begin(), recent, it->second);
        return it->second->second;
    }
    recent.emplace_front(key, Build(request));
    index[key] = recent.begin();
    while(recent.size() > cacheLimit)
    {
        // The index entry goes first, since its key is read from the list entry removed next.
        index.erase(recent.back().first);
        recent.pop_back();
    }
    return recent.front().second;
}

// Picks the face for one character: the preferred face of its script's role if it has the glyph,
// otherwise the first match in the searches below.
int SdlTextShaper::ChooseFace(char32_t c, TextScript script, bool bold, FontRole cjkRole) const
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
    // Pass 0 tries main faces of the wanted weight, pass 1 main faces of the other weight, and
    // passes 2 and 3 do the same with backups.
    for(int pass = 0; pass < 4; ++pass)
        for(int face = 0; face < fonts.FaceCount(); ++face)
        {
            const FontSource& source = fonts.Source(face);
            if(source.backup == (pass >= 2) && (source.bold == bold) == (pass % 2 == 0) && fonts.Provides(face, c))
                return face;
        }
    // No face has the glyph, so the character still gets a face and its run can be built.
    return preferred >= 0 ? preferred : fonts.PrimaryFace(bold);
}

// Sets direction and script as SdlTextRenderer does before rendering, so the width matches the
// texture. A missing font, empty text or a failed measurement counts as 0.
int SdlTextShaper::MeasureRun(const ShapedRun& run) const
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

// Works in stages that depend on their order: decode characters, find levels and scripts, choose
// faces, cut runs, reorder them for display, then place them. With no primary face the line comes
// back without runs.
ShapedLine SdlTextShaper::Build(const LineRequest& request) const
{
    ShapedLine line;
    const int primary = fonts.PrimaryFace(IsBold(request.style));
    if(primary < 0)
        return line;
    const TextSpan plain{0, static_cast<uint32_t>(request.text.size()), std::nullopt, request.style, 0};
    const std::vector<TextSpan> spans = request.spans.empty() ? std::vector<TextSpan>{plain} : request.spans;

    // The characters, each with its span.
    std::u32string text;
    std::vector<Char> chars;
    for(size_t s = 0; s < spans.size(); ++s)
    {
        // Span ends are byte offsets, cut to the text: in 10 bytes, a span of 8 to 20 becomes 8 to
        // 10. Text outside the spans does not reach the line.
        size_t begin = std::min<size_t>(spans[s].begin, request.text.size());
        size_t end = std::clamp<size_t>(spans[s].end, begin, request.text.size());
        std::string_view piece = std::string_view(request.text).substr(begin, end - begin);
        for(size_t at = 0; at < piece.size();)
        {
            char32_t c = Utf8::Next(piece, at);
            text.push_back(c);
            chars.push_back({c, static_cast<uint16_t>(std::min<size_t>(s, 0xFFFF)), 0, ScriptOf(c), 0});
        }
    }
    const size_t n = chars.size();
    // text and chars grew together, so level i belongs to character i.
    std::vector<uint8_t> levels = Bidi::Levels(text, request.direction);
    for(size_t i = 0; i < n; ++i)
        chars[i].level = levels[i];

    // Scripts: common characters join the script before them (or, at the start, the first one after).
    bool kana = false, hangul = false;
    for(const Char& ch : chars)
    {
        kana = kana || ch.script == TextScript::Hiragana || ch.script == TextScript::Katakana;
        hangul = hangul || ch.script == TextScript::Hangul;
    }
    TextScript last = TextScript::Common;
    for(Char& ch : chars)
    {
        if(ch.script == TextScript::Common || ch.script == TextScript::Inherited)
            ch.script = last;
        else
            last = ch.script;
    }
    // Handles what the forward pass left open: in "12 abc" the digits and space take Latin from
    // the "a". A line with only common characters becomes Latin as well.
    TextScript next = TextScript::Latin;
    for(size_t i = n; i-- > 0;)
    {
        if(chars[i].script == TextScript::Common || chars[i].script == TextScript::Inherited)
            chars[i].script = next;
        else
            next = chars[i].script;
    }
    // Faces: kanji take the Japanese face next to kana, the Korean one next to hangul, else the Chinese one.
    FontRole cjkRole = kana ? FontRole::CjkJapanese : hangul ? FontRole::CjkKorean : FontRole::CjkChinese;
    // The mark test asks ScriptOf again because the passes above have overwritten ch.script.
    for(size_t i = 0; i < n; ++i)
    {
        Char& ch = chars[i];
        // A combining mark stays with its base so HarfBuzz places it.
        if(i > 0 && ScriptOf(ch.c) == TextScript::Inherited)
            ch.face = chars[i - 1].face;
        else
            ch.face = ChooseFace(ch.c, ch.script, IsBold(spans[ch.span].style), cjkRole);
    }

    // Runs in logical order, split where font, direction, script or look change.
    std::vector<uint8_t> runLevels;
    for(size_t i = 0; i < n;)
    {
        const Char& first = chars[i];
        const TextSpan& span = spans[first.span];
        size_t j = i + 1;
        // Different spans can share a run if they look the same, so a span border alone does not
        // break shaping between letters.
        while(j < n && chars[j].face == first.face && chars[j].level == first.level &&
              RunScript(chars[j].script) == RunScript(first.script) &&
              (chars[j].span == first.span || SameLook(spans[chars[j].span], span)))
            ++j;
        ShapedRun run;
        for(size_t k = i; k < j; ++k)
            Utf8::Append(run.utf8, chars[k].c);
        run.face = first.face;
        // A span's own size is in unscaled units: 20 at a unitScale of 1.5 gives 30 pixels.
        // request.pixelSize is used as it is.
        run.pixelSize = span.size <= 0
                            ? request.pixelSize
                            : std::clamp(static_cast<int>(std::lround(static_cast<float>(span.size) * request.unitScale)),
                                         1, 4096);
        // Bold is synthesized only when the chosen face is not bold already, otherwise it would be
        // thickened twice.
        run.fontStyle = (IsBold(span.style) && !fonts.Source(first.face).bold ? TTF_STYLE_BOLD : 0) |
                        (IsItalic(span.style) ? TTF_STYLE_ITALIC : 0);
        run.rightToLeft = (first.level & 1) != 0;
        run.script = ScriptTag(RunScript(first.script));
        run.color = span.color;
        line.runs.push_back(std::move(run));
        runLevels.push_back(first.level);
        i = j;
    }

    // Visual order: from the highest level down to the lowest odd one, reverse every sequence at or above it.
    if(!line.runs.empty())
    {
        uint8_t highest = *std::max_element(runLevels.begin(), runLevels.end());
        uint8_t lowestOdd = 255;
        for(uint8_t level : runLevels)
            if(level & 1)
                lowestOdd = std::min(lowestOdd, level);
        // Runs A B C with levels 1, 2, 2 become A C B at level 2, then B C A at level 1. The
        // levels are reversed along with the runs so the next round still matches them. A
        // lowestOdd of 255 means nothing runs right to left, and the order stays.
        for(int level = highest; lowestOdd != 255 && level >= lowestOdd; --level)
        {
            size_t i = 0;
            while(i < line.runs.size())
            {
                if(runLevels[i] < level)
                {
                    ++i;
                    continue;
                }
                size_t j = i;
                while(j < line.runs.size() && runLevels[j] >= level)
                    ++j;
                std::reverse(line.runs.begin() + static_cast<long>(i), line.runs.begin() + static_cast<long>(j));
                std::reverse(runLevels.begin() + static_cast<long>(i), runLevels.begin() + static_cast<long>(j));
                i = j;
            }
        }
    }

    // Line pitch and baseline come from the primary face (at the largest size on the line), so every script keeps
    // the same line spacing; runs of other faces sit on that baseline.
    int largest = request.pixelSize;
    for(const ShapedRun& run : line.runs)
        largest = std::max(largest, run.pixelSize);
    TTF_Font* lineFont = fonts.Get(primary, largest);
    int ascent = lineFont ? TTF_FontAscent(lineFont) : largest;
    int pitch = lineFont ? TTF_FontLineSkip(lineFont) : largest;
    // With a pitch of 20, an ascent of 16 and a spacing of 1.5, the height is 30 and the baseline
    // 16 + 5 = 21. The minimum of 1 keeps stacked lines advancing.
    line.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(pitch) * request.lineSpacing)));
    // Extra spacing is shared above and below the line, as in the common engines.
    line.baseline = ascent + (line.height - pitch) / 2;
    int x = 0;
    // Must follow the reordering, since each x is the sum of the widths to its left.
    for(ShapedRun& run : line.runs)
    {
        run.x = x;
        run.width = MeasureRun(run);
        TTF_Font* font = fonts.Get(run.face, run.pixelSize, run.fontStyle);
        // Subtracting the run's own ascent puts all runs on one baseline. The top can be negative
        // when a fallback face rises higher than the primary one.
        run.top = line.baseline - (font ? TTF_FontAscent(font) : ascent);
        x += run.width;
    }
    line.width = x;
    return line;
}

} // namespace crypta
