/*
 * Builds the ad, offer, notice, gift and boost parts of a scene, and registers the templates of
 * the ad screens, reward rows and gift tiles. MakeRewardDispatcher creates the AdvController with
 * the popups around it and returns it; MakeGiftButtons takes it and links the gift and boost
 * controls to it and to the InterfaceController. The builders share one pattern: create the
 * objects, store pointers to them in the controller's fields, then hide the window. Some links are
 * made by object name, at build time or on a click, so a renamed object needs its lookups changed
 * too.
 */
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
#include "rewards/ShortagePopups.h"
#include "rewards/BoostModeController.h"
#include "rewards/BoostTimerController.h"
#include "rewards/DroppingGiftController.h"
#include "rewards/GiftPopupController.h"
#include "rewards/GiftUnitController.h"
#include "rewards/GiftZoneTimerController.h"
#include "rewards/PopupAdGiftsController.h"
#include "engine/ui/FillMethod.h"
#include "scenes/CloseOnBack.h"
#include "scenes/SceneParts.h"
#include "scenes/UiFactory.h"
#include "ui/ButtonAnimated.h"
#include "ui/InterfaceController.h"

#include <string>

namespace crypta {

namespace {

constexpr Vector2 screenSize{1600.f, 900.f};   // covers the reference area with margin, as the offline panel
// The reward list is made just as high as one such row, because its rows stand side by side in a
// single line.
constexpr Vector2 rowSize{200.f, 150.f};

// The common frame of the popups. The ribbon's centre is placed 14 below the top edge whatever the
// size: a frame 440 high has its edge at 220, so the ribbon sits at 206 and, being 100 high, rises
// to 256 above the frame. The frame is returned active, and hiding it or its root is left to the
// caller.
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
    // The place is fixed, so the three panels of the loading screen lie on top of each other and
    // only one can be readable at a time.
    Place(panel, {{0.f, -20.f}, {560.f, 300.f}});
    // An empty picture name leaves the spot free. The searching panel uses this to put its spinner
    // there, at the same place and size, and to keep a pointer to it.
    if(!picture.empty())
    {
        GameObject* icon = MakeImage(panel, "Icon", std::move(picture), {{0.f, 50.f}, {120.f, 120.f}});
        icon->GetComponent<Image>()->preserveAspect = true;
    }
    MakeTranslatedLabel(panel, "Message", key, std::move(fallback), 28, {{0.f, -80.f}, {520.f, 90.f}}, Palette::text);
    return panel;
}

// The three panels stay active inside the hidden root. Which one is seen is left to
// AdLoadingScreen, which gets all of them in its fields.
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
    // The button is created with an empty action and handed to the screen's component through
    // closeButton. The close buttons of the two ad screens below are wired the same way.
    GameObject* close = MakeAnimatedButton(frame, "AdLoadingCloseBtn", "Images/UI/btn_close",
                                           {{290.f, 190.f}, {76.f, 76.f}}, {});
    screen->closeButton = close->GetComponent<ButtonAnimated>();
    // Hides the whole screen with its component. The two ad screens below hide only their inner
    // panel and leave the root active.
    root->SetActive(false);
    return root;
}

// The component sits on the root and the visible part is the panel inside it, stored as container.
// Hiding the panel therefore takes the ad off the screen without switching off the component.
GameObject* BuildFakeReward(GameObject* parent)
{
    GameObject* root = parent->AddChild("AdFakeReward");
    // The root has no picture and is not placed by a helper, so its size is set by hand to match
    // the panel that fills it.
    root->rect.size = screenSize;
    auto* ad = root->AddComponent<AdFakeReward>();
    // At an opacity of 0.96 the panel leaves the game behind it barely visible.
    GameObject* panel = MakeImage(root, "AdFakeRewardPanel", "", {{0.f, 0.f}, screenSize},
                                  Color::FromHex(0x05080f, 0.96f));
    GameObject* label = MakeTranslatedLabel(panel, "AdLabel", "AD_PLACEHOLDER", "Advertisement", 40,
                                            {{0.f, 160.f}, {800.f, 70.f}}, Palette::gold);
    label->GetComponent<Text>()->fontStyle = FontStyle::Bold;
    MakeTranslatedLabel(panel, "AdNote", "AD_PLACEHOLDER_NOTE", "Your reward comes when the countdown ends.", 28,
                        {{0.f, 90.f}, {900.f, 50.f}}, Palette::textMuted);
    // The text is only a starting value; the component gets the label as counterText.
    GameObject* counter = MakeLabel(panel, "AdCounterText", "5.00", 72, {{0.f, -20.f}, {400.f, 110.f}});
    GameObject* close = MakeAnimatedButton(panel, "AdFakeCloseBtn", "Images/UI/btn_close",
                                           {{560.f, 300.f}, {76.f, 76.f}}, {});
    ad->container = panel;
    ad->counterText = counter->GetComponent<Text>();
    ad->closeButton = close->GetComponent<ButtonAnimated>();
    panel->SetActive(false);
    return root;
}

