#pragma once
// The placeholder rewarded ad of builds without an advertising network: a full-screen panel that counts down and
// then pays, so that every rewarded flow of the game can be played on the desktop and by the headless driver.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "services/AdNetwork.h"

#include <functional>
#include <string>
#include <string_view>

namespace crypta {

class ButtonAnimated;
class GameObject;
class Text;

// It behaves as a network ad on the game clock: a load takes three seconds, a show counts `duration` seconds down
// (shown with two decimals) and then reports the earned reward; the close button works at any time, so closing
// before the end pays nothing. Outcomes go to `report`, which the placeholder network points at the ad service's
// pending flags, exactly as a real network's callbacks. It keeps itself in front of its siblings.
class AdFakeReward : public Component {
public:
    static constexpr double loadSeconds = 3.;

    Handle<GameObject> container;       // the visible panel
    Handle<Text> counterText;
    Handle<ButtonAnimated> closeButton;
    // Test switches: the next load fails, the next show fails.
    bool loadMustFail = false;
    bool showMustFail = false;
    std::string adUnitId;
    float counter = 0.f;   // seconds left of the show
    bool rewarded = true;  // false from the start of a show until it has paid
    bool isLoaded = false;
    std::function<void(AdEvent)> report;

    void Start() override;
    void Update() override;
    // A show ended by its scene going (a scene change under the ad) is a close, as the player would see it.
    void OnDestroy() override;

    void Init(std::string_view id);
    // A load in progress is not started again.
    void LoadAd();
    bool IsLoaded() const { return isLoaded; }
    void Show(float duration = 5.f);
    void Hide();
    // The close button.
    void Close();

private:
    Routine Loading();
    void Report(AdEvent event);

    bool loading = false;
    Connection closeListener;
};

} // namespace crypta
