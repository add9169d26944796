/*
 * Stores each created ad under its id and only notes the calls made on it; Load and Show complete
 * nothing by themselves. A test looks up an id with Newest, reads the record with Get and decides
 * the outcome with Fire or SetLoaded. One mutex guards the ads, and listeners are called with it
 * released.
 */
#pragma once
// An advertising network the test steers: it records what the game asked and reports what the test says, from
// the test's thread or any other.

#include "services/AdNetwork.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace crypta {

class ScriptedAdNetwork : public AdNetwork {
public:
    struct Ad {
        AdKind kind = AdKind::Rewarded;
        std::string unit;
        EventListener listener;
        bool loaded = false;
        int loads = 0;
        int shows = 0;
        std::map<std::string, std::string> extras;
    };

    void Initialize(std::string_view id) override { applicationId = std::string(id); }
    AdId CreateAd(AdKind kind, std::string_view unit, EventListener onEvent) override
    {
        std::lock_guard lock(mutex);
        // Ids start at 1 and are not reused, which leaves 0 free to mean no ad.
        AdId id = ++lastId;
        Ad& ad = ads[id];
        ad.kind = kind;
        ad.unit = std::string(unit);
        ad.listener = std::move(onEvent);
        return id;
    }
    void Load(AdId id, const std::map<std::string, std::string>& extras) override
    {
        std::lock_guard lock(mutex);
        if(auto found = ads.find(id); found != ads.end())
        {
            ++found->second.loads;
            found->second.extras = extras;
        }
    }
    bool IsLoaded(AdId id) const override
    {
        std::lock_guard lock(mutex);
        auto found = ads.find(id);
        return found != ads.end() && found->second.loaded;
    }
    void Show(AdId id) override
    {
        std::lock_guard lock(mutex);
        if(auto found = ads.find(id); found != ads.end())
        {
            ++found->second.shows;
            // One load serves one show; the ad must be reported loaded again before IsLoaded
            // returns true.
            found->second.loaded = false;
        }
    }
    void Destroy(AdId id) override
    {
        std::lock_guard lock(mutex);
        ads.erase(id);
        ++destroyed;
    }

    // The newest live ad of an ad unit (0 when none).
    AdId Newest(const std::string& unit) const
    {
        std::lock_guard lock(mutex);
        AdId newest = 0;
        // The map runs in ascending id order, so the last match is the newest: of ids 1 and 3, 3
        // wins.
        for(const auto& [id, ad] : ads)
            if(ad.unit == unit)
                newest = id;
        return newest;
    }
    // A copy that later events do not change; an unknown id gives a default Ad.
    Ad Get(AdId id) const
    {
        std::lock_guard lock(mutex);
        auto found = ads.find(id);
        return found == ads.end() ? Ad{} : found->second;
    }
    // Reports an event of an ad as the network would; Loaded also makes it loaded.
    void Fire(AdId id, AdEvent event)
    {
        // Copied under the lock and called after it, because a listener that calls Load, Show or
        // Destroy would otherwise lock the same mutex twice.
        EventListener listener;
        {
            std::lock_guard lock(mutex);
            auto found = ads.find(id);
            if(found == ads.end())
                return;
            if(event == AdEvent::Loaded)
                found->second.loaded = true;
            listener = found->second.listener;
        }
        if(listener)
            listener(event);
    }
    // Unlike Fire with Loaded, this tells the listener nothing.
    void SetLoaded(AdId id)
    {
        std::lock_guard lock(mutex);
        ads[id].loaded = true;
    }

    std::string applicationId;
    int destroyed = 0;

private:
    mutable std::mutex mutex;
    AdId lastId = 0;
    std::map<AdId, Ad> ads;
};

} // namespace crypta
