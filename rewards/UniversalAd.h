#pragma once
// One ad of one placement as the game's thread sees it: the network's ad, its pending outcomes, and the listeners
// the ad service attaches to each outcome.

#include "services/AdNetwork.h"

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace crypta {

// The network may report an outcome on any thread. Its callback only sets the outcome's pending flag (one writer:
// the callback; one reader that clears it with an atomic exchange: the pump on the game's thread), and the pump,
// run once per frame at the end of the frame, raises the outcomes of that frame in a fixed order. So an earned
// reward that arrives in the same frame as the close is always handled before the close.
//
// A rewarded ad raises Loaded, FailedToLoad, Opening, FailedToShow, EarnedReward, Closed (in that order); an
// interstitial Loaded, FailedToLoad, Opening, Closed, LeavingApplication. The flags are shared with the network's
// callback, so a late callback of a destroyed ad writes to flags nobody reads rather than to freed memory.
class UniversalAd {
public:
    using Listener = std::function<void()>;
    static constexpr int eventCount = 7;

    // Holds the network: an ad made before a test or the executable replaced the service keeps its own.
    UniversalAd(std::shared_ptr<AdNetwork> network, AdKind kind);
    ~UniversalAd();
    UniversalAd(const UniversalAd&) = delete;
    UniversalAd& operator=(const UniversalAd&) = delete;

    // Makes the network's ad for the placement; once, before any other call.
    void CreateAd(std::string_view adUnitId);
    // Load request with the content rating extra; IsLoaded asks the network; Show shows a loaded ad only.
    void LoadAd();
    bool IsLoaded() const;
    void Show();
    // Releases the network's ad; no outcome is raised after it, pending ones included.
    void Destroy();

    // The pump: raises every pending outcome in the kind's order, clearing each flag before its listeners run.
    // A listener may destroy this ad (the outcomes after it are then dropped).
    void CheckEventChange();

    // The listeners of one outcome (the ad service removes all of them before attaching its own).
    std::vector<Listener>& On(AdEvent event) { return listeners[Index(event)]; }
    void RemoveAllListeners();

    AdKind Kind() const { return kind; }
    const std::string& AdUnitId() const { return adUnitId; }
    bool IsDestroyed() const { return destroyed; }

    // The order in which the pump raises the outcomes of a kind.
    static const std::vector<AdEvent>& PumpOrder(AdKind kind);

private:
    static int Index(AdEvent event) { return static_cast<int>(event); }

    struct PendingFlags {
        std::array<std::atomic<bool>, eventCount> flags{};
    };

    std::shared_ptr<AdNetwork> network;
    AdKind kind;
    std::string adUnitId;
    AdId id = 0;
    bool destroyed = false;
    std::shared_ptr<PendingFlags> pending = std::make_shared<PendingFlags>();
    std::array<std::vector<Listener>, eventCount> listeners;
};

} // namespace crypta
