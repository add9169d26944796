#include "i18n/LocalizationManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/TextCase.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <utility>

namespace crypta {

namespace {

const std::string kCannotChangeLanguage = "Glossa: Can't change language. Language not exist.";
const std::string kCannotGetTranslation = "Glossa: Can't get translation. key with this name not exist.";

// Device language names as the platform reports them, and the codes they stand for.
constexpr std::pair<std::string_view, std::string_view> kDeviceLanguages[] = {
    {"Afrikaans", "af"}, {"Arabic", "ar"},     {"Basque", "eu"},     {"Belarusian", "be"},
    {"Bulgarian", "bg"}, {"Catalan", "ca"},    {"Chinese", "zh"},    {"Czech", "cs"},
    {"Danish", "da"},    {"Dutch", "nl"},      {"English", "en"},    {"Estonian", "et"},
    {"Faroese", "fo"},   {"Finnish", "fi"},    {"French", "fr"},     {"German", "de"},
    {"Greek", "el"},     {"Hebrew", "he"},     {"Icelandic", "is"},  {"Indonesian", "id"},
    {"Italian", "it"},   {"Japanese", "ja"},   {"Korean", "ko"},     {"Latvian", "lv"},
    {"Lithuanian", "lt"}, {"Norwegian", "no"}, {"Polish", "pl"},     {"Portuguese", "pt"},
    {"Romanian", "ro"},  {"Russian", "ru"},    {"SerboCroatian", "sr"}, {"Slovak", "sk"},
    {"Slovenian", "sl"}, {"Spanish", "es"},    {"Swedish", "sv"},    {"Thai", "th"},
    {"Turkish", "tr"},   {"Ukrainian", "uk"},  {"Vietnamese", "vi"}, {"Hungarian", "hu"},
};

std::string Hex128(uint64_t high, uint64_t low)
{
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(high),
                  static_cast<unsigned long long>(low));
    return text;
}

// The identifier of an asset key that brings none. It is derived from the key's name (and its place among keys
// of the same name) rather than drawn at random: it stays the same in every run, and loading the asset takes
// nothing from the engine's random source, so seeded runs do not shift when a translator adds a key.
std::string DerivedUId(std::string_view name, int occurrence)
{
    uint64_t hash = 14695981039346656037ull;   // FNV-1a
    auto mix = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211ull;
    };
    for(char c : name)
        mix(static_cast<unsigned char>(c));
    mix(0);
    for(int shift = 0; shift < 32; shift += 8)
        mix(static_cast<unsigned char>(occurrence >> shift));
    // Spread over 128 bits with SplitMix64 steps: seeding a Mersenne Twister for each of the asset's hundreds
    // of keys was a visible part of the game's start-up. The identifiers live only in memory, so a new
    // derivation changes nothing saved.
    auto next = [&hash] {
        uint64_t z = (hash += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    };
    uint64_t high = next();
    uint64_t low = next();
    return Hex128(high, low);
}

using Json = nlohmann::ordered_json;

std::string Describe(const Json& value)
{
    return std::string(value.type_name());
}

// Reads one language entry; nothing (with a logged message) when it is not {"code": text, "name": text}.
std::optional<Language> ReadLanguage(const Json& entry, size_t index)
{
    std::string where = "Glossa: language entry " + std::to_string(index) + " of the translation asset";
    if(!entry.is_object())
    {
        Log::Error(where + " is " + Describe(entry) + ", not an object; skipped");
        return std::nullopt;
    }
    auto code = entry.find("code");
    auto name = entry.find("name");
    if(code == entry.end() || !code->is_string() || code->get<std::string>().empty())
    {
        Log::Error(where + " has no \"code\" text; skipped");
        return std::nullopt;
    }
    if(name == entry.end() || !name->is_string() || name->get<std::string>().empty())
    {
        Log::Error(where + " (\"" + code->get<std::string>() + "\") has no \"name\" text; skipped");
        return std::nullopt;
    }
    return Language(name->get<std::string>(), code->get<std::string>());
}

// Reads one key entry; nothing (with a logged message) when its name, type, identifier or translations are
// malformed. Translations for codes the asset does not offer are dropped with a warning.
std::optional<LocalizationKey> ReadKey(const Json& entry, size_t index, const std::vector<Language>& languages,
                                       std::map<std::string, int>& nameCount)
{
    std::string where = "Glossa: key entry " + std::to_string(index) + " of the translation asset";
    if(!entry.is_object())
    {
        Log::Error(where + " is " + Describe(entry) + ", not an object; skipped");
        return std::nullopt;
    }
    auto name = entry.find("name");
    if(name == entry.end() || !name->is_string() || name->get<std::string>().empty())
    {
        Log::Error(where + " has no \"name\" text; skipped");
        return std::nullopt;
    }
    where += " (\"" + name->get<std::string>() + "\")";
    std::string type(LocalizationType::Text);
    if(auto t = entry.find("type"); t != entry.end())
    {
        if(!t->is_string() || !LocalizationType::IsKnown(t->get<std::string>()))
        {
            Log::Error(where + " has the type " + t->dump() + "; expected \"text\", \"picture\" or \"sound\"; skipped");
            return std::nullopt;
        }
        type = t->get<std::string>();
    }
    std::optional<std::string> uId;
    if(auto u = entry.find("uId"); u != entry.end())
    {
        if(!u->is_string() || u->get<std::string>().empty())
        {
            Log::Error(where + " has a \"uId\" that is not a text; skipped");
            return std::nullopt;
        }
        uId = u->get<std::string>();
    }
    auto translations = entry.find("translations");
    if(translations != entry.end() && !translations->is_object())
    {
        Log::Error(where + " has \"translations\" of type " + Describe(*translations) +
                   ", not an object of language code to text; skipped");
        return std::nullopt;
    }

    std::string keyName = LocalizationKey::NormalizeName(name->get<std::string>());
    std::string lowered = ToLowerAscii(keyName);
    int occurrence = nameCount[lowered]++;
    if(occurrence > 0)
        Log::Warning(where + " repeats the name of an earlier key; lookups by name find the earlier one");
    LocalizationKey key(keyName, type, uId ? *uId : DerivedUId(lowered, occurrence));
    if(translations != entry.end())
        for(const auto& [code, value] : translations->items())
        {
            if(!value.is_string())
            {
                Log::Error(where + ": the translation for \"" + code + "\" is " + Describe(value) +
                           ", not a text; skipped");
                return std::nullopt;
            }
            bool offered = false;
            for(const Language& language : languages)
                if(language.code == code)
                    offered = true;
            if(!offered)
            {
                Log::Warning(where + ": the translation for \"" + code +
                             "\" is not one of the asset's languages; dropped");
                continue;
            }
            Translation translation;
            translation.languageCode = code;
            if(type == LocalizationType::Text)
                translation.SetText(value.get<std::string>());
            else
                translation.SetAsset(type, value.get<std::string>());
            key.SetTranslation(std::move(translation));
        }
    return key;
}

// The translation asset's text with, in every key's "translations", only the members whose code keep() accepts
// (and those for codes the asset's language list does not offer, so that their warning still comes out). The
// game starts with the texts of one language instead of all 33: building every key's 33 translations was most
// of the asset's cost at start. Only the JSON structure is walked, strings are skipped, not decoded; nothing
// (and the caller parses the whole text, which reports what is wrong) when the text is not the shape expected.
class LanguageFilter {
public:
    // keepDefault: also keep the default language's texts (a first start shows them).
    LanguageFilter(std::string_view text, std::function<bool(std::string_view code)> keep, bool keepDefault = false)
        : text(text), keep(std::move(keep)), keepDefault(keepDefault)
    {
    }

