#pragma once
// One language's value of one localization key: a text, or a picture or sound clip named by its resource path.

#include <optional>
#include <string>
#include <string_view>

namespace crypta {

// The kinds of value a key holds, by the type name stored with each translation and key.
struct LocalizationType {
    static constexpr std::string_view Text = "text";
    static constexpr std::string_view Picture = "picture";
    static constexpr std::string_view Sound = "sound";

    // Whether the type is one of the three kinds.
    static bool IsKnown(std::string_view type) { return type == Text || IsAsset(type); }
    // Whether values of this type are resources (held by path) rather than texts.
    static bool IsAsset(std::string_view type) { return type == Picture || type == Sound; }
};

// Assets are resources by path ("Images/flag_en", "Audio/hello_en"), so valueObject holds the path; a screen
// loads the picture or sound through the engine's resources when it applies the value.
struct Translation {
    std::string languageCode;
    std::string valueString;
    std::string valueObject;
    // One of LocalizationType; empty while unset.
    std::string type;

    // The value by its type: the text for a text, the resource path for a picture or sound, nothing when the
    // type is unset or unknown.
    std::optional<std::string> GetValue() const;
    // Makes this translation a text.
    void SetText(std::string_view text);
    // Makes this translation a picture or sound clip at a resource path; any other type is ignored.
    void SetAsset(std::string_view assetType, std::string_view resourcePath);
    // Sets an absent value: the field of the stored type is emptied and the type is kept.
    void ClearValue();
};

} // namespace crypta
