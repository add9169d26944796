#pragma once
// The localization manager: the offered languages, every key with its translations, the current language and
// the change-language event. Loaded once from the translation asset; the game reaches it through statics.

#include "engine/Event.h"
#include "engine/SessionState.h"
#include "i18n/Language.h"
#include "i18n/LocalizationKey.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace crypta {

// Every static operation works on the loaded instance of the running game (Instance()), which reads the asset at
// "Glossa/LocalizationManager" through the current engine's resources on first use. A missing or malformed
// asset gives an empty manager (no languages, no keys) with a clear message in the log, never a crash; the
// asset format is described in i18n/README.md.
//
// The chosen language is saved under "GL_CURRENT_LANGUAGE" in the current engine's settings store. Pointers to
// keys stay valid until the game ends; a pointer to a Translation record only until the texts of another
// language are read (see below). Everything runs on the game's thread.
//
// The loaded instance reads the texts of one language at a time: at first use only those of the saved language,
// every other language the first time a lookup asks for it (GetTranslation with its code, a key's lookups by
// code, a language change); LocalizationKeys() reads them all. Callers see every text as if all had been read
// at once; only the start is cheaper (the asset holds 33 languages, the game shows one).
class LocalizationManager {
public:
    static constexpr std::string_view ASSET_PATH = "Glossa";
    static constexpr std::string_view PREFS_CURRENT_LANGUAGE = "GL_CURRENT_LANGUAGE";
    // The resource path of the translation asset (ASSET_PATH + "/LocalizationManager").
    static constexpr std::string_view ASSET_RESOURCE = "Glossa/LocalizationManager";
    // The three kinds of value a key may hold.
    static constexpr std::array<std::string_view, 3> LocalizationTypes{LocalizationType::Text,
                                                                      LocalizationType::Picture,
                                                                      LocalizationType::Sound};

    // The manager's part of the game's session: the loaded manager (read from the asset on first use) and the
    // change-language event, both ending with the game.
    struct State {
        std::unique_ptr<LocalizationManager> loaded;
        Event<> OnChangeLanguage;
    };

    // Raised after every language change (ChangeLanguage, ResetCurrentLanguage); handlers run in the order
    // they were added.
    static constexpr SessionEvent<State, &State::OnChangeLanguage> OnChangeLanguage{};

    // ---- the asset's data ----
    // Whether the device's language is tried before the default language.
    bool StartWithDeviceLanguage = false;
    std::vector<Language> languages;
    Language defaultLanguage;
    // Empty until first resolved.
    Language currentLanguage;
    std::vector<LocalizationKey> localizationKeys;

    // The loaded manager of the running game; loads the asset on first use.
    static LocalizationManager& Instance();
    // Forgets the loaded manager of the running game, so that the next use reads the asset again (after the asset
    // changed: tools and tests). The change-language listeners stay.
    static void ReloadAsset();
    // A manager read from asset text. Malformed text (not JSON, members of the wrong type) is logged and gives
    // an empty manager; a single bad language or key entry is logged and skipped while the rest loads.
    static LocalizationManager FromAssetText(std::string_view text);

    // Makes the loaded instance's keys hold the texts of that language, reading them from the asset the first
    // time (does nothing without a loaded instance, for a code already read or not offered).
    static void ReadLanguageTexts(std::string_view code);
    // The same for every offered language.
    static void ReadAllLanguageTexts();

    // ---- languages ----
    static const std::vector<Language>& Languages();
    static int LanguagesCount();
    // The language at a position of the list; the empty language outside the list.
    static Language GetLanguageAt(int index);
    // The first language whose code equals code exactly, or the empty language.
    static Language GetLanguage(std::string_view code);
    // Whether some language's code equals code ignoring case.
    static bool ExistLanguage(std::string_view code);
    // The fallback language; when the asset's is not valid, the first language of the list becomes it.
    static Language DefaultLanguage();
    // The language in use: the in-memory one, else the saved code, else (when StartWithDeviceLanguage) the
    // device's language, else the default language. Resolving saves nothing.
    static Language CurrentLanguage();
    // Switches to the language with that code, saves the code and raises OnChangeLanguage. The current code
    // does nothing; an unknown code logs an error and changes nothing.
    static void ChangeLanguage(std::string_view code);
    // Forgets the choice: deletes the saved code, takes the device language (when StartWithDeviceLanguage)
    // or the default, saves that code when it is valid, and raises OnChangeLanguage.
    static void ResetCurrentLanguage();
    // The code of a device language name ("Russian" → "ru"), or the empty text for a name not in the table.
    static std::string LanguageNameToCode(std::string_view deviceLanguageName);

    // ---- keys ----
    // Every key with the texts of every language (all are read first).
    static const std::vector<LocalizationKey>& LocalizationKeys();
    static int LocalizationKeysCount();
    // nullptr outside the list.
    static const LocalizationKey* GetLocalizationKeyAt(int index);
    // The first key whose name equals name ignoring case, or nullptr. Constant time: names are indexed.
    static const LocalizationKey* GetLocalizationKey(std::string_view name);
    // The first key with exactly that identifier, or nullptr.
    static const LocalizationKey* GetLocalizationKeyByUId(std::string_view uId);
    static bool ExistKey(std::string_view name);
    // The key's value in the current language; nothing when the key has no translation for it. A name that no
    // key has logs "Glossa: Can't get translation. key with this name not exist." and gives nothing.
    static std::optional<std::string> GetTranslation(std::string_view keyName);
    // The key's value in a given language; same failure rule.
    static std::optional<std::string> GetTranslation(std::string_view keyName, std::string_view languageCode);
    // GetTranslation(keyName) with nothing read as the empty text: the form screens put into labels.
    static std::string GetTranslationText(std::string_view keyName);
    // GetTranslation(keyName), or the key name itself when there is none: a catalogue title the translations
    // lack shows as its key rather than as a blank card.
    static std::string GetTranslationOrKey(std::string_view keyName);
    // A new random key identifier: 128 bits of the engine's random source as 32 lower-case hex digits.
    static std::string GenerateKeyUId();

    // Renames a key of this manager (tools); refused (false) when another key already has the new name
    // (ignoring case) or the name is empty. Spaces become underscores. Rename keys only through this call: the
    // lookup by name indexes the names, and a key renamed behind its back may be missed by a lookup.
    bool RenameKey(LocalizationKey& key, std::string_view newName);

private:
    // Hashes and compares names ignoring ASCII case, so a lookup needs no lower-cased copy of the name.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const;
    };
    struct NameEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    const LocalizationKey* FindKey(std::string_view name) const;
    // Reads the texts of these languages from assetText into the keys.
    void ReadTexts(std::vector<std::string> codes);

    // The asset's text while some offered language's texts are still unread, and the codes of those languages.
    std::shared_ptr<const std::string> assetText;
    std::vector<std::string> unreadCodes;
    // The asset's entry (its place in "keys") each key was read from, for reading more of its texts later.
    std::vector<size_t> keyEntries;
    // Makes nameIndex again from localizationKeys.
    void BuildNameIndex() const;

    // Key name (compared ignoring case) → position in localizationKeys of the first key with that name, so the
    // texts of a screen are found in constant time. Built when the asset loads, made again by RenameKey, and
    // also whenever localizationKeys has changed size since (keys that tests or tools append to it).
    mutable std::unordered_map<std::string, size_t, NameHash, NameEqual> nameIndex;
    mutable size_t indexedKeyCount = 0;
};

} // namespace crypta