    // The asset's default language code as written (empty when it has none, or it comes after the keys).
    std::string_view DefaultCode() const { return defaultCode; }

    std::optional<std::string> Filtered()
    {
        out.reserve(text.size() / 8);
        Spaces();
        if(!Members([this](std::string_view name) { return TopMember(name); }))
            return std::nullopt;
        Spaces();
        if(at != text.size())
            return std::nullopt;
        out.append(text.substr(copied));
        return std::move(out);
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    void Spaces()
    {
        while(at < text.size() && IsSpace(text[at]))
            ++at;
    }
    bool Next(char c)
    {
        Spaces();
        if(at >= text.size() || text[at] != c)
            return false;
        ++at;
        return true;
    }
    bool Peek(char c)
    {
        Spaces();
        return at < text.size() && text[at] == c;
    }
    // A string at `at`; its raw content (escapes left as written) in *content.
    bool String(std::string_view* content = nullptr)
    {
        if(!Next('"'))
            return false;
        size_t begin = at;
        for(;;)
        {
            // The next quote not escaped: one after an even number of backslashes.
            const void* quote = std::memchr(text.data() + at, '"', text.size() - at);
            if(!quote)
                return false;
            size_t end = static_cast<size_t>(static_cast<const char*>(quote) - text.data());
            size_t backslashes = 0;
            while(end - backslashes > begin && text[end - backslashes - 1] == '\\')
                ++backslashes;
            at = end + 1;
            if(backslashes % 2 == 0)
            {
                if(content)
                    *content = text.substr(begin, end - begin);
                return true;
            }
        }
    }
    // Any value: strings skipped as above, objects and arrays by their brackets.
    bool Value()
    {
        Spaces();
        if(at >= text.size())
            return false;
        if(text[at] == '"')
            return String();
        if(text[at] == '{' || text[at] == '[')
        {
            int depth = 0;
            do
            {
                char c = text[at];
                if(c == '"')
                {
                    if(!String())
                        return false;
                    continue;
                }
                if(c == '{' || c == '[')
                    ++depth;
                else if(c == '}' || c == ']')
                    --depth;
                ++at;
            } while(depth > 0 && at < text.size());
            return depth == 0;
        }
        size_t begin = at;
        while(at < text.size() && !IsSpace(text[at]) && text[at] != ',' && text[at] != '}' && text[at] != ']')
            ++at;
        return at > begin;
    }
    // The members of the object at `at`, each handed to member() with `at` on its value, which it must pass.
    template<typename Member>
    bool Members(Member member)
    {
        if(!Next('{'))
            return false;
        if(Next('}'))
            return true;
        do
        {
            std::string_view name;
            if(!String(&name) || !Next(':') || !member(name))
                return false;
        } while(Next(','));
        return Next('}');
    }
    bool TopMember(std::string_view name)
    {
        size_t begin = (Spaces(), at);
        if(name == "defaultLanguage" && Peek('"'))
            return String(&defaultCode);
        if(name == "languages" && Peek('['))
        {
            if(!Value())
                return false;
            ReadOffered(text.substr(begin, at - begin));
            return true;
        }
        if(name != "keys" || !Peek('['))
            return Value();
        ++at;
        if(Next(']'))
            return true;
        do
        {
            if(!Peek('{'))
            {
                if(!Value())
                    return false;
                continue;
            }
            if(!Members([this](std::string_view keyMember) {
                   return keyMember == "translations" && Peek('{') ? Translations() : Value();
               }))
                return false;
        } while(Next(','));
        return Next(']');
    }
    // One key's translations, written again with the kept members only.
    bool Translations()
    {
        out.append(text.substr(copied, at - copied));
        std::string kept;
        bool ok = Members([&](std::string_view code) {
            size_t begin = (Spaces(), at);
            if(!Value())
                return false;
            // A value that is no text stays, so that the first reading skips its key as a full one would.
            if(text[begin] != '"' || KeepCode(code))
            {
                if(!kept.empty())
                    kept += ", ";
                kept.append("\"").append(code).append("\": ").append(text.substr(begin, at - begin));
            }
            return true;
        });
        out.append("{").append(kept).append("}");
        copied = at;
        return ok;
    }
    bool KeepCode(std::string_view code) const
    {
        if(code.find('\\') != std::string_view::npos || keep(code) || (keepDefault && code == defaultCode))
            return true;
        return offeredKnown && !std::binary_search(offered.begin(), offered.end(), Packed(code));
    }
    // A language code of up to 8 bytes as one number (longer ones pack to 0, never offered, so always kept):
    // the lookup runs for each of the asset's thousands of translations.
    static uint64_t Packed(std::string_view code)
    {
        if(code.empty() || code.size() > sizeof(uint64_t))
            return 0;
        uint64_t packed = 0;
        std::memcpy(&packed, code.data(), code.size());
        return packed;
    }
    // The codes of the language list, when it comes before the keys (as the asset writes it).
    void ReadOffered(std::string_view list)
    {
        try
        {
            for(const Json& entry : Json::parse(list.begin(), list.end()))
                if(entry.is_object() && entry.contains("code") && entry["code"].is_string() &&
                   entry["code"].get<std::string>().size() <= sizeof(uint64_t))
                    offered.push_back(Packed(entry["code"].get<std::string>()));
            std::sort(offered.begin(), offered.end());   // looked up for every translation
            offeredKnown = true;
        }
        catch(const Json::exception&)
        {
        }
    }

    std::string_view text;
    std::function<bool(std::string_view)> keep;
    bool keepDefault = false;
    std::string_view defaultCode;
    size_t at = 0;
    size_t copied = 0;   // text before this is in out
    std::string out;
    std::vector<uint64_t> offered;
    bool offeredKnown = false;
};
}

// ---- loading ----

LocalizationManager& LocalizationManager::Instance()
{
    std::unique_ptr<LocalizationManager>& loaded = CurrentSession().Get<State>().loaded;
    if(!loaded)
    {
        Engine& engine = Engine::Current();
        std::optional<std::string> text = engine.GetResources().LoadText(ASSET_RESOURCE);
        if(text)
        {
            // Only the saved language's texts now (the language the game shows), or on a first start the default
            // language's; every other language is read from the kept text the first time something asks for it
            // (ReadLanguageTexts).
            std::string saved = engine.Settings().GetString(PREFS_CURRENT_LANGUAGE, "");
            LanguageFilter filter(*text, [&saved](std::string_view code) { return code == saved; }, saved.empty());
            std::optional<std::string> firstTexts = filter.Filtered();
            std::string read = saved.empty() ? std::string(filter.DefaultCode()) : saved;
            loaded = std::make_unique<LocalizationManager>(FromAssetText(firstTexts ? *firstTexts : *text));
            if(firstTexts)
            {
                for(const Language& language : loaded->languages)
                    if(language.code != read)
                        loaded->unreadCodes.push_back(language.code);
                if(!loaded->unreadCodes.empty())
                    loaded->assetText = std::make_shared<const std::string>(std::move(*text));
            }
        }
        else
        {
            Log::Warning("Glossa: no translation asset at \"" + std::string(ASSET_RESOURCE) +
                         "\"; every text stays empty");
            loaded = std::make_unique<LocalizationManager>();
        }
    }
    return *loaded;
}

void LocalizationManager::ReloadAsset()
{
    CurrentSession().Get<State>().loaded.reset();
}

LocalizationManager LocalizationManager::FromAssetText(std::string_view text)
{
    const std::string fail = "Glossa: the translation asset \"" + std::string(ASSET_RESOURCE) + "\" ";
    const std::string empty = "; no languages and no texts are loaded";
    Json root;
    try
    {
        root = Json::parse(text.begin(), text.end());
    }
    catch(const Json::exception& error)
    {
        Log::Error(fail + "is not valid JSON (" + error.what() + ")" + empty);
        return {};
    }
    if(!root.is_object())
    {
        Log::Error(fail + "is " + Describe(root) + ", not an object" + empty);
        return {};
    }
    auto member = [&](const char* name, bool (Json::*isKind)() const noexcept, const char* kind,
                      const Json*& out) {
        out = nullptr;
        auto it = root.find(name);
        if(it == root.end())
            return true;
        if(!((*it).*isKind)())
        {
            Log::Error(fail + "has \"" + name + "\" of type " + Describe(*it) + ", expected " + kind + empty);
            return false;
        }
        out = &*it;
        return true;
    };
    const Json* startWithDevice;
    const Json* defaultCode;
    const Json* languageList;
    const Json* keyList;
    if(!member("startWithDeviceLanguage", &Json::is_boolean, "true or false", startWithDevice) ||
       !member("defaultLanguage", &Json::is_string, "a language code", defaultCode) ||
       !member("languages", &Json::is_array, "an array", languageList) ||
       !member("keys", &Json::is_array, "an array", keyList))
        return {};

    LocalizationManager manager;
    if(startWithDevice)
        manager.StartWithDeviceLanguage = startWithDevice->get<bool>();
    if(languageList)
        for(size_t i = 0; i < languageList->size(); ++i)
        {
            std::optional<Language> language = ReadLanguage((*languageList)[i], i);
            if(!language)
                continue;
            bool repeated = false;
            for(const Language& known : manager.languages)
                if(known.code == language->code)
                    repeated = true;
            if(repeated)
            {
                Log::Warning("Glossa: language \"" + language->code + "\" is listed twice; the first entry is kept");
                continue;
            }
            manager.languages.push_back(std::move(*language));
        }
    if(defaultCode)
    {
        std::string code = defaultCode->get<std::string>();
        for(const Language& language : manager.languages)
            if(language.code == code)
                manager.defaultLanguage = language;
        if(!manager.defaultLanguage.IsValid())
            Log::Warning("Glossa: the default language \"" + code +
                         "\" is not one of the asset's languages; the first language is the default");
    }
    if(keyList)
    {
        std::map<std::string, int> nameCount;
        std::set<std::string> uIds;
        for(size_t i = 0; i < keyList->size(); ++i)
        {
            std::optional<LocalizationKey> key = ReadKey((*keyList)[i], i, manager.languages, nameCount);
            if(!key)
                continue;
            if(!uIds.insert(key->UId()).second)
                Log::Warning("Glossa: key \"" + key->Name() + "\" repeats the uId " + key->UId() +
                             "; lookups by uId find the earlier key");
            manager.localizationKeys.push_back(std::move(*key));
            manager.keyEntries.push_back(i);
        }
    }
    manager.BuildNameIndex();
    return manager;
}

namespace {
// The running game's loaded manager, or nothing: a key's lookup may run where no game does (a key made by hand).
LocalizationManager* LoadedOrNull()
{
    SessionState* session = SessionState::currentOnThisThread;
    LocalizationManager::State* state = session ? session->Find<LocalizationManager::State>() : nullptr;
    return state ? state->loaded.get() : nullptr;
}
}

void LocalizationManager::ReadLanguageTexts(std::string_view code)
{
    LocalizationManager* loaded = LoadedOrNull();
    if(!loaded || loaded->unreadCodes.empty())
        return;
    auto unread = std::find(loaded->unreadCodes.begin(), loaded->unreadCodes.end(), code);
    if(unread == loaded->unreadCodes.end())
        return;
    loaded->ReadTexts({*unread});
}

void LocalizationManager::ReadAllLanguageTexts()
{
    LocalizationManager* loaded = LoadedOrNull();
    if(loaded && !loaded->unreadCodes.empty())
        loaded->ReadTexts(loaded->unreadCodes);
}

void LocalizationManager::ReadTexts(std::vector<std::string> codes)
{
    // Marked read first: the lookups below must not come back here.
    std::erase_if(unreadCodes, [&codes](const std::string& code) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    });
    std::shared_ptr<const std::string> text = assetText;
    if(unreadCodes.empty())
        assetText.reset();
    if(!text)
        return;
    auto wanted = [&codes](std::string_view code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); };
    std::optional<std::string> filtered = LanguageFilter(*text, wanted).Filtered();
    Json root;
    try
    {
        root = Json::parse(filtered ? *filtered : *text);
    }
    catch(const Json::exception&)
    {
        return;   // the first reading of this same text worked; nothing to add
    }
    auto keyList = root.find("keys");
    if(!root.is_object() || keyList == root.end() || !keyList->is_array())
        return;
    // Each asset entry goes to the key the first reading made of it (keys added since have no entry).
    std::vector<size_t> keyOfEntry(keyList->size(), SIZE_MAX);
    for(size_t k = 0; k < keyEntries.size() && k < localizationKeys.size(); ++k)
        if(keyEntries[k] < keyOfEntry.size())
            keyOfEntry[keyEntries[k]] = k;
    for(size_t i = 0; i < keyList->size(); ++i)
    {
        const Json& entry = (*keyList)[i];
        auto translations = entry.is_object() ? entry.find("translations") : entry.end();
        if(keyOfEntry[i] == SIZE_MAX || translations == entry.end() || !translations->is_object())
            continue;
        LocalizationKey& key = localizationKeys[keyOfEntry[i]];
        for(const auto& [code, value] : translations->items())
        {
            if(!wanted(code) || !value.is_string())   // a key with a value that is no text was not read at all
                continue;
            Translation translation;
            translation.languageCode = code;
            if(key.Type() == LocalizationType::Text)
                translation.SetText(value.get<std::string>());
            else
                translation.SetAsset(key.Type(), value.get<std::string>());
            key.SetTranslation(std::move(translation));
        }
    }
}

