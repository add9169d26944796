#pragma once
// Fixed parameters of the game: the ad gift refresh period and the languages the game offers.

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace crypta {

class GameParams {
public:
    // Hours between full refreshes of the ad gift offer.
    static constexpr int giftZoneUpdatePeriod = 1;

    // The game's languages, code and the language's own name, in the order the settings screen lists them.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 33> languages{{
        {"en", "English"},
        {"de", "Deutsche"},
        {"fr", "Français"},
        {"pl", "Polskie"},
        {"nl", "Nederlands"},
        {"cz", "Čeština"},
        {"uk", "Український"},
        {"es", "Español"},
        {"ja", "日本語"},
        {"ko", "한국어"},
        {"cn", "中国人"},
        {"ar", "عربى"},
        {"br", "Português"},
        {"tr", "Türk"},
        {"ru", "Русский"},
        {"be", "Беларуская"},
        {"bg", "Български"},
        {"no", "Norsk"},
        {"fi", "Suomalainen"},
        {"hr", "Hrvatski"},
        {"ms", "Melayu"},
        {"hu", "Magyar"},
        {"sv", "Svenska"},
        {"kk", "Қазақ"},
        {"tl", "Filipino"},
        {"el", "Ελληνικά"},
        {"sk", "Slovenský"},
        {"vi", "Tiếng Việt"},
        {"it", "Italiana"},
        {"id", "Bahasa Indonesia"},
        {"ro", "Română"},
        {"da", "Dansk"},
        {"hi", "हिन्दी"},
    }};

    // Whether the game offers a language with that code (exact match).
    static bool HasLanguage(std::string_view languageCode);
    // The language's own name for a code. A code the game does not offer is logged as an error and its name
    // reads as the code itself, so a screen still shows something recognisable.
    static std::string GetLanguageByCode(std::string_view languageCode);
};

} // namespace crypta
