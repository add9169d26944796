#pragma once
// The player's auto-sale choice, saved as record text under "auto_sale".

#include <optional>
#include <string>
#include <string_view>

namespace crypta {

// Which auto-sale mode runs: selling at a good price, at any price, or none. The operations keep at most one
// flag true.
struct AutoSale {
    bool isSellByGoodPrice = false;
    bool isSellByAnyPrice = false;

    // Sell only at a good price.
    void EnableByGoodPrice();
    // Sell at whatever the price is.
    void EnableByAnyPrice();
    // Stop selling on its own.
    void DisableAutoSale();

    // The record text, members in declaration order without whitespace:
    // {"isSellByGoodPrice":false,"isSellByAnyPrice":false}.
    std::string ToJson() const;
    // Reads record text: a JSON object whose members, when present, are booleans (an absent member keeps its
    // fresh value and unknown members are ignored, as the platform's record reader does). Nothing for any
    // other text. Both flags are taken as written, even both true.
    static std::optional<AutoSale> FromJson(std::string_view text);

    bool operator==(const AutoSale&) const = default;
};

} // namespace crypta
