#include "ui/SaveNoticeController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/GameSoundsController.h"

namespace crypta {

void SaveNoticeController::Start()
{
    GameObject* notice = startNotice.Get();
    if(!notice)
        return;
    // Asked once: what the store found when it opened does not change while the game runs.
    std::string sentence = GetEngine().Settings().StartNotice();
    if(sentence.empty())
    {
        notice->SetActive(false);
        return;
    }
    if(Text* label = startNoticeText.Get())
        label->text = std::move(sentence);
    notice->SetActive(true);
}

void SaveNoticeController::Update()
{
    bool failing = !GetEngine().Settings().Healthy();
    if(failing != failureShown)
    {
        failureShown = failing;
        if(GameObject* banner = failureBanner.Get())
            banner->SetActive(failing);
        if(failing)
            RefreshReason();
        return;
    }
    // The reason may change while the failure lasts (a full disk, then a lock); it is read now and then only.
    if(failing && GetEngine().GetClock().Time() >= nextReasonRead)
        RefreshReason();
}

void SaveNoticeController::RefreshReason()
{
    nextReasonRead = GetEngine().GetClock().Time() + reasonRefreshSeconds;
    std::string reason = GetEngine().Settings().LastError();
    if(reason == shownReason)
        return;
    shownReason = std::move(reason);
    if(Text* label = failureReason.Get())
        label->text = shownReason;
}

void SaveNoticeController::DismissStartNotice()
{
    GameSoundsController::PlayClick();
    if(GameObject* notice = startNotice.Get())
        notice->SetActive(false);
}

} // namespace crypta