// Split into an active root and a hidden panel like the rewarded ad, but with a link button in
// place of the countdown. Both buttons have empty actions and reach the component through its
// fields.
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
    // The literal given to the button is its first text; binding the key to the "Text" child
    // afterwards ties it to the translations. The other worded buttons here take the same two
    // steps, while the "+" has no key.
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
    // With hiddenLogo the row starts with its amount alone, for a reward whose picture is not
    // known when the template is registered.
    logo->SetActive(!hiddenLogo);
    // In a row 150 high, from -75 to 75, the logo covers -26 to 70 and the amount -72 to -32, so
    // the two do not touch.
    MakeLabel(row, "Amount", "", 28, {{0.f, -52.f}, {rowSize.x, 40.f}}, Palette::gold);
    return row;
}

// Registers one more variant of the reward row. The variants differ only in name, picture and
// logo, so they share MakeRewardRow instead of having a builder each.
void RegisterRow(Engine& engine, std::string path, std::string name, std::string picture, bool hiddenLogo)
{
    // The lambda captures copies, because it can run long after the arguments of this call are
    // gone.
    engine.GetResources().RegisterTemplate(std::move(path), [name, picture, hiddenLogo](GameObject* parent) {
        // The captured strings are copied again into the parameters of MakeRewardRow, which moves
        // from them. The captures stay whole, so one template can build many rows.
        return MakeRewardRow(parent, name, picture, hiddenLogo);
    });
}


// A notice of the rewards: "<X>Popup"-style name given, with its OK button "<okName>".
template<class Controller>
Controller* MakeRewardNotice(GameObject* canvas, std::string name, std::string okName, std::string_view titleKey,
                             std::string title, std::string_view messageKey, std::string message, std::string picture)
{
    GameObject* popup = MakeTitled(canvas, std::move(name), titleKey, std::move(title), {600.f, 420.f});
    auto* controller = popup->AddComponent<Controller>();
    // The controller sits on the very popup it controls, so panel points to its own object.
    controller->panel = popup;
    GameObject* icon = MakeImage(popup, "Icon", std::move(picture), {{0.f, 60.f}, {110.f, 110.f}});
    icon->GetComponent<Image>()->preserveAspect = true;
    MakeTranslatedLabel(popup, "Message", messageKey, std::move(message), 26, {{0.f, -50.f}, {520.f, 100.f}},
                        Palette::text);
    // ClosePopup is a method of the base class, so the controller is cast to that base and
    // ActionOn sees one class for both arguments. Controller therefore has to derive from
    // RewardNoticePopup.
    auto close = ActionOn(static_cast<RewardNoticePopup*>(controller), &RewardNoticePopup::ClosePopup);
    GameObject* ok = MakeAnimatedButton(popup, std::move(okName), "Images/UI/btn_teal", {{0.f, -150.f}, {240.f, 76.f}},
                                        close, "OK", 30);
    TranslateLabel(ok->FindChild("Text"), "OK");
    popup->AddComponent<CloseOnBack>(close);
    popup->SetActive(false);
    return controller;
}

