/*
 * Builds the notices about a saved game as object trees and hands their changing parts to one
 * SaveNoticeController. MakeSaveNotice creates the controller first, because both builders store
 * pointers in its fields. The failure banner goes under the scene's canvas, while the optional
 * start notice gets a root canvas of its own. Both are left inactive, with their store-written
 * texts empty.
 */
#include "scenes/SaveNotice.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/CloseOnBack.h"
#include "scenes/SceneParts.h"
#include "ui/SaveNoticeController.h"

namespace crypta {

namespace {
// The start notice comes above the scene's own canvas (order 0), whatever it opens.
constexpr int startNoticeSortingOrder = 100;
// A warning, apart from the game's navy panels.
const Color warning = Color::FromHex(0x5b1f24);
// Holds three stacked labels measured from the banner's centre: the title reaches up to 42 + 17 =
// 59 and the reason down to -40 - 18 = -58, inside the edges at 64 and -64.
constexpr float bannerHeight = 128.f;

// A wrapping label for a text the controller writes (the store's own words).
Text* MakeStoreTextLabel(GameObject* parent, const char* name, int fontSize, Placement placement, Color color)
{
    // Starts empty, and returns the Text component instead of the object because the controller's
    // fields keep that.
    return MakeLabel(parent, name, "", fontSize, placement, color, Alignment::MiddleCenter)->GetComponent<Text>();
}

void MakeFailureBanner(GameObject* holder, SaveNoticeController* controller, SaveNoticePlacement placement)
{
    // Leaves 20 units free on each side: a banner 860 wide gets labels 820 wide.
    float inner = placement.bannerWidth - 40.f;
    Placement where{placement.banner, {placement.bannerWidth, bannerHeight}};
    GameObject* banner = MakeImage(holder, "SaveFailedBanner", "", where, warning);
    // The banner's picture must not catch clicks, or it would block the controls it lies over.
    banner->GetComponent<Image>()->raycastTarget = false;
    GameObject* title = MakeTranslatedLabel(banner, "SaveFailedTitle", "SAVE_FAILED_TITLE",
                                            "Your progress is not being saved", 24, {{0.f, 42.f}, {inner, 34.f}},
                                            Palette::gold);
    title->GetComponent<Text>()->fontStyle = FontStyle::Bold;
    MakeTranslatedLabel(banner, "SaveFailedHint", "SAVE_FAILED_HINT",
                        "Free some disk space, check that the game's folder can be written to, or close the other "
                        "copy of the game that is running.",
                        18, {{0.f, 2.f}, {inner, 50.f}}, Palette::text);
    controller->failureBanner = banner;
    controller->failureReason = MakeStoreTextLabel(banner, "SaveFailedReason", 15, {{0.f, -40.f}, {inner, 36.f}},
                                                   Palette::textMuted);
    banner->SetActive(false);
}

void MakeStartNotice(Engine& engine, SaveNoticeController* controller)
{
    GameObject* canvas = MakeCanvas(engine, "StartNoticeCanvas");
    canvas->GetComponent<Canvas>()->sortingOrder = startNoticeSortingOrder;
    // The backdrop is the parent of the card, so switching this one object shows or hides the
    // dimming and the card together.
    GameObject* backdrop = MakeImage(canvas, "StartNotice", "", {{0.f, 0.f}, {1600.f, 900.f}}, Palette::dim);
    GameObject* card = MakeImage(backdrop, "StartNoticeCard", "Images/UI/popup_frame", {{0.f, 0.f}, {720.f, 380.f}});
    GameObject* ribbon = MakeImage(card, "Ribbon", "Images/UI/title_ribbon", {{0.f, 176.f}, {520.f, 96.f}});
    GameObject* title = MakeTranslatedLabel(ribbon, "StartNoticeTitle", "SAVE_START_NOTICE_TITLE",
                                            "About your saved game", 28, {{0.f, 10.f}, {440.f, 56.f}},
                                            Palette::navyDeep);
    title->GetComponent<Text>()->fontStyle = FontStyle::Bold;
    title->GetComponent<Text>()->wrap = false;
    controller->startNotice = backdrop;
    controller->startNoticeText = MakeStoreTextLabel(card, "StartNoticeText", 24, {{0.f, 20.f}, {620.f, 170.f}},
                                                     Palette::text);
    // The OK button and CloseOnBack share this action, so both ways out run the same controller
    // method.
    auto dismiss = ActionOn(controller, &SaveNoticeController::DismissStartNotice);
    GameObject* ok = MakeAnimatedButton(card, "StartNoticeOkBtn", "Images/UI/btn_teal", {{0.f, -124.f}, {240.f, 76.f}},
                                        dismiss, "OK", 30);
    TranslateLabel(ok->FindChild("Text"), "OK");
    backdrop->AddComponent<CloseOnBack>(dismiss);
    backdrop->SetActive(false);
}
}

SaveNoticeController* MakeSaveNotice(GameObject* canvas, SaveNoticePlacement placement)
{
    // The controller sits on this holder, which stays active; only the banner below it is switched
    // off.
    GameObject* holder = canvas->AddChild("SaveNotice");
    holder->rect.size = canvas->rect.size;
    auto* controller = holder->AddComponent<SaveNoticeController>();
    MakeFailureBanner(holder, controller, placement);
    if(placement.withStartNotice)
        MakeStartNotice(canvas->GetEngine(), controller);
    return controller;
}

} // namespace crypta
