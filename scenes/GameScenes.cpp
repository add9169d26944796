/*
 * Holds the table that links scene names to their builders, the two opening screens and the
 * language popup. Registering only hands the builders and templates to the engine; a builder's
 * objects appear when its scene is built. The opening screens follow one pattern: make the canvas
 * and pictures, make the controller, bind the buttons to it, then give it pointers to the parts it
 * works on. The language popup is built by a function of its own so that other screens can place
 * it under a parent of their choice.
 */
#include "scenes/GameScenes.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "i18n/Localize.h"
#include "scenes/BankScene.h"
#include "scenes/HomeScene.h"
#include "scenes/LabScene.h"
#include "scenes/UpgradeScene.h"
#include "scenes/OfflinePanel.h"
#include "scenes/SaveNotice.h"
#include "scenes/RewardScreens.h"
#include "scenes/SceneParts.h"
#include "scenes/ShopScenes.h"
#include "scenes/UiFactory.h"
#include "state/GameParams.h"
#include "state/PreloadController.h"
#include "state/SceneNames.h"
#include "ui/GameSoundsController.h"
#include "ui/OverlayController.h"
#include "ui/StartSceneController.h"
#include "scenes/LeaderboardPopup.h"
#include "ui/TranslatePopupController.h"

namespace crypta {

// The language popup: a grid of the game's languages, each with its flag, name and a marker when chosen.
GameObject* AddLanguagePopup(GameObject* parent)
{
    GameObject* popup = MakeImage(parent, "TranslatePopup", "Images/UI/popup_frame", {{0.f, 0.f}, {1200.f, 660.f}});
    // Made before the buttons because their actions are bound to it.
    auto* controller = popup->AddComponent<TranslatePopupController>();
    TranslateLabel(MakeLabel(popup, "Title", "", 40, {{0.f, 272.f}, {900.f, 60.f}}, Palette::gold), "CHOOSE_LANGUAGE");
    constexpr int columns = 5;
    constexpr float cellWidth = 220.f, cellHeight = 58.f;
    int index = 0;
    for(const auto& [code, name] : GameParams::languages)
    {
        // Fills the grid row by row, with the columns centred on the popup. Index 7 is column 2 of
        // row 1, so x = (2 - 2) * 228 = 0 and y = 200 - 64 = 136. The 33 languages take seven
        // rows, the last at y = -184 with its lower edge at -213, above the confirm button's top
        // at -234. There is room for 35; an eighth row would run into that button.
        float x = (static_cast<float>(index % columns) - (columns - 1) / 2.f) * (cellWidth + 8.f);
        float y = 200.f - static_cast<float>(index / columns) * (cellHeight + 6.f);
        // The code names the button, the flag picture and the marker, and is also the argument of
        // the switch. A new language therefore needs a picture named flag_ plus its code.
        std::string languageCode(code);
        GameObject* button = MakeButton(popup, "Lang_" + languageCode, "Images/UI/row_bg",
                                        {{x, y}, {cellWidth, cellHeight}},
                                        ActionOn(controller, &TranslatePopupController::SwitchLanguage, languageCode));
        MakeImage(button, "Flag", "Images/Flags/flag_" + languageCode, {{-cellWidth / 2.f + 34.f, 0.f}, {44.f, 30.f}});
        // Names in their own script. A long one ("Bahasa Indonesia") gets a smaller size on two lines rather than
        // spilling over; counting letters is enough for the 33 names and keeps the fonts of every script unopened
        // until the popup is drawn (a returning player never sees it).
        constexpr float nameWidth = cellWidth - 100.f;
        // Counts letters rather than bytes, so a name in a script with several bytes per letter is
        // not taken for a long one. "Bahasa Indonesia" has 16 letters and gets size 18 with
        // wrapping; a name of exactly 12 keeps size 21 on one line.
        bool longName = Utf8::Length(name) > 12;
        GameObject* nameLabel = MakeLabel(button, "Name", std::string(name), longName ? 18 : 21,
                                          {{24.f, 0.f}, {nameWidth, cellHeight}}, Palette::text, Alignment::MiddleLeft);
        nameLabel->GetComponent<Text>()->wrap = longName;
        // The marker carries the bare language code as its object name, unlike the button with its
        // Lang_ prefix. It starts hidden and joins the controller's list in the order of
        // GameParams::languages, so list position and grid position agree.
        GameObject* marker = MakeImage(button, languageCode, "Images/UI/checkbox_tick",
                                       {{cellWidth / 2.f - 24.f, 0.f}, {32.f, 32.f}});
        marker->SetActive(false);
        controller->languages.emplace_back(marker);
        ++index;
    }
    GameObject* confirm = MakeButton(popup, "ConfirmBtn", "Images/UI/btn_green", {{0.f, -272.f}, {260.f, 76.f}},
                                     ActionOn(controller, &TranslatePopupController::LanguageSelectionFinished), " ",
                                     32);
    // The button is made with a blank label, and the translation key supplies the visible word.
    // The child must keep the name Text, or this lookup fails.
    TranslateLabel(confirm->FindChild("Text"), "OK");
    // Starts hidden; whoever asked for the popup gets the pointer and decides when to show it.
    popup->SetActive(false);
    return popup;
}

namespace {
void BuildPreload(Engine& engine, Scene&)
{
    GameObject* canvas = MakeCanvas(engine);
    MakeImage(canvas, "Background", "Images/Backgrounds/bg_start", {{0.f, 0.f}, {1280.f, 720.f}});
    MakeImage(canvas, "Logo", "Images/UI/logo", {{0.f, 40.f}, {520.f, 260.f}});
    // The controller stands on an object of its own, outside the canvas, and needs no pointers to
    // the pictures, as this scene has no buttons.
    engine.CreateObject("Preload")->AddComponent<PreloadController>();
    // The title screen shares this background; the room's comes next and is the largest.
    engine.GetResources().WarmPicture(roomBackground);
}

void BuildStart(Engine& engine, Scene& scene)
{
    // The mining engine runs behind the title, but the title shows no falling coins.
    scene.SetFlag(SceneFlags::noCoinDrop);
    GameObject* canvas = MakeCanvas(engine);
    MakeImage(canvas, "Background", "Images/Backgrounds/bg_start", {{0.f, 0.f}, {1280.f, 720.f}});
    MakeImage(canvas, "Logo", "Images/UI/logo", {{0.f, 120.f}, {520.f, 260.f}});
    // Made before the button, whose action needs it. Its own pointers are filled in at the end of
    // the function, once the label, the overlay and the popup exist.
    auto* controller = engine.CreateObject("StartScene")->AddComponent<StartSceneController>();
    GameObject* start = MakeButton(canvas, "StartButton", "Images/UI/btn_green", {{0.f, -170.f}, {340.f, 100.f}},
                                   ActionOn(controller, &StartSceneController::StartGame), " ", 40);
    GameObject* label = start->FindChild("Text");
    TranslateLabel(label, "START");
    // The banner across the top, above the logo.
    MakeSaveNotice(canvas, {.banner = {0.f, 296.f}, .bannerWidth = 1240.f, .withStartNotice = true});
    OverlayController* overlay = MakeSceneOverlay(canvas);
    controller->startButtonText = label;
    controller->overlayController = overlay;
    controller->translatePopup = AddLanguagePopup(canvas);
}

}

void RegisterGameScenes(Engine& engine)
{
    // The names must be the SceneNames constants, because scene changes ask for a scene by the
    // same constant, as the bank's close button does with SceneNames::home. A new scene needs a
    // line here before anything can move to it.
    engine.RegisterScene(std::string(SceneNames::preload), BuildPreload);
    engine.RegisterScene(std::string(SceneNames::start), BuildStart);
    engine.RegisterScene(std::string(SceneNames::home), BuildHomeScene);
    engine.RegisterScene(std::string(SceneNames::bank), BuildBankScene);
    engine.RegisterScene(std::string(SceneNames::shop), BuildShopScene);
    engine.RegisterScene(std::string(SceneNames::workers), BuildWorkersScene);
    engine.RegisterScene(std::string(SceneNames::lab), BuildLabScene);
    engine.RegisterScene(std::string(SceneNames::upgrade), BuildUpgradeScene);
    // Templates belong to the engine rather than to one scene, so they are registered once here
    // and not in the builders.
    RegisterMarketTemplates(engine);
    RegisterShopTemplates(engine);
    RegisterOfflineMiningTemplates(engine);
    RegisterLeaderboardTemplates(engine);
    RegisterLabTemplates(engine);
    RegisterUpgradeTemplates(engine);
    RegisterRewardTemplates(engine);
}

} // namespace crypta