// ---- languages ----

const std::vector<Language>& LocalizationManager::Languages()
{
    return Instance().languages;
}

int LocalizationManager::LanguagesCount()
{
    return static_cast<int>(Instance().languages.size());
}

Language LocalizationManager::GetLanguageAt(int index)
{
    const std::vector<Language>& list = Instance().languages;
    if(index < 0 || index >= static_cast<int>(list.size()))
        return {};
    return list[static_cast<size_t>(index)];
}

Language LocalizationManager::GetLanguage(std::string_view code)
{
    for(const Language& language : Instance().languages)
        if(language.code == code)
            return language;
    return {};
}

bool LocalizationManager::ExistLanguage(std::string_view code)
{
    for(const Language& language : Instance().languages)
        if(EqualsIgnoringCase(language.code, code))
            return true;
    return false;
}

Language LocalizationManager::DefaultLanguage()
{
    LocalizationManager& manager = Instance();
    if(!manager.defaultLanguage.IsValid() && !manager.languages.empty())
        manager.defaultLanguage = manager.languages.front();
    return manager.defaultLanguage;
}

Language LocalizationManager::CurrentLanguage()
{
    LocalizationManager& manager = Instance();
    if(manager.currentLanguage.IsValid())
        return manager.currentLanguage;
    Engine& engine = Engine::Current();
    Language language = GetLanguage(engine.Settings().GetString(PREFS_CURRENT_LANGUAGE, ""));
    if(!language.IsValid() && manager.StartWithDeviceLanguage)
        language = GetLanguage(LanguageNameToCode(engine.GetPlatform().SystemLanguage()));
    if(!language.IsValid())
        language = DefaultLanguage();
    manager.currentLanguage = language;
    return language;
}

