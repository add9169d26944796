/*
 * Stands in for an ad network with objects placed in the scene. CreateAd only records an entry
 * under a new id; the first Load instantiates the template for its kind and connects its events to
 * the entry's listener. Later calls reach the placeholder through the entry's handle, and a handle
 * that has become empty makes the next Load build another. The test switches are kept here and
 * copied into the placeholders by Apply.
 */
#include "rewards/PlaceholderAdNetwork.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "rewards/AdFakeInterstitial.h"
#include "rewards/AdFakeReward.h"
#include "rewards/SceneCanvas.h"

#include <utility>

namespace crypta {

void PlaceholderAdNetwork::Initialize(std::string_view) {}

AdId PlaceholderAdNetwork::CreateAd(AdKind kind, std::string_view adUnitId, EventListener onEvent)
{
    // The counter is raised before use, so the first id is 1 and 0 never names an ad; UniversalAd
    // relies on this when it takes 0 as "no ad".
    AdId id = ++lastId;
    Entry& entry = ads[id];
    entry.kind = kind;
    entry.adUnitId = std::string(adUnitId);
    entry.onEvent = std::move(onEvent);
    return id;
}

bool PlaceholderAdNetwork::EnsurePlaceholder(Entry& entry)
{
    // Only the handle of the entry's own kind is tested, as the other one is never filled.
    if(entry.kind == AdKind::Rewarded ? entry.rewarded.Get() != nullptr : entry.interstitial.Get() != nullptr)
        return true;
    Engine& engine = Engine::Current();
    std::string_view path = entry.kind == AdKind::Rewarded ? rewardedTemplate : interstitialTemplate;
    GameObject* made = engine.Instantiate(path, LastSceneCanvas(engine));
    if(!made)
        return false;
    // The lambda holds its own copy of the listener, not a reference to the entry, so it stays
    // valid when the entry is erased from the map.
    EventListener report = entry.onEvent;
    auto forward = [report](AdEvent event) {
        if(report)
            report(event);
    };
    if(entry.kind == AdKind::Rewarded)
    {
        auto* ad = made->GetComponent<AdFakeReward>();
        if(!ad)
        {
            Log::Error("PlaceholderAdNetwork: the template \"" + std::string(path) + "\" carries no AdFakeReward");
            // Without this the useless instance would stay under the canvas, and each further Load
            // would add another.
            engine.Destroy(made);
            return false;
        }
        ad->Init(entry.adUnitId);
        ad->report = forward;
        entry.rewarded = ad;
    }
    else
    {
        auto* ad = made->GetComponent<AdFakeInterstitial>();
        if(!ad)
        {
            Log::Error("PlaceholderAdNetwork: the template \"" + std::string(path) +
                       "\" carries no AdFakeInterstitial");
            engine.Destroy(made);
            return false;
        }
        ad->Init(entry.adUnitId);
        ad->report = forward;
        entry.interstitial = ad;
    }
    // Switches set before this placeholder existed must reach it now, before Load calls LoadAd on
    // it.
    Apply(entry);
    return true;
}

void PlaceholderAdNetwork::Apply(Entry& entry)
{
    if(AdFakeReward* ad = entry.rewarded.Get())
    {
        ad->loadMustFail = switches.loadMustFail;
        ad->showMustFail = switches.showMustFail;
    }
    if(AdFakeInterstitial* ad = entry.interstitial.Get())
        ad->loadMustFail = switches.loadMustFail;
}

void PlaceholderAdNetwork::Load(AdId id, const std::map<std::string, std::string>&)
{
    auto found = ads.find(id);
    if(found == ads.end())
        return;
    Entry& entry = found->second;
    if(!EnsurePlaceholder(entry))
    {
        // The failure is reported from inside Load, before it returns to the caller.
        if(entry.onEvent)
            entry.onEvent(AdEvent::FailedToLoad);
        return;
    }
    if(AdFakeReward* ad = entry.rewarded.Get())
        ad->LoadAd();
    else if(AdFakeInterstitial* ad = entry.interstitial.Get())
        ad->LoadAd();
}

bool PlaceholderAdNetwork::IsLoaded(AdId id) const
{
    auto found = ads.find(id);
    if(found == ads.end())
        return false;
    if(const AdFakeReward* ad = found->second.rewarded.Get())
        return ad->IsLoaded();
    if(const AdFakeInterstitial* ad = found->second.interstitial.Get())
        return ad->IsLoaded();
    return false;
}

void PlaceholderAdNetwork::Show(AdId id)
{
    // A true answer also proves that the id is in the map, so at() below cannot throw. An ad that
    // is not loaded is skipped without an event.
    if(!IsLoaded(id))
        return;
    Entry& entry = ads.at(id);
    if(AdFakeReward* ad = entry.rewarded.Get())
        ad->Show();
    else if(AdFakeInterstitial* ad = entry.interstitial.Get())
        ad->Show();
}

void PlaceholderAdNetwork::Destroy(AdId id)
{
    auto found = ads.find(id);
    if(found == ads.end())
        return;
    if(AdFakeReward* ad = found->second.rewarded.Get())
    {
        // The listener is cut off before the object is destroyed, so nothing the placeholder
        // reports while it goes away reaches the caller.
        ad->report = {};
        Engine::Current().Destroy(ad->GetGameObject());
    }
    if(AdFakeInterstitial* ad = found->second.interstitial.Get())
    {
        ad->report = {};
        Engine::Current().Destroy(ad->GetGameObject());
    }
    ads.erase(found);
}

void PlaceholderAdNetwork::SetTestSwitches(TestSwitches newSwitches)
{
    switches = newSwitches;
    for(auto& [id, entry] : ads)
        Apply(entry);
}

} // namespace crypta