// An offer of an ad for money or energy: the offer text with its parameter, the watch button and a close button.
template<class Controller>
Controller* MakeOffer(GameObject* canvas, InterfaceController* interface, std::string name, std::string buttonName,
                      std::string_view titleKey, std::string title, std::string_view messageKey, std::string message,
                      std::string parameter, std::string picture, void (Controller::*play)())
{
    // The name is copied here and not moved, because it is needed again for the close button:
    // "PopupMoreMoney" gives "PopupMoreMoneyCloseBtn".
    GameObject* popup = MakeTitled(canvas, name, titleKey, std::move(title), {600.f, 440.f});
    auto* controller = popup->AddComponent<Controller>();
    controller->interfaceController = interface;
    GameObject* icon = MakeImage(popup, "Icon", std::move(picture), {{0.f, 70.f}, {120.f, 120.f}});
    icon->GetComponent<Image>()->preserveAspect = true;
    // The parameter starts with an empty value. MakeRewardDispatcher finds this label again by its
    // name "Offer" and stores it in the controller, so the amount can be filled in later.
    MakeTranslatedLabel(popup, "Offer", messageKey, std::move(message), 28,
                        {{0.f, -40.f}, {520.f, 90.f}}, Palette::text, Alignment::MiddleCenter,
                        {{parameter, ""}});
    // The method is passed in as play because the two offer controllers name theirs differently,
    // PlayMoreMoneyAdv and PlayMoreEnergyAdv.
    GameObject* watch = MakeAnimatedButton(popup, std::move(buttonName), "Images/UI/btn_violet",
                                           {{0.f, -150.f}, {300.f, 80.f}}, ActionOn(controller, play), "Watch", 30);
    TranslateLabel(watch->FindChild("Text"), "WATCH_AD");
    // Closing goes through the interface and does not hide the popup directly. The handles are
    // resolved on each click, and without an interface the click does nothing.
    Handle<InterfaceController> ui(interface);
    Handle<GameObject> self(popup);
    auto close = [ui, self] {
        if(InterfaceController* c = ui.Get())
            c->ClosePopup(self.Get());
    };
    MakeAnimatedButton(popup, name + "CloseBtn", "Images/UI/btn_close", {{270.f, 190.f}, {76.f, 76.f}}, close);
    popup->AddComponent<CloseOnBack>(close);
    popup->SetActive(false);
    return controller;
}

// A small "+" at the right end of a balance pill (inside it, or just outside where the pill's text needs the
// room) that opens an offer through the interface.
void AddPlusButton(GameObject* canvas, std::string_view pill, std::string name, InterfaceController* interface,
                   GameObject* offer, bool inside)
{
    GameObject* holder = canvas->FindChild(pill);
    // The assignment inside the condition keeps the first match in holder and ends the loop. If no
    // child has the pill, holder is null again afterwards.
    if(!holder)
    {
        // The balances are not always direct children of the canvas: search the scene's tree.
        for(GameObject* child : canvas->GetChildren())
            if((holder = child->FindChild(pill)) != nullptr)
                break;
    }
    // A scene without this balance gets no plus button, and its offer is still built.
    if(!holder)
        return;
    Handle<InterfaceController> ui(interface);
    Handle<GameObject> shown(offer);
    // The position counts from the pill's right edge. For a pill 200 wide the edge is at 100:
    // inside, the centre is at 74 and the button spans 54 to 94; outside, it is at 124 and spans
    // 104 to 144. The width is read once, so the pill needs its final size before this call.
    MakeAnimatedButton(holder, std::move(name), "Images/UI/btn_green",
                       {{holder->rect.size.x / 2.f + (inside ? -26.f : 24.f), 0.f}, {40.f, 40.f}},
                       [ui, shown] {
                           if(InterfaceController* c = ui.Get())
                               c->ShowPopup(shown.Get());
                       },
                       "+", 28);
}