void LocalizationManager::ChangeLanguage(std::string_view code)
{
    if(code == CurrentLanguage().code)
        return;
    Language language = GetLanguage(code);
    if(!language.IsValid())
    {
        Log::Error(kCannotChangeLanguage + " (code \"" + std::string(code) + "\")");
        return;
    }
    Engine::Current().Settings().SetString(PREFS_CURRENT_LANGUAGE, language.code);
    Instance().currentLanguage = std::move(language);
    OnChangeLanguage.Invoke();
}

void LocalizationManager::ResetCurrentLanguage()
{
    LocalizationManager& manager = Instance();
    Engine& engine = Engine::Current();
    manager.currentLanguage = {};
    engine.Settings().DeleteKey(PREFS_CURRENT_LANGUAGE);
    Language language;
    if(manager.StartWithDeviceLanguage)
        language = GetLanguage(LanguageNameToCode(engine.GetPlatform().SystemLanguage()));
    if(!language.IsValid())
        language = DefaultLanguage();
    if(language.IsValid())
        engine.Settings().SetString(PREFS_CURRENT_LANGUAGE, language.code);
    manager.currentLanguage = std::move(language);
    OnChangeLanguage.Invoke();
}

std::string LocalizationManager::LanguageNameToCode(std::string_view deviceLanguageName)
{
    for(const auto& [name, code] : kDeviceLanguages)
        if(name == deviceLanguageName)
            return std::string(code);
    return {};
}

