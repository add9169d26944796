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
        {"de", "Deutsch"},
        {"fr", "Français"},
        {"pl", "Polski"},
        {"nl", "Nederlands"},
        {"cz", "Čeština"},
        {"uk", "Українська"},
        {"es", "Español"},
        {"ja", "日本語"},
        {"ko", "한국어"},
        {"cn", "中文"},
        {"ar", "العربية"},
        {"br", "Português"},
        {"tr", "Türkçe"},
        {"ru", "Русский"},
        {"be", "Беларуская"},
        {"bg", "Български"},
        {"no", "Norsk"},
        {"fi", "Suomi"},
        {"hr", "Hrvatski"},
        {"ms", "Bahasa Melayu"},
        {"hu", "Magyar"},
        {"sv", "Svenska"},
        {"kk", "Қазақша"},
        {"tl", "Filipino"},
        {"el", "Ελληνικά"},
        {"sk", "Slovenčina"},
        {"vi", "Tiếng Việt"},
        {"it", "Italiano"},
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
