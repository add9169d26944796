/*
 * Answers language questions by scanning the `languages` table in order, comparing codes exactly,
 * case included.
 */
#include "state/GameParams.h"

#include "engine/Log.h"

namespace crypta {

bool GameParams::HasLanguage(std::string_view languageCode)
{
    for(const auto& [code, name] : languages)
        if(code == languageCode)
            return true;
    return false;
}

std::string GameParams::GetLanguageByCode(std::string_view languageCode)
{
    for(const auto& [code, name] : languages)
        if(code == languageCode)
            return std::string(name);
    Log::Error("GameParams: no language with the code \"" + std::string(languageCode) + "\"");
    // An unknown code is returned unchanged, so the result alone does not reveal a miss;
    // HasLanguage does, without logging.
    return std::string(languageCode);
}

} // namespace crypta