// ---- keys ----

const std::vector<LocalizationKey>& LocalizationManager::LocalizationKeys()
{
    Instance();
    ReadAllLanguageTexts();
    return Instance().localizationKeys;
}

int LocalizationManager::LocalizationKeysCount()
{
    return static_cast<int>(Instance().localizationKeys.size());
}

const LocalizationKey* LocalizationManager::GetLocalizationKeyAt(int index)
{
    const std::vector<LocalizationKey>& keys = Instance().localizationKeys;
    if(index < 0 || index >= static_cast<int>(keys.size()))
        return nullptr;
    return &keys[static_cast<size_t>(index)];
}

size_t LocalizationManager::NameHash::operator()(std::string_view name) const
{
    size_t hash = 14695981039346656037ull;   // FNV-1a over the lower-cased bytes, as NameEqual compares
    for(char c : name)
    {
        hash ^= static_cast<unsigned char>(ToLowerAscii(c));
        hash *= 1099511628211ull;
    }
    return hash;
}

bool LocalizationManager::NameEqual::operator()(std::string_view a, std::string_view b) const
{
    return EqualsIgnoringCase(a, b);
}

void LocalizationManager::BuildNameIndex() const
{
    nameIndex.clear();
    nameIndex.reserve(localizationKeys.size());
    // emplace keeps an existing entry, so a repeated name stays with its first key, as the asset order says.
    for(size_t i = 0; i < localizationKeys.size(); ++i)
        nameIndex.emplace(localizationKeys[i].Name(), i);
    indexedKeyCount = localizationKeys.size();
}

