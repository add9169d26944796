/*
 * Fills one gift's row and wires its claim button according to whether the saved watch points
 * cover the price. All of it happens once in Start, so points earned later do not alter a row
 * already drawn. An affordable claim goes to the popup together with the gift and its position.
 */
#include "rewards/GiftUnitController.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "i18n/LocalizationManager.h"
#include "rewards/PopupAdGiftsController.h"
#include "state/GameDataController.h"
#include "state/Util.h"
#include "ui/GameSoundsController.h"

#include <algorithm>
#include <string>

namespace crypta {

void GiftUnitController::Start()
{
    if(Text* price = watchPriceTxt.Get())
        price->text = std::to_string(adGift.price);
    // Just these four names are translation keys; any other name is shown as it stands.
    std::string name = adGift.name;
    if(name == "YELLOW_ENERGY" || name == "BLUE_ENERGY" || name == "MONEY" || name == "AD_WATCH")
        // A language without the key yet shows the English name rather than the key.
        name = LocalizationManager::GetTranslation(name).value_or(
            LocalizationManager::GetTranslation(name, "en").value_or(name));
    if(Text* shown = nameTxt.Get())
        shown->text = name;
    if(Image* logo = giftLogo.Get())
    {
        // The picture is set first because the native size is taken from it.
        logo->SetPicture(adGift.logo);
        logo->SetNativeSize();
    }
    if(Text* value = valueTxt.Get())
        value->text = Util::FormatNumber(adGift.value);

    GameDataController* keeper = GameDataController::engine;
    // Without a data controller the player counts as having 0 points.
    int points = keeper ? keeper->GetAdWatchPoints() : 0;
    bool affordable = points >= adGift.price;
    Button* claim = claimBtn.Get();
    if(!claim)
        return;
    if(Image* picture = claim->GetGameObject()->GetComponent<Image>())
        picture->SetPicture(affordable ? "Images/btn_claim_gift" : "Images/btn_claim_gift_inactive");
    // The bar is full when the gift is affordable, else points over price: 3 points towards 12
    // fill 0.25. The price test keeps a zero out of the division.
    if(Image* tongue = scrollTongue.Get())
        tongue->SetFillAmount(affordable || adGift.price <= 0
                                  ? 1.f
                                  : std::clamp(static_cast<float>(points) / static_cast<float>(adGift.price), 0.f, 1.f));
    // The listener works on copies of the gift and position, so it reads nothing from this
    // component when pressed.
    Handle<PopupAdGiftsController> popup = popupAdGiftsController;
    AdGift gift = adGift;
    int position = positionId;
    if(affordable)
        claimListener = claim->onClick.AddListener([popup, gift, position] {
            if(GameSoundsController* sounds = GameSoundsController::sounds)
                sounds->PlayBtnClickSuccess();
            if(PopupAdGiftsController* p = popup.Get())
                p->ClaimGift(gift, position);
        });
    else
        claimListener = claim->onClick.AddListener([] {
            if(GameSoundsController* sounds = GameSoundsController::sounds)
                sounds->PlayBtnClickFailure();
        });
}

} // namespace crypta
