/*
 * Turns tagged label text into styled runs or into bare text. Walk scans for '<', asks ReadTag
 * whether a whole tag starts there, and hands shown text and effective tags to two callbacks.
 * Parse and Strip differ only in those callbacks, so they agree on which characters are markup.
 * Parse also keeps a stack of open styles and works out the current style from it after each tag.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <utility>

namespace crypta {

namespace {
enum class TagKind { Color, Bold, Italic, Size };

// One tag recognised at the start of `text`.
struct Tag {
    TagKind kind;
    bool closing = false;
    // Bytes from '<' through '>', which Walk skips in one step; "<b>" gives 3.
    size_t length = 0;
    Color color;
    int size = 0;
};

int HexDigit(char c)
{
    if(c >= '0' && c <= '9')
        return c - '0';
    if(c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if(c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Matches the whole body between the brackets exactly, so "<B>" or "<b >" is no tag. Returns
// nothing for text that does not begin with a complete tag.
std::optional<Tag> ReadTag(std::string_view text)
{
    if(text.empty() || text.front() != '<')
        return std::nullopt;
    // This finds the first '>' however far away it is. In "< b <i>" the body read at the first '<'
    // is " b <i", which matches nothing, and Walk finds "<i>" when it gets there.
    size_t close = text.find('>');
    if(close == std::string_view::npos)
        return std::nullopt;
    std::string_view body = text.substr(1, close - 1);
    Tag tag{};
    tag.length = close + 1;
    if(!body.empty() && body.front() == '/')
    {
        tag.closing = true;
        body.remove_prefix(1);
        if(body == "color")
            tag.kind = TagKind::Color;
        else if(body == "b")
            tag.kind = TagKind::Bold;
        else if(body == "i")
            tag.kind = TagKind::Italic;
        else if(body == "size")
            tag.kind = TagKind::Size;
        else
            return std::nullopt;
        return tag;
    }
    if(body == "b")
    {
        tag.kind = TagKind::Bold;
        return tag;
    }
    if(body == "i")
    {
        tag.kind = TagKind::Italic;
        return tag;
    }
    if(body.starts_with("color="))
    {
        std::string_view value = body.substr(6);
        // A lone quote is both front and back, so the length check keeps it from passing as a
        // pair.
        if(value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        std::optional<Color> color = RichText::ParseColor(value);
        if(!color)
            return std::nullopt;
        tag.kind = TagKind::Color;
        tag.color = *color;
        return tag;
    }
    if(body.starts_with("size="))
    {
        std::string_view value = body.substr(5);
        int size = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
        // from_chars stops at the first character that is not part of the number, so comparing end
        // rejects "12px". Zero is refused because a run's size 0 already means the label's own
        // size.
        if(error != std::errc{} || end != value.data() + value.size() || size <= 0 || size > 1000)
            return std::nullopt;
        tag.kind = TagKind::Size;
        tag.size = size;
        return tag;
    }
    return std::nullopt;
}

// Walks the text, calling onText for shown text and onTag for each tag that takes effect.
template<class OnText, class OnTag>
void Walk(std::string_view text, OnText onText, OnTag onTag)
{
    // Open tags, innermost last; a closing tag only counts when a tag of its kind is open.
    std::vector<TagKind> open;
    // Start of the text not yet reported. A '<' that turns out to be no tag stays inside this
    // stretch and is shown with it.
    size_t plainStart = 0;
    size_t at = 0;
    while(at < text.size())
    {
        if(text[at] != '<')
        {
            ++at;
            continue;
        }
        std::optional<Tag> tag = ReadTag(text.substr(at));
        bool takesEffect = false;
        if(tag && !tag->closing)
        {
            open.push_back(tag->kind);
            takesEffect = true;
        }
        else if(tag && tag->closing)
        {
            // Searches from the innermost tag outwards, and tags may overlap: in
            // "<b><i>x</b>y</i>" the "</b>" removes bold and leaves italic open for y.
            for(auto it = open.rbegin(); it != open.rend(); ++it)
                if(*it == tag->kind)
                {
                    // A reverse iterator's base() lies one past its element, so the step with
                    // std::next yields the forward iterator to the match. The erase invalidates
                    // the iterator, hence the break straight after.
                    open.erase(std::next(it).base());
                    takesEffect = true;
                    break;
                }
        }
        if(!takesEffect)
        {
            // Steps over the '<' alone, not the rejected body, so in "<<b>" the second '<' still
            // opens a tag.
            ++at;
            continue;
        }
        // Empty stretches are not reported, so "<b></b>" produces no run.
        if(at > plainStart)
            onText(text.substr(plainStart, at - plainStart));
        onTag(*tag);
        at += tag->length;
        plainStart = at;
    }
    if(plainStart < text.size())
        onText(text.substr(plainStart));
}
}

// Names match in lower case only, while hex digits may be in either case.
std::optional<Color> RichText::ParseColor(std::string_view value)
{
    static const std::pair<std::string_view, unsigned> names[] = {
        {"black", 0x000000}, {"blue", 0x0000ff},    {"cyan", 0x00ffff},   {"gray", 0x808080},
        {"green", 0x008000}, {"grey", 0x808080},    {"magenta", 0xff00ff}, {"orange", 0xffa500},
        {"purple", 0x800080}, {"red", 0xff0000},    {"white", 0xffffff},  {"yellow", 0xffff00},
    };
    for(const auto& [name, rgb] : names)
        if(value == name)
            return Color::FromHex(rgb);
    if(value.empty() || value.front() != '#')
        return std::nullopt;
    value.remove_prefix(1);
    std::vector<int> digits;
    for(char c : value)
    {
        int d = HexDigit(c);
        if(d < 0)
            return std::nullopt;
        digits.push_back(d);
    }
    // The index i counts digits, not channels. A single digit stands for itself twice, as 'a'
    // gives 10 * 17 = 170 = 0xaa; a pair such as "80" gives 8 * 16 + 0 = 128, about 0.502 after
    // the division.
    auto channel = [&](size_t i, bool doubled) {
        int v = doubled ? digits[i] * 17 : digits[i] * 16 + digits[i + 1];
        return static_cast<float>(v) / 255.f;
    };
    // The channel lambda indexes digits unchecked, so each case may read only the digits its count
    // guarantees.
    switch(digits.size())
    {
    case 3: return Color{channel(0, true), channel(1, true), channel(2, true), 1.f};
    case 4: return Color{channel(0, true), channel(1, true), channel(2, true), channel(3, true)};
    case 6: return Color{channel(0, false), channel(2, false), channel(4, false), 1.f};
    case 8: return Color{channel(0, false), channel(2, false), channel(4, false), channel(6, false)};
    default: return std::nullopt;
    }
}

std::vector<RichTextRun> RichText::Parse(std::string_view text, Color baseColor)
{
    std::vector<RichTextRun> runs;
    // The style stack, so that closing a tag restores what was in force before it.
    struct Style {
        // The kind decides which of the other two fields restyle reads.
        TagKind kind;
        Color color;
        int size;
    };
    std::vector<Style> stack;
    RichTextRun current{"", baseColor, false, false, 0};
    // Replays the open tags from the outermost in, so the innermost colour or size wins. In
    // "<size=20><size=30>a</size>b" a gets 30 and b returns to 20; with nested bold tags, closing
    // one leaves the text bold.
    auto restyle = [&] {
        current.color = baseColor;
        current.size = 0;
        current.bold = current.italic = false;
        for(const Style& s : stack)
            switch(s.kind)
            {
            case TagKind::Color: current.color = s.color; break;
            case TagKind::Size: current.size = s.size; break;
            case TagKind::Bold: current.bold = true; break;
            case TagKind::Italic: current.italic = true; break;
            }
    };
    Walk(
        text,
        [&](std::string_view plain) {
            // The run takes a copy of the style and of the characters, so it does not depend on
            // the caller's text staying alive.
            RichTextRun run = current;
            run.text = std::string(plain);
            runs.push_back(std::move(run));
        },
        [&](const Tag& tag) {
            // Walk reports a closing tag only if that kind is open, and both lists drop the
            // innermost match, so the search below finds an entry.
            if(!tag.closing)
                stack.push_back({tag.kind, tag.color, tag.size});
            else
                for(auto it = stack.rbegin(); it != stack.rend(); ++it)
                    if(it->kind == tag.kind)
                    {
                        stack.erase(std::next(it).base());
                        break;
                    }
            restyle();
        });
    return runs;
}

std::string RichText::Strip(std::string_view text)
{
    std::string plain;
    // Removing tags can only shorten the text, so this one reservation is enough.
    plain.reserve(text.size());
    Walk(text, [&](std::string_view shown) { plain.append(shown); }, [](const Tag&) {});
    return plain;
}

} // namespace crypta
