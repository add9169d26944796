#pragma once
// The array wrapper text of saved lists: {"Items":[…]} holding bools, 32-bit ints, doubles or texts.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace crypta {

// Writes and reads the array wrapper text. Writers emit no whitespace; readers ignore it. The array's length is
// whatever the text holds: nothing is padded or cut. Reading never throws: any text that is not exactly an
// object with an "Items" array of the element kind gives nothing, so the caller can log it and fall back.
//
// Element kinds when reading:
// - bool: true / false only.
// - int: an integer written without fraction or exponent, within the 32-bit range.
// - double: any finite JSON number (integers too); a number beyond the double range is malformed.
// - text: a JSON string; null reads as the empty text (an absent text is written as "").
// Members other than "Items" are ignored, as the platform's record reader does.
class JsonHelper {
public:
    // The record the text is the JSON form of.
    template<class T>
    struct Wrapper {
        std::vector<T> Items;
    };

    // The wrapper text of the array. Doubles are written in the shortest form that reads back to the same
    // double (10000000, 0.1, 1e+21); NaN and infinities, which JSON cannot hold, are logged and written as 0
    // and as the largest finite double of their sign. Texts are escaped as JSON strings; bytes that are not
    // UTF-8 are logged and replaced by U+FFFD (JSON text must be UTF-8).
    template<class T>
    static std::string ToJson(const std::vector<T>& items)
    {
        static_assert(IsElement<T>, "JsonHelper arrays hold bool, int32_t, double or std::string");
        return Encode(items);
    }

    template<class T>
    static std::string ToJson(const Wrapper<T>& wrapper)
    {
        return ToJson(wrapper.Items);
    }

    // The array of a wrapper text, or nothing when the text is malformed.
    template<class T>
    static std::optional<std::vector<T>> FromJson(std::string_view text)
    {
        static_assert(IsElement<T>, "JsonHelper arrays hold bool, int32_t, double or std::string");
        std::optional<std::vector<T>> items;
        Decode(text, items);
        return items;
    }

    // Building blocks shared with the record texts of the saved state.
    // Appends a double as FromJson reads it back (see ToJson).
    static void AppendNumber(std::string& out, double value);
    // Appends a text as a JSON string (see ToJson).
    static void AppendText(std::string& out, std::string_view value);
    // Appends a 32-bit integer as plain digits.
    static void AppendInt(std::string& out, int32_t value);
    // Appends true or false.
    static void AppendBool(std::string& out, bool value);
    // Parses a whole JSON text without throwing; a discarded value when it is not valid JSON.
    static nlohmann::json Parse(std::string_view text);
    // A JSON value as an element of each kind, or nothing when it is not of that kind (rules above).
    static std::optional<bool> ReadBool(const nlohmann::json& value);
    static std::optional<int32_t> ReadInt(const nlohmann::json& value);
    static std::optional<double> ReadDouble(const nlohmann::json& value);
    static std::optional<std::string> ReadText(const nlohmann::json& value);
    // Reads the member of a record into field when present, by the rules above; false when it is present with
    // another kind (field unchanged). An absent member keeps the field's fresh value.
    static bool ReadMember(const nlohmann::json& object, const char* name, bool& field);
    static bool ReadMember(const nlohmann::json& object, const char* name, int32_t& field);
    static bool ReadMember(const nlohmann::json& object, const char* name, double& field);
    static bool ReadMember(const nlohmann::json& object, const char* name, std::string& field);

private:
    template<class T>
    static constexpr bool IsElement = std::is_same_v<T, bool> || std::is_same_v<T, int32_t> ||
                                      std::is_same_v<T, double> || std::is_same_v<T, std::string>;

    static std::string Encode(const std::vector<bool>& items);
    static std::string Encode(const std::vector<int32_t>& items);
    static std::string Encode(const std::vector<double>& items);
    static std::string Encode(const std::vector<std::string>& items);
    static void Decode(std::string_view text, std::optional<std::vector<bool>>& items);
    static void Decode(std::string_view text, std::optional<std::vector<int32_t>>& items);
    static void Decode(std::string_view text, std::optional<std::vector<double>>& items);
    static void Decode(std::string_view text, std::optional<std::vector<std::string>>& items);
};

} // namespace crypta
