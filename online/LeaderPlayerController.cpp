/*
 * Turns one LeaderPlayer into the row's two texts and its flag. SetPlayer fills the parts the
 * layout has set and leaves the conversions to the two static helpers.
 */
#include "online/LeaderPlayerController.h"

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/NumberText.h"
#include "state/Util.h"

#include <cmath>

namespace crypta {

std::string LeaderPlayerController::FlagPicture(std::string_view country, const Resources& resources)
{
    constexpr std::string_view prefix = "Images/Flags/flag_";
    // The length test comes first so the indexing stays in bounds. "de" passes and gives
    // "Images/Flags/flag_de" if that picture exists; "DE" and "deu" fall back to "zz".
    bool code = country.size() == 2 && country[0] >= 'a' && country[0] <= 'z' && country[1] >= 'a' && country[1] <= 'z';
    std::string picture = std::string(prefix) + std::string(country);
    if(code && resources.Exists(picture))
        return picture;
    return std::string(prefix) + "zz";
}

std::string LeaderPlayerController::MoneyText(std::string_view money)
{
    std::optional<double> value = NumberText::Parse(money);
    // A parsed value that is infinite or NaN becomes 0 too, as unparsable text does.
    return Util::FormatNumber(value && std::isfinite(*value) ? *value : 0.) + "$";
}

void LeaderPlayerController::SetPlayer(const LeaderPlayer& player)
{
    if(Text* label = rankAndName.Get())
        label->text = "#" + player.rank + ". " + player.name;
    if(Text* label = money.Get())
        label->text = MoneyText(player.money);
    if(Image* picture = flag.Get())
        picture->SetPicture(FlagPicture(player.country, GetEngine().GetResources()));
}

} // namespace crypta
