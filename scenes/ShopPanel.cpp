/*
 * Builds the frame of a tabbed shop: first the panel, then a tab per call, whose returned content
 * the caller fills. The shop controller ties them together: it receives the panel and a growing
 * list of tabs, and a header press calls its OpenTab with the tab's index. Tabs must therefore be
 * made in the order in which they are to be numbered.
 */
#include "scenes/ShopPanel.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ShopPanelController.h"
#include "scenes/CloseOnBack.h"
#include "scenes/SceneParts.h"
#include "state/SceneNames.h"
#include "ui/InterfaceController.h"

namespace crypta {

namespace {
constexpr float tabHeaderY = 240.f, tabHeaderWidth = 150.f, tabHeaderHeight = 56.f;
constexpr float contentY = -42.f;
}

// The object must carry a Text, which is used unchecked. It is returned so that calls can be
// nested.
GameObject* Bold(GameObject* label)
{
    Text* text = label->GetComponent<Text>();
    text->fontStyle = FontStyle::Bold;
    text->wrap = false;
    return label;
}

// Works on the object itself and not on its children, so a picture with a label needs a call for
// both.
void NoClicks(GameObject* object)
{
    if(Image* image = object->GetComponent<Image>())
        image->raycastTarget = false;
    if(Text* text = object->GetComponent<Text>())
        text->raycastTarget = false;
}

GameObject* MakeShopPanel(GameObject* canvas, ShopPanelController* shop, InterfaceController* ui, std::string name,
                          std::string_view titleKey, std::string titleFallback)
{
    using namespace ShopLayout;
    GameObject* panel = MakeImage(canvas, name, "Images/UI/panel", {{0.f, -14.f}, {panelWidth, panelHeight}});
    GameObject* ribbon = MakeImage(panel, "Ribbon", "Images/UI/title_ribbon", {{0.f, 318.f}, {360.f, 90.f}});
    Bold(MakeTranslatedLabel(ribbon, "Title", titleKey, std::move(titleFallback), 34, {{0.f, 8.f}, {260.f, 60.f}},
                             Palette::navyDeep));
    MakeBalances(panel, ui, {-430.f, 248.f});
    auto goHome = ActionOn(ui, &InterfaceController::MoveToRoom, SceneNames::home);
    MakeAnimatedButton(panel, name + "CloseBtn", "Images/UI/btn_close", {{572.f, 292.f}, {76.f, 76.f}}, goHome);
    panel->AddComponent<CloseOnBack>(goHome);
    shop->panel = panel;
    return panel;
}

GameObject* MakeShopTab(GameObject* panel, ShopPanelController* shop, std::string_view titleKey, std::string fallback)
{
    using namespace ShopLayout;
    // The key is the list's size before this tab joins it: the first tab gets key 0 and the name
    // "Tab1".
    const int key = static_cast<int>(shop->tabList.size());
    const std::string number = std::to_string(key + 1);
    GameObject* tab = panel->AddChild("Tab" + number);
    // As large as the panel and centred on it, so positions inside the tab equal positions in the
    // panel.
    Place(tab, {{0.f, 0.f}, {panelWidth, panelHeight}});
    // Headers step by 150 + 10 = 160: -40, 120, 280, 440. The fourth ends at 515, short of the
    // close button's left edge at 534; a fifth would run into it.
    const float x = -40.f + static_cast<float>(key) * (tabHeaderWidth + 10.f);
    const Placement header{{x, tabHeaderY}, {tabHeaderWidth, tabHeaderHeight}};
    const Placement title{{0.f, 2.f}, {tabHeaderWidth - 12.f, tabHeaderHeight}};
    GameObject* button = MakeAnimatedButton(tab, "Tab" + number + "Btn", "Images/UI/tab_active", header,
                                            ActionOn(shop, &ShopPanelController::OpenTab, key));
    Bold(MakeTranslatedLabel(button, "Text", titleKey, fallback, 22, title, Palette::navyDeep));
    // Drawn over the header while another tab is open; the click goes through to the header.
    GameObject* membrane = MakeImage(tab, "Membrane", "Images/UI/tab_inactive", header);
    NoClicks(membrane);
    NoClicks(Bold(MakeTranslatedLabel(membrane, "Text", titleKey, fallback, 22, title, Palette::textMuted)));
    GameObject* content = tab->AddChild("Panel");
    Place(content, {{0.f, contentY}, {contentWidth, contentHeight}});
    content->SetActive(false);
    shop->tabList.emplace_back(tab);
    return content;
}

void MakeTabHint(GameObject* content, std::string_view key, std::string fallback)
{
    // 236 is 24 below the content's top edge, which lies at 520 / 2 = 260.
    MakeTranslatedLabel(content, "Hint", key, std::move(fallback), 20, {{0.f, 236.f}, {1100.f, 40.f}},
                        Palette::textMuted);
}

} // namespace crypta
