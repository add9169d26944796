#pragma once
// The game's ad service: every ad placement, their loading and showing, and the few outcomes its callers see.

#include "engine/Component.h"
#include "engine/SessionState.h"
#include "rewards/UniversalAd.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace crypta {

class AdLoadingScreen;

// Design. The service is the one place the game talks to the advertising network (GameServices::Ads(): a phone
// build's network, or the placeholder network of the desktop build, which shows placeholder ads in the game's own
// tree). It keeps one entry per placement, preloads the rewarded placements and then the interstitial at start,
// and turns the network's outcomes, pumped once per frame at the end of the frame in a fixed order, into three
// callbacks for its caller: reward, failure, close. Its only caller is the reward dispatcher (AdvController).
//
// Why every outcome waits for the pump: a network reports on its own threads and at any time (the reward while
// the game is in the background, the reward and the close in one frame). Delivered in one place and in one order
// on the game's thread, a reward is counted before the close that follows it, and at most once.
//
// The single instance lives on a persistent object made once at boot; a second one destroys itself.
class AdManager : public Component {
public:
    // The placements: each constant is the placement's ad unit identifier at the network and its key in the game.
    static constexpr std::string_view DoubleMining = "crypta-rewarded-double-mining";
    static constexpr std::string_view FreeCoin = "crypta-rewarded-free-coin";
    static constexpr std::string_view FreeEnergy = "crypta-rewarded-free-energy";
    static constexpr std::string_view RandomGift = "crypta-rewarded-random-gift";
    static constexpr std::string_view FreeMoney = "crypta-rewarded-free-money";
    static constexpr std::string_view BoostMode = "crypta-rewarded-boost-mode";
    static constexpr std::string_view DroppingGift = "crypta-rewarded-dropping-gift";
    static constexpr std::string_view AdWatchPoint = "crypta-rewarded-ad-watch-point";
    static constexpr std::string_view DiscountForAdWatching = "crypta-rewarded-discount";
    static constexpr std::string_view ItemPurchase = "crypta-interstitial-item-purchase";
    static constexpr std::string_view InstantUpgrade = "crypta-rewarded-instant-upgrade";
    static constexpr std::string_view InstantRemove = "crypta-rewarded-instant-remove";
    static constexpr std::string_view applicationId = "crypta-miner";

    // Preloaded at start, in this order (the interstitial after them).
    static constexpr std::string_view preloadedRewarded[] = {DoubleMining, FreeCoin,     FreeEnergy,
                                                             RandomGift,   FreeMoney,    BoostMode,
                                                             DroppingGift, AdWatchPoint, DiscountForAdWatching};

    using Callback = std::function<void()>;

    struct RewardedAdData {
        std::string id;
        std::shared_ptr<UniversalAd> ad;
        bool isWatched = false;   // the player earned the reward during the current show
    };
    struct InterstitialAdData {
        std::string id;
        std::shared_ptr<UniversalAd> ad;
        bool isShown = false;   // the ad opened
    };

    struct State {
        AdManager* instance = nullptr;
    };
    static constexpr SessionPointer<State, &State::instance> instance{};

    // The loading screen's template; empty: the rewarded flow runs without one.
    std::string loadingScreenTemplate = "prefabs/AdLoadingScreen";
    bool isDebugBuild = false;

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    // Make sure the placement's ad is loaded; OnLoaded runs once it is (at once when it already is). A failed
    // preload is not retried by itself.
    void PreloadRewardedAd(std::string_view adUnitId, Callback OnLoaded = {});
    void PreloadInterstitialAd(std::string_view adUnitId, Callback OnLoaded = {});
    // Shows the placement's ad, loading it first behind the loading screen. OnReward runs when the player earned
    // the reward, or when a loaded ad cannot be shown; OnFail when it failed to load, was closed early or the
    // player closed the loading screen; OnClose when it closed.
    void ShowRewardedAd(std::string_view adUnitId, Callback OnReward, Callback OnFail = {}, Callback OnClose = {},
                        bool reloadOnClose = true, bool rewardOnFailedToLoad = false);
    // Shows the interstitial when it is loaded, else only starts its load (it is not shown when that completes).
    void ShowInterstitialAd(std::string_view adUnitId, Callback OnFail = {}, Callback OnClose = {},
                            bool reloadOnClose = true);
    bool IsRewardedAdReady(std::string_view adUnitId) const;
    bool IsInterstitialAdReady(std::string_view adUnitId) const;
    // The device reports no internet reachability.
    bool IsOffline() const;

    void ShowLoadingScreen(Callback OnClose = {});
    void HideLoadingScreen();
    bool IsLoadingVisible() const;
    void ShowNetworkError();
    void ShowVideoCannotFind();

    void RemoveRewardedAdData(const std::shared_ptr<RewardedAdData>& data);
    void RemoveInterstitialAdData(const std::shared_ptr<InterstitialAdData>& data);

    // The pump of every placement's ad (run by the service at the end of each frame; public for the benchmark).
    void CheckEventChanges();

    const std::vector<std::shared_ptr<RewardedAdData>>& RewardedEntries() const { return rewardedAdList; }
    const std::vector<std::shared_ptr<InterstitialAdData>>& InterstitialEntries() const { return interstitialAdList; }

private:
    // Loads the ad unless it is loaded already (then OnLoaded at once); kind names it in the development log.
    void Preload(const std::shared_ptr<UniversalAd>& ad, const std::string& id, const char* kind, Callback OnLoaded);
    std::shared_ptr<RewardedAdData> FindOrCreateRewarded(std::string_view adUnitId);
    std::shared_ptr<InterstitialAdData> FindOrCreateInterstitial(std::string_view adUnitId);
    AdLoadingScreen* LoadingScreen(bool create);
    void DebugLog(std::string_view kind, std::string_view event, std::string_view adUnitId) const;
    Routine Pump();

    bool isTheInstance = false;
    std::vector<std::shared_ptr<RewardedAdData>> rewardedAdList;
    std::vector<std::shared_ptr<InterstitialAdData>> interstitialAdList;
    Connection loadingCloseListener;
};

} // namespace crypta
