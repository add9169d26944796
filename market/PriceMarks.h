#pragma once
// The up and down marks of a sell price: the arrow pictures and the price colours, shared by the bank rows and the
// crypta information popup.

#include "engine/Math.h"

#include <string_view>

namespace crypta {

// Static values only.
struct PriceMarks {
    // RGB (98, 155, 66) and (238, 56, 36), fully opaque.
    static constexpr Color up{0.38431373f, 0.60784316f, 0.25882354f, 1.f};
    static constexpr Color down{0.93333334f, 0.21960784f, 0.14117648f, 1.f};
    static constexpr std::string_view upPicture = "Images/crypta_price_up";
    static constexpr std::string_view downPicture = "Images/crypta_price_down";
    static constexpr std::string_view upPictureName = "crypta_price_up";
    static constexpr std::string_view downPictureName = "crypta_price_down";
};

} // namespace crypta
