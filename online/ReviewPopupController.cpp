/*
 * Runs the review question as three panels of which at most one is visible. Showing the popup
 * either opens the ask panel or closes it again, depending on the saved status. The two answer
 * methods swap the panel, while OpenWebsite and ShowRewardPopup both end in HideReviewRequest,
 * which saves the status before closing.
 */
#include "online/ReviewPopupController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "state/GameDataController.h"
#include "ui/GameSoundsController.h"
#include "ui/InterfaceController.h"

namespace crypta {

void ReviewPopupController::OnEnable()
{
    GameDataController* keeper = GameDataController::engine;
    if(keeper && keeper->AskPlayerForReview())
    {
        ShowPanelAskReview();
        return;
    }
    // Without a keeper there is nothing to ask or save, but the popup still closes.
    if(keeper)
        keeper->SetReviewStatus(false);
    Close();
}

void ReviewPopupController::ShowOnly(GameObject* shown)
{
    // A null argument hides all three, since no live panel equals it.
    for(const Handle<GameObject>& panel : {panelAskReview, panelGameLike, panelGameNotLike})
        if(GameObject* p = panel.Get())
            p->SetActive(p == shown);
}

void ReviewPopupController::ShowPanelAskReview()
{
    ShowOnly(panelAskReview.Get());
}

void ReviewPopupController::ShowPanelGameLike()
{
    GameSoundsController::PlayClick();
    ShowOnly(panelGameLike.Get());
}

void ReviewPopupController::ShowPanelGameNotLike()
{
    GameSoundsController::PlayClick();
    ShowOnly(panelGameNotLike.Get());
}

void ReviewPopupController::HideReviewRequest()
{
    if(GameDataController* keeper = GameDataController::engine)
        keeper->SetReviewStatus(false);
    Close();
}

void ReviewPopupController::ShowRewardPopup()
{
    HideReviewRequest();
}

void ReviewPopupController::OpenWebsite()
{
    GameDataController* keeper = GameDataController::engine;
    std::string address = keeper ? keeper->GetStorePageAddress() : std::string();
    // An unset address still counts as an answer: the log line takes the place of the page, and
    // the question is put away all the same.
    if(address.empty())
        Log::Info("Review: no store page address (the saved text \"storepageaddress\"); nothing to open");
    else
        GetEngine().GetPlatform().OpenURL(address);
    HideReviewRequest();
}

void ReviewPopupController::Close()
{
    if(InterfaceController* ui = interfaceController.Get())
        ui->ClosePopup(GetGameObject());
    else
        GetGameObject()->SetActive(false);
}

} // namespace crypta
