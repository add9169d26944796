#pragma once
// One row of the leaderboard popup.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "services/LeaderboardService.h"

#include <string>
#include <string_view>

namespace crypta {

class Image;
class Text;

// Shows one player of the top list: "#rank. name", the money in the short number form followed by "$", and the
// flag of the country. The country comes from the server, so only two lower-case letters name a picture; any other
// text, and a country with no flag picture, shows the "zz" flag.
class LeaderPlayerController : public Component {
public:
    Handle<Text> rankAndName;
    Handle<Text> money;
    Handle<Image> flag;

    void SetPlayer(const LeaderPlayer& player);

    // The flag picture of a country code: "Images/Flags/flag_" + code when that picture exists, else the "zz" one.
    static std::string FlagPicture(std::string_view country, const class Resources& resources);
    // The money text as the row shows it; text that is no number shows as 0.
    static std::string MoneyText(std::string_view money);
};

} // namespace crypta
