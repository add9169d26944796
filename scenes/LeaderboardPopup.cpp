/*
 * Builds the leaderboard window as a tree of objects and registers the builder of its rows under a
 * template path. The window carries a LeaderPopupController, which gets the row list and the
 * no-connection message through its fields. A row carries a LeaderPlayerController wired to its
 * own labels and flag in the same way. The close button and the back key share one action, which
 * goes through the InterfaceController.
 */
#include "scenes/LeaderboardPopup.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/LeaderPlayerController.h"
#include "online/LeaderPopupController.h"
#include "scenes/CloseOnBack.h"
#include "scenes/HomeScene.h"
#include "scenes/SceneParts.h"
#include "ui/InterfaceController.h"

namespace crypta {

namespace {
constexpr float rowWidth = 640.f, rowHeight = 56.f;

GameObject* BuildLeaderPlayerRow(GameObject* parent)
{
    GameObject* row = MakeImage(parent, "LeaderPlayer", "", {{0.f, 0.f}, {rowWidth, rowHeight}}, MarketPalette::row);
    // The row and its flag are for display only, so neither catches the pointer over the scroll
    // list.
    row->GetComponent<Image>()->raycastTarget = false;
    auto* controller = row->AddComponent<LeaderPlayerController>();
    GameObject* flag = MakeImage(row, "Flag", "Images/Flags/flag_zz", {{-286.f, 0.f}, {52.f, 36.f}});
    flag->GetComponent<Image>()->preserveAspect = true;
    flag->GetComponent<Image>()->raycastTarget = false;
    // Across the row's -320 to 320 the flag covers -312 to -260, the name starts at -250 and the
    // money ends at 309.
    GameObject* name = MakeLabel(row, "RankName", "", 24, {{-60.f, 0.f}, {380.f, rowHeight}}, Palette::text,
                                 Alignment::MiddleLeft);
    GameObject* money = MakeLabel(row, "Money", "", 24, {{214.f, 0.f}, {190.f, rowHeight}}, Palette::gold,
                                  Alignment::MiddleRight);
    money->GetComponent<Text>()->fontStyle = FontStyle::Bold;
    controller->rankAndName = name->GetComponent<Text>();
    controller->money = money->GetComponent<Text>();
    controller->flag = flag->GetComponent<Image>();
    return row;
}
}

GameObject* MakeLeaderboardPopup(GameObject* holder, InterfaceController* interface)
{
    GameObject* popup = MakeImage(holder, "LeaderboardPopup", "Images/UI/popup_frame", {{0.f, 0.f}, {760.f, 640.f}});
    auto* controller = popup->AddComponent<LeaderPopupController>();
    GameObject* ribbon = MakeImage(popup, "Ribbon", "Images/UI/title_ribbon", {{0.f, 300.f}, {440.f, 100.f}});
    GameObject* title = MakeTranslatedLabel(ribbon, "Title", "LEADERBOARD_TITLE", "Leaderboard", 30,
                                            {{0.f, 10.f}, {340.f, 60.f}}, Palette::navyDeep);
    title->GetComponent<Text>()->fontStyle = FontStyle::Bold;
    GameObject* list = MakeScrollList(popup, "LeaderScroll", "LeaderPlayerList", 0.f, 10.f, rowWidth, 460.f, 6.f);
    GameObject* message = popup->AddChild("NoInternetMsg");
    Place(message, {{0.f, 10.f}, {600.f, 300.f}});
    MakeImage(message, "Icon", "Images/UI/no_connection", {{0.f, 60.f}, {110.f, 110.f}})
        ->GetComponent<Image>()->preserveAspect = true;
    MakeTranslatedLabel(message, "Text", "LEADERBOARD_NO_CONNECTION",
                        "No connection to the leaderboard. Check your internet connection and try again later.", 26,
                        {{0.f, -70.f}, {560.f, 110.f}}, Palette::text);
    // The message lies over the same area as the list, both centred at y 10, so it starts hidden.
    message->SetActive(false);
    controller->leaderPlayerList = list;
    controller->noInternetMsg = message;

    // The close action outlives this call, so it keeps handles and looks the controller up on each
    // run. With no controller left it does nothing.
    Handle<InterfaceController> ui(interface);
    Handle<GameObject> self(popup);
    auto close = [ui, self] {
        if(InterfaceController* c = ui.Get())
            c->ClosePopup(self.Get());
    };
    GameObject* ok = MakeAnimatedButton(popup, "LeaderboardCloseBtn", "Images/UI/btn_teal",
                                        {{0.f, -270.f}, {240.f, 70.f}}, close, "OK", 30);
    TranslateLabel(ok->FindChild("Text"), "OK");
    popup->AddComponent<CloseOnBack>(close);
    popup->SetActive(false);
    return popup;
}

void RegisterLeaderboardTemplates(Engine& engine)
{
    engine.GetResources().RegisterTemplate("prefabs/LeaderPlayer", BuildLeaderPlayerRow);
}

} // namespace crypta