// A gift of the ad-gift popup: price in points, picture, name, amount and the claim button with its progress bar.
GameObject* BuildGiftUnit(GameObject* parent)
{
    GameObject* unit = MakeImage(parent, "GiftUnit", "Images/UI/panel_dark", {{0.f, 0.f}, {180.f, 280.f}});
    // The component is added first but can only work with the tile once its six fields are set at
    // the end of this function.
    auto* gift = unit->AddComponent<GiftUnitController>();
    GameObject* price = MakeLabel(unit, "WatchPrice", "1", 26, {{20.f, 112.f}, {100.f, 40.f}}, Palette::gold);
    MakeImage(unit, "PriceIcon", "Images/UI/btn_ad", {{-36.f, 112.f}, {36.f, 36.f}})->GetComponent<Image>()
        ->preserveAspect = true;
    GameObject* logo = MakeImage(unit, "GiftLogo", "", {{0.f, 40.f}, {90.f, 90.f}});
    logo->GetComponent<Image>()->preserveAspect = true;
    GameObject* name = MakeLabel(unit, "Name", "", 22, {{0.f, -30.f}, {170.f, 36.f}});
    GameObject* value = MakeLabel(unit, "Value", "", 26, {{0.f, -64.f}, {170.f, 36.f}}, Palette::gold);
    GameObject* tongue = MakeImage(unit, "ScrollTongue", "Images/UI/progress_fill_blue", {{0.f, -100.f}, {150.f, 14.f}});
    // A horizontal fill lets one picture serve as the progress bar: the part drawn changes, while
    // the object keeps its size of 150 by 14.
    tongue->GetComponent<Image>()->fillMethod = FillMethod::Horizontal;
    // Created with no action; the controller gets the button as claimBtn and the click is left to
    // it.
    GameObject* claim = MakeButton(unit, "ClaimBtn", "Images/btn_claim_gift", {{0.f, -130.f}, {150.f, 50.f}}, {},
                                   "Claim", 24);
    TranslateLabel(claim->FindChild("Text"), "CLAIM");
    gift->watchPriceTxt = price->GetComponent<Text>();
    gift->nameTxt = name->GetComponent<Text>();
    gift->valueTxt = value->GetComponent<Text>();
    gift->giftLogo = logo->GetComponent<Image>();
    gift->scrollTongue = tongue->GetComponent<Image>();
    gift->claimBtn = claim->GetComponent<Button>();
    return unit;
}

} // namespace

