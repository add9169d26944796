#pragma once
// One localization key: its name, unique identifier, value type and one translation per language.

#include "i18n/Translation.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crypta {

class LocalizationKey {
public:
    // The empty key: no name, no identifier, no type, no translations.
    LocalizationKey() = default;
    // A new key: spaces in the name become underscores, a new identifier is made
    // (LocalizationManager::GenerateKeyUId) and the type is kept as given.
    LocalizationKey(std::string_view keyName, std::string_view valueType);
    // A key with a known identifier (read from an asset); spaces in the name become underscores.
    LocalizationKey(std::string_view keyName, std::string_view valueType, std::string identifier);

    // A name as keys carry it: every space replaced by an underscore.
    static std::string NormalizeName(std::string_view keyName);

    const std::string& Name() const { return name; }
    const std::string& UId() const { return uId; }
    const std::string& Type() const { return type; }
    // The lookups below see every language of the loaded localization manager's keys: they have it read the
    // language asked for (or, for the count and the lookup by position, all) from the asset on first use.
    int TranslationsCount() const;

    // The value of the translation whose code is exactly languageCode; nothing when the key has none.
    std::optional<std::string> GetTranslation(std::string_view languageCode) const;
    // The same for the current language of the localization manager.
    std::optional<std::string> GetTranslation() const;
    bool ExistTranslation(std::string_view languageCode) const;
    // The translation records themselves; nullptr when absent or out of range.
    const Translation* GetPrivateTranslation(std::string_view languageCode) const;
    const Translation* GetPrivateTranslationAt(int index) const;

    // Building a key (the asset loader and tools). A key holds at most one translation per language code:
    // setting a code that is present replaces its value in place, a new code is added at the end.
    void SetTranslation(Translation translation);
    void SetUId(std::string identifier) { uId = std::move(identifier); }
    // Renames without any check; LocalizationManager::RenameKey refuses names that already exist.
    void SetNameUnchecked(std::string_view keyName) { name = NormalizeName(keyName); }

private:
    std::string name;
    std::string uId;
    std::string type;
    std::vector<Translation> translations;
};

} // namespace crypta
