#pragma once
// The placeholder interstitial ad of builds without an advertising network: a full-screen panel with a link and a
// close button.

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

// A load takes three seconds on the game clock; the link button opens `linkUrl` in the player's browser, hides the
// ad and reports the close and then the leaving of the application.
class AdFakeInterstitial : public Component {
public:
    static constexpr double loadSeconds = 3.;
    static constexpr std::string_view linkUrl = "https://cryptaminer.example/";

    Handle<GameObject> container;
    Handle<ButtonAnimated> linkButton;
    Handle<ButtonAnimated> closeButton;
    bool loadMustFail = false;   // test switch: the next load fails
    std::string adUnitId;
    bool isLoaded = false;
    std::function<void(AdEvent)> report;

    void Start() override;
    void Update() override;
    // A show ended by its scene going (a scene change under the ad) is a close, as the player would see it.
    void OnDestroy() override;

    void Init(std::string_view id);
    void LoadAd();
    bool IsLoaded() const { return isLoaded; }
    void Show();
    void Hide();
    void Close();
    void FollowLink();

private:
    Routine Loading();
    void Report(AdEvent event);

    bool loading = false;
    Connection closeListener;
    Connection linkListener;
};

} // namespace crypta
