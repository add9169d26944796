#include "rewards/UniversalAd.h"

#include <map>
#include <utility>

namespace crypta {

UniversalAd::UniversalAd(std::shared_ptr<AdNetwork> network, AdKind kind) : network(std::move(network)), kind(kind) {}

UniversalAd::~UniversalAd()
{
    Destroy();
}

void UniversalAd::CreateAd(std::string_view unitId)
{
    adUnitId = std::string(unitId);
    std::weak_ptr<PendingFlags> flags = pending;
    id = network->CreateAd(kind, adUnitId, [flags](AdEvent event) {
        // Any thread: only the flag is touched.
        if(auto alive = flags.lock())
            alive->flags[static_cast<int>(event)].store(true, std::memory_order_release);
    });
}

void UniversalAd::LoadAd()
{
    if(id && !destroyed)
        network->Load(id, {{"max_ad_content_rating", "MA"}});
}

bool UniversalAd::IsLoaded() const
{
    return id && !destroyed && network->IsLoaded(id);
}

void UniversalAd::Show()
{
    if(IsLoaded())
        network->Show(id);
}

void UniversalAd::Destroy()
{
    if(destroyed)
        return;
    destroyed = true;
    if(id)
        network->Destroy(id);
    for(auto& flag : pending->flags)
        flag.store(false, std::memory_order_relaxed);
}

void UniversalAd::RemoveAllListeners()
{
    for(auto& list : listeners)
        list.clear();
}

const std::vector<AdEvent>& UniversalAd::PumpOrder(AdKind kind)
{
    static const std::vector<AdEvent> rewarded{AdEvent::Loaded,       AdEvent::FailedToLoad, AdEvent::Opening,
                                               AdEvent::FailedToShow, AdEvent::EarnedReward, AdEvent::Closed};
    static const std::vector<AdEvent> interstitial{AdEvent::Loaded, AdEvent::FailedToLoad, AdEvent::Opening,
                                                   AdEvent::Closed, AdEvent::LeavingApplication};
    return kind == AdKind::Rewarded ? rewarded : interstitial;
}

void UniversalAd::CheckEventChange()
{
    // Keeps the flags alive while a listener destroys this ad's entry (and with it, maybe, this object's owner
    // releases it later in the frame; the service never frees a wrapper inside its own pump).
    std::shared_ptr<PendingFlags> flags = pending;
    for(AdEvent event : PumpOrder(kind))
    {
        if(destroyed)
            return;
        if(!flags->flags[Index(event)].exchange(false, std::memory_order_acq_rel))
            continue;
        // A copy: a listener may replace the listeners (a new show of the same placement).
        std::vector<Listener> toCall = listeners[Index(event)];
        for(const Listener& listener : toCall)
            if(listener)
                listener();
    }
}

} // namespace crypta
