/*
 * Builds the settings popup and the review popup as trees of pictures, labels and buttons, and
 * gives each a controller component on the popup object itself. A button press goes to a method of
 * that controller, whose fields are filled here with the labels, toggles and panels it needs;
 * closing the settings goes through the interface instead. Small local helpers make the frame, the
 * check boxes and the volume rows. Positions are offsets from the parent's centre with y upwards,
 * so moving a parent moves its children. Both popups are returned inactive, with their controller
 * fields already filled.
 */
#include "scenes/SettingsPopup.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "online/ReviewPopupController.h"
#include "online/SettingsPopupController.h"
#include "scenes/CloseOnBack.h"
#include "scenes/SceneParts.h"
#include "ui/InterfaceController.h"
#include "ui/SliderController.h"
#include "ui/TranslatePopupController.h"

#include <string>

namespace crypta {

namespace {
// A popup frame with its title ribbon.
GameObject* MakeFrame(GameObject* holder, std::string name, Vector2 size, std::string_view titleKey,
                      std::string fallback)
{
    GameObject* popup = MakeImage(holder, std::move(name), "Images/UI/popup_frame", {{0.f, 0.f}, size});
    // The ribbon's centre sits 20 below the frame's top edge and so follows the height: for 640
    // that is 320 - 20 = 300. Being 100 high, it reaches from 250 to 350, 30 above the frame.
    GameObject* ribbon = MakeImage(popup, "Ribbon", "Images/UI/title_ribbon", {{0.f, size.y / 2.f - 20.f}, {440.f, 100.f}});
    GameObject* title = MakeTranslatedLabel(ribbon, "Title", titleKey, std::move(fallback), 30,
                                            {{0.f, 10.f}, {340.f, 60.f}}, Palette::navyDeep);
    title->GetComponent<Text>()->fontStyle = FontStyle::Bold;
    return popup;
}

// A check box with its translated label on the right.
Toggle* MakeToggle(GameObject* parent, std::string name, Vector2 at, std::string_view key, std::string fallback)
{
    GameObject* box = MakeImage(parent, std::move(name), "Images/UI/checkbox", {at, {44.f, 44.f}});
    auto* toggle = box->AddComponent<Toggle>();
    GameObject* tick = MakeImage(box, "Tick", "Images/UI/checkbox_tick", {{0.f, 0.f}, {36.f, 36.f}});
    // The tick lies over the box. With its raycast off, a press on it reaches the box and its
    // Toggle instead of stopping at the picture.
    tick->GetComponent<Image>()->raycastTarget = false;
    toggle->SetGraphic(tick);
    // Begins 8 to the right of the box: the centre at 140 less half of 220 is 30, while the 44
    // wide box ends at 22.
    MakeTranslatedLabel(box, "Label", key, std::move(fallback), 22, {{140.f, 0.f}, {220.f, 44.f}}, Palette::text,
                        Alignment::MiddleLeft);
    return toggle;
}

// A volume control: the icon, "-" and "+" and the bar between them.
void MakeVolume(GameObject* parent, std::string name, std::string icon, float y)
{
    // The name is copied, not moved, because it is compared below to choose the channel.
    GameObject* row = parent->AddChild(name);
    Place(row, {{170.f, y}, {300.f, 50.f}});
    MakeImage(row, "Icon", std::move(icon), {{-130.f, 0.f}, {44.f, 44.f}})->GetComponent<Image>()->raycastTarget = false;
    auto* slider = row->AddComponent<SliderController>();
    // Whatever is not "MusicSlider" becomes the sound channel, so a third volume row needs its own
    // case here.
    slider->sliderName = name == "MusicSlider" ? "Music" : "Sound";
    // The click action is empty here, as it is for "+": the slider receives both Button components
    // below and is where a step has to be handled.
    GameObject* lower = MakeButton(row, "Lower", "Images/UI/btn_grey", {{-80.f, 0.f}, {44.f, 44.f}}, [] {}, "-", 26);
    GameObject* back = MakeImage(row, "Bar", "Images/UI/progress_bg", {{30.f, 0.f}, {160.f, 22.f}});
    back->GetComponent<Image>()->raycastTarget = false;
    // The fill starts as wide as the bar under it, 160, so the row looks full until the slider
    // changes progressImage.
    GameObject* fill = MakeImage(back, "Fill", "Images/UI/progress_fill_blue", {{0.f, 0.f}, {160.f, 22.f}});
    fill->GetComponent<Image>()->raycastTarget = false;
    GameObject* raise = MakeButton(row, "Raise", "Images/UI/btn_grey", {{140.f, 0.f}, {44.f, 44.f}}, [] {}, "+", 26);
    slider->progressImage = fill->GetComponent<Image>();
    slider->minButton = lower->GetComponent<Button>();
    slider->maxButton = raise->GetComponent<Button>();
}

// Makes the close action that the OK button and the back key share. It keeps handles rather than
// raw pointers and resolves them when it runs, so a press after the interface has gone does
// nothing.
std::function<void()> Closing(InterfaceController* interface, GameObject* popup)
{
    Handle<InterfaceController> ui(interface);
    Handle<GameObject> self(popup);
    return [ui, self] {
        if(InterfaceController* c = ui.Get())
            c->ClosePopup(self.Get());
    };
}
}

// The controller is added before the buttons because their actions bind its methods; the fields
// for the name, flag and language are filled at the end, when those objects exist.
GameObject* MakeSettingsPopup(GameObject* holder, InterfaceController* interface, GameObject* translatePopup)
{
    GameObject* popup = MakeFrame(holder, "SettingsPopup", {900.f, 640.f}, "SETTINGS_TITLE", "Settings");
    auto* controller = popup->AddComponent<SettingsPopupController>();
    controller->interfaceController = interface;
    // translatePopup may be null: the controller's field is then left as it was.
    if(translatePopup)
        controller->translatePopupController = translatePopup->GetComponent<TranslatePopupController>();

    // Left column: language and name.
    MakeTranslatedLabel(popup, "LanguageHeader", "SETTINGS_LANGUAGE", "Language", 24, {{-230.f, 220.f}, {360.f, 36.f}},
                        Palette::gold);
    GameObject* flag = MakeImage(popup, "Flag", "Images/Flags/flag_en", {{-370.f, 170.f}, {60.f, 40.f}});
    flag->GetComponent<Image>()->preserveAspect = true;
    GameObject* language = MakeLabel(popup, "LanguageText", "", 24, {{-250.f, 170.f}, {160.f, 40.f}}, Palette::text,
                                     Alignment::MiddleLeft);
    // The one-space label gives the button its "Text" child; an empty label would give none, and
    // the lookup below would find nothing to bind. The space shows until the translation is
    // written over it. The other buttons with a " " label depend on the same thing.
    GameObject* change = MakeAnimatedButton(popup, "ChangeLanguageBtn", "Images/UI/btn_blue",
                                            {{-100.f, 170.f}, {130.f, 50.f}},
                                            ActionOn(controller, &SettingsPopupController::ChangeLanguage), " ", 22);
    TranslateLabel(change->FindChild("Text"), "SETTINGS_CHANGE");

    MakeTranslatedLabel(popup, "NameHeader", "SETTINGS_NAME", "Your name on the leaderboard", 24,
                        {{-230.f, 100.f}, {380.f, 36.f}}, Palette::gold);
    GameObject* name = MakeLabel(popup, "PlayerName", "Player", 26, {{-230.f, 56.f}, {380.f, 40.f}}, Palette::text);
    GameObject* field = MakeImage(popup, "NewNameInput", "", {{-290.f, 0.f}, {260.f, 50.f}}, MarketPalette::row);
    auto* input = field->AddComponent<InputField>();
    input->contentType = ContentType::Name;
    // Limits a new name to 20 characters at the input itself.
    input->characterLimit = 20;
    GameObject* typed = MakeLabel(field, "Text", "", 24, {{0.f, 0.f}, {240.f, 50.f}}, Palette::text,
                                  Alignment::MiddleLeft);
    // Same rectangle, size and alignment as the typed text, so the hint stands where the first
    // letters will appear.
    GameObject* hint = MakeTranslatedLabel(field, "Placeholder", "SETTINGS_NEW_NAME", "New name", 24,
                                           {{0.f, 0.f}, {240.f, 50.f}}, Palette::textMuted, Alignment::MiddleLeft);
    input->SetTextComponent(typed->GetComponent<Text>());
    input->SetPlaceholder(hint);
    GameObject* rename = MakeAnimatedButton(popup, "RenameBtn", "Images/UI/btn_green", {{-90.f, 0.f}, {120.f, 50.f}},
                                            ActionOn(controller, &SettingsPopupController::UpdatePlayerName), " ", 22);
    TranslateLabel(rename->FindChild("Text"), "OK");

    // Right column: reminders and volumes.
    MakeTranslatedLabel(popup, "RemindersHeader", "SETTINGS_REMINDERS", "Reminders", 24,
                        {{170.f, 220.f}, {320.f, 36.f}}, Palette::gold);
    // The order counts: row i becomes controller->toggles[i], so 0 is the offline reminder and 3
    // the evening one. Swapping two rows would swap the boxes the controller sees.
    const struct {
        const char* name;
        const char* key;
        const char* fallback;
    } reminders[] = {
        {"ToggleOffline", "SETTINGS_REMINDER_OFFLINE", "Full energy"},
        {"ToggleMorning", "SETTINGS_REMINDER_MORNING", "Morning"},
        {"ToggleAfternoon", "SETTINGS_REMINDER_AFTERNOON", "Afternoon"},
        {"ToggleEvening", "SETTINGS_REMINDER_EVENING", "Evening"},
    };
    // Boxes 44 high step down by 52, which leaves 8 between them: y is 170, 118, 66 and 14. The
    // bound 4 is written by hand, so a fifth reminder needs it raised, and room in
    // controller->toggles.
    for(std::size_t i = 0; i < 4; ++i)
        controller->toggles[i] = MakeToggle(popup, reminders[i].name, {70.f, 170.f - 52.f * static_cast<float>(i)},
                                            reminders[i].key, reminders[i].fallback);
    // The volumes continue the column: the last toggle ends at 14 - 22 = -8 and the music row
    // begins at -60 + 25 = -35.
    MakeVolume(popup, "MusicSlider", "Images/UI/nav_music", -60.f);
    MakeVolume(popup, "SoundSlider", "Images/UI/nav_sound", -120.f);

    GameObject* rate = MakeAnimatedButton(popup, "RateBtn", "Images/UI/btn_amber", {{-230.f, -120.f}, {260.f, 60.f}},
                                          ActionOn(controller, &SettingsPopupController::GiveUsRate), " ", 24);
    TranslateLabel(rate->FindChild("Text"), "SETTINGS_RATE");

    // One action, copied to the OK button and to the back key, so both leave through
    // InterfaceController::ClosePopup.
    auto close = Closing(interface, popup);
    GameObject* ok = MakeAnimatedButton(popup, "SettingsCloseBtn", "Images/UI/btn_teal", {{0.f, -250.f}, {240.f, 70.f}},
                                        close, "OK", 30);
    TranslateLabel(ok->FindChild("Text"), "OK");
    popup->AddComponent<CloseOnBack>(close);
    controller->namePlaceholder = name->GetComponent<Text>();
    // Despite its name this field takes the whole input field, not the hint label; the hint
    // belongs to the input.
    controller->newNamePlaceholder = input;
    controller->flag = flag->GetComponent<Image>();
    controller->languageText = language->GetComponent<Text>();
    popup->SetActive(false);
    return popup;
}

// Builds three panels in the same place and binds their buttons to the controller, which leads
// from the question to the like or the dislike panel. No panel is hidden here, so choosing the one
// to show is left to the controller, through the three panel fields set at the end.
GameObject* MakeReviewPopup(GameObject* holder, InterfaceController* interface)
{
    GameObject* popup = MakeFrame(holder, "ReviewPopup", {640.f, 420.f}, "REVIEW_TITLE", "Do you like the game?");
    auto* controller = popup->AddComponent<ReviewPopupController>();
    controller->interfaceController = interface;
    // The panels have no picture of their own and share one rectangle, so two active at once would
    // draw over each other.
    auto panel = [popup](std::string name, std::string_view key, std::string fallback) {
        GameObject* p = popup->AddChild(std::move(name));
        Place(p, {{0.f, -10.f}, {600.f, 340.f}});
        MakeTranslatedLabel(p, "Message", key, std::move(fallback), 26, {{0.f, 60.f}, {540.f, 120.f}}, Palette::text);
        return p;
    };
    // Answers at x -130 and 130 cover -240 to -20 and 20 to 240, with 40 between them; a lone
    // button takes x 0.
    auto button = [](GameObject* parent, std::string name, std::string picture, float x, std::string_view key,
                     std::function<void()> action) {
        GameObject* b = MakeAnimatedButton(parent, std::move(name), std::move(picture), {{x, -90.f}, {220.f, 66.f}},
                                           std::move(action), " ", 24);
        TranslateLabel(b->FindChild("Text"), key);
    };
    GameObject* ask = panel("PanelAskReview", "REVIEW_ASK", "Are you enjoying Crypta Miner?");
    button(ask, "LikeBtn", "Images/UI/btn_green", -130.f, "REVIEW_YES",
           ActionOn(controller, &ReviewPopupController::ShowPanelGameLike));
    button(ask, "NotLikeBtn", "Images/UI/btn_grey", 130.f, "REVIEW_NO",
           ActionOn(controller, &ReviewPopupController::ShowPanelGameNotLike));
    GameObject* like = panel("PanelGameLike", "REVIEW_LIKE", "Glad to hear it! Would you rate us in the store?");
    button(like, "StoreBtn", "Images/UI/btn_amber", -130.f, "REVIEW_RATE",
           ActionOn(controller, &ReviewPopupController::OpenWebsite));
    button(like, "LaterBtn", "Images/UI/btn_grey", 130.f, "REVIEW_LATER",
           ActionOn(controller, &ReviewPopupController::HideReviewRequest));
    GameObject* notLike = panel("PanelGameNotLike", "REVIEW_NOT_LIKE",
                                "Thank you for telling us. We keep improving the game.");
    button(notLike, "ReviewCloseBtn", "Images/UI/btn_teal", 0.f, "OK",
           ActionOn(controller, &ReviewPopupController::ShowRewardPopup));
    controller->panelAskReview = ask;
    controller->panelGameLike = like;
    controller->panelGameNotLike = notLike;
    // The back key does what "LaterBtn" does, whichever panel is open.
    popup->AddComponent<CloseOnBack>(ActionOn(controller, &ReviewPopupController::HideReviewRequest));
    popup->SetActive(false);
    return popup;
}

} // namespace crypta