// The order matters: the offers come before the plus buttons and the not-enough-money notice,
// because both point to them. The offline panel has to be under canvas already, since its double
// button is looked up by path at the end. If the path is not found the step is skipped and that
// button stays as it was.
AdvController* MakeRewardDispatcher(GameObject* canvas, InterfaceController* interface)
{
    // The dispatcher has an object of its own, so hiding a popup never switches it off.
    auto* adv = canvas->AddChild("Adv")->AddComponent<AdvController>();
    adv->interfaceController = interface;

    GameObject* popup = MakeTitled(canvas, "PopupAdvReward", "REWARD_RECEIVED", "You received", {680.f, 440.f});
    auto* controller = popup->AddComponent<PopupAdvRewardController>();
    controller->panel = popup;
    GameObject* list = popup->AddChild("RewardList");
    Place(list, {{0.f, 20.f}, {620.f, rowSize.y}});
    // The group sets the rows side by side around the middle, so a single reward is centred as
    // well as several.
    auto* layout = list->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 12.f;
    layout->childAlignment = Alignment::MiddleCenter;
    // This popup closes through its own controller, unlike the offers, which close through the
    // interface. The OK button and the back key share the action.
    auto close = ActionOn(controller, &PopupAdvRewardController::ClosePopup);
    GameObject* ok = MakeAnimatedButton(popup, "RewardOkBtn", "Images/UI/btn_green", {{0.f, -150.f}, {240.f, 76.f}},
                                        close, "OK", 30);
    TranslateLabel(ok->FindChild("Text"), "OK");
    popup->AddComponent<CloseOnBack>(close);
    popup->SetActive(false);
    // The dispatcher gets the popup and its list separately. The list is still empty here; the
    // rows have templates of their own, registered in RegisterRewardTemplates.
    adv->rewardPopup = controller;
    adv->rewardList = list;

    // The offers when the player runs short, opened from the balances, and the notices.
    auto* moreMoney = MakeOffer<PopupMoreMoneyController>(
        canvas, interface, "PopupMoreMoney", "MoreMoneyAdBtn", "MORE_MONEY_TITLE", "More money", "MORE_MONEY_OFFER",
        "Watch a short video and get {money_reward} $", "money_reward", "Images/ad_reward_money",
        &PopupMoreMoneyController::PlayMoreMoneyAdv);
    // The parameter name has to match the one in braces: "energy_reward" stands for
    // {energy_reward} in the text and in its translations. The money offer pairs "money_reward"
    // with {money_reward} in the same way.
    auto* moreEnergy = MakeOffer<PopupMoreEnergyController>(
        canvas, interface, "PopupMoreEnergy", "MoreEnergyAdBtn", "MORE_ENERGY_TITLE", "More energy",
        "MORE_ENERGY_OFFER", "Watch a short video and get {energy_reward} energy", "energy_reward",
        "Images/ad_reward_yellow_energy", &PopupMoreEnergyController::PlayMoreEnergyAdv);
    // "Offer" is the name MakeOffer gives the label, so renaming it there would leave these two
    // fields null.
    moreMoney->moneyRewardLabel = moreMoney->GetGameObject()->FindChild("Offer");
    moreEnergy->energyRewardLabel = moreEnergy->GetGameObject()->FindChild("Offer");
    // The money button lies within its pill, the energy button just past the end of its own.
    AddPlusButton(canvas, "MoneyPill", "MoneyPlusBtn", interface, moreMoney->GetGameObject(), true);
    AddPlusButton(canvas, "EnergyPill", "EnergyPlusBtn", interface, moreEnergy->GetGameObject(), false);
    auto* notEnoughMoney = MakeRewardNotice<PopupNotEnoughMoneyController>(
        canvas, "PopupNotEnoughMoney", "NotEnoughMoneyOkBtn", "NOT_ENOUGH_MONEY_TITLE", "Not enough money",
        "NOT_ENOUGH_MONEY_DESC", "Sell some cryptas in the bank or watch a video for money.", "Images/coin");
    // Its video button beside the OK: the more-money offer.
    notEnoughMoney->interfaceController = interface;
    // The notice leads on to the offer built above, so the player can go from the refusal straight
    // to the video.
    notEnoughMoney->moreMoneyOffer = moreMoney->GetGameObject();
    GameObject* notEnoughPopup = notEnoughMoney->GetGameObject();
    // The notice was built with its OK in the middle, at x 0. Moving it to -130 makes room for the
    // video button at 130: both are 240 wide, so they span -250 to -10 and 10 to 250, with a gap
    // of 20 inside a frame 600 wide.
    if(GameObject* ok = notEnoughPopup->FindChild("NotEnoughMoneyOkBtn"))
        ok->rect.localPosition.x = -130.f;
    GameObject* moreMoneyBtn = MakeAnimatedButton(
        notEnoughPopup, "NotEnoughMoneyAdBtn", "Images/UI/btn_violet", {{130.f, -150.f}, {240.f, 76.f}},
        ActionOn(notEnoughMoney, &PopupNotEnoughMoneyController::OpenMoreMoneyOffer), "Watch", 30);
    TranslateLabel(moreMoneyBtn->FindChild("Text"), "WATCH_AD");
    // The returned controller is not kept. The popup stays under the canvas and can be found there
    // by its name.
    MakeRewardNotice<PopupNoAdvAvail>(canvas, "PopupNoAdvAvail", "NoAdvOkBtn", "AD_LOADING_TITLE", "Rewarded video",
                                      "AD_NO_VIDEO", "No video is available right now. Try again later.",
                                      "Images/UI/btn_ad");
    MakeRewardNotice<PopupAdvLoadingController>(canvas, "PopupAdvLoading", "AdvLoadingOkBtn", "AD_LOADING_TITLE",
                                                "Rewarded video", "AD_STILL_LOADING",
                                                "The video is still loading. Try again in a moment.",
                                                "Images/UI/loading_spinner");

    // The ad-gift popup, opened by "AdGiftsBtn" where a scene has one (MakeGiftButtons).
    GameObject* gifts = MakeTitled(canvas, "PopupAdGifts", "AD_GIFTS_TITLE", "Gifts for videos", {880.f, 560.f});
    auto* giftsPopup = gifts->AddComponent<PopupAdGiftsController>();
    giftsPopup->interfaceController = interface;
    giftsPopup->advController = adv;
    GameObject* points = MakeLabel(gifts, "WatchedAdvAmount", "x 0", 30, {{-330.f, 200.f}, {160.f, 44.f}},
                                   Palette::gold);
    giftsPopup->watchedAdvAmount = points->GetComponent<Text>();
    // The time given here is only a first value for {time}, so the label reads as a full sentence
    // before the countdown sets its own.
    GameObject* timer = MakeTranslatedLabel(gifts, "GiftZoneTimer", "GIFT_ZONE_TIMER", "New gifts in {time}", 24,
                                            {{200.f, 200.f}, {400.f, 40.f}}, Palette::textMuted,
                                            Alignment::MiddleCenter, {{"time", "01:00:00"}});
    // The countdown and the popup's controller point to each other, so both fields have to be set.
    // As the label is a child of the popup, it is not active while the popup is closed.
    auto* countdown = timer->AddComponent<GiftZoneTimerController>();
    countdown->popupAdGiftsController = giftsPopup;
    giftsPopup->giftZoneTimerController = countdown;
    GameObject* giftRow = gifts->AddChild("GiftList");
    Place(giftRow, {{0.f, 10.f}, {800.f, 290.f}});
    auto* giftLayout = giftRow->AddComponent<HorizontalLayoutGroup>();
    // Four tiles fit: 4 * 180 + 3 * 14 = 762 of the 800. A fifth would need 956.
    giftLayout->spacing = 14.f;
    giftLayout->childAlignment = Alignment::MiddleCenter;
    giftsPopup->giftList = giftRow;
    // The button asks the interface for the video; the points come back through
    // onWatchPointsChanged below.
    auto watchPoint = ActionOn(interface, &InterfaceController::PlayAdWatchPoint);
    GameObject* watchBtn = MakeAnimatedButton(gifts, "AdWatchPointBtn", "Images/UI/btn_violet",
                                              {{0.f, -210.f}, {420.f, 80.f}}, watchPoint, "Watch a video: +1", 28);
    TranslateLabel(watchBtn->FindChild("Text"), "AD_WATCH_POINT_BTN");
    Handle<InterfaceController> giftsUi(interface);
    Handle<GameObject> giftsSelf(gifts);
    auto closeGifts = [giftsUi, giftsSelf] {
        if(InterfaceController* c = giftsUi.Get())
            c->ClosePopup(giftsSelf.Get());
    };
    MakeAnimatedButton(gifts, "PopupAdGiftsCloseBtn", "Images/UI/btn_close", {{410.f, 250.f}, {76.f, 76.f}},
                       closeGifts);
    gifts->AddComponent<CloseOnBack>(closeGifts);
    gifts->SetActive(false);
    Handle<PopupAdGiftsController> giftsHandle(giftsPopup);
    // Redraws the gifts when the number of points changes while the popup is on screen. A hidden
    // popup is skipped, and the handle covers the case that it is gone while the dispatcher still
    // holds this callback.
    adv->onWatchPointsChanged = [giftsHandle] {
        if(PopupAdGiftsController* p = giftsHandle.Get(); p && p->GetGameObject()->ActiveInHierarchy())
            p->DrawGiftsData();
    };

    // This scene pays the doubled offline haul.
    if(GameObject* doubled = canvas->FindChild("OfflinePanel/OfflineFrame/OfflineButtons/OfflineDoubleBtn"))
        doubled->SetActive(true);
    return adv;
}