const LocalizationKey* LocalizationManager::FindKey(std::string_view name) const
{
    if(indexedKeyCount != localizationKeys.size())
        BuildNameIndex();
    auto found = nameIndex.find(name);
    if(found == nameIndex.end())
        return nullptr;
    if(found->second >= localizationKeys.size() || !EqualsIgnoringCase(localizationKeys[found->second].Name(), name))
    {
        // The list was edited in place (a key replaced or renamed without RenameKey): index it again.
        BuildNameIndex();
        found = nameIndex.find(name);
        if(found == nameIndex.end())
            return nullptr;
    }
    return &localizationKeys[found->second];
}

const LocalizationKey* LocalizationManager::GetLocalizationKey(std::string_view name)
{
    return Instance().FindKey(name);
}

const LocalizationKey* LocalizationManager::GetLocalizationKeyByUId(std::string_view uId)
{
    for(const LocalizationKey& key : Instance().localizationKeys)
        if(key.UId() == uId)
            return &key;
    return nullptr;
}

bool LocalizationManager::ExistKey(std::string_view name)
{
    return GetLocalizationKey(name) != nullptr;
}

std::optional<std::string> LocalizationManager::GetTranslation(std::string_view keyName)
{
    return GetTranslation(keyName, CurrentLanguage().code);
}

