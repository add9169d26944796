// The shipped assets are complete: every resource path the game builds or writes resolves to a file, every
// picture decodes and every sound file is well formed. The list of built paths comes from the asset generator
// (tools/assets/make_assets.py writes required_paths.txt from the game's naming rules).

#include "engine/Resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using namespace crypta;

namespace fs = std::filesystem;

namespace {

// PathsInSources also takes the parent of this folder as the root of the sources. The definition
// must therefore name the folder without a trailing slash, because parent_path of "x/assets/" only
// drops the slash.
const fs::path kAssets = CRYPTA_ASSET_DIR;

// Binary mode keeps line-end bytes as they are. A file that cannot be opened gives an empty
// vector, which the PNG, WAV and Ogg checks turn into a message through their minimum sizes.
std::vector<unsigned char> ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A missing file reads as an empty text, so callers notice it by a failed search, a failed parse
// or an emptiness check and not by an exception.
std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The extension is compared exactly, with its dot and in the same case. A missing root gives an
// empty list, where the iterator would throw, so a caller that needs files has to check the count
// itself.
std::vector<fs::path> FilesWithExtension(const fs::path& root, const std::string& extension)
{
    std::vector<fs::path> out;
    if(!fs::is_directory(root))
        return out;
    for(const auto& entry : fs::recursive_directory_iterator(root))
        if(entry.is_regular_file() && entry.path().extension() == extension)
            out.push_back(entry.path());
    return out;
}

// Reads a big-endian number, the byte order of PNG and OpenType: 00 00 00 0D gives 13. There is no
// bounds check, so the caller must know that four bytes exist at `at`. Each byte is widened before
// the shift, since a promoted int could overflow at 24 bits.
uint32_t Be32(const std::vector<unsigned char>& d, size_t at)
{
    return (uint32_t(d[at]) << 24) | (uint32_t(d[at + 1]) << 16) | (uint32_t(d[at + 2]) << 8) | uint32_t(d[at + 3]);
}

// The little-endian counterpart for RIFF files: 10 00 00 00 gives 16. The caller checks the bounds
// here too.
uint32_t Le32(const std::vector<unsigned char>& d, size_t at)
{
    return uint32_t(d[at]) | (uint32_t(d[at + 1]) << 8) | (uint32_t(d[at + 2]) << 16) | (uint32_t(d[at + 3]) << 24);
}

// Checks a PNG fully: signature, chunk lengths and CRCs, a valid IHDR first, IEND last, and that the IDAT
// stream inflates to exactly the size the header promises (one filter byte per row plus the row's bytes).
// Returns an empty text when the file is good, otherwise what is wrong.
std::string CheckPng(const std::vector<unsigned char>& d)
{
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The 25 bytes after the signature are one whole IHDR chunk: length 4, type 4, data 13, CRC 4.
    if(d.size() < 8 + 25 || !std::equal(signature, signature + 8, d.begin()))
        return "no PNG signature";
    size_t at = 8;
    uint32_t width = 0, height = 0;
    int bitDepth = 0, colourType = -1, interlace = 0;
    std::vector<unsigned char> idat;
    bool sawHeader = false, sawEnd = false, sawPalette = false;
    // Twelve bytes are the smallest possible chunk: length, type and CRC with no data.
    while(at + 12 <= d.size())
    {
        uint32_t length = Be32(d, at);
        // The loop condition guarantees that this subtraction cannot go below zero. Comparing this
        // way round also avoids adding to a length read from the file, so a huge value cannot
        // wrap. All reads of this chunk below depend on this check.
        if(length > d.size() - at - 12)
            return "chunk runs past the end of the file";
        std::string type(d.begin() + static_cast<long>(at) + 4, d.begin() + static_cast<long>(at) + 8);
        const unsigned char* data = d.data() + at + 8;
        // The CRC of a PNG chunk covers its type and data but not its length field, hence the
        // start at +4 and the four extra bytes.
        uLong crc = crc32(0L, d.data() + at + 4, static_cast<uInt>(length + 4));
        if(crc != Be32(d, at + 8 + length))
            return "bad CRC in chunk " + type;
        if(!sawHeader && type != "IHDR")
            return "first chunk is not IHDR";
        if(type == "IHDR")
        {
            if(length != 13)
                return "IHDR has the wrong size";
            // Copied into a vector so that Be32 can read it. Width is at 0, height at 4, bit depth
            // at 8, colour type at 9 and interlace at 12.
            std::vector<unsigned char> h(data, data + 13);
            width = Be32(h, 0);
            height = Be32(h, 4);
            bitDepth = h[8];
            colourType = h[9];
            interlace = h[12];
            sawHeader = true;
        }
        else if(type == "PLTE")
            sawPalette = true;
        else if(type == "IDAT")
            idat.insert(idat.end(), data, data + length);
        else if(type == "IEND")
        {
            // The walk ends here, so bytes after IEND are not examined.
            sawEnd = true;
            break;
        }
        at += 12 + length;
    }
    if(!sawEnd)
        return "no IEND chunk";
    // This also limits the buffer allocated below: at 8192 x 8192 with four 16-bit channels it is
    // about 537 million bytes, whatever a damaged header claims.
    if(width == 0 || height == 0 || width > 8192 || height > 8192)
        return "implausible size";
    // An interlaced picture stores its rows in several passes, which the size formula below does
    // not describe.
    if(interlace != 0)
        return "interlaced (not expected from the generator)";
    // Samples per pixel by PNG colour type: grey, RGB, palette index, grey with alpha, RGBA. A
    // palette pixel is one index, so it counts as one channel.
    int channels = 0;
    switch(colourType)
    {
    case 0: channels = 1; break;
    case 2: channels = 3; break;
    case 3: channels = 1; break;
    case 4: channels = 2; break;
    case 6: channels = 4; break;
    default: return "unknown colour type";
    }
    if(colourType == 3 && !sawPalette)
        return "palette picture without PLTE";
    if(bitDepth != 1 && bitDepth != 2 && bitDepth != 4 && bitDepth != 8 && bitDepth != 16)
        return "bad bit depth";
    // Rows are padded to whole bytes, so the bits are rounded up: 10 pixels of 1 bit take (10 + 7)
    // / 8 = 2 bytes. A 128 x 128 RGBA picture of 8 bits has rows of 512 bytes, and 128 * 513 =
    // 65664 bytes are expected.
    size_t rowBytes = (size_t(width) * size_t(channels) * size_t(bitDepth) + 7) / 8;
    size_t expected = size_t(height) * (rowBytes + 1);
    // With the spare byte, a stream that is one byte too long still ends normally and is reported
    // as a wrong size. A longer one runs out of room and never reaches its end.
    std::vector<unsigned char> pixels(expected + 1);
    // The zeroed structure makes zlib use its default allocators and start with no input.
    z_stream z{};
    if(inflateInit(&z) != Z_OK)
        return "zlib init failed";
    z.next_in = idat.data();
    z.avail_in = static_cast<uInt>(idat.size());
    z.next_out = pixels.data();
    z.avail_out = static_cast<uInt>(pixels.size());
    // All input and output space is given at once, so one call must finish. Z_STREAM_END comes
    // only when the stream is complete and its checksum matches.
    int result = inflate(&z, Z_FINISH);
    size_t produced = pixels.size() - z.avail_out;
    // Released before the result is judged, so that the failure returns below do not leak the
    // inflate state.
    inflateEnd(&z);
    if(result != Z_STREAM_END)
        return "IDAT does not inflate to a complete stream";
    if(produced != expected)
        return "pixel data has the wrong size";
    // Each row starts with its filter byte, at a stride of rowBytes + 1. PNG defines the filter
    // types 0 to 4.
    for(size_t row = 0; row < height; ++row)
        if(pixels[row * (rowBytes + 1)] > 4)
            return "bad row filter";
    return {};
}

// A WAV file: RIFF/WAVE with a PCM format chunk and a non-empty data chunk.
std::string CheckWav(const std::vector<unsigned char>& d)
{
    // 44 bytes are the smallest usual layout: 12 for the RIFF header, 24 for a format chunk with
    // 16 bytes of data, 8 for the data chunk's header.
    if(d.size() < 44 || std::string(d.begin(), d.begin() + 4) != "RIFF" || std::string(d.begin() + 8, d.begin() + 12) != "WAVE")
        return "no RIFF/WAVE header";
    bool sawFormat = false;
    size_t at = 12;
    while(at + 8 <= d.size())
    {
        std::string id(d.begin() + static_cast<long>(at), d.begin() + static_cast<long>(at) + 4);
        uint32_t size = Le32(d, at + 4);
        // Keeps the reads of the format chunk inside the file; the loop condition has already made
        // sure that the subtraction cannot wrap.
        if(size > d.size() - at - 8)
            return "chunk " + id + " runs past the end";
        if(id == "fmt ")
        {
            if(size < 16)
                return "short format chunk";
            // The chunk's data starts at +8, with the channel count 2 bytes into it and the sample
            // rate 4 bytes into it. The size check above makes both readable.
            int channels = d[at + 10] | (d[at + 11] << 8);
            uint32_t rate = Le32(d, at + 12);
            if(channels < 1 || channels > 2 || rate < 8000)
                return "unusual format";
            sawFormat = true;
        }
        // The first data chunk decides the result, and later chunks are not read. A format chunk
        // must already have been accepted by then.
        if(id == "data")
            return !sawFormat ? "data before format" : size == 0 ? "empty data" : "";
        // RIFF chunks are padded to an even length and the pad byte is not part of the size: a
        // chunk of 5 bytes advances by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return "no data chunk";
}

// An Ogg Vorbis file: Ogg pages and a Vorbis identification header in the first page.
std::string CheckOgg(const std::vector<unsigned char>& d)
{
    if(d.size() < 64 || std::string(d.begin(), d.begin() + 4) != "OggS")
        return "no Ogg page";
    std::string head(d.begin(), d.begin() + 64);
    // The byte 1 before "vorbis" marks the identification packet. The hex escape ends at the "v",
    // which is no hex digit. Only the first 64 bytes are searched, enough for a packet that
    // follows a first page header of 28 bytes.
    if(head.find("\x01vorbis") == std::string::npos)
        return "first page holds no Vorbis header";
    return {};
}

uint16_t Be16(const std::vector<unsigned char>& d, size_t at)
{
    // Big-endian like Be32, and likewise without a bounds check.
    return static_cast<uint16_t>((d[at] << 8) | d[at + 1]);
}

// The characters an OpenType font maps, from its Unicode cmap subtable (format 12 preferred, else format 4).
std::set<uint32_t> MappedCharacters(const std::vector<unsigned char>& d)
{
    std::set<uint32_t> out;
    if(d.size() < 12)
        return out;
    // The table directory follows the 12-byte font header in records of 16 bytes: tag, checksum,
    // offset, length. The offset is therefore read at +8 of the record tagged "cmap".
    uint16_t tables = Be16(d, 4);
    size_t cmap = 0;
    for(size_t t = 0; t < tables && 12 + t * 16 + 16 <= d.size(); ++t)
        if(std::string(d.begin() + static_cast<long>(12 + t * 16), d.begin() + static_cast<long>(12 + t * 16 + 4)) == "cmap")
            cmap = Be32(d, 12 + t * 16 + 8);
    // Zero means that no cmap was found; it cannot be a real offset, because the font header lies
    // there.
    if(cmap == 0 || cmap + 4 > d.size())
        return out;
    size_t best = 0;
    int bestFormat = 0;
    for(size_t k = 0, n = Be16(d, cmap + 2); k < n && cmap + 4 + k * 8 + 8 <= d.size(); ++k)
    {
        // Subtable offsets count from the start of the cmap table, not from the start of the file.
        size_t sub = cmap + Be32(d, cmap + 4 + k * 8 + 4);
        if(sub + 2 > d.size())
            continue;
        int format = Be16(d, sub);
        // Format 12 replaces format 4 in whatever order they come, since format 4 reaches only
        // U+FFFF. Among subtables of the same format the first one stays.
        if((format == 12 && bestFormat != 12) || (format == 4 && bestFormat == 0))
        {
            best = sub;
            bestFormat = format;
        }
    }
    if(bestFormat == 12)
    {
        // Groups of 12 bytes (first character, last character, first glyph) follow a 16-byte
        // header. The limit 0x110000, the end of Unicode, also ends the inner loop when a group's
        // last character is 0xFFFFFFFF, which c could never exceed.
        for(size_t g = 0, n = Be32(d, best + 12); g < n && best + 16 + g * 12 + 12 <= d.size(); ++g)
            for(uint32_t c = Be32(d, best + 16 + g * 12), e = Be32(d, best + 16 + g * 12 + 4); c <= e && c < 0x110000; ++c)
                out.insert(c);
    }
    else if(bestFormat == 4)
    {
        // The header stores twice the segment count. The end codes start at +14, then come 2 bytes
        // of padding, then the start codes: with 3 segments the ends are at +14 and the starts at
        // +22. The loop's bound reaches past both arrays, so both reads are inside the file.
        size_t segments = Be16(d, best + 6) / 2;
        for(size_t s = 0; s < segments && best + 16 + segments * 6 + s * 2 + 2 <= d.size(); ++s)
        {
            uint32_t end = Be16(d, best + 14 + s * 2), start = Be16(d, best + 16 + segments * 2 + s * 2);
            // The last segment of format 4 is a 0xFFFF terminator and not a character, so the loop
            // stops there.
            for(uint32_t c = start; c <= end && c != 0xFFFF; ++c)
                out.insert(c);
        }
    }
    return out;
}

// Turns UTF-8 into code points. Bytes that cannot start a character are skipped, so one bad byte
// does not lose the rest of the text.
std::vector<uint32_t> DecodeUtf8(const std::string& s)
{
    std::vector<uint32_t> out;
    for(size_t i = 0; i < s.size();)
    {
        unsigned char b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits tell how many continuation bytes follow; a stray continuation
        // byte gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if(extra < 0)
        {
            ++i;
            continue;
        }
        // A character cut off by the end of the text is dropped, and those before it are kept.
        if(i + static_cast<size_t>(extra) >= s.size())
            break;
        // The shift leaves the payload bits of the lead byte: masks 0x1F, 0x0F and 0x07 for 1, 2
        // and 3 further bytes. For E6 97 A5 the value grows from 6 to 0x197 to 0x65E5, the
        // character 日.
        uint32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for(int k = 1; k <= extra; ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Selects the characters the CJK subsets must hold; Latin letters and other scripts in the same
// texts are not demanded of them. The wide range from 0x2E80 takes in CJK punctuation and kana as
// well as ideographs.
bool IsCjk(uint32_t c)
{
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Every text of the translation asset, or nothing when the asset is not there yet.
std::vector<std::string> TranslationTexts(nlohmann::json* whole = nullptr)
{
    fs::path file = kAssets / "Glossa" / "LocalizationManager.json";
    std::vector<std::string> out;
    if(!fs::exists(file))
        return out;
    // Malformed JSON comes back as a discarded value instead of an exception. The caller then gets
    // no texts and its `whole` stays untouched.
    nlohmann::json data = nlohmann::json::parse(ReadText(file), nullptr, false);
    if(data.is_discarded())
        return out;
    // Walks the tree with its own stack and collects string values at any depth, but not the names
    // of object members. The texts do not come out in document order, which the coverage test does
    // not need.
    std::vector<const nlohmann::json*> stack{&data};
    while(!stack.empty())
    {
        const nlohmann::json* v = stack.back();
        stack.pop_back();
        if(v->is_string())
            out.push_back(v->get<std::string>());
        else if(v->is_object() || v->is_array())
            for(const auto& child : *v)
                stack.push_back(&child);
    }
    // Moved only after the walk, because the stack holds pointers into data. The collected texts
    // are copies and are unaffected.
    if(whole)
        *whole = std::move(data);
    return out;
}

// A missing file gives an empty list, which the test's minimum count reports.
std::vector<std::string> RequiredPaths()
{
    std::ifstream in(fs::path(CRYPTA_ASSET_TEST_DIR) / "required_paths.txt");
    std::vector<std::string> out;
    for(std::string line; std::getline(in, line);)
        if(!line.empty() && line[0] != '#')
            out.push_back(line);
    return out;
}

// The string literals of a C++ source with what follows each one, comments skipped (so example paths in
// comments are not taken for requests of the code).
struct Literal {
    std::string text;
    bool continued = false; // followed by "+" (possibly after a closing parenthesis): only the start of a path
};

// A small scanner, not a full C++ lexer. Comments and character literals are consumed before
// quotes are considered, so a quote inside them does not open a string. Adjacent literals that the
// compiler would join come out as separate entries.
std::vector<Literal> StringLiterals(const std::string& src)
{
    std::vector<Literal> out;
    size_t i = 0, n = src.size();
    while(i < n)
    {
        if(src.compare(i, 2, "//") == 0)
        {
            i = src.find('\n', i);
            if(i == std::string::npos)
                break;
        }
        else if(src.compare(i, 2, "/*") == 0)
        {
            i = src.find("*/", i + 2);
            if(i == std::string::npos)
                break;
            i += 2;
        }
        else if(src[i] == '\'')
        {
            // Skips the character after a backslash, so that '\'' does not end at its escaped
            // quote.
            for(++i; i < n && src[i] != '\''; ++i)
                if(src[i] == '\\')
                    ++i;
            ++i;
        }
        else if(src[i] == '"')
        {
            Literal literal;
            // A line end also closes the literal, so an unmatched quote spoils no more than the
            // rest of its line.
            for(++i; i < n && src[i] != '"' && src[i] != '\n'; ++i)
            {
                // Only the backslash is dropped, so an escaped quote does not end the literal. The
                // escape is not translated: "a\nb" yields "anb".
                if(src[i] == '\\' && i + 1 < n)
                    ++i;
                literal.text += src[i];
            }
            ++i;
            // Looks ahead with its own index, so the scan resumes right after the closing quote.
            // Skipping ")" recognises std::string("Images/Room/item_") + n as the start of a built
            // path.
            size_t j = i;
            while(j < n && (src[j] == ' ' || src[j] == '\t' || src[j] == '\n' || src[j] == ')'))
                ++j;
            literal.continued = j < n && src[j] == '+';
            out.push_back(std::move(literal));
        }
        else
            ++i;
    }
    return out;
}

// Resource paths written whole in the game's sources. A literal that is only the start of a built path
// (followed by "+", or ending in "_" or "/", or holding a format field) is left to the generated list.
std::set<std::string> PathsInSources()
{
    // These folders lie beside assets/. The tests are not among them, so paths invented for tests
    // are not demanded of the assets.
    static const char* folders[] = {"app", "engine", "state", "economy", "staff", "batteries", "upgrades", "market",
                                    "rewards", "ui", "i18n", "services", "tutorial", "scenes", "backend"};
    std::set<std::string> out;
    fs::path root = kAssets.parent_path();
    for(const char* folder : folders)
    {
        if(!fs::is_directory(root / folder))
            continue;
        for(const auto& entry : fs::recursive_directory_iterator(root / folder))
        {
            auto ext = entry.path().extension();
            if(!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
                continue;
            for(const Literal& literal : StringLiterals(ReadText(entry.path())))
            {
                const std::string& path = literal.text;
                // rfind with position 0 tests for a prefix. A text that passes is not empty, which
                // the calls of back() below rely on.
                if(path.rfind("Images/", 0) != 0 && path.rfind("Audio/", 0) != 0)
                    continue;
                if(literal.continued || path.back() == '_' || path.back() == '/' ||
                   path.find_first_of("{%") != std::string::npos || path.find("\xE2\x80\xA6") != std::string::npos)
                    continue;
                out.insert(path);
            }
        }
    }
    return out;
}

TEST(AssetManifest, EveryBuiltResourcePathResolves)
{
    std::vector<std::string> required = RequiredPaths();
    // Without a minimum, an empty list would let the loop pass having checked nothing.
    ASSERT_GT(required.size(), 400u) << "required_paths.txt is missing or truncated; run tools/assets/make_assets.py";
    Resources resources(kAssets);
    for(const std::string& path : required)
        EXPECT_TRUE(resources.Exists(path)) << path;
}

TEST(AssetManifest, EveryResourcePathWrittenInTheSourcesResolves)
{
    Resources resources(kAssets);
    for(const std::string& path : PathsInSources())
        EXPECT_TRUE(resources.Exists(path)) << path << " is named in the sources but missing from assets/";
}

TEST(AssetManifest, NumberedFamiliesAreComplete)
{
    // The families whose members the game builds from numbers and codes.
    Resources resources(kAssets);
    for(int n = 1; n <= 52; ++n)
    {
        EXPECT_TRUE(resources.Exists("Images/Room/item_" + std::to_string(n))) << n;
        EXPECT_TRUE(resources.Exists("Images/Room/item_" + std::to_string(n) + "b")) << n;
    }
    for(int n = 1; n <= 35; ++n)
        EXPECT_TRUE(resources.Exists("Images/Workers/worker" + std::to_string(n))) << n;
    for(int n = 1; n <= 9; ++n)
    {
        EXPECT_TRUE(resources.Exists("Images/batteries_" + std::to_string(n))) << n;
        EXPECT_TRUE(resources.Exists("Images/power_station_" + std::to_string(n))) << n;
        EXPECT_TRUE(resources.Exists("Images/upgrade_" + std::to_string(n) + "_new")) << n;
    }
    // These have no numbered family. One path is asked for without an extension and the other with
    // it, so Exists must accept both forms.
    EXPECT_TRUE(resources.Exists("Images/Flags/flag_zz"));
    EXPECT_TRUE(resources.Exists("Images/upgrademining_btn_grey.png"));
}

TEST(AssetManifest, EveryPictureDecodes)
{
    std::vector<fs::path> pictures = FilesWithExtension(kAssets, ".png");
    // FilesWithExtension answers an empty list for a missing folder, so the count is checked
    // before the loop is trusted to prove anything.
    ASSERT_GT(pictures.size(), 400u);
    Resources resources(kAssets);
    for(const fs::path& file : pictures)
    {
        std::string problem = CheckPng(ReadFile(file));
        EXPECT_TRUE(problem.empty()) << file << ": " << problem;
    }
    // The engine reads the same files as pictures of the right size.
    auto coin = resources.LoadPicture("Images/Crypta/coin_btc");
    // Must be an ASSERT: the lines below dereference the optional.
    ASSERT_TRUE(coin.has_value());
    EXPECT_EQ(coin->width, 128);
    EXPECT_EQ(coin->height, 128);
}

TEST(AssetManifest, EverySoundLoads)
{
    for(const fs::path& file : FilesWithExtension(kAssets / "Audio", ".wav"))
    {
        std::string problem = CheckWav(ReadFile(file));
        EXPECT_TRUE(problem.empty()) << file << ": " << problem;
    }
    for(const fs::path& file : FilesWithExtension(kAssets / "Audio", ".ogg"))
    {
        std::string problem = CheckOgg(ReadFile(file));
        EXPECT_TRUE(problem.empty()) << file << ": " << problem;
    }
    Resources resources(kAssets);
    // The clips are requested without an extension, and either sound format may stand behind the
    // name.
    for(const char* path : {"Audio/btn_click_success", "Audio/btn_click_failure", "Audio/btn_click_mining",
                            "Audio/reward", "Audio/bg_music"})
    {
        auto clip = resources.LoadSound(path);
        ASSERT_TRUE(clip.has_value()) << path;
        std::string ext = clip->file.extension().string();
        EXPECT_TRUE(ext == ".wav" || ext == ".ogg") << path;
    }
}

TEST(AssetManifest, FontsAreOpenTypeAndLicensed)
{
    std::vector<fs::path> fonts = FilesWithExtension(kAssets / "Fonts", ".ttf");
    std::vector<fs::path> otf = FilesWithExtension(kAssets / "Fonts", ".otf");
    fonts.insert(fonts.end(), otf.begin(), otf.end());
    ASSERT_GE(fonts.size(), 12u);
    for(const fs::path& file : fonts)
    {
        std::vector<unsigned char> d = ReadFile(file);
        // Comes before Be32, which reads four bytes unchecked.
        ASSERT_GT(d.size(), 1024u) << file;
        uint32_t tag = Be32(d, 0);
        EXPECT_TRUE(tag == 0x00010000u || tag == 0x4F54544Fu /* OTTO */ || tag == 0x74727565u /* true */) << file;
    }
    // A missing licence or credits file reads as an empty text and fails these checks too.
    EXPECT_NE(ReadText(kAssets / "Fonts" / "OFL.txt").find("SIL OPEN FONT LICENSE Version 1.1"), std::string::npos);
    EXPECT_FALSE(ReadText(kAssets / "CREDITS").empty());
}

TEST(AssetManifest, CjkSubsetsCoverEveryTranslatedText)
{
    // The subsets hold only what the texts use; when the texts change the generator must be rerun
    // ("make_assets.py fonts"), or Japanese, Korean and Chinese labels would show empty boxes.
    std::vector<std::string> texts = TranslationTexts();
    // Added to the translated texts so that the subsets must hold the languages' own names and
    // common punctuation, even when the translation asset is absent.
    for(const char* name : {"日本語", "한국어", "中文", "、。「」"})
        texts.push_back(name);
    for(const char* face : {"NotoSansCJKjp-Regular.otf", "NotoSansCJKkr-Regular.otf", "NotoSansCJKsc-Regular.otf",
                            "NotoSansCJKjp-Bold.otf", "NotoSansCJKkr-Bold.otf", "NotoSansCJKsc-Bold.otf"})
    {
        std::set<uint32_t> mapped = MappedCharacters(ReadFile(kAssets / "Fonts" / face));
        // A font that is missing or cannot be read maps nothing and stops here, instead of being
        // reported as lacking every character.
        ASSERT_GT(mapped.size(), 150u) << face;
        std::set<uint32_t> missing;
        // Each face is held against the texts of all languages, not only its own. The set counts a
        // missing character once, however often it occurs.
        for(const std::string& text : texts)
            for(uint32_t c : DecodeUtf8(text))
                if(IsCjk(c) && !mapped.count(c))
                    missing.insert(c);
        EXPECT_TRUE(missing.empty()) << face << " lacks " << missing.size()
                                     << " characters of the texts; run tools/assets/make_assets.py fonts";
    }
}

TEST(AssetManifest, PictureAndSoundTranslationsResolve)
{
    nlohmann::json data;
    TranslationTexts(&data);
    // The value stays null when the asset is absent or malformed, and the test is then skipped,
    // not failed.
    if(!data.is_object() || !data.contains("keys") || !data["keys"].is_array())
        GTEST_SKIP() << "no translation asset yet";
    Resources resources(kAssets);
    for(const auto& key : data["keys"])
    {
        // An entry without a type counts as text, so its translations are not taken for resource
        // paths.
        std::string type = key.value("type", std::string("text"));
        if((type != "picture" && type != "sound") || !key.contains("translations") || !key["translations"].is_object())
            continue;
        for(const auto& [language, value] : key["translations"].items())
        {
            if(value.is_string())
            {
                EXPECT_TRUE(resources.Exists(value.get<std::string>()))
                    << key.value("name", std::string("?")) << " (" << language << "): " << value.get<std::string>();
            }
        }
    }
}

TEST(AssetManifest, StaysWithinTheSizeBudget)
{
    uintmax_t total = 0;
    for(const auto& entry : fs::recursive_directory_iterator(kAssets))
        if(entry.is_regular_file())
            total += entry.file_size();
    // The limit is 25,000,000 bytes in decimal units, over all regular files below assets/, not
    // only pictures and sounds.
    EXPECT_LT(total, 25u * 1000u * 1000u) << "assets/ holds " << total << " bytes";
}

} // namespace
