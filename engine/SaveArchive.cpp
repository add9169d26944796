/*
 * Writes all settings as one JSON text and reads such a text back. Export puts one value on each
 * line and ends with a checksum over the values; Read parses the text, checks the entries,
 * recomputes the checksum from what it parsed and fills the caller's list only when everything
 * agrees. Import runs Read, then has the store keep a backup, replace its values and save, in that
 * order. The file variants add a size limit on the way in, and a temporary file with a rename on
 * the way out. Their failures come back as a Result with a sentence for the player.
 */
#include "engine/SaveArchive.h"

// Design notes.
// - The checksum covers a canonical form of the values rather than the file's bytes, so that it survives what
//   does not change the meaning (spacing, line ends, "1e0" for "1"), yet any edit of a key, a kind or a value, or
//   of the format or version, is caught. It guards against damage and careless edits, not against a forger.
// - Floats travel as bit patterns: a decimal is only as good as the reader's rounding, and the game stores NaN.
// - Nothing is changed before the whole document has been read and checked.

#include "engine/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <system_error>

namespace crypta {

namespace {
using json = nlohmann::json;

bool IsUtf8(std::string_view text)
{
    size_t i = 0;
    while(i < text.size())
    {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the length: 0xc3 >> 5 is 6, so two bytes. A stray
        // continuation byte matches no pattern, gets 0 and is refused.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
        if(length == 0 || i + length > text.size())
            return false;
        uint32_t code = length == 1 ? lead : length == 2 ? lead & 0x1f : length == 3 ? lead & 0x0f : lead & 0x07;
        for(size_t k = 1; k < length; ++k)
        {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if((next >> 6) != 0x2)
                return false;
            // Each further byte adds 6 bits: c3 a9 gives 3 << 6 | 0x29 = 0xe9.
            code = (code << 6) | (next & 0x3f);
        }
        // Overlong forms, surrogates and numbers beyond Unicode are not UTF-8.
        static const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // The table is indexed by length: c0 80 decodes to 0, below the 0x80 that two bytes must
        // reach.
        if(code < smallest[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)
            return false;
        i += length;
    }
    return true;
}

std::string Hex(std::string_view bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for(char c : bytes)
    {
        hex += digits[static_cast<unsigned char>(c) >> 4];
        hex += digits[static_cast<unsigned char>(c) & 0xf];
    }
    return hex;
}

bool FromHex(std::string_view hex, std::string& bytes)
{
    if(hex.size() % 2)
        return false;
    bytes.clear();
    for(size_t i = 0; i < hex.size(); i += 2)
    {
        unsigned value = 0;
        auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        // from_chars reports no error once it has read a digit, even if it stops early, so the end
        // is checked as well: "1g" stops after "1" and is refused.
        if(error != std::errc() || end != hex.data() + i + 2)
            return false;
        bytes += static_cast<char>(value);
    }
    return true;
}

uint32_t FloatBits(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::string BitsText(float value)
{
    // Eight digits with leading zeros, the length ReadEntry insists on: 1.0 gives "3f800000".
    char text[16];
    std::snprintf(text, sizeof text, "%08x", FloatBits(value));
    return text;
}

const char* KindName(SettingKind kind)
{
    // These names are part of the file format and must match the ones ReadEntry compares with.
    switch(kind)
    {
    case SettingKind::Int: return "int";
    case SettingKind::Float: return "float";
    case SettingKind::Text: return "text";
    }
    return "text";
}

std::string Canonical(const SaveArchive::Values& values)
{
    // Any change to this form, a raised formatVersion included, changes the checksums, so files
    // exported before it would no longer match.
    std::string canonical =
        std::string(SaveArchive::formatName) + "\n" + std::to_string(SaveArchive::formatVersion) + "\n";
    for(const auto& [key, value] : values)
    {
        std::string payload;
        char letter = 't';
        switch(value.kind)
        {
        case SettingKind::Int:
            letter = 'i';
            payload = std::to_string(value.intValue);
            break;
        case SettingKind::Float:
            letter = 'f';
            payload = BitsText(value.floatValue);
            break;
        case SettingKind::Text: payload = value.textValue; break;
        }
        // The lengths keep neighbouring fields apart whatever bytes they hold: key "gold" with the
        // int 12 becomes "4:goldi2:12". The order of the entries counts as well, so two swapped
        // values give another text.
        canonical += std::to_string(key.size()) + ":" + key + letter;
        canonical += std::to_string(payload.size()) + ":" + payload + "\n";
    }
    return canonical;
}

std::string Checksum(const SaveArchive::Values& values)
{
    uint64_t hash = 0xcbf29ce484222325ull;
    for(char c : Canonical(values))
    {
        // FNV-1a takes the xor before the multiplication, which wraps at 64 bits. The cast keeps a
        // negative char from flipping the upper bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    char text[32];
    std::snprintf(text, sizeof text, "fnv1a64:%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// A text as a JSON member: "name":"text" when it is UTF-8, "<name>Hex":"<bytes in hex>" otherwise.
std::string TextMember(const char* name, std::string_view text)
{
    // The test must come first, since dump throws on a string that is not UTF-8. The name is
    // written unescaped, so it must be a plain word such as "key".
    if(IsUtf8(text))
        return "\"" + std::string(name) + "\":" + json(std::string(text)).dump();
    return "\"" + std::string(name) + "Hex\":\"" + Hex(text) + "\"";
}

// Reads the text member written by TextMember; an error message when it is missing or bad.
std::string ReadTextMember(const json& entry, const char* name, std::string& text)
{
    // Messages from here and from ReadEntry are the tail of Read's sentence "value 3 is damaged:
    // ..."; an empty string means success.
    std::string hexName = std::string(name) + "Hex";
    auto plain = entry.find(name);
    auto hex = entry.find(hexName);
    if(plain != entry.end() && hex != entry.end())
        return std::string("it has both \"") + name + "\" and \"" + hexName + "\"";
    if(plain != entry.end())
    {
        if(!plain->is_string())
            return std::string("its \"") + name + "\" is not a text";
        text = plain->get<std::string>();
        return {};
    }
    if(hex != entry.end())
    {
        if(!hex->is_string() || !FromHex(hex->get<std::string>(), text))
            return "its \"" + hexName + "\" is not hex digits";
        return {};
    }
    return std::string("it has no \"") + name + "\"";
}

// One entry of "values"; an error message when it is not a good one.
std::string ReadEntry(const json& entry, std::pair<std::string, SettingValue>& read)
{
    if(!entry.is_object())
        return "it is not an object";
    // The key is read first so that Read can name it when a later part of the entry is bad.
    std::string problem = ReadTextMember(entry, "key", read.first);
    if(!problem.empty())
        return problem;
    auto kind = entry.find("kind");
    if(kind == entry.end() || !kind->is_string())
        return "it has no \"kind\"";
    SettingValue& value = read.second;
    const std::string& kindName = kind->get_ref<const std::string&>();
    if(kindName == "int")
    {
        auto number = entry.find("value");
        if(number == entry.end() || !number->is_number_integer())
            return "its \"value\" is not a whole number";
        // The parser keeps non-negative numbers as unsigned, and they must be compared that way:
        // 18446744073709551615 would turn into -1 as int64_t and seem to fit.
        bool fits = number->is_number_unsigned()
                        ? number->get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
                        : number->get<int64_t>() >= INT32_MIN && number->get<int64_t>() <= INT32_MAX;
        if(!fits)
            return "its \"value\" does not fit into 32 bits";
        value.kind = SettingKind::Int;
        value.intValue = static_cast<int32_t>(number->get<int64_t>());
        return {};
    }
    if(kindName == "float")
    {
        auto bits = entry.find("bits");
        if(bits == entry.end() || !bits->is_string() || bits->get_ref<const std::string&>().size() != 8)
            return "its \"bits\" are not 8 hex digits";
        const std::string& digits = bits->get_ref<const std::string&>();
        uint32_t pattern = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pattern, 16);
        if(error != std::errc() || end != digits.data() + digits.size())
            return "its \"bits\" are not 8 hex digits";
        value.kind = SettingKind::Float;
        std::memcpy(&value.floatValue, &pattern, sizeof pattern);
        // The decimal is optional, as Export leaves it out for NaN and infinities. When present it
        // must round to the same float, so an edit of one without the other is noticed.
        auto number = entry.find("value");
        if(number != entry.end())
        {
            if(!number->is_number() || !std::isfinite(value.floatValue) ||
               static_cast<float>(number->get<double>()) != value.floatValue)
                return "its \"value\" does not agree with its \"bits\"";
        }
        return {};
    }
    if(kindName == "text")
    {
        value.kind = SettingKind::Text;
        return ReadTextMember(entry, "value", value.textValue);
    }
    return "its kind \"" + kindName + "\" is unknown";
}

SaveArchive::Result Refused(std::string why)
{
    // For use only before the store is touched, as the sentence promises that nothing was changed.
    return {false, "This file cannot be imported: " + why + ". Nothing was changed."};
}
}

std::string SaveArchive::Export(SettingsStore& store)
{
    return Export(store.AllValues());
}

std::string SaveArchive::Export(const Values& values)
{
    std::string text = "{\n\"format\": \"" + std::string(formatName) + "\",\n\"version\": " +
                       std::to_string(formatVersion) + ",\n\"values\": [\n";
    for(size_t i = 0; i < values.size(); ++i)
    {
        const auto& [key, value] = values[i];
        text += "{" + TextMember("key", key) + ",\"kind\":\"" + KindName(value.kind) + "\"";
        switch(value.kind)
        {
        case SettingKind::Int: text += ",\"value\":" + std::to_string(value.intValue); break;
        case SettingKind::Float:
            text += ",\"bits\":\"" + BitsText(value.floatValue) + "\"";
            // JSON has no number for NaN or infinity, so those travel as bits alone.
            if(std::isfinite(value.floatValue))
            {
                // The shortest decimal that reads back to this float.
                char number[32];
                auto [end, error] = std::to_chars(number, number + sizeof number, value.floatValue);
                if(error == std::errc())
                    text += ",\"value\":" + std::string(number, end);
            }
            break;
        case SettingKind::Text: text += "," + TextMember("value", value.textValue); break;
        }
        text += i + 1 < values.size() ? "},\n" : "}\n";
    }
    return text + "],\n\"checksum\": \"" + Checksum(values) + "\"\n}\n";
}

SaveArchive::Result SaveArchive::Read(std::string_view text, Values& values)
{
    json document;
    try
    {
        document = json::parse(text.begin(), text.end());
    }
    catch(const json::parse_error& error)
    {
        // An error at or past the last byte is taken as text that ran out, as with an empty file,
        // whose size is 0. Earlier errors are reported by position.
        if(error.byte >= text.size())
            return Refused("it ends too early (the file was cut short, or it is empty)");
        return Refused("it is not a saved game (not JSON: an error at byte " + std::to_string(error.byte) + ")");
    }
    auto format = document.is_object() ? document.find("format") : document.end();
    // For a text that is JSON but no object, end() was chosen above, so this one test covers both
    // cases.
    if(format == document.end())
        return Refused("it is not a saved game of Crypta Miner (it has no \"format\")");
    if(!format->is_string() || format->get_ref<const std::string&>() != formatName)
        return Refused("it is not a saved game of Crypta Miner (its format is " +
                       format->dump(-1, ' ', false, json::error_handler_t::replace) + ")");
    auto version = document.find("version");
    if(version == document.end() || !version->is_number_integer() || version->get<int64_t>() < 1)
        return Refused("its \"version\" is missing or not a version number");
    // Tested before the entries are read, so that a kind added by a later format is not reported
    // as damage.
    if(version->get<int64_t>() > formatVersion)
        return Refused("it was exported by a newer version of the game (format version " +
                       std::to_string(version->get<int64_t>()) + "; this game reads version " +
                       std::to_string(formatVersion) + ")");
    auto entries = document.find("values");
    if(entries == document.end() || !entries->is_array())
        return Refused("it has no list of \"values\"");
    auto checksum = document.find("checksum");
    if(checksum == document.end() || !checksum->is_string())
        return Refused("it has no \"checksum\"");

    // Entries are gathered here, so a refusal leaves the caller's list as it was.
    Values read;
    read.reserve(entries->size());
    std::map<std::string, size_t> seen;
    for(size_t i = 0; i < entries->size(); ++i)
    {
        std::pair<std::string, SettingValue> entry;
        std::string problem = ReadEntry((*entries)[i], entry);
        if(!problem.empty())
        {
            std::string which = entry.first.empty() ? "" : " (\"" + entry.first + "\")";
            return Refused("value " + std::to_string(i + 1) + which + " is damaged: " + problem);
        }
        read.push_back(std::move(entry));
    }
    // This has to follow the loop, because the checksum is computed from the parsed values in the
    // file's order.
    if(checksum->get_ref<const std::string&>() != Checksum(read))
        return Refused("it was changed or damaged after it was exported (its checksum does not match)");
    // The checksum can match a list with a repeated key, so this needs its own test; two values
    // for one key would leave it open which one counts.
    for(size_t i = 0; i < read.size(); ++i)
        if(!seen.emplace(read[i].first, i).second)
            return Refused("the key \"" + read[i].first + "\" is in it twice");
    values = std::move(read);
    return {true, "The saved game holds " + std::to_string(values.size()) + " values."};
}

SaveArchive::Result SaveArchive::Import(SettingsStore& store, std::string_view text)
{
    Values values;
    Result read = Read(text, values);
    if(!read.ok)
    {
        Log::Warning("Saved game import refused: " + read.message);
        return read;
    }
    // The backup has to succeed before ReplaceAll puts the new values in; without it the import
    // stops here.
    if(!store.KeepBackup("import"))
        return {false, "The saved game was not imported: the current game could not be backed up first. Nothing "
                       "was changed."};
    if(!store.ReplaceAll(values))
    {
        std::string why = store.LastError();
        return {false, "The saved game could not be written" + (why.empty() ? std::string() : " (" + why + ")") +
                           ". Nothing was changed."};
    }
    // By now ReplaceAll has succeeded, so a failing Save still returns ok, with the reason in the
    // message.
    if(!store.Save())
        return {true, "The saved game was imported, but it could not yet be made safe against a power loss (" +
                          store.LastError() + "); the game retries at its next save."};
    Log::Info("Saved game imported: " + std::to_string(values.size()) + " values");
    return {true, "The saved game was imported."};
}

SaveArchive::Result SaveArchive::ExportToFile(SettingsStore& store, const std::filesystem::path& path)
{
    std::string text = Export(store);
    // The temporary file lies in the target's folder because rename works only within one file
    // system. mkstemp replaces the X's in place, hence the writable data() below.
    std::string pattern = path.string() + ".XXXXXX";
    int fd = ::mkstemp(pattern.data());
    if(fd < 0)
        return {false, "The saved game could not be exported to " + path.string() + ": " + std::strerror(errno) + "."};
    size_t written = 0;
    while(written < text.size())
    {
        // write may take only part of the bytes or be interrupted by a signal; the loop goes on
        // from what was written.
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if(n < 0 && errno == EINTR)
            continue;
        if(n <= 0)
            break;
        written += static_cast<size_t>(n);
    }
    // A short write with errno at 0 still has to count as a failure, so EIO stands in.
    int problem = written == text.size() ? 0 : errno ? errno : EIO;
    // Readable by the player's other programs, as a file they saved would be (mkstemp makes it private).
    if(!problem && ::fchmod(fd, 0644) != 0)
        problem = errno;
    // The content must reach the disk before the rename, or a power loss could leave the final
    // name on an incomplete file.
    if(!problem && ::fsync(fd) != 0)
        problem = errno;
    if(::close(fd) != 0 && !problem)
        problem = errno;
    // rename replaces an existing file in one step: other programs see the old export or the new
    // one, not a half-written file.
    if(!problem && ::rename(pattern.c_str(), path.c_str()) != 0)
        problem = errno;
    if(problem)
    {
        ::unlink(pattern.c_str());
        return {false,
                "The saved game could not be exported to " + path.string() + ": " + std::strerror(problem) + "."};
    }
    // The rename itself reaches the disk with the folder.
    std::filesystem::path folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if(folderFd >= 0)
    {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return {true, "The saved game was exported to " + path.string() + "."};
}

SaveArchive::Result SaveArchive::ImportFromFile(SettingsStore& store, const std::filesystem::path& path)
{
    std::error_code error;
    uintmax_t size = std::filesystem::file_size(path, error);
    if(error)
        return {false, "The file " + path.string() + " cannot be read: " + error.message() + ". Nothing was changed."};
    // Checked before the buffer is allocated, so a huge file costs no memory.
    if(size > largestFile)
        return {false, "The file " + path.string() + " is far too large to be a saved game. Nothing was changed."};
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    // A file that could not be opened, or that has shrunk since its size was taken, fails here. An
    // empty one passes and is refused by Read.
    if(!in.read(text.data(), static_cast<std::streamsize>(text.size())))
        return {false, "The file " + path.string() + " cannot be read. Nothing was changed."};
    return Import(store, text);
}

} // namespace crypta
