#include "scenes/RewardScreens.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/AdFakeInterstitial.h"
#include "rewards/AdFakeReward.h"
#include "rewards/AdLoadingScreen.h"
#include "rewards/AdvController.h"
#include "rewards/PopupAdvRewardController.h"
#include "scenes/CloseOnBack.h"
#include "scenes/SceneParts.h"
#include "scenes/UiFactory.h"
#include "ui/ButtonAnimated.h"
#include "ui/InterfaceController.h"

#include <string>

namespace crypta {

namespace {

constexpr Vector2 screenSize{1600.f, 900.f};   // covers the reference area with margin, as the offline panel
constexpr Vector2 rowSize{200.f, 150.f};

GameObject* MakeTitled(GameObject* parent, std::string name, std::string_view titleKey, std::string fallback,
                       Vector2 size)
{
    GameObject* frame = MakeImage(parent, std::move(name), "Images/UI/popup_frame", {{0.f, 0.f}, size});
    GameObject* ribbon = MakeImage(frame, "Ribbon", "Images/UI/title_ribbon", {{0.f, size.y / 2.f - 14.f},
                                                                              {440.f, 100.f}});
    GameObject* title = MakeTranslatedLabel(ribbon, "Title", titleKey, std::move(fallback), 28,
                                            {{0.f, 10.f}, {360.f, 60.f}}, Palette::navyDeep);
    title->GetComponent<Text>()->fontStyle = FontStyle::Bold;
    return frame;
}

// A panel of the loading screen: a picture and a message.
GameObject* MakeLoadingPanel(GameObject* frame, std::string name, std::string picture, std::string_view key,
                             std::string fallback)
{
    GameObject* panel = frame->AddChild(std::move(name));
    Place(panel, {{0.f, -20.f}, {560.f, 300.f}});
    if(!picture.empty())
    {
        GameObject* icon = MakeImage(panel, "Icon", std::move(picture), {{0.f, 50.f}, {120.f, 120.f}});
        icon->GetComponent<Image>()->preserveAspect = true;
    }
    MakeTranslatedLabel(panel, "Message", key, std::move(fallback), 28, {{0.f, -80.f}, {520.f, 90.f}}, Palette::text);
    return panel;
}

GameObject* BuildLoadingScreen(GameObject* parent)
{
    GameObject* root = MakeImage(parent, "AdLoadingScreen", "", {{0.f, 0.f}, screenSize}, Palette::dim);
    auto* screen = root->AddComponent<AdLoadingScreen>();
    GameObject* frame = MakeTitled(root, "AdLoadingFrame", "AD_LOADING_TITLE", "Rewarded video", {640.f, 440.f});
    GameObject* searching = MakeLoadingPanel(frame, "SearchingVideoPanel", "", "AD_SEARCHING_VIDEO",
                                             "Looking for a video for you…");
    GameObject* circle = MakeImage(searching, "LoadingCircle", "Images/UI/loading_spinner", {{0.f, 50.f},
                                                                                            {120.f, 120.f}});
    circle->GetComponent<Image>()->preserveAspect = true;
    screen->searchingVideoPanel = searching;
    screen->loadingCircle = circle;
    screen->networkErrorPanel = MakeLoadingPanel(frame, "NetworkErrorPanel", "Images/UI/no_connection",
                                                 "AD_NETWORK_ERROR",
                                                 "No internet connection. Connect and try again.");
    screen->cannotFindVideoPanel = MakeLoadingPanel(frame, "CannotFindVideoPanel", "Images/UI/btn_ad",
                                                    "AD_NO_VIDEO", "No video is available right now. Try again "
                                                    "later.");
    GameObject* close = MakeAnimatedButton(frame, "AdLoadingCloseBtn", "Images/UI/btn_close",
                                           {{290.f, 190.f}, {76.f, 76.f}}, {});
    screen->closeButton = close->GetComponent<ButtonAnimated>();
    root->SetActive(false);
    return root;
}

GameObject* BuildFakeReward(GameObject* parent)
{
    GameObject* root = parent->AddChild("AdFakeReward");
    root->rect.size = screenSize;
    auto* ad = root->AddComponent<AdFakeReward>();
    GameObject* panel = MakeImage(root, "AdFakeRewardPanel", "", {{0.f, 0.f}, screenSize},
                                  Color::FromHex(0x05080f, 0.96f));
    GameObject* label = MakeTranslatedLabel(panel, "AdLabel", "AD_PLACEHOLDER", "Advertisement", 40,
                                            {{0.f, 160.f}, {800.f, 70.f}}, Palette::gold);
    label->GetComponent<Text>()->fontStyle = FontStyle::Bold;
    MakeTranslatedLabel(panel, "AdNote", "AD_PLACEHOLDER_NOTE", "Your reward comes when the countdown ends.", 28,
                        {{0.f, 90.f}, {900.f, 50.f}}, Palette::textMuted);
    GameObject* counter = MakeLabel(panel, "AdCounterText", "5.00", 72, {{0.f, -20.f}, {400.f, 110.f}});
    GameObject* close = MakeAnimatedButton(panel, "AdFakeCloseBtn", "Images/UI/btn_close",
                                           {{560.f, 300.f}, {76.f, 76.f}}, {});
    ad->container = panel;
    ad->counterText = counter->GetComponent<Text>();
    ad->closeButton = close->GetComponent<ButtonAnimated>();
    panel->SetActive(false);
    return root;
}

GameObject* BuildFakeInterstitial(GameObject* parent)
{
    GameObject* root = parent->AddChild("AdFakeInterstitial");
    root->rect.size = screenSize;
    auto* ad = root->AddComponent<AdFakeInterstitial>();
    GameObject* panel = MakeImage(root, "AdFakeInterstitialPanel", "", {{0.f, 0.f}, screenSize},
                                  Color::FromHex(0x05080f, 0.96f));
    GameObject* label = MakeTranslatedLabel(panel, "AdLabel", "AD_PLACEHOLDER", "Advertisement", 40,
                                            {{0.f, 120.f}, {800.f, 70.f}}, Palette::gold);
    label->GetComponent<Text>()->fontStyle = FontStyle::Bold;
    GameObject* link = MakeAnimatedButton(panel, "AdFakeLinkBtn", "Images/UI/btn_teal", {{0.f, -40.f}, {360.f, 90.f}},
                                          {}, "Learn more", 30);
    TranslateLabel(link->FindChild("Text"), "AD_LEARN_MORE");
    GameObject* close = MakeAnimatedButton(panel, "AdFakeInterstitialCloseBtn", "Images/UI/btn_close",
                                           {{560.f, 300.f}, {76.f, 76.f}}, {});
    ad->container = panel;
    ad->linkButton = link->GetComponent<ButtonAnimated>();
    ad->closeButton = close->GetComponent<ButtonAnimated>();
    panel->SetActive(false);
    return root;
}

// A row of the reward popup: a picture above the amount.
GameObject* MakeRewardRow(GameObject* parent, std::string name, std::string picture, bool hiddenLogo)
{
    GameObject* row = parent->AddChild(std::move(name));
    row->rect.size = rowSize;
    GameObject* logo = MakeImage(row, "Logo", std::move(picture), {{0.f, 22.f}, {96.f, 96.f}});
    logo->GetComponent<Image>()->preserveAspect = true;
    logo->SetActive(!hiddenLogo);
    MakeLabel(row, "Amount", "", 28, {{0.f, -52.f}, {rowSize.x, 40.f}}, Palette::gold);
    return row;
}

void RegisterRow(Engine& engine, std::string path, std::string name, std::string picture, bool hiddenLogo)
{
    engine.GetResources().RegisterTemplate(std::move(path), [name, picture, hiddenLogo](GameObject* parent) {
        return MakeRewardRow(parent, name, picture, hiddenLogo);
    });
}

} // namespace

AdvController* MakeRewardDispatcher(GameObject* canvas, InterfaceController* interface)
{
    auto* adv = canvas->AddChild("Adv")->AddComponent<AdvController>();
    adv->interfaceController = interface;

    GameObject* popup = MakeTitled(canvas, "PopupAdvReward", "REWARD_RECEIVED", "You received", {680.f, 440.f});
    auto* controller = popup->AddComponent<PopupAdvRewardController>();
    controller->panel = popup;
    GameObject* list = popup->AddChild("RewardList");
    Place(list, {{0.f, 20.f}, {620.f, rowSize.y}});
    auto* layout = list->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 12.f;
    layout->childAlignment = Alignment::MiddleCenter;
    auto close = ActionOn(controller, &PopupAdvRewardController::ClosePopup);
    GameObject* ok = MakeAnimatedButton(popup, "RewardOkBtn", "Images/UI/btn_green", {{0.f, -150.f}, {240.f, 76.f}},
                                        close, "OK", 30);
    TranslateLabel(ok->FindChild("Text"), "OK");
    popup->AddComponent<CloseOnBack>(close);
    popup->SetActive(false);
    adv->rewardPopup = controller;
    adv->rewardList = list;

    // This scene pays the doubled offline haul.
    if(GameObject* doubled = canvas->FindChild("OfflinePanel/OfflineFrame/OfflineButtons/OfflineDoubleBtn"))
        doubled->SetActive(true);
    return adv;
}

void RegisterRewardTemplates(Engine& engine)
{
    Resources& resources = engine.GetResources();
    resources.RegisterTemplate("prefabs/AdLoadingScreen", BuildLoadingScreen);
    resources.RegisterTemplate("prefabs/AdFakeReward", BuildFakeReward);
    resources.RegisterTemplate("prefabs/AdFakeInterstitial", BuildFakeInterstitial);
    RegisterRow(engine, "prefabs/RewardCryptaRow", "RewardCryptaRow", "", true);
    RegisterRow(engine, "prefabs/RewardMoneyRow", "RewardMoneyRow", "Images/ad_reward_money", false);
    RegisterRow(engine, "prefabs/RewardEnergyRow", "RewardEnergyRow", "Images/ad_reward_yellow_energy", false);
    RegisterRow(engine, "prefabs/RewardWatchPointRow", "RewardWatchPointRow", "Images/UI/btn_ad", false);
    RegisterRow(engine, "prefabs/RewardGiftRow", "RewardGiftRow", "", false);
}

} // namespace crypta