// The position is the centre of the ad-gift button, and the others are set from it. With {700,
// 300} the gift button is at {700, 200} and the boost button at {610, 70}. The free box and the
// popups have fixed places.
void MakeGiftButtons(GameObject* canvas, InterfaceController* interface, AdvController* adv, Vector2 position)
{
    Handle<InterfaceController> ui(interface);
    // Makes a click action that looks the popup up by name at the time of the click. That is why
    // "GiftPopup" can be named here before it is built below. The search includes inactive objects
    // because a closed popup is inactive, and a missing interface or popup makes the click do
    // nothing.
    auto opener = [ui](std::string name) {
        return [ui, name] {
            InterfaceController* c = ui.Get();
            if(GameObject* popup = c ? c->GetEngine().FindIncludingInactive(name) : nullptr)
                c->ShowPopup(popup);
        };
    };
    MakeAnimatedButton(canvas, "AdGiftsBtn", "Images/UI/nav_ad", {position, {84.f, 84.f}}, opener("PopupAdGifts"));
    MakeAnimatedButton(canvas, "GiftPopupBtn", "Images/UI/nav_gift", {{position.x, position.y - 100.f}, {84.f, 84.f}},
                       opener("GiftPopup"));

    // The gift popup: the free gift every 12 hours, or a gift for a video.
    GameObject* popup = MakeTitled(canvas, "GiftPopup", "GIFT_POPUP_TITLE", "Gift", {600.f, 440.f});
    auto* gift = popup->AddComponent<GiftPopupController>();
    gift->interfaceController = interface;
    gift->advController = adv;
    MakeImage(popup, "Icon", "Images/UI/gift_box", {{0.f, 70.f}, {120.f, 120.f}})->GetComponent<Image>()
        ->preserveAspect = true;
    GameObject* free = MakeAnimatedButton(popup, "FreeGiftBtn", "Images/UI/btn_green", {{-130.f, -130.f},
                                                                                        {230.f, 80.f}},
                                          ActionOn(gift, &GiftPopupController::GetFreeGift), "Free gift", 28);
    TranslateLabel(free->FindChild("Text"), "FREE_GIFT");
    // The countdown has the same centre as the free-gift button, so only one of the two can be
    // readable at a time. The controller gets both in its fields to switch between them.
    GameObject* countdown = MakeTranslatedLabel(popup, "FreeGiftCountdown", "FREE_GIFT_COUNTDOWN",
                                                "Free gift in {giftavailable}", 24, {{-130.f, -130.f}, {250.f, 80.f}},
                                                Palette::textMuted, Alignment::MiddleCenter,
                                                {{"giftavailable", "11:59:59"}});
    GameObject* video = MakeAnimatedButton(popup, "GiftAdvBtn", "Images/UI/btn_violet", {{130.f, -130.f},
                                                                                         {230.f, 80.f}},
                                           ActionOn(gift, &GiftPopupController::GetAdvGift), "Watch", 28);
    TranslateLabel(video->FindChild("Text"), "WATCH_AD");
    MakeTranslatedLabel(popup, "Message", "GIFT_POPUP_DESC", "Energy, money or coins: a surprise for you.", 26,
                        {{0.f, -20.f}, {520.f, 60.f}}, Palette::text);
    gift->freeGiftBtn = free;
    gift->countdown = countdown;
    Handle<GameObject> self(popup);
    // Reuses the interface handle made for the opening buttons. The close button and the back key
    // run the same action.
    auto close = [ui, self] {
        if(InterfaceController* c = ui.Get())
            c->ClosePopup(self.Get());
    };
    MakeAnimatedButton(popup, "GiftPopupCloseBtn", "Images/UI/btn_close", {{270.f, 190.f}, {76.f, 76.f}}, close);
    popup->AddComponent<CloseOnBack>(close);
    popup->SetActive(false);

    // The falling box rests above the visible area; the small popup it opens.
    GameObject* box = MakeButton(canvas, "DroppingGift", "Images/UI/gift_box", {{0.f, 460.f}, {110.f, 110.f}},
                                 ActionOn(interface, &InterfaceController::ShowGiftRewardPopup));
    // The click on the box goes to the interface, while this component needs the interface for its
    // own work, so both are given the same pointer.
    auto* dropping = box->AddComponent<DroppingGiftController>();
    dropping->interfaceController = interface;
    // This small popup has no controller of its own. Its two buttons call the interface, which
    // gets the popup as popupGiftReward below.
    GameObject* small = MakeTitled(canvas, "PopupGiftReward", "GIFT_POPUP_TITLE", "Gift", {560.f, 400.f});
    MakeImage(small, "Icon", "Images/UI/gift_box", {{0.f, 60.f}, {110.f, 110.f}})->GetComponent<Image>()
        ->preserveAspect = true;
    GameObject* watch = MakeAnimatedButton(small, "GiftRewardAdBtn", "Images/UI/btn_violet",
                                           {{0.f, -120.f}, {300.f, 80.f}},
                                           ActionOn(interface, &InterfaceController::PlayDroppingGiftAdv), "Watch", 28);
    TranslateLabel(watch->FindChild("Text"), "WATCH_AD");
    MakeAnimatedButton(small, "GiftRewardCloseBtn", "Images/UI/btn_close", {{250.f, 170.f}, {76.f, 76.f}},
                       ActionOn(interface, &InterfaceController::CloseGiftRewardPopup));
    small->SetActive(false);
    // The links back are set only when there is something to set them on. The interface needs the
    // objects themselves, as its methods are what the box and the small popup call.
    if(interface)
    {
        interface->droppingGift = box;
        interface->popupGiftReward = small;
    }
    // The dispatcher gets the component of the box, where the interface got the object.
    if(adv)
        adv->droppingGift = dropping;

    // The boost button: the offer while idle, the boost mark and its countdown while boosting.
    GameObject* boost = MakeButton(canvas, "BoostBtn", "Images/UI/btn_amber", {{position.x - 90.f, position.y - 230.f},
                                                                              {230.f, 100.f}}, {});
    // The mode component sits on the button itself, and the four labels are its children, so they
    // move and hide with the button.
    auto* mode = boost->AddComponent<BoostModeController>();
    MakeImage(boost, "BoostIcon", "Images/UI/boost", {{-88.f, 0.f}, {56.f, 56.f}})->GetComponent<Image>()
        ->preserveAspect = true;
    GameObject* title = MakeTranslatedLabel(boost, "BoostTitle", "BOOST_TITLE", "Boost x4", 26,
                                            {{28.f, 16.f}, {170.f, 34.f}}, Palette::navyDeep);
    title->GetComponent<Text>()->fontStyle = FontStyle::Bold;
    GameObject* desc = MakeTranslatedLabel(boost, "BoostDesc", "BOOST_DESC", "Prices x4 for 5 min", 18,
                                           {{28.f, -18.f}, {170.f, 30.f}}, Palette::navyDeep);
    // Takes the place of the title at y 16, as the timer takes that of the description at y -18.
    // The two pairs swap in place, so showing both at once would print one over the other.
    GameObject* enabled = MakeTranslatedLabel(boost, "BoostEnabled", "BOOST_ON", "Boost on!", 24,
                                              {{28.f, 16.f}, {170.f, 34.f}}, Palette::navyDeep);
    enabled->GetComponent<Text>()->fontStyle = FontStyle::Bold;
    GameObject* timer = MakeLabel(boost, "BoostTimer", "05:00", 26, {{28.f, -18.f}, {170.f, 30.f}}, Palette::navyDeep);
    auto* boostCountdown = timer->AddComponent<BoostTimerController>();
    // The countdown sits on the timer label, so it writes to the text of its own object and tells
    // the mode component through boostMode.
    boostCountdown->boostMode = mode;
    boostCountdown->text = timer->GetComponent<Text>();
    // The scene starts in the idle state: title and description shown, the boosting pair hidden.
    enabled->SetActive(false);
    timer->SetActive(false);
    mode->boostTitle = title;
    mode->boostDesc = desc;
    mode->boostEnabled = enabled;
    mode->boostTimer = timer;
    // The same button is stored twice, as the object and as its Button component. It was created
    // with an empty action, so the click is left to the mode component.
    mode->boostBtn = boost;
    mode->button = boost->GetComponent<Button>();
    mode->advController = adv;
    // Completes the link in both directions: the mode component already has the dispatcher, which
    // now gets the mode component. With no dispatcher this half is skipped.
    if(adv)
        adv->boostModeController = mode;
}

