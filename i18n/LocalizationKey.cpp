/*
 * Keeps one key's translations in a flat list searched by exact language code. The list may start
 * out partial: lookups first have LocalizationManager read what is missing, and it adds the texts
 * to its loaded keys through SetTranslation. So even a const lookup can lengthen the list.
 */
#include "i18n/LocalizationKey.h"

#include "i18n/LocalizationManager.h"

namespace crypta {

// With an engine running, the identifier takes two draws from its random source, so making a key
// this way shifts a seeded run.
LocalizationKey::LocalizationKey(std::string_view keyName, std::string_view valueType)
    : name(NormalizeName(keyName)), uId(LocalizationManager::GenerateKeyUId()), type(valueType)
{
}

LocalizationKey::LocalizationKey(std::string_view keyName, std::string_view valueType, std::string identifier)
    : name(NormalizeName(keyName)), uId(std::move(identifier)), type(valueType)
{
}

std::string LocalizationKey::NormalizeName(std::string_view keyName)
{
    std::string normalized(keyName);
    for(char& c : normalized)
        if(c == ' ')
            c = '_';
    return normalized;
}

std::optional<std::string> LocalizationKey::GetTranslation(std::string_view languageCode) const
{
    if(const Translation* translation = GetPrivateTranslation(languageCode))
        return translation->GetValue();
    return std::nullopt;
}

std::optional<std::string> LocalizationKey::GetTranslation() const
{
    return GetTranslation(LocalizationManager::CurrentLanguage().code);
}

bool LocalizationKey::ExistTranslation(std::string_view languageCode) const
{
    return GetPrivateTranslation(languageCode) != nullptr;
}

int LocalizationKey::TranslationsCount() const
{
    LocalizationManager::ReadAllLanguageTexts();
    return static_cast<int>(translations.size());
}

const Translation* LocalizationKey::GetPrivateTranslation(std::string_view languageCode) const
{
    // Must precede the loop, because reading may append to the very vector being searched.
    LocalizationManager::ReadLanguageTexts(languageCode);
    for(const Translation& translation : translations)
        if(translation.languageCode == languageCode)
            return &translation;
    return nullptr;
}

const Translation* LocalizationKey::GetPrivateTranslationAt(int index) const
{
    // Positions follow reading order: a language loaded at start sits ahead of those read later,
    // whatever the asset's order.
    if(index < 0 || index >= TranslationsCount())   // reads every language first
        return nullptr;
    return &translations[static_cast<size_t>(index)];
}

void LocalizationKey::SetTranslation(Translation translation)
{
    for(Translation& existing : translations)
        if(existing.languageCode == translation.languageCode)
        {
            existing = std::move(translation);
            return;
        }
    // Growth can move the elements, so a pointer from GetPrivateTranslation holds only until a new
    // code is added.
    translations.push_back(std::move(translation));
}

} // namespace crypta
