#include "scenes/SaveNotice.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/SceneParts.h"
#include "ui/SaveNoticeController.h"

namespace {
// Above the scene's own canvas (order 0), whatever it opens.
constexpr int noticeSortingOrder = 100;
// A warning, apart from the game's navy panels.
const Color warning = Color::FromHex(0x5b1f24);

// A label that wraps and takes no clicks; `text` is shown until a key or the controller writes over it.
Text* MakeNoticeLabel(GameObject* parent, const char* name, int fontSize, Placement placement, Color color,
                      FontStyle style = FontStyle::Normal)
{
    GameObject* object = MakeLabel(parent, name, "", fontSize, placement, color, Alignment::MiddleCenter);
    Text* label = object->GetComponent<Text>();
    label->fontStyle = style;
    return label;
}

// A panel that takes no clicks, so the scene under it stays usable.
GameObject* MakeNoticePanel(GameObject* parent, const char* name, Placement placement, Color color)
{
    GameObject* panel = MakeImage(parent, name, "", placement, color);
    panel->GetComponent<Image>()->raycastTarget = false;
    panel->SetActive(false);
    return panel;
}
}

SaveNoticeController* MakeSaveNotice(Engine& engine, SaveNoticePlacement placement)
{
    GameObject* canvas = MakeCanvas(engine, "SaveNotice");
    canvas->GetComponent<Canvas>()->sortingOrder = noticeSortingOrder;
    auto* controller = canvas->AddComponent<SaveNoticeController>();

    constexpr float width = 860.f;
    GameObject* banner = MakeNoticePanel(canvas, "SaveFailedBanner", {placement.banner, {width, 150.f}}, warning);
    GameObject* title = MakeTranslatedLabel(banner, "SaveFailedTitle", "SAVE_FAILED_TITLE",
                                            "Your progress is not being saved", 26, {{0.f, 50.f}, {width - 40.f, 36.f}},
                                            Palette::gold);
    title->GetComponent<Text>()->fontStyle = FontStyle::Bold;
    MakeTranslatedLabel(banner, "SaveFailedHint", "SAVE_FAILED_HINT",
                        "Free some disk space, check that the game's folder can be written to, or close the other "
                        "copy of the game that is running.",
                        20, {{0.f, 4.f}, {width - 40.f, 56.f}}, Palette::text);
    controller->failureBanner = banner;
    controller->failureReason = MakeNoticeLabel(banner, "SaveFailedReason", 16, {{0.f, -50.f}, {width - 40.f, 40.f}},
                                                Palette::textMuted);

    if(placement.withStartNotice)
    {
        GameObject* notice = MakeNoticePanel(canvas, "StartNotice", {placement.startNotice, {width + 120.f, 110.f}},
                                             Palette::navyLight);
        GameObject* noticeTitle = MakeTranslatedLabel(notice, "StartNoticeTitle", "SAVE_START_NOTICE_TITLE",
                                                      "About your saved game", 24, {{-90.f, 32.f}, {width - 120.f, 34.f}},
                                                      Palette::gold);
        noticeTitle->GetComponent<Text>()->fontStyle = FontStyle::Bold;
        controller->startNotice = notice;
        controller->startNoticeText = MakeNoticeLabel(notice, "StartNoticeText", 20,
                                                      {{-90.f, -14.f}, {width - 120.f, 60.f}}, Palette::text);
        GameObject* ok = MakeAnimatedButton(notice, "StartNoticeOkBtn", "Images/UI/btn_teal",
                                            {{(width + 120.f) / 2.f - 100.f, 0.f}, {150.f, 66.f}},
                                            ActionOn(controller, &SaveNoticeController::DismissStartNotice), "OK", 28);
        TranslateLabel(ok->FindChild("Text"), "OK");
    }
    return controller;
}
