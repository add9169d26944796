#pragma once
// The current ad gift offer, saved as record text under "ad_gift_list".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crypta {

// One gift of the offer: what it gives, its label, the resource path of its picture, its price in watch
// points, the amount it gives and, for crypta gifts, which crypta.
struct AdGift {
    std::string type;
    std::string name;
    // The resource path the gift's picture is loaded from ("Images/…").
    std::string logo;
    int32_t price = 0;
    double value = 0.;
    int32_t cryptaIndex = 2;

    bool operator==(const AdGift&) const = default;
};

// The offer: the list of gifts in the order they are shown.
struct AdGifts {
    std::vector<AdGift> list;

    // The record text, members in declaration order without whitespace:
    // {"list":[{"type":"…","name":"…","logo":"…","price":0,"value":0,"cryptaIndex":2}]}. The value is written
    // as JsonHelper writes doubles (it reads back to the same double).
    std::string ToJson() const;
    // Reads record text. An absent member keeps its fresh value and unknown members are ignored, as the
    // platform's record reader does; a present member must have its kind (texts: a string, null reading as
    // the empty text; price and cryptaIndex: 32-bit integers; value: a finite number; list: an array of
    // objects). Nothing for any other text.
    static std::optional<AdGifts> FromJson(std::string_view text);

    bool operator==(const AdGifts&) const = default;
};

} // namespace crypta
