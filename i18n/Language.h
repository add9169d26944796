#pragma once
// One language the game offers: its display name and its code.

#include <string>
#include <utility>

namespace crypta {

// A small value record. A language is valid when it has both a name and a code; the empty language has
// neither. Two languages are the same language when their codes are equal, whatever their names.
struct Language {
    std::string languageName;
    std::string code;

    Language() = default;
    Language(std::string name, std::string languageCode) : languageName(std::move(name)), code(std::move(languageCode))
    {
    }

    bool IsValid() const { return !languageName.empty() && !code.empty(); }
    bool operator==(const Language& other) const { return code == other.code; }
};

} // namespace crypta
