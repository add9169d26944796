#pragma once
// The mobile advertising network, as the game's ad service uses it.

#include "services/NotAvailable.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace crypta {

enum class AdKind { Rewarded, Interstitial };

// What the network reports about one ad. Rewarded ads report every kind but LeavingApplication; interstitial ads
// every kind but FailedToShow and EarnedReward.
enum class AdEvent { Loaded, FailedToLoad, Opening, FailedToShow, EarnedReward, Closed, LeavingApplication };

// Names one ad made by CreateAd; never 0.
using AdId = std::uint64_t;

// Contract:
// - Initialize once, with the game's application identifier, before any ad is made.
// - CreateAd makes an ad for an ad unit identifier; its events go to onEvent. Events may arrive on any thread and
//   at any time after the call that caused them: the listener only records them (the ad service's pump turns
//   them into events on the game's thread once per frame).
// - Load sends a load request carrying the extras (the game sends "max_ad_content_rating" = "MA"); IsLoaded tells
//   whether the ad can be shown; Show shows a loaded ad (nothing when it is not loaded); Destroy releases it, and
//   no event of it arrives after Destroy returns.
class AdNetwork {
public:
    using EventListener = std::function<void(AdEvent)>;

    virtual ~AdNetwork() = default;

    virtual void Initialize(std::string_view applicationId) = 0;
    virtual AdId CreateAd(AdKind kind, std::string_view adUnitId, EventListener onEvent) = 0;
    virtual void Load(AdId ad, const std::map<std::string, std::string>& extras) = 0;
    virtual bool IsLoaded(AdId ad) const = 0;
    virtual void Show(AdId ad) = 0;
    virtual void Destroy(AdId ad) = 0;
};

// No ad network: every load fails and nothing is shown.
class AdNetworkNotAvailable : public AdNetwork, private NotAvailableNotice {
public:
    AdNetworkNotAvailable()
        : NotAvailableNotice("AdNetwork: no advertising network in this build; no ad can be loaded or shown")
    {
    }
    void Initialize(std::string_view) override { TellOnce(); }
    AdId CreateAd(AdKind, std::string_view, EventListener onEvent) override
    {
        TellOnce();
        AdId id = ++lastId;
        listeners[id] = std::move(onEvent);
        return id;
    }
    void Load(AdId ad, const std::map<std::string, std::string>&) override { Report(ad, AdEvent::FailedToLoad); }
    bool IsLoaded(AdId) const override { return false; }
    void Show(AdId) override {}
    void Destroy(AdId ad) override { listeners.erase(ad); }

private:
    void Report(AdId ad, AdEvent event)
    {
        TellOnce();
        if(auto found = listeners.find(ad); found != listeners.end() && found->second)
            found->second(event);
    }

    AdId lastId = 0;
    std::map<AdId, EventListener> listeners;
};

} // namespace crypta
