/*
 * Keeps a type tag in step with two value fields, and reads or clears the field that the tag
 * names.
 */
#include "i18n/Translation.h"

namespace crypta {

std::optional<std::string> Translation::GetValue() const
{
    if(type == LocalizationType::Text)
        return valueString;
    if(LocalizationType::IsAsset(type))
        return valueObject;
    return std::nullopt;
}

void Translation::SetText(std::string_view text)
{
    valueString = std::string(text);
    type = std::string(LocalizationType::Text);
}

void Translation::SetAsset(std::string_view assetType, std::string_view resourcePath)
{
    // Checked before any write, so a refused type such as "text" leaves the old value whole.
    if(!LocalizationType::IsAsset(assetType))
        return;
    valueObject = std::string(resourcePath);
    type = std::string(assetType);
}

void Translation::ClearValue()
{
    // A known type stays, so GetValue then gives an empty string, not nothing.
    if(type == LocalizationType::Text)
        valueString.clear();
    else if(LocalizationType::IsAsset(type))
        valueObject.clear();
}

} // namespace crypta