// The paths are the keys by which these objects are requested, so a path changed here has to
// change where it is used. The tile and the ad screens register their builders directly; the
// reward rows go through RegisterRow.
void RegisterRewardTemplates(Engine& engine)
{
    Resources& resources = engine.GetResources();
    resources.RegisterTemplate("prefabs/GiftUnit", BuildGiftUnit);
    resources.RegisterTemplate("prefabs/AdLoadingScreen", BuildLoadingScreen);
    resources.RegisterTemplate("prefabs/AdFakeReward", BuildFakeReward);
    resources.RegisterTemplate("prefabs/AdFakeInterstitial", BuildFakeInterstitial);
    // A crypta row has no fixed picture, since it depends on the coin won, so its logo starts
    // hidden. The money, energy and watch-point rows have a known picture and show it at once.
    RegisterRow(engine, "prefabs/RewardCryptaRow", "RewardCryptaRow", "", true);
    RegisterRow(engine, "prefabs/RewardMoneyRow", "RewardMoneyRow", "Images/ad_reward_money", false);
    RegisterRow(engine, "prefabs/RewardEnergyRow", "RewardEnergyRow", "Images/ad_reward_yellow_energy", false);
    RegisterRow(engine, "prefabs/RewardWatchPointRow", "RewardWatchPointRow", "Images/UI/btn_ad", false);
    RegisterRow(engine, "prefabs/RewardGiftRow", "RewardGiftRow", "", false);
}

} // namespace crypta
