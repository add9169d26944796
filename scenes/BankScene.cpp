/*
 * Builds the bank screen as a tree of objects under one canvas and connects its controls to their
 * controllers. The interface and shop controllers are made first, because the balances, the close
 * action and the price marks need them. The list controller sits on the rows of the scroll list
 * and also receives the sell-all button, while the auto-sale box has a controller of its own. The
 * overlay is made last and then handed to both the interface and the shop. Positions are centres
 * measured from the parent's centre, so moving a box moves its contents with it.
 */
#include "scenes/BankScene.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "market/BankCryptaListController.h"
#include "market/BankShopController.h"
#include "market/SellCryptaCheckboxController.h"
#include "scenes/CloseOnBack.h"
#include "scenes/GameScenes.h"
#include "scenes/HomeScene.h"
#include "scenes/OfflinePanel.h"
#include "scenes/SaveNotice.h"
#include "scenes/RewardScreens.h"
#include "scenes/SceneParts.h"
#include "state/SceneNames.h"
#include "ui/InterfaceController.h"
#include "ui/OverlayController.h"

#include <string>

namespace crypta {

namespace {
// Column headings above the rows; x values match the bank row template.
void MakeHeadings(GameObject* panel, float listX, float y)
{
    // One column: name is the object's name, key the translation key with its fallback text, and x
    // is relative to the centre of the list, not of the panel.
    struct Heading {
        const char* name;
        const char* key;
        const char* fallback;
        float x;
        float width;
        Alignment alignment;
    };
    const Heading headings[] = {
        {"CoinHeading", "BANK_COIN", "Coin", -250.f, 200.f, Alignment::MiddleLeft},
        {"HeldHeading", "BANK_HELD", "Held", -15.f, 150.f, Alignment::MiddleRight},
        {"PriceHeading", "BANK_PRICE", "Price", 150.f, 140.f, Alignment::MiddleLeft},
    };
    // With listX at -190 the headings land at -440, -205 and -40 in the panel. Held is
    // right-aligned and Price left-aligned, so a heading moved here must keep the alignment of its
    // column in the rows.
    for(const Heading& h : headings)
        MakeTranslatedLabel(panel, h.name, h.key, h.fallback, 22, {{listX + h.x, y}, {h.width, 30.f}},
                            Palette::textMuted, h.alignment);
}

// One choice of the auto-sale box: a check box, its tick (returned) and its name.
GameObject* MakeChoice(GameObject* box, const char* name, const char* tickName, float y, std::string_view key,
                       std::string fallback, std::function<void()> action)
{
    // The button gets no picture of its own, only the row colour set below. Its parts share the
    // 300 width: the box covers -138 to -94 and the label -71 to 139.
    GameObject* choice = MakeAnimatedButton(box, name, "", {{0.f, y}, {300.f, 64.f}}, std::move(action));
    choice->GetComponent<Image>()->color = MarketPalette::row;
    MakeImage(choice, "Box", "Images/UI/checkbox", {{-116.f, 0.f}, {44.f, 44.f}});
    // The tick is a separate object drawn slightly off the centre of its box, so the controller
    // can show or hide it without touching the box. The caller must store the returned pointer, as
    // nothing else here keeps it.
    GameObject* tick = MakeImage(choice, tickName, "Images/UI/checkbox_tick", {{-112.f, 4.f}, {44.f, 44.f}});
    MakeTranslatedLabel(choice, "Label", key, std::move(fallback), 24, {{34.f, 0.f}, {210.f, 60.f}}, Palette::text,
                        Alignment::MiddleLeft);
    return tick;
}

// The auto-sale choice and the sell-all button on the right of the panel.
void MakeSellingBox(GameObject* panel, BankCryptaListController* list)
{
    GameObject* box = MakeImage(panel, "AutoSaleBox", "", {{416.f, 0.f}, {336.f, 384.f}}, MarketPalette::panel);
    GameObject* title = MakeTranslatedLabel(box, "Title", "AUTOSALE", "Auto-sale", 28, {{0.f, 160.f}, {300.f, 40.f}},
                                            Palette::gold);
    title->GetComponent<Text>()->fontStyle = FontStyle::Bold;
    // The 7 seconds are only words in the hint. Nothing in this function sets the interval, so
    // changing the text does not change the timing, nor the other way round.
    MakeTranslatedLabel(box, "Hint", "AUTOSALE_HINT", "Sells on its own every 7 seconds", 22,
                        {{0.f, 110.f}, {316.f, 60.f}}, Palette::textMuted);
    auto* checkboxes = box->AddComponent<SellCryptaCheckboxController>();
    // Ties a button to the shared checkbox controller with the choice it stands for. The
    // controller is captured by pointer and lives on the box, the parent of the three buttons that
    // use it.
    auto select = [checkboxes](std::string_view choice) {
        return ActionOn(checkboxes, &SellCryptaCheckboxController::CheckboxSelected, choice);
    };
    // The tick returned by MakeChoice goes to the field of the same choice that its button
    // selects. The pairs must stay matched, or a press would select one choice while another one's
    // tick stands for it.
    checkboxes->sellGoodPrice = MakeChoice(box, "GoodPriceBtn", "SellGoodPrice", 38.f, "SELL_GOOD_PRICE",
                                           "At a good price", select(SellCryptaCheckboxController::goodPrice));
    checkboxes->sellAnyPrice = MakeChoice(box, "AnyPriceBtn", "SellAnyPrice", -36.f, "SELL_ANY_PRICE",
                                          "At any price", select(SellCryptaCheckboxController::anyPrice));
    checkboxes->dontSellAtAll = MakeChoice(box, "DontSellBtn", "DontSellAtAll", -110.f, "DONT_SELL", "Don't sell",
                                           select(SellCryptaCheckboxController::dontSell));
    GameObject* sellAll = MakeAnimatedButton(panel, "SellAllBtn", "Images/UI/btn_green", {{416.f, -252.f}, {300.f, 96.f}},
                                             ActionOn(list, &BankCryptaListController::SellAllCrypta), "Sell all", 32);
    TranslateLabel(sellAll->FindChild("Text"), "SELL_ALL");
    // The list controller gets both the control and its text, so it can change the state and the
    // wording of the button, although the button lies outside the list.
    list->sellAllButton = sellAll->GetComponent<Selectable>();
    list->sellAllLabel = sellAll->FindChild("Text")->GetComponent<Text>();
}

// The marks next to the prices: regular market prices, or prices raised by a running boost.
void MakePriceMarks(GameObject* panel, BankShopController* shop)
{
    // A mark, not a control: no button-like background.
    GameObject* regular = MakeImage(panel, "PriceReg", "", {{300.f, 248.f}, {330.f, 50.f}}, Color{0.f, 0.f, 0.f, 0.f});
    MakeImage(regular, "Icon", "Images/crypta_price_up", {{-140.f, 0.f}, {32.f, 32.f}});
    MakeTranslatedLabel(regular, "Label", "PRICE_REGULAR", "Market prices", 24, {{20.f, 0.f}, {270.f, 50.f}},
                        Palette::text, Alignment::MiddleLeft);
    // Both marks have the same position and size, so they are alternatives: with both active they
    // would cover each other. The boost mark therefore starts hidden, and the shop controller
    // receives the pair to switch between them.
    GameObject* boost = MakeImage(panel, "PriceBoost", "", {{300.f, 248.f}, {330.f, 50.f}}, Palette::navyLight);
    MakeImage(boost, "Icon", "Images/UI/boost", {{-140.f, 2.f}, {46.f, 46.f}});
    // The x4 is fallback text only; no price is multiplied here.
    GameObject* label = MakeTranslatedLabel(boost, "Label", "PRICE_BOOST", "Boost: prices x4", 24,
                                            {{20.f, 0.f}, {270.f, 50.f}}, Palette::gold, Alignment::MiddleLeft);
    label->GetComponent<Text>()->fontStyle = FontStyle::Bold;
    boost->SetActive(false);
    shop->priceReg = regular;
    shop->priceBoost = boost;
}
}

void BuildBankScene(Engine& engine, Scene&)
{
    GameObject* canvas = MakeCanvas(engine);
    MakeImage(canvas, "Background", "Images/Backgrounds/bg_bank", {{0.f, 0.f}, {1280.f, 720.f}});
    auto* ui = canvas->AddChild("Interface")->AddComponent<InterfaceController>();
    // The shop controller has its own object beside the panel rather than on it, so switching the
    // panel off does not switch the controller off.
    auto* shop = canvas->AddChild("BankShop")->AddComponent<BankShopController>();

    GameObject* panel = MakeImage(canvas, "BankPanel", "Images/UI/panel", {{0.f, -14.f}, {1220.f, 660.f}});
    GameObject* ribbon = MakeImage(panel, "Ribbon", "Images/UI/title_ribbon", {{0.f, 318.f}, {360.f, 90.f}});
    GameObject* title = MakeTranslatedLabel(ribbon, "Title", "BANK", "Bank", 34, {{0.f, 8.f}, {260.f, 60.f}},
                                            Palette::navyDeep);
    title->GetComponent<Text>()->fontStyle = FontStyle::Bold;
    MakeBalances(panel, ui, {-430.f, 248.f});
    // One action serves both the close button and the back key, so the two ways out of the bank
    // cannot drift apart.
    auto goHome = ActionOn(ui, &InterfaceController::MoveToRoom, SceneNames::home);
    MakeAnimatedButton(panel, "BankPanelCloseBtn", "Images/UI/btn_close", {{572.f, 292.f}, {76.f, 76.f}}, goHome);
    panel->AddComponent<CloseOnBack>(goHome);
    MakePriceMarks(panel, shop);

    // Shared by the headings and the list so the columns stay above their rows. At a width of 790
    // the list reaches from -585 to 205, clear of the selling box, whose left edge is at 416 - 168
    // = 248.
    constexpr float listX = -190.f;
    MakeHeadings(panel, listX, 196.f);
    GameObject* rows = MakeScrollList(panel, "BankScroll", "SellingBtns", listX, -66.f, 790.f, 500.f, 6.f);
    auto* list = rows->AddComponent<BankCryptaListController>();
    MakeSellingBox(panel, list);

    MakePlaceholders(canvas);
    // Over the lower rows of the list, clear of the balances and the selling controls.
    MakeSaveNotice(canvas, {.banner = {-190.f, -250.f}, .bannerWidth = 790.f});
    MakeOfflineMiningPanel(canvas);
    MakeRewardDispatcher(canvas, ui);
    OverlayController* overlay = MakeSceneOverlay(canvas);
    // These pointers can be set only now, since the overlay is made after the controllers that use
    // it.
    ui->overlayController = overlay;
    shop->panel = panel;
    shop->overlayController = overlay;
}

} // namespace crypta
