/*
 * Shared building blocks for the scenes: labels, buttons, balances, the overlay, popups and the
 * market's row and coin templates. The larger builders follow one pattern: create the object tree,
 * add a controller, then store the children it updates in its fields. The popups are returned
 * inactive, with their close button and CloseOnBack bound to the same action.
 * RegisterMarketTemplates makes the row and coin builders available by path, so those objects are
 * created on request and not while a scene is being laid out.
 */
#include "scenes/SceneParts.h"

#include "economy/CoinController.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "i18n/Localize.h"
#include "market/BankCryptaController.h"
#include "market/CryptaController.h"
#include "market/CryptaInfoPopupController.h"
#include "market/PriceMarks.h"
#include "scenes/CloseOnBack.h"
#include "ui/ButtonAnimated.h"
#include "ui/InterfaceController.h"
#include "ui/OverlayController.h"

namespace crypta {

namespace {
// Accepts null and passes it on, so a caller can assign the result to a field without checking
// first.
Text* LabelOf(GameObject* object)
{
    return object ? object->GetComponent<Text>() : nullptr;
}

// For short values and captions: wrapping is switched off, so the text stays on one line even when
// it is wider than its box.
GameObject* MakeBoldLabel(GameObject* parent, std::string name, std::string text, int fontSize, Placement placement,
                          Color color = Palette::text, Alignment alignment = Alignment::MiddleCenter)
{
    GameObject* object = MakeLabel(parent, std::move(name), std::move(text), fontSize, placement, color, alignment);
    object->GetComponent<Text>()->fontStyle = FontStyle::Bold;
    object->GetComponent<Text>()->wrap = false;
    return object;
}

// Pictures and labels of templates never catch clicks: a falling coin must not swallow the tap under it.
void PassClicksThrough(GameObject* object)
{
    // Works down the whole tree, but only over children that exist at the time of the call; a
    // child added later keeps its own setting.
    if(Image* image = object->GetComponent<Image>())
        image->raycastTarget = false;
    if(Text* text = object->GetComponent<Text>())
        text->raycastTarget = false;
    for(GameObject* child : object->GetChildren())
        PassClicksThrough(child);
}

// The home list's row: coin, name and amount held; pressing it opens the information popup.
GameObject* BuildCryptaRow(GameObject* parent)
{
    // Positions count from the row's centre, so the edges are at -152 and 152. The icon's centre
    // is at -152 + 32 = -120 and the counter's at 152 - 62 = 90. The title's box ends at 48 and
    // the counter's begins at 36; their opposite alignments keep short texts apart.
    constexpr float width = 304.f, height = 60.f;
    GameObject* row = MakeImage(parent, "Crypta", "", {{0.f, 0.f}, {width, height}}, MarketPalette::row);
    auto* controller = row->AddComponent<CryptaController>();
    GameObject* icon = MakeImage(row, "Icon", "", {{-width / 2.f + 32.f, 0.f}, {44.f, 44.f}});
    icon->GetComponent<Image>()->preserveAspect = true;
    // The row's own picture stays a click target because the whole row is the button; the icon
    // over it must not take the press.
    icon->GetComponent<Image>()->raycastTarget = false;
    GameObject* title = MakeLabel(row, "Title", "", 22, {{-22.f, 0.f}, {140.f, height}}, Palette::textMuted,
                                  Alignment::MiddleLeft);
    title->GetComponent<Text>()->wrap = false;
    GameObject* counter = MakeBoldLabel(row, "Counter", "0", 26, {{width / 2.f - 62.f, 0.f}, {108.f, height}},
                                        Palette::gold, Alignment::MiddleRight);
    controller->iconImage = icon->GetComponent<Image>();
    controller->titleText = title->GetComponent<Text>();
    controller->amountText = counter->GetComponent<Text>();
    auto* button = row->AddComponent<Button>();
    button->pressedColor = {0.8f, 0.9f, 1.f, 1.f};
    button->onClick.AddLastingListener(ActionOn(controller, &CryptaController::ShowCryptaInfo));
    return row;
}

// The bank's row: position, coin, name, amount held, price with its arrow, and the sell button.
GameObject* BuildBankRow(GameObject* parent)
{
    // Edges are at -390 and 390. The sell button spans 306 - 62 = 244 to 306 + 62 = 368, which
    // leaves 22 units for its pulse. The columns are packed tightly, so widening one means moving
    // its neighbours.
    constexpr float width = 780.f, height = 72.f;
    GameObject* row = MakeImage(parent, "BankCrypta", "", {{0.f, 0.f}, {width, height}}, MarketPalette::row);
    // Unlike the home row, this one has no action of its own; pressing is left to the sell button.
    row->GetComponent<Image>()->raycastTarget = false;
    auto* controller = row->AddComponent<BankCryptaController>();
    MakeLabel(row, "Counter", "", 22, {{-362.f, 0.f}, {44.f, height}}, Palette::textMuted, Alignment::MiddleRight);
    GameObject* icon = MakeImage(row, "Icon", "", {{-310.f, 0.f}, {52.f, 52.f}});
    icon->GetComponent<Image>()->preserveAspect = true;
    icon->GetComponent<Image>()->raycastTarget = false;
    GameObject* title = MakeLabel(row, "Title", "", 26, {{-181.f, 0.f}, {190.f, height}}, Palette::text,
                                  Alignment::MiddleLeft);
    title->GetComponent<Text>()->wrap = false;
    GameObject* amount = MakeBoldLabel(row, "Amount", "0", 26, {{-15.f, 0.f}, {150.f, height}}, Palette::text,
                                       Alignment::MiddleRight);
    // Arrow and price both start with the falling marks, so picture and colour agree from the
    // beginning. Keep the pair matched when changing either.
    GameObject* arrow = MakeImage(row, "PriceArrow", std::string(PriceMarks::downPicture), {{90.f, 0.f}, {30.f, 30.f}});
    arrow->GetComponent<Image>()->raycastTarget = false;
    GameObject* price = MakeBoldLabel(row, "Price", "", 26, {{182.f, 0.f}, {140.f, height}}, PriceMarks::down,
                                      Alignment::MiddleLeft);
    controller->cryptaAmountText = amount->GetComponent<Text>();
    controller->sellStatusIcon = arrow->GetComponent<Image>();
    controller->cryptaPriceText = price->GetComponent<Text>();
    // Clear of the list's edge also while it pulses after a press.
    GameObject* sell = MakeAnimatedButton(row, "SellBtn", "Images/UI/btn_green", {{306.f, 0.f}, {124.f, 56.f}},
                                          ActionOn(controller, &BankCryptaController::SellCrypta), "Sell", 24);
    // Relies on MakeAnimatedButton naming its label "Text", which it creates only when the label
    // passed in is not empty.
    TranslateLabel(sell->FindChild("Text"), "SELL");
    controller->sellButton = sell->GetComponent<ButtonAnimated>();
    return row;
}

// A falling coin with its amount on a dark pill under it.
GameObject* BuildCoin(GameObject* parent)
{
    GameObject* coin = MakeImage(parent, "Coin", "Images/Crypta/coin_empty", {{0.f, 0.f}, {72.f, 72.f}});
    // Added before the amount, so the pill lies under the number. The coin's lower edge is at -36
    // and the pill's upper edge at -35, so they just touch.
    MakeImage(coin, "AmountBg", "", {{0.f, -52.f}, {124.f, 34.f}}, Color::FromHex(0x0b1422, 0.72f));
    GameObject* amount = MakeBoldLabel(coin, "Amount", "", 24, {{0.f, -52.f}, {124.f, 34.f}}, Palette::text);
    auto* controller = coin->AddComponent<CoinController>();
    controller->coinImage = coin->GetComponent<Image>();
    controller->coinText = amount->GetComponent<Text>();
    // Has to come after the pill and the amount are added, since it reaches only existing
    // children.
    PassClicksThrough(coin);
    return coin;
}
}

// Both the action and the label are optional: an empty action adds no listener, and an empty label
// adds no "Text" child, which suits buttons that are only a picture. The label fills the button's
// size but sits 4 units above its centre.
GameObject* MakeAnimatedButton(GameObject* parent, std::string name, std::string picture, Placement placement,
                               std::function<void()> action, std::string label, int fontSize)
{
    GameObject* object = MakeImage(parent, std::move(name), std::move(picture), placement);
    auto* button = object->AddComponent<ButtonAnimated>();
    if(action)
        button->onClick.AddLastingListener(std::move(action));
    if(!label.empty())
        MakeBoldLabel(object, "Text", std::move(label), fontSize, {{0.f, 4.f}, placement.size});
    return object;
}

// The label is created with the fallback text first and then bound to the key, together with the
// values for the parameters named in the translation.
GameObject* MakeTranslatedLabel(GameObject* parent, std::string name, std::string_view key, std::string fallback,
                                int fontSize, Placement placement, Color color, Alignment alignment,
                                std::vector<StringParameter> parameters)
{
    GameObject* label = MakeLabel(parent, std::move(name), std::move(fallback), fontSize, placement, color, alignment);
    Localize::Bind(label, key, std::move(parameters));
    return label;
}

// A null label is ignored, so the result of FindChild can be passed in directly, even for a button
// made without a label.
void TranslateLabel(GameObject* label, std::string_view key)
{
    if(label)
        Localize::Bind(label, key);
}

// The membrane starts hidden and is handed to the controller, which needs it to dim the scene.
// Children added to the canvas later lie above the overlay, so the order of the calls matters.
OverlayController* MakeSceneOverlay(GameObject* canvas)
{
    GameObject* overlay = canvas->AddChild("Overlay");
    overlay->rect.size = canvas->rect.size;
    auto* controller = overlay->AddComponent<OverlayController>();
    GameObject* membrane = MakeImage(overlay, "Membrane", "", {{0.f, 0.f}, {1600.f, 900.f}}, Palette::dim);
    membrane->SetActive(false);
    controller->membrane = membrane;
    return controller;
}

// The position is the centre of the money pill; the energy pill follows 220 units to the right.
// With x = 100 the money pill ends at 100 + 125 = 225 and the energy pill begins at 320 - 85 =
// 235, a gap of 10.
void MakeBalances(GameObject* parent, InterfaceController* interface, Vector2 position)
{
    GameObject* money = MakeImage(parent, "MoneyPill", "", {position, {250.f, 54.f}}, MarketPalette::panel);
    MakeImage(money, "MoneyIcon", "Images/coin", {{-100.f, 0.f}, {44.f, 44.f}});
    GameObject* moneyText = MakeBoldLabel(money, "MoneyAmount", "0 $", 30, {{22.f, 0.f}, {190.f, 54.f}},
                                          Palette::gold, Alignment::MiddleLeft);
    // Replaces the x of 22 given above. The text box now starts at 25 - 95 = -70, clear of the
    // icon, which ends at -78.
    moneyText->rect.localPosition.x = 25.f;
    GameObject* energy = MakeImage(parent, "EnergyPill", "", {{position.x + 220.f, position.y}, {170.f, 54.f}},
                                   MarketPalette::panel);
    MakeImage(energy, "EnergyIcon", "Images/UI/energy_yellow", {{-60.f, 0.f}, {40.f, 40.f}});
    GameObject* energyText = MakeBoldLabel(energy, "CrystalAmount", "0", 28, {{20.f, 0.f}, {110.f, 54.f}},
                                           Palette::text, Alignment::MiddleLeft);
    // Without an interface the pills are still built, but no field refers to their texts.
    if(interface)
    {
        interface->moneyAmount = LabelOf(moneyText);
        interface->crystalAmount = LabelOf(energyText);
    }
}

GameObject* MakeCryptaInfoPopup(GameObject* canvas)
{
    // The name comes from the controller's own constant, so the two cannot drift apart. The holder
    // stays active while the popup inside it is hidden.
    GameObject* holder = canvas->AddChild(std::string(CryptaInfoPopupController::holderName));
    holder->rect.size = canvas->rect.size;
    GameObject* popup = MakeImage(holder, "CryptaInfoPopup", "Images/UI/popup_frame", {{0.f, 0.f}, {560.f, 420.f}});
    auto* controller = popup->AddComponent<CryptaInfoPopupController>();
    GameObject* logo = MakeImage(popup, "Logo", "Images/Crypta/coin_empty", {{0.f, 118.f}, {120.f, 120.f}});
    logo->GetComponent<Image>()->preserveAspect = true;
    // The parameter names here and in "Mined" must match the placeholders of the translations; the
    // values are only starting ones.
    GameObject* name = MakeTranslatedLabel(popup, "Name", "CRYPTA_INFO_NAME", "", 36, {{0.f, 28.f}, {500.f, 50.f}},
                                           Palette::gold, Alignment::MiddleCenter, {{"cryptaname", ""}});
    name->GetComponent<Text>()->fontStyle = FontStyle::Bold;
    GameObject* mined = MakeTranslatedLabel(popup, "Mined", "CRYPTA_INFO_MINED", "", 28,
                                            {{0.f, -28.f}, {500.f, 44.f}}, Palette::text, Alignment::MiddleCenter,
                                            {{"homeminedamount", "0"}});
    MakeTranslatedLabel(popup, "PriceTitle", "CRYPTA_INFO_PRICE", "Sell price", 22, {{0.f, -82.f}, {500.f, 32.f}},
                        Palette::textMuted);
    GameObject* arrow = MakeImage(popup, "PriceArrow", std::string(PriceMarks::upPicture),
                                  {{-88.f, -126.f}, {36.f, 36.f}});
    GameObject* price = MakeBoldLabel(popup, "Price", "", 32, {{30.f, -126.f}, {180.f, 48.f}}, PriceMarks::up,
                                      Alignment::MiddleLeft);
    // Logo, name and mined amount are stored as objects, but arrow and price as components, as the
    // controller's fields require.
    controller->cryptaLogo = logo;
    controller->cryptaName = name;
    controller->cryptaMined = mined;
    controller->priceArrow = arrow->GetComponent<Image>();
    controller->priceText = price->GetComponent<Text>();
    auto close = ActionOn(controller, &CryptaInfoPopupController::ClosePopup);
    MakeAnimatedButton(popup, "CloseBtn", "Images/UI/btn_close", {{246.f, 176.f}, {72.f, 72.f}}, close);
    popup->AddComponent<CloseOnBack>(close);
    popup->SetActive(false);
    return popup;
}

GameObject* MakeNoticePopup(GameObject* holder, std::string name, InterfaceController* interface,
                            std::string_view titleKey, std::string titleFallback, std::string_view messageKey,
                            std::string messageFallback, std::string picture, NoticeClose closing)
{
    // "ComingSoonPopup" has "ComingSoonOkBtn": a name of its own, so scripts press it without a path.
    std::string okName = name.substr(0, name.rfind("Popup")) + "OkBtn";
    // The name is moved away here, so the button's name has to be worked out before this line. A
    // name without "Popup" is kept whole: "Hint" would give "HintOkBtn".
    GameObject* popup = MakeImage(holder, std::move(name), "Images/UI/popup_frame", {{0.f, 0.f}, {600.f, 420.f}});
    // Wide enough for a title of three or four words in every language ("Not enough batteries" in Spanish).
    GameObject* ribbon = MakeImage(popup, "Ribbon", "Images/UI/title_ribbon", {{0.f, 196.f}, {500.f, 100.f}});
    GameObject* title = MakeTranslatedLabel(ribbon, "Title", titleKey, std::move(titleFallback), 28,
                                            {{0.f, 10.f}, {410.f, 60.f}}, Palette::navyDeep);
    title->GetComponent<Text>()->fontStyle = FontStyle::Bold;
    GameObject* icon = MakeImage(popup, "Icon", std::move(picture), {{0.f, 70.f}, {110.f, 110.f}});
    icon->GetComponent<Image>()->preserveAspect = true;
    MakeTranslatedLabel(popup, "Message", messageKey, std::move(messageFallback), 26, {{0.f, -40.f}, {500.f, 110.f}},
                        Palette::text);
    // The close action outlives this call, so it holds handles and not raw pointers, and looks the
    // objects up again when it runs.
    Handle<InterfaceController> ui(interface);
    Handle<GameObject> self(popup);
    auto close = [ui, self, closing] {
        InterfaceController* c = ui.Get();
        if(!c)
            return;
        // With withClick the interface closes the popup. Otherwise the overlay does so directly:
        // the interface's own if it has one, else the one found in the scene. If neither exists,
        // or the interface is gone, nothing happens.
        if(closing == NoticeClose::withClick)
            c->ClosePopup(self.Get());
        else if(OverlayController* overlay = c->overlayController.Get())
            overlay->ClosePopup(self.Get());
        else if(OverlayController* found = OverlayController::InScene(c->GetEngine()))
            found->ClosePopup(self.Get());
    };
    GameObject* ok = MakeAnimatedButton(popup, okName, "Images/UI/btn_teal", {{0.f, -150.f}, {240.f, 76.f}}, close,
                                        "OK", 30);
    TranslateLabel(ok->FindChild("Text"), "OK");
    popup->AddComponent<CloseOnBack>(close);
    popup->SetActive(false);
    return popup;
}

void MakePlaceholders(GameObject* canvas)
{
    // The tutorial arrives with its own part of the game; until then its object exists, empty, so screens and
    // scripts that look it up by name find it.
    canvas->AddChild("Tutorial");
}

// Stores the builder functions, not finished objects; each takes the parent and returns the root
// of a new tree. The paths are the keys for requesting them, so renaming one means changing its
// users too.
void RegisterMarketTemplates(Engine& engine)
{
    Resources& resources = engine.GetResources();
    resources.RegisterTemplate("prefabs/Crypta", BuildCryptaRow);
    resources.RegisterTemplate("prefabs/BankCrypta", BuildBankRow);
    resources.RegisterTemplate("prefabs/Coin", BuildCoin);
}

} // namespace crypta
