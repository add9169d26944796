/*
 * Builds the upgrade shop's object tree in code: background, tab panel, popups, notices and
 * overlay, with controllers attached along the way. BuildUpgradeScene runs top to bottom and
 * passes pointers forward, so a controller has to exist before the helper that takes it. List rows
 * are not built with the scene: RegisterUpgradeTemplates hands the row builder to the engine's
 * resources under a template name, and a row appears when that template is instantiated.
 */
#include "scenes/UpgradeScene.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lab/GameUpgradeControllerNew.h"
#include "lab/GameUpgradeListController.h"
#include "lab/UpgradeShopController.h"
#include "scenes/HomeScene.h"
#include "scenes/OfflinePanel.h"
#include "scenes/SaveNotice.h"
#include "scenes/SceneParts.h"
#include "scenes/SettingsPopup.h"
#include "scenes/ShopPanel.h"
#include "scenes/ShopScenes.h"
#include "ui/InterfaceController.h"
#include "ui/OverlayController.h"

namespace crypta {

namespace {
using namespace ShopLayout;

// The fills have to match the bar exactly and the gain text sits at a fraction of its width, so
// they share barWidth. Positions are centres: the bar reaches from 80 - 200 = -120 to 80 + 200 =
// 280 in the row.
constexpr float barWidth = 400.f, barX = 80.f;

GameObject* BuildGameUpgradeRow(GameObject* parent)
{
    constexpr float height = 124.f;
    GameObject* row = MakeImage(parent, "GameUpgrade", "", {{0.f, 0.f}, {rowWidth, height}}, MarketPalette::row);
    NoClicks(row);
    // Added before the buttons because they bind to this controller's methods through the pointer.
    auto* controller = row->AddComponent<GameUpgradeControllerNew>();
    GameObject* icon = MakeImage(row, "Icon", "Images/upgrade_1_new", {{-505.f, 0.f}, {96.f, 96.f}});
    icon->GetComponent<Image>()->preserveAspect = true;
    NoClicks(icon);
    Bold(MakeLabel(row, "Title", "", 24, {{-280.f, 34.f}, {330.f, 34.f}}, Palette::gold, Alignment::MiddleLeft));
    MakeLabel(row, "ShortTitle", "", 18, {{-280.f, 2.f}, {330.f, 28.f}}, Palette::textMuted, Alignment::MiddleLeft);
    MakeTranslatedLabel(row, "Level", "GAME_UPGRADE_LEVEL", "Level 1", 20, {{-280.f, -32.f}, {330.f, 30.f}},
                        Palette::text, Alignment::MiddleLeft, {{"gameupgradelevel", "1"}});

    GameObject* bar = MakeImage(row, "Scrollbar", "Images/UI/progress_bg", {{barX, 0.f}, {barWidth, 26.f}});
    NoClicks(bar);
    for(auto [name, picture] : {std::pair{"TongueGreen", "Images/UI/progress_fill_green"},
                                std::pair{"TongueBlue", "Images/UI/progress_fill_blue"}})
    {
        GameObject* tongue = MakeImage(bar, name, picture, {{0.f, 0.f}, {barWidth, 26.f}});
        // A horizontal fill uncovers part of the picture instead of squeezing it, so both tongues
        // keep the full 400 units and a fill of 0.2 shows 80 of them.
        tongue->GetComponent<Image>()->fillMethod = FillMethod::Horizontal;
        tongue->GetComponent<Image>()->SetFillAmount(0.2f);
        NoClicks(tongue);
    }
    Bold(MakeLabel(bar, "CurProgress", "", 20, {{0.f, 34.f}, {barWidth, 30.f}}, Palette::text));
    // The gain starts at the end of the green tongue at level 0 and follows it (1 % of the bar per level).
    Bold(MakeLabel(bar, "Progress", "", 18, {{-barWidth / 2.f + barWidth * 0.21f, -32.f}, {200.f, 28.f}},
                   Palette::teal));

    GameObject* priceWrap = row->AddChild("PriceWrap");
    Place(priceWrap, {{440.f, 38.f}, {220.f, 36.f}});
    GameObject* price = Bold(MakeLabel(priceWrap, "Price", "", 24, {{14.f, 0.f}, {170.f, 36.f}}, Palette::text));
    // The icon is a child of the price label, so it goes along when the label moves. Its right
    // edge lies at -104 + 15 = -89 and the label's left edge at -85, a gap of 4.
    MakeImage(price, "EnergyIcon", "Images/crystal_icon", {{-104.f, 0.f}, {30.f, 30.f}})
        ->GetComponent<Image>()->preserveAspect = true;
    struct Action {
        const char* name;
        const char* picture;
        const char* key;
        const char* fallback;
        void (GameUpgradeControllerNew::*method)();
    };
    const Action actions[] = {
        {"UpgradeBtn", "Images/UI/btn_green", "GAME_UPGRADE_BUY", "Upgrade", &GameUpgradeControllerNew::BuyUpgrade},
        {"UpgradeNotAvailBtn", "Images/UI/btn_grey", "GAME_UPGRADE_BUY", "Upgrade",
         &GameUpgradeControllerNew::UpgradeNotAvailable},
        {"MaxUpgradeBtn", "Images/UI/btn_violet", "MAX", "MAX", &GameUpgradeControllerNew::MaxUpgradeReached},
    };
    for(const Action& a : actions)
    {
        GameObject* button = MakeAnimatedButton(row, a.name, a.picture, {{440.f, -16.f}, {220.f, 64.f}},
                                                ActionOn(controller, a.method), a.fallback, 24);
        // Depends on the button helper naming its label child "Text"; the fallback passed above is
        // the plain text, the key makes it translatable.
        TranslateLabel(button->FindChild("Text"), a.key);
        // The three buttons lie on the same rectangle as alternatives, so a fresh row shows none
        // of them, and two active at once would cover each other.
        button->SetActive(false);
    }
    return row;
}

void MakeGameUpgradeTab(GameObject* content, GameObject* popups, InterfaceController* ui)
{
    auto* list = content->AddComponent<GameUpgradeListController>();
    MakeTabHint(content, "GAME_UPGRADE_HINT", "Game upgrades are bought with energy and stay through every reset.");
    MakeScrollList(content, "Mask", "GameUpgradeList", 0.f, -22.f, contentWidth - 20.f, 476.f, 8.f);
    // The notices hang under the popups node, outside the tab's content; the list controller
    // reaches them through these two pointers.
    list->popupNotEnoughCrystals = MakeNoticePopup(popups, "NotEnoughCrystalsPopup", ui, "NOT_ENOUGH_ENERGY_TITLE",
                                                   "Not enough energy", "NOT_ENOUGH_ENERGY_DESC",
                                                   "You need more energy for this. Reset the game to turn your "
                                                   "crystals into energy.",
                                                   "Images/crystal_icon_disabled");
    list->popupMaxUpgradeReached = MakeNoticePopup(popups, "MaxUpgradeReachedPopup", ui, "MAX_UPGRADE_TITLE",
                                                   "Highest level", "MAX_UPGRADE_DESC",
                                                   "This upgrade has reached its highest level.",
                                                   "Images/crystal_icon");
}
}

void BuildUpgradeScene(Engine& engine, Scene&)
{
    GameObject* canvas = MakeCanvas(engine);
    MakeImage(canvas, "Background", "Images/Backgrounds/bg_upgrade", {{0.f, 0.f}, {1280.f, 720.f}});
    auto* ui = canvas->AddChild("Interface")->AddComponent<InterfaceController>();
    auto* shop = canvas->AddChild("UpgradeShop")->AddComponent<UpgradeShopController>();
    GameObject* panel = MakeShopPanel(canvas, shop, ui, "UpgradePanel", "UPGRADE_SHOP", "Upgrades");
    GameObject* popups = canvas->AddChild("UpgradePopups");
    popups->rect.size = canvas->rect.size;

    MakeGameUpgradeTab(MakeShopTab(panel, shop, "UPGRADE_TAB_GAME", "Upgrades"), popups, ui);
    // The same list and reset as the home's popups, built once in the shop scenes.
    MakeBonusMiningTab(MakeShopTab(panel, shop, "UPGRADE_TAB_BONUS", "Bonus"));
    MakeResetTab(MakeShopTab(panel, shop, "UPGRADE_TAB_RESET", "Reset"), ui, MakeReviewPopup(popups, ui));

    MakePlaceholders(canvas);
    MakeSaveNotice(canvas, {.banner = {0.f, -250.f}, .bannerWidth = 1000.f});
    MakeOfflineMiningPanel(canvas);
    // Both controllers share this one overlay. BuildUpgradeScene gives it to them only here, so
    // earlier build steps must not rely on it.
    OverlayController* overlay = MakeSceneOverlay(canvas);
    ui->overlayController = overlay;
    shop->overlayController = overlay;
}

void RegisterUpgradeTemplates(Engine& engine)
{
    // Has to run before a row is asked for by this name. The name is the link to the code that
    // instantiates the row, so a rename has to be made on both sides.
    engine.GetResources().RegisterTemplate("prefabs/GameUpgradeNew", BuildGameUpgradeRow);
}

} // namespace crypta
