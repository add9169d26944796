/*
 * Converts lists of bools, 32-bit ints, doubles and texts to the wrapper text and back, and
 * supplies the number and text pieces that other record texts use. Writing appends straight to a
 * string: EncodeItems puts the wrapper around what the kind's append function emits. Reading a
 * list runs the SAX parser, whose callbacks drive a small state machine in ItemsReader that stops
 * at the first value breaking the shape. The Read functions instead judge values of an already
 * parsed document. They and ElementOf hold the same kind rules separately, so a change to one
 * belongs in the other too.
 */
#include "state/JsonHelper.h"

#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>
#include <variant>

namespace crypta {

namespace {
constexpr std::string_view prefix = "{\"Items\":[";
constexpr std::string_view suffix = "]}";

// A scalar of the text as the reader meets it.
using Scalar = std::variant<std::nullptr_t, bool, int64_t, uint64_t, double, std::string*>;

// The element of kind T a scalar stands for, or nothing (the rules are in the header).
template<class T>
std::optional<T> ElementOf(const Scalar& scalar)
{
    if constexpr(std::is_same_v<T, bool>)
    {
        if(const bool* value = std::get_if<bool>(&scalar))
            return *value;
    }
    else if constexpr(std::is_same_v<T, int32_t>)
    {
        // The parser reports negative integers as signed and the others as unsigned, so -5 is
        // taken here and 5 by the next test. 3000000000 is out of range and 5.0 arrives as a
        // double, so both give nothing.
        if(const int64_t* value = std::get_if<int64_t>(&scalar))
            if(*value >= std::numeric_limits<int32_t>::min() && *value <= std::numeric_limits<int32_t>::max())
                return static_cast<int32_t>(*value);
        if(const uint64_t* value = std::get_if<uint64_t>(&scalar))
            if(*value <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                return static_cast<int32_t>(*value);
    }
    else if constexpr(std::is_same_v<T, double>)
    {
        // AppendNumber writes 5.0 as "5", which comes back as an integer, so integers have to be
        // accepted for saved doubles to survive.
        if(const int64_t* value = std::get_if<int64_t>(&scalar))
            return static_cast<double>(*value);
        if(const uint64_t* value = std::get_if<uint64_t>(&scalar))
            return static_cast<double>(*value);
        if(const double* value = std::get_if<double>(&scalar))
            if(std::isfinite(*value))
                return *value;
    }
    else
    {
        if(std::holds_alternative<std::nullptr_t>(scalar))
            return std::string();
        // The scalar points at the parser's own string, so the text is moved out rather than
        // copied and can be taken only once.
        if(std::string* const* value = std::get_if<std::string*>(&scalar))
            return std::move(**value);
    }
    return std::nullopt;
}

// Reads {"Items":[…]} as the parser walks it, without building a document: members other than "Items" are
// skipped whatever they hold; a later "Items" replaces an earlier one, as in a document.
template<class T>
class ItemsReader {
public:
    // The array, when the whole text was a wrapper of elements of kind T.
    std::optional<std::vector<T>> Result()
    {
        // {} parses well but has no list and gives nothing, while {"Items":[]} gives an empty
        // list. The items are moved out, so call this once, after parsing.
        if(place != Place::Done || !sawItems)
            return std::nullopt;
        return std::move(items);
    }

    bool null() { return OnScalar(nullptr); }
    bool boolean(bool value) { return OnScalar(value); }
    bool number_integer(int64_t value) { return OnScalar(value); }
    bool number_unsigned(uint64_t value) { return OnScalar(value); }
    bool number_float(double value, const std::string&) { return OnScalar(value); }
    bool string(std::string& value) { return OnScalar(&value); }
    // The parser's interface requires this callback; JSON text has no binary values.
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool key(std::string& name)
    {
        // Keys inside a skipped member are ignored, so {"a":{"Items":[1]}} does not count as
        // having a list.
        if(place == Place::RootObject)
            nextIsItems = name == "Items";
        return true;
    }
    bool start_object(size_t) { return OnOpen(false); }
    bool end_object() { return OnClose(); }
    bool start_array(size_t) { return OnOpen(true); }
    bool end_array() { return OnClose(); }
    // Returning false makes the whole parse report failure instead of throwing.
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    // Where the parser stands. {"Items":[1]} goes Start, RootObject, Items, back to RootObject
    // when the array closes, then Done. Other containers in the root pass through Skipping.
    enum class Place { Start, RootObject, Items, Skipping, Done };

    bool OnScalar(const Scalar& scalar)
    {
        switch(place)
        {
        case Place::RootObject: return !nextIsItems;  // "Items" must hold an array
        case Place::Skipping: return true;
        case Place::Items:
        {
            std::optional<T> element = ElementOf<T>(scalar);
            if(!element)
                return false;
            items.push_back(std::move(*element));
            return true;
        }
        // A bare scalar as the whole text, such as 5, ends here and is refused.
        default: return false;
        }
    }
    bool OnOpen(bool isArray)
    {
        switch(place)
        {
        case Place::Start:
            place = Place::RootObject;
            // A root array is refused by the return value; the place set just before no longer
            // matters, because parsing stops.
            return !isArray;
        case Place::RootObject:
            if(nextIsItems)
            {
                if(!isArray)
                    return false;
                // Dropping the earlier elements makes {"Items":[1],"Items":[2]} read as just 2.
                items.clear();
                sawItems = true;
                place = Place::Items;
                return true;
            }
            place = Place::Skipping;
            skipDepth = 1;
            return true;
        case Place::Skipping: ++skipDepth; return true;
        // A container inside the list ends the parse, since elements are scalars.
        default: return false;
        }
    }
    bool OnClose()
    {
        switch(place)
        {
        case Place::RootObject: place = Place::Done; return true;
        case Place::Items: place = Place::RootObject; return true;
        case Place::Skipping:
            // For {"a":[[1],2],"Items":[]} the depth runs 1, 2, 1, 0, and only at 0 do root keys
            // count again.
            if(--skipDepth == 0)
                place = Place::RootObject;
            return true;
        default: return false;
        }
    }

    Place place = Place::Start;
    bool nextIsItems = false;
    bool sawItems = false;
    int skipDepth = 0;
    std::vector<T> items;
};

// The wrapper text of the items, each written by append; bytesPerItem only sizes the buffer.
template<class T, class Append>
std::string EncodeItems(const std::vector<T>& items, size_t bytesPerItem, Append append)
{
    std::string out(prefix);
    // Two ints reserve 10 + 2 + 2 * 4 = 20 bytes for the 15 of {"Items":[1,2]}. A low estimate
    // only costs a reallocation.
    out.reserve(prefix.size() + suffix.size() + items.size() * bytesPerItem);
    for(size_t i = 0; i < items.size(); ++i)
    {
        if(i)
            out += ',';
        append(out, items[i]);
    }
    out += suffix;
    return out;
}

// Reads a member with the reader of its kind (see JsonHelper::ReadMember).
template<class T, class Read>
bool ReadMemberWith(const nlohmann::json& object, const char* name, T& field, Read read)
{
    // On a value that is not an object, find reports the member as absent and the result is true,
    // so callers must check for an object themselves.
    auto found = object.find(name);
    if(found == object.end())
        return true;
    std::optional<T> value = read(*found);
    if(!value)
        return false;
    field = std::move(*value);
    return true;
}

template<class T>
void DecodeItems(std::string_view text, std::optional<std::vector<T>>& items)
{
    ItemsReader<T> reader;
    bool parsed = false;
    try
    {
        parsed = nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &reader);
    }
    catch(const nlohmann::json::exception&)
    {
        parsed = false;
    }
    // A failed parse leaves items as it was passed in, so it must arrive empty, as FromJson
    // ensures.
    if(parsed)
        items = reader.Result();
}
}

void JsonHelper::AppendNumber(std::string& out, double value)
{
    if(!std::isfinite(value))
    {
        // lowest() is the most negative double; min() would be the smallest positive normal one.
        double replacement = std::isnan(value) ? 0.
                             : value > 0.      ? std::numeric_limits<double>::max()
                                               : std::numeric_limits<double>::lowest();
        Log::Error(std::string("JsonHelper: ") + (std::isnan(value) ? "NaN" : value > 0. ? "+infinity" : "-infinity") +
                   " cannot be saved as JSON; writing " + (std::isnan(value) ? "0" : "the largest finite value"));
        value = replacement;
    }
    if(value == 0. && std::signbit(value))
    {
        // "-0" would read back as the integer 0 and lose the sign.
        out += "-0.0";
        return;
    }
    // Ample for either format: the fixed form is limited to magnitudes below 1e21 and not under
    // 1e-5, so the result of to_chars needs no check.
    char text[400];
    double magnitude = std::fabs(value);
    // Plain digits where they stay short, exponent form for the very large and the very small.
    std::chars_format format = magnitude == 0. || (magnitude >= 1e-5 && magnitude < 1e21) ? std::chars_format::fixed
                                                                                         : std::chars_format::scientific;
    // Without a precision this gives the shortest digits that read back exactly. Naming the format
    // keeps 10000000 from becoming 1e+07, which the overload without a format would choose as
    // shorter.
    auto written = std::to_chars(text, text + sizeof text, value, format);
    out.append(text, written.ptr);
}

void JsonHelper::AppendText(std::string& out, std::string_view value)
{
    bool plain = true;
    // Text of unescaped ASCII is copied as is. Bytes from 0x80 up take the slower path because
    // their UTF-8 has to be checked, even though valid characters are then written unescaped.
    for(char c : value)
        if(c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x80)
        {
            plain = false;
            break;
        }
    if(plain)
    {
        out += '"';
        out.append(value);
        out += '"';
        return;
    }
    nlohmann::json text = std::string(value);
    try
    {
        // Strict mode throws on bad UTF-8 before anything is appended, so the retry below starts
        // from an unchanged out.
        out += text.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
    }
    catch(const nlohmann::json::exception&)
    {
        Log::Warning("JsonHelper: a text that is not UTF-8 was saved with its bad bytes replaced by U+FFFD");
        out += text.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

void JsonHelper::AppendInt(std::string& out, int32_t value)
{
    // The longest value, -2147483648, takes 11 characters.
    char text[16];
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

void JsonHelper::AppendBool(std::string& out, bool value)
{
    out += value ? "true" : "false";
}

nlohmann::json JsonHelper::Parse(std::string_view text)
{
    // The false turns exceptions off. Test the result with is_discarded() before reading members,
    // because ReadMember would treat each one as absent.
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
}

std::optional<bool> JsonHelper::ReadBool(const nlohmann::json& value)
{
    if(!value.is_boolean())
        return std::nullopt;
    return value.get<bool>();
}

std::optional<int32_t> JsonHelper::ReadInt(const nlohmann::json& value)
{
    // Unsigned must be tested first, because is_number_integer() is true for it as well. Read as
    // int64_t, 18446744073709551615 would wrap to -1 and pass the range check.
    if(value.is_number_unsigned())
    {
        auto number = value.get<uint64_t>();
        if(number > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            return std::nullopt;
        return static_cast<int32_t>(number);
    }
    if(value.is_number_integer())
    {
        auto number = value.get<int64_t>();
        if(number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return static_cast<int32_t>(number);
    }
    return std::nullopt;
}

std::optional<double> JsonHelper::ReadDouble(const nlohmann::json& value)
{
    if(!value.is_number())
        return std::nullopt;
    // Integers convert here too; beyond 2^53 they may be rounded to a neighbouring double.
    double number = value.get<double>();
    if(!std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<std::string> JsonHelper::ReadText(const nlohmann::json& value)
{
    if(value.is_null())
        return std::string();
    if(!value.is_string())
        return std::nullopt;
    return value.get<std::string>();
}

bool JsonHelper::ReadMember(const nlohmann::json& object, const char* name, bool& field)
{
    return ReadMemberWith(object, name, field, ReadBool);
}

// A member holding 3 sets the field to 3; one holding 3.0 returns false and leaves it alone.
bool JsonHelper::ReadMember(const nlohmann::json& object, const char* name, int32_t& field)
{
    return ReadMemberWith(object, name, field, ReadInt);
}

bool JsonHelper::ReadMember(const nlohmann::json& object, const char* name, double& field)
{
    return ReadMemberWith(object, name, field, ReadDouble);
}

bool JsonHelper::ReadMember(const nlohmann::json& object, const char* name, std::string& field)
{
    return ReadMemberWith(object, name, field, ReadText);
}

// Five bytes fit "false", the longer of the two words.
std::string JsonHelper::Encode(const std::vector<bool>& items)
{
    return EncodeItems(items, 5, AppendBool);
}

std::string JsonHelper::Encode(const std::vector<int32_t>& items)
{
    return EncodeItems(items, 4, AppendInt);
}

std::string JsonHelper::Encode(const std::vector<double>& items)
{
    return EncodeItems(items, 8, AppendNumber);
}

// Text lengths vary too much for a fixed estimate, so only the wrapper is reserved.
std::string JsonHelper::Encode(const std::vector<std::string>& items)
{
    return EncodeItems(items, 0, AppendText);
}

// These plain overloads let the header's FromJson template work with only the library's forward
// declarations. A new element kind needs an Encode and a Decode overload, a branch in ElementOf
// and a place in IsElement.
void JsonHelper::Decode(std::string_view text, std::optional<std::vector<bool>>& items)
{
    DecodeItems(text, items);
}

void JsonHelper::Decode(std::string_view text, std::optional<std::vector<int32_t>>& items)
{
    DecodeItems(text, items);
}

void JsonHelper::Decode(std::string_view text, std::optional<std::vector<double>>& items)
{
    DecodeItems(text, items);
}

void JsonHelper::Decode(std::string_view text, std::optional<std::vector<std::string>>& items)
{
    DecodeItems(text, items);
}

} // namespace crypta