std::optional<std::string> LocalizationManager::GetTranslation(std::string_view keyName,
                                                               std::string_view languageCode)
{
    const LocalizationKey* key = GetLocalizationKey(keyName);
    ReadLanguageTexts(languageCode);
    if(!key)
    {
        Log::Error(kCannotGetTranslation + " (key \"" + std::string(keyName) + "\")");
        return std::nullopt;
    }
    return key->GetTranslation(languageCode);
}

std::string LocalizationManager::GetTranslationText(std::string_view keyName)
{
    return GetTranslation(keyName).value_or(std::string());
}

std::string LocalizationManager::GetTranslationOrKey(std::string_view keyName)
{
    return GetTranslation(keyName).value_or(std::string(keyName));
}

std::string LocalizationManager::GenerateKeyUId()
{
    if(Engine* engine = Engine::CurrentOrNull())
    {
        uint64_t high = engine->GetRandom().Bits();
        uint64_t low = engine->GetRandom().Bits();
        return Hex128(high, low);
    }
    // Tools that make keys without an engine.
    std::random_device device;
    auto draw = [&device] { return (static_cast<uint64_t>(device()) << 32) ^ device(); };
    uint64_t high = draw();
    uint64_t low = draw();
    return Hex128(high, low);
}

bool LocalizationManager::RenameKey(LocalizationKey& key, std::string_view newName)
{
    std::string name = LocalizationKey::NormalizeName(newName);
    if(name.empty())
        return false;
    for(const LocalizationKey& other : localizationKeys)
        if(&other != &key && EqualsIgnoringCase(other.Name(), name))
        {
            Log::Warning("Glossa: a key named \"" + other.Name() + "\" already exists; \"" + key.Name() +
                         "\" keeps its name");
            return false;
        }
    key.SetNameUnchecked(name);
    // The old name may now belong to a later key of the same name, and the new one to this key.
    BuildNameIndex();
    return true;
}

} // namespace crypta
