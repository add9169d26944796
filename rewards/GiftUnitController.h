#pragma once
// One gift of the ad-gift popup: its price, name, picture and amount, and the claim button.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "state/AdGifts.h"

namespace crypta {

class Button;
class GameObject;
class Image;
class PopupAdGiftsController;
class Text;

// Drawn once when it first runs. The progress bar under the button shows how far the watch points are towards the
// price; a press the player cannot afford only plays the failure sound.
class GiftUnitController : public Component {
public:
    Handle<Text> watchPriceTxt;
    Handle<Text> nameTxt;
    Handle<Text> valueTxt;
    Handle<Button> claimBtn;
    Handle<Image> scrollTongue;
    Handle<Image> giftLogo;
    Handle<PopupAdGiftsController> popupAdGiftsController;
    AdGift adGift;
    int positionId = 1;

    void Start() override;

private:
    Connection claimListener;
};

} // namespace crypta
