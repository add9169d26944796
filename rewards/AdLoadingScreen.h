#pragma once
// The screen shown while a rewarded ad is still loading: searching, no network, or no video found.

#include "engine/Handle.h"
#include "engine/Tween.h"
#include "ui/SingletonPopup.h"

namespace crypta {

class GameObject;

// One panel is shown at a time. While searching, the close button is hidden for closeDelaySeconds (a shorter
// time in a development build) so a player does not give up on an ad that is about to come; closing raises
// OnClose, which the ad service turns into the caller's failure. The circle turns for as long as the screen lives.
class AdLoadingScreen : public SingletonPopup<AdLoadingScreen> {
public:
    static constexpr float closeDelaySeconds = 7.f;
    static constexpr float developmentCloseDelaySeconds = 2.f;

    Handle<GameObject> searchingVideoPanel;
    Handle<GameObject> networkErrorPanel;
    Handle<GameObject> cannotFindVideoPanel;
    Handle<GameObject> loadingCircle;
    bool isDebugBuild = false;

    void Start() override;

    void ShowSearchingVideo();
    void ShowNetworkError();
    void ShowVideoCannotFind();

private:
    enum class Panel { Searching, NetworkError, CannotFind };
    void ShowOnly(Panel panel);
    Routine ShowCloseButtonLater(float seconds);

    TweenHandle turning;
};

} // namespace crypta
