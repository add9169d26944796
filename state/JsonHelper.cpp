#include "state/JsonHelper.h"

#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace {
constexpr std::string_view prefix = "{\"Items\":[";
constexpr std::string_view suffix = "]}";

// The "Items" array of a wrapper text, or nullptr.
const nlohmann::json* ItemsOf(const nlohmann::json& document)
{
    if(!document.is_object())
        return nullptr;
    auto found = document.find("Items");
    if(found == document.end() || !found->is_array())
        return nullptr;
    return &*found;
}

template<class T, class Read>
void DecodeWith(std::string_view text, std::optional<std::vector<T>>& items, Read read)
{
    nlohmann::json document = JsonHelper::Parse(text);
    const nlohmann::json* array = ItemsOf(document);
    if(!array)
        return;
    std::vector<T> decoded;
    decoded.reserve(array->size());
    for(const nlohmann::json& element : *array)
    {
        std::optional<T> value = read(element);
        if(!value)
            return;
        decoded.push_back(std::move(*value));
    }
    items = std::move(decoded);
}
}

void JsonHelper::AppendNumber(std::string& out, double value)
{
    if(!std::isfinite(value))
    {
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
    char text[400];
    double magnitude = std::fabs(value);
    // Plain digits where they stay short, exponent form for the very large and the very small.
    std::chars_format format = magnitude == 0. || (magnitude >= 1e-5 && magnitude < 1e21) ? std::chars_format::fixed
                                                                                         : std::chars_format::scientific;
    auto written = std::to_chars(text, text + sizeof text, value, format);
    out.append(text, written.ptr);
}

void JsonHelper::AppendText(std::string& out, std::string_view value)
{
    bool plain = true;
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
        out += text.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
    }
    catch(const nlohmann::json::exception&)
    {
        Log::Warning("JsonHelper: a text that is not UTF-8 was saved with its bad bytes replaced by U+FFFD");
        out += text.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

nlohmann::json JsonHelper::Parse(std::string_view text)
{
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

std::string JsonHelper::Encode(const std::vector<bool>& items)
{
    std::string out(prefix);
    for(size_t i = 0; i < items.size(); ++i)
    {
        if(i)
            out += ',';
        out += items[i] ? "true" : "false";
    }
    out += suffix;
    return out;
}

std::string JsonHelper::Encode(const std::vector<int32_t>& items)
{
    std::string out(prefix);
    out.reserve(prefix.size() + suffix.size() + items.size() * 4);
    char text[16];
    for(size_t i = 0; i < items.size(); ++i)
    {
        if(i)
            out += ',';
        out.append(text, std::to_chars(text, text + sizeof text, items[i]).ptr);
    }
    out += suffix;
    return out;
}

std::string JsonHelper::Encode(const std::vector<double>& items)
{
    std::string out(prefix);
    out.reserve(prefix.size() + suffix.size() + items.size() * 8);
    for(size_t i = 0; i < items.size(); ++i)
    {
        if(i)
            out += ',';
        AppendNumber(out, items[i]);
    }
    out += suffix;
    return out;
}

std::string JsonHelper::Encode(const std::vector<std::string>& items)
{
    std::string out(prefix);
    for(size_t i = 0; i < items.size(); ++i)
    {
        if(i)
            out += ',';
        AppendText(out, items[i]);
    }
    out += suffix;
    return out;
}

void JsonHelper::Decode(std::string_view text, std::optional<std::vector<bool>>& items)
{
    DecodeWith(text, items, [](const nlohmann::json& value) { return ReadBool(value); });
}

void JsonHelper::Decode(std::string_view text, std::optional<std::vector<int32_t>>& items)
{
    DecodeWith(text, items, [](const nlohmann::json& value) { return ReadInt(value); });
}

void JsonHelper::Decode(std::string_view text, std::optional<std::vector<double>>& items)
{
    DecodeWith(text, items, [](const nlohmann::json& value) { return ReadDouble(value); });
}

void JsonHelper::Decode(std::string_view text, std::optional<std::vector<std::string>>& items)
{
    DecodeWith(text, items, [](const nlohmann::json& value) { return ReadText(value); });
}
