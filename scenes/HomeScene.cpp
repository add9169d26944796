#include "scenes/HomeScene.h"

#include "economy/EmitterController.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "market/CryptaListController.h"
#include "scenes/GameScenes.h"
#include "scenes/HomeRoom.h"
#include "online/RemoteConfigComponents.h"
#include "scenes/LeaderboardPopup.h"
#include "scenes/SettingsPopup.h"
#include "scenes/OfflinePanel.h"
#include "scenes/SaveNotice.h"
#include "scenes/RewardScreens.h"
#include "scenes/SceneParts.h"
#include "scenes/ShopScenes.h"
#include "state/SceneNames.h"
#include "ui/InterfaceController.h"
#include "ui/OverlayController.h"

#include <string>

namespace crypta {

namespace {
// The bands of the home screen, in canvas units.
constexpr float topBarY = 322.f;
constexpr float bottomBarY = -312.f;
constexpr float listX = -468.f;

// A navigation target of the home: the scene when it exists, otherwise the notice that it is still to come.
void GoTo(Engine& engine, const Handle<InterfaceController>& ui, const Handle<GameObject>& comingSoon,
          std::string_view scene)
{
    InterfaceController* controller = ui.Get();
    if(!controller)
        return;
    if(engine.HasScene(scene))
        controller->MoveToRoom(scene);
    else
        controller->ShowPopup(comingSoon.Get());
}

// An icon button of the navigation bar with its name under it.
GameObject* MakeNavButton(GameObject* bar, std::string name, std::string icon, float x, std::string_view key,
                          std::string fallback, std::function<void()> action)
{
    GameObject* button = MakeAnimatedButton(bar, std::move(name), std::move(icon), {{x, 14.f}, {62.f, 62.f}},
                                            std::move(action));
    MakeTranslatedLabel(button, "Label", key, std::move(fallback), 22, {{0.f, -42.f}, {120.f, 28.f}}, Palette::text);
    return button;
}

// The top band: home level, money and energy, and the way to the upgrades.
void MakeTopBar(GameObject* canvas, InterfaceController* ui)
{
    GameObject* bar = MakeImage(canvas, "TopBar", "", {{0.f, topBarY}, {1280.f, 76.f}}, MarketPalette::panel);
    GameObject* badge = MakeImage(bar, "LevelBadge", "", {{-545.f, 0.f}, {170.f, 54.f}}, Palette::navyLight);
    GameObject* avatarLevel = MakeTranslatedLabel(badge, "AvatarLevel", "HOME_LEVEL", "Level 1", 26,
                                                  {{0.f, 0.f}, {160.f, 54.f}}, Palette::gold,
                                                  Alignment::MiddleCenter, {{"homelevel", "1"}});
    avatarLevel->GetComponent<Text>()->fontStyle = FontStyle::Bold;
    MakeBalances(bar, ui, {-300.f, 0.f});
    GameObject* upgrade = MakeAnimatedButton(bar, "UpgradeBtn", "Images/home_upgrade_player",
                                             {{520.f, 0.f}, {220.f, 66.f}},
                                             ActionOn(ui, &InterfaceController::UpgradePlayer));
    GameObject* next = MakeTranslatedLabel(upgrade, "Level", "HOME_NEXT_LEVEL", "Level 2", 24,
                                           {{22.f, 4.f}, {150.f, 50.f}}, Palette::navyDeep, Alignment::MiddleCenter,
                                           {{"homenextlevel", "2"}});
    next->GetComponent<Text>()->fontStyle = FontStyle::Bold;
    ui->avatarLevel = avatarLevel;
    ui->level = next;
}

// The two icon buttons of the top band between the balances and the upgrades: bonus mining and the reset.
void MakeTopBarPopupButtons(GameObject* canvas, InterfaceController* ui, GameObject* bonusMining, GameObject* reset)
{
    GameObject* bar = canvas->FindChild("TopBar");
    Handle<InterfaceController> handle(ui);
    auto show = [handle](GameObject* popup) {
        Handle<GameObject> shown(popup);
        return [handle, shown] {
            if(InterfaceController* c = handle.Get())
                c->ShowPopup(shown.Get());
        };
    };
    GameObject* bonus = MakeAnimatedButton(bar, "BonusMiningBtn", "Images/upgrademining_btn_green",
                                           {{96.f, 0.f}, {170.f, 58.f}}, show(bonusMining), "Bonus mining", 22);
    TranslateLabel(bonus->FindChild("Text"), "BONUS_MINING_BUTTON");
    MakeAnimatedButton(bar, "ResetBtn", "Images/UI/nav_reset", {{270.f, 0.f}, {60.f, 60.f}}, show(reset));
}

// The list of held cryptas on the left.
void MakeCryptaPanel(GameObject* canvas)
{
    // Flush with the canvas's left edge: no strip of the room shows beside it.
    GameObject* panel = MakeImage(canvas, "CryptaPanel", "", {{listX - 4.f, -38.f}, {336.f, 644.f}},
                                  MarketPalette::panel);
    GameObject* header = MakeTranslatedLabel(panel, "Header", "MY_COINS", "My coins", 26, {{0.f, 294.f}, {300.f, 44.f}},
                                             Palette::gold);
    header->GetComponent<Text>()->fontStyle = FontStyle::Bold;
    GameObject* content = MakeScrollList(panel, "CryptaScroll", "CryptaList", 0.f, -22.f, 312.f, 588.f, 6.f);
    content->AddComponent<CryptaListController>();
}

// The band at the bottom: the two mining buttons around the navigation.
void MakeBottomBar(GameObject* canvas, InterfaceController* ui, const Handle<GameObject>& comingSoon)
{
    GameObject* bar = MakeImage(canvas, "BottomBar", "", {{170.f, bottomBarY}, {940.f, 96.f}},
                                MarketPalette::panel);
    Handle<InterfaceController> handle(ui);
    // A Mine button's coin falls from the top of the room like any coin: dropped at the finger it would fall under
    // the bar the button sits on.
    auto mine = ActionOn(ui, &InterfaceController::PlayerMines, false);
    for(auto [name, x] : {std::pair{"MiningBtnLeft", -365.f}, std::pair{"MiningBtnRight", 365.f}})
    {
        GameObject* button = MakeAnimatedButton(bar, name, "Images/UI/btn_amber", {{x, 0.f}, {190.f, 72.f}}, mine);
        MakeImage(button, "Coin", "Images/coin", {{-58.f, 4.f}, {40.f, 40.f}})->GetComponent<Image>()->raycastTarget =
            false;
        GameObject* label = MakeTranslatedLabel(button, "Text", "MINE", "Mine", 28, {{22.f, 4.f}, {110.f, 60.f}},
                                                Palette::navyDeep);
        label->GetComponent<Text>()->fontStyle = FontStyle::Bold;
    }
    Engine& engine = canvas->GetEngine();
    MakeNavButton(bar, "BankBtn", "Images/UI/nav_bank", -180.f, "NAV_BANK", "Bank",
                  [&engine, handle, comingSoon] { GoTo(engine, handle, comingSoon, SceneNames::bank); });
    MakeNavButton(bar, "ShopBtn", "Images/UI/nav_shop", -60.f, "NAV_SHOP", "Shop",
                  [&engine, handle, comingSoon] { GoTo(engine, handle, comingSoon, SceneNames::shop); });
    MakeNavButton(bar, "WorkersBtn", "Images/UI/nav_workers", 60.f, "NAV_WORKERS", "Workers",
                  [&engine, handle, comingSoon] { GoTo(engine, handle, comingSoon, SceneNames::workers); });
    // Below home level 9 the interface shows the lab-closed popup instead.
    MakeNavButton(bar, "LabBtn", "Images/UI/nav_lab", 180.f, "NAV_LAB", "Lab",
                  ActionOn(ui, &InterfaceController::MoveToRoom, SceneNames::lab));
}
}

GameObject* MakeScrollList(GameObject* parent, const char* viewName, const char* contentName, float x, float y,
                           float width, float height, float spacing)
{
    GameObject* view = parent->AddChild(viewName);
    Place(view, {{x, y}, {width, height}});
    view->AddComponent<Mask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = view->AddChild(contentName);
    content->rect.anchor = {0.5f, 1.f};
    content->rect.pivot = {0.5f, 1.f};
    content->rect.size = {width, height};
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->fitHeight = true;
    layout->childAlignment = Alignment::UpperCenter;
    layout->padding = {0.f, 0.f, 4.f, 4.f};
    scroll->SetContent(content);
    return content;
}

void BuildHomeScene(Engine& engine, Scene&)
{
    GameObject* canvas = MakeCanvas(engine);
    MakeImage(canvas, "Room", roomBackground, {{0.f, 0.f}, {1280.f, 720.f}})->GetComponent<Image>()
        ->raycastTarget = false;
    MakeRoomItems(canvas);

    auto* ui = canvas->AddChild("Interface")->AddComponent<InterfaceController>();
    // Remote configuration: a fresh fetch once expired, and the dropping-gift period taken once.
    GameObject* remote = canvas->AddChild("RemoteConfig");
    remote->AddComponent<FretchRemoteConfig>();
    remote->AddComponent<TestABController>();

    // The whole room mines when tapped; everything drawn later lies above it and takes its own clicks first.
    GameObject* tapArea = canvas->AddChild("TapArea");
    tapArea->rect.size = canvas->rect.size;
    tapArea->AddComponent<Button>()->onClick.AddLastingListener(ActionOn(ui, &InterfaceController::PlayerMines, true));
    GameObject* emitter = canvas->AddChild("Emitter");
    emitter->rect.size = canvas->rect.size;
    emitter->AddComponent<EmitterController>();

    GameObject* popups = canvas->AddChild("Popups");
    popups->rect.size = canvas->rect.size;
    GameObject* comingSoon = MakeNoticePopup(popups, "ComingSoonPopup", ui, "COMING_SOON_TITLE", "Coming soon",
                                             "COMING_SOON_DESC",
                                             "This part of the game is still being built. Keep mining: it opens "
                                             "in an update.",
                                             "Images/UI/loading_spinner");
    GameObject* labClosed = MakeNoticePopup(popups, "LabClosedPopup", ui, "LAB_CLOSED_TITLE", "Lab closed",
                                            "LAB_CLOSED_DESC", "The lab opens at home level 9. Buy items for your "
                                            "room to raise your level.",
                                            "Images/UI/lock", NoticeClose::silent);
    Handle<GameObject> comingSoonHandle(comingSoon);
    Handle<GameObject> leaderboard(MakeLeaderboardPopup(popups, ui));
    Handle<GameObject> settings(MakeSettingsPopup(popups, ui, AddLanguagePopup(popups)));
    GameObject* review = MakeReviewPopup(popups, ui);

    MakeTopBar(canvas, ui);
    MakeTopBarPopupButtons(canvas, ui, MakeBonusMiningPopup(popups, ui), MakeResetPopup(popups, ui, review));
    // The world leaderboard, from the top band.
    Handle<InterfaceController> uiHandle(ui);
    MakeAnimatedButton(canvas->FindChild("TopBar"), "LeaderboardBtn", "Images/UI/nav_leaderboard",
                       {{329.f, 0.f}, {48.f, 48.f}}, [uiHandle, leaderboard] {
                           if(InterfaceController* c = uiHandle.Get())
                               c->ShowPopup(leaderboard.Get());
                       });
    MakeAnimatedButton(canvas->FindChild("TopBar"), "SettingsBtn", "Images/UI/nav_settings",
                       {{381.f, 0.f}, {48.f, 48.f}}, [uiHandle, settings] {
                           if(InterfaceController* c = uiHandle.Get())
                               c->ShowPopup(settings.Get());
                       });
    MakeCryptaPanel(canvas);
    MakeBottomBar(canvas, ui, comingSoonHandle);
    // Over the room, clear of the bars and the crypta list; under the popups, which take the player first.
    MakeSaveNotice(canvas, {.banner = {170.f, 196.f}});
    // Popups are drawn above the bars they open from.
    popups->SetAsLastSibling();
    MakeCryptaInfoPopup(canvas);
    MakePlaceholders(canvas);
    MakeOfflineMiningPanel(canvas);
    AdvController* adv = MakeRewardDispatcher(canvas, ui);
    MakeGiftButtons(canvas, ui, adv, {590.f, 230.f});
    ui->popupLabNotAvail = labClosed;
    ui->overlayController = MakeSceneOverlay(canvas);
}

} // namespace crypta
