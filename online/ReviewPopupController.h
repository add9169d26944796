#pragma once
// The review popup: asks once whether the player likes the game and leads a happy player to the store page.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace crypta {

class GameObject;
class InterfaceController;

// Shown (by the reset popup) while "reviewstatus" is 1: only the ask panel is visible. Shown once the question
// has been dealt with, it closes at once. Answering it (the like panel's store button or its close, the not-like
// panel's close) saves "reviewstatus" = 0, so the question is never asked again.
class ReviewPopupController : public Component {
public:
    Handle<GameObject> panelAskReview;
    Handle<GameObject> panelGameLike;
    Handle<GameObject> panelGameNotLike;
    Handle<InterfaceController> interfaceController;

    void OnEnable() override;

    void ShowPanelAskReview();
    void ShowPanelGameLike();
    void ShowPanelGameNotLike();
    // Closes the popup and never asks again.
    void HideReviewRequest();
    // The same as HideReviewRequest (the layout's reward-popup button).
    void ShowRewardPopup();
    // Opens the store page ("storepageaddress"), then closes as HideReviewRequest does.
    void OpenWebsite();

private:
    void ShowOnly(GameObject* panel);
    void Close();
};

} // namespace crypta
