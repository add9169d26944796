#include "rewards/AdManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "rewards/AdLoadingScreen.h"
#include "rewards/SceneCanvas.h"
#include "services/GameServices.h"

#include <algorithm>
#include <utility>

namespace crypta {

void AdManager::OnCreate()
{
    if(instance)
    {
        GetEngine().Destroy(GetGameObject());
        return;
    }
    CurrentSession().Get<State>().instance = this;
    isTheInstance = true;
    GetEngine().DontDestroyOnLoad(GetGameObject());
    isDebugBuild = GetEngine().GetPlatform().IsDevelopmentBuild();
}

void AdManager::Start()
{
    if(!isTheInstance)
        return;
    GameServices::Ads().Initialize(applicationId);
    StartRoutine(Pump());
    for(std::string_view placement : preloadedRewarded)
        PreloadRewardedAd(placement);
    PreloadInterstitialAd(ItemPurchase);
}

void AdManager::OnDestroy()
{
    if(!isTheInstance)
        return;
    for(auto& entry : rewardedAdList)
        entry->ad->Destroy();
    for(auto& entry : interstitialAdList)
        entry->ad->Destroy();
    rewardedAdList.clear();
    interstitialAdList.clear();
    CurrentSession().Get<State>().instance = nullptr;
}

Routine AdManager::Pump()
{
    for(;;)
    {
        co_await EndOfFrame{};
        CheckEventChanges();
    }
}

void AdManager::CheckEventChanges()
{
    // Snapshots: a handler removes or adds entries (a close reloads its placement as a new entry).
    if(!rewardedAdList.empty())
    {
        auto rewarded = rewardedAdList;
        for(auto& entry : rewarded)
            entry->ad->CheckEventChange();
    }
    if(!interstitialAdList.empty())
    {
        auto interstitial = interstitialAdList;
        for(auto& entry : interstitial)
            entry->ad->CheckEventChange();
    }
}

void AdManager::DebugLog(std::string_view kind, std::string_view event, std::string_view adUnitId) const
{
    if(isDebugBuild)
        Log::Info(std::string(kind) + ": " + std::string(event) + " (" + std::string(adUnitId) + ")");
}

std::shared_ptr<AdManager::RewardedAdData> AdManager::FindOrCreateRewarded(std::string_view adUnitId)
{
    for(auto& entry : rewardedAdList)
        if(entry->id == adUnitId)
            return entry;
    auto entry = std::make_shared<RewardedAdData>();
    entry->id = std::string(adUnitId);
    entry->ad = std::make_shared<UniversalAd>(GameServices::Current().adNetwork, AdKind::Rewarded);
    rewardedAdList.push_back(entry);
    entry->ad->CreateAd(adUnitId);
    return entry;
}

std::shared_ptr<AdManager::InterstitialAdData> AdManager::FindOrCreateInterstitial(std::string_view adUnitId)
{
    for(auto& entry : interstitialAdList)
        if(entry->id == adUnitId)
            return entry;
    auto entry = std::make_shared<InterstitialAdData>();
    entry->id = std::string(adUnitId);
    entry->ad = std::make_shared<UniversalAd>(GameServices::Current().adNetwork, AdKind::Interstitial);
    interstitialAdList.push_back(entry);
    entry->ad->CreateAd(adUnitId);
    return entry;
}

void AdManager::Preload(const std::shared_ptr<UniversalAd>& ad, const std::string& id, const char* kind,
                        Callback OnLoaded)
{
    if(ad->IsLoaded())
    {
        if(OnLoaded)
            OnLoaded();
        return;
    }
    auto& loaded = ad->On(AdEvent::Loaded);
    loaded.clear();
    loaded.push_back([this, kind, id, OnLoaded] {
        DebugLog(kind, "OnAdLoaded", id);
        if(OnLoaded)
            OnLoaded();
    });
    ad->LoadAd();
}

void AdManager::PreloadRewardedAd(std::string_view adUnitId, Callback OnLoaded)
{
    auto entry = FindOrCreateRewarded(adUnitId);
    Preload(entry->ad, entry->id, "RewardedAd", std::move(OnLoaded));
}

void AdManager::PreloadInterstitialAd(std::string_view adUnitId, Callback OnLoaded)
{
    auto entry = FindOrCreateInterstitial(adUnitId);
    Preload(entry->ad, entry->id, "InterstitialAd", std::move(OnLoaded));
}

void AdManager::ShowRewardedAd(std::string_view adUnitId, Callback OnReward, Callback OnFail, Callback OnClose,
                               bool reloadOnClose, bool rewardOnFailedToLoad)
{
    auto entry = FindOrCreateRewarded(adUnitId);
    UniversalAd& ad = *entry->ad;
    ad.RemoveAllListeners();
    entry->isWatched = false;
    std::weak_ptr<RewardedAdData> weak = entry;
    std::string id = entry->id;
    // The handlers run only on the game's thread, from the pump; `this` outlives every entry (OnDestroy clears
    // them and destroys their ads, so nothing is pumped after it).
    ad.On(AdEvent::Loaded).push_back([this, weak, id] {
        DebugLog("RewardedAd", "OnAdLoaded", id);
        auto entry = weak.lock();
        if(entry && IsLoadingVisible())
            entry->ad->Show();
        HideLoadingScreen();
    });
    ad.On(AdEvent::FailedToLoad).push_back([this, weak, id, OnReward, OnFail, rewardOnFailedToLoad] {
        DebugLog("RewardedAd", "OnAdFailedToLoad", id);
        if(auto entry = weak.lock())
            RemoveRewardedAdData(entry);
        if(!IsOffline())
        {
            if(rewardOnFailedToLoad)
            {
                HideLoadingScreen();
                if(OnReward)
                    OnReward();
                return;
            }
            ShowVideoCannotFind();
        }
        else
            ShowNetworkError();
        if(OnFail)
            OnFail();
    });
    ad.On(AdEvent::Opening).push_back([this, id] {
        HideLoadingScreen();
        DebugLog("RewardedAd", "OnAdOpening", id);
    });
    ad.On(AdEvent::FailedToShow).push_back([this, weak, id, OnReward] {
        DebugLog("RewardedAd", "OnAdFailedToShow", id);
        if(auto entry = weak.lock())
            RemoveRewardedAdData(entry);
        // The player asked for the ad and it could not be shown: the reward is theirs.
        if(OnReward)
            OnReward();
    });
    ad.On(AdEvent::EarnedReward).push_back([this, weak, id, OnReward] {
        DebugLog("RewardedAd", "OnUserEarnedReward", id);
        auto entry = weak.lock();
        // One show pays once, however often the network repeats itself.
        if(!entry || entry->isWatched)
            return;
        entry->isWatched = true;
        if(OnReward)
            OnReward();
    });
    ad.On(AdEvent::Closed).push_back([this, weak, id, OnFail, OnClose, reloadOnClose] {
        DebugLog("RewardedAd", "OnAdClosed", id);
        auto entry = weak.lock();
        bool watched = entry && entry->isWatched;
        if(entry)
            RemoveRewardedAdData(entry);
        if(reloadOnClose)
            PreloadRewardedAd(id);
        if(!watched && OnFail)
            OnFail();
        if(OnClose)
            OnClose();
    });
    if(ad.IsLoaded())
        ad.Show();
    else
    {
        ShowLoadingScreen(OnFail);
        ad.LoadAd();
    }
}

void AdManager::ShowInterstitialAd(std::string_view adUnitId, Callback OnFail, Callback OnClose, bool reloadOnClose)
{
    auto entry = FindOrCreateInterstitial(adUnitId);
    UniversalAd& ad = *entry->ad;
    ad.RemoveAllListeners();
    entry->isShown = false;
    std::weak_ptr<InterstitialAdData> weak = entry;
    std::string id = entry->id;
    ad.On(AdEvent::FailedToLoad).push_back([this, weak, id, OnFail] {
        DebugLog("InterstitialAd", "OnAdFailedToLoad", id);
        if(auto entry = weak.lock())
            RemoveInterstitialAdData(entry);
        if(OnFail)
            OnFail();
    });
    ad.On(AdEvent::Loaded).push_back([this, id] { DebugLog("InterstitialAd", "OnAdLoaded", id); });
    ad.On(AdEvent::Opening).push_back([this, weak, id] {
        DebugLog("InterstitialAd", "OnAdOpening", id);
        if(auto entry = weak.lock())
            entry->isShown = true;
    });
    ad.On(AdEvent::Closed).push_back([this, weak, id, OnFail, OnClose, reloadOnClose] {
        DebugLog("InterstitialAd", "OnAdClosed", id);
        auto entry = weak.lock();
        bool shown = entry && entry->isShown;
        if(entry)
            RemoveInterstitialAdData(entry);
        if(reloadOnClose)
            PreloadInterstitialAd(id);
        if(!shown && OnFail)
            OnFail();
        if(OnClose)
            OnClose();
    });
    ad.On(AdEvent::LeavingApplication).push_back([this, id] {
        DebugLog("InterstitialAd", "OnAdLeavingApplication", id);
    });
    if(ad.IsLoaded())
        ad.Show();
    else
        ad.LoadAd();
}

bool AdManager::IsRewardedAdReady(std::string_view adUnitId) const
{
    for(const auto& entry : rewardedAdList)
        if(entry->id == adUnitId)
            return entry->ad->IsLoaded();
    return false;
}

bool AdManager::IsInterstitialAdReady(std::string_view adUnitId) const
{
    for(const auto& entry : interstitialAdList)
        if(entry->id == adUnitId)
            return entry->ad->IsLoaded();
    return false;
}

bool AdManager::IsOffline() const
{
    return GetEngine().GetPlatform().InternetReachability() == Reachability::NotReachable;
}

void AdManager::RemoveRewardedAdData(const std::shared_ptr<RewardedAdData>& data)
{
    data->ad->Destroy();
    std::erase(rewardedAdList, data);
}

void AdManager::RemoveInterstitialAdData(const std::shared_ptr<InterstitialAdData>& data)
{
    data->ad->Destroy();
    std::erase(interstitialAdList, data);
}

AdLoadingScreen* AdManager::LoadingScreen(bool create)
{
    if(AdLoadingScreen* screen = AdLoadingScreen::instance.Get())
        return screen;
    if(!create || loadingScreenTemplate.empty())
        return nullptr;
    AdLoadingScreen* screen = AdLoadingScreen::CreateInstance(loadingScreenTemplate, LastSceneCanvas(GetEngine()));
    if(screen)
        screen->isDebugBuild = isDebugBuild;
    return screen;
}

void AdManager::ShowLoadingScreen(Callback OnClose)
{
    AdLoadingScreen* screen = LoadingScreen(true);
    if(!screen)
        return;
    screen->ShowSearchingVideo();
    loadingCloseListener = screen->OnClose.AddListener([OnClose] {
        if(OnClose)
            OnClose();
    });
}

void AdManager::HideLoadingScreen()
{
    if(AdLoadingScreen* screen = LoadingScreen(false); screen && screen->GetGameObject()->ActiveInHierarchy())
        screen->Hide();
}

bool AdManager::IsLoadingVisible() const
{
    AdLoadingScreen* screen = AdLoadingScreen::instance.Get();
    return screen && screen->GetGameObject()->ActiveInHierarchy();
}

void AdManager::ShowNetworkError()
{
    if(AdLoadingScreen* screen = LoadingScreen(true))
        screen->ShowNetworkError();
}

void AdManager::ShowVideoCannotFind()
{
    if(AdLoadingScreen* screen = LoadingScreen(true))
        screen->ShowVideoCannotFind();
}

} // namespace crypta
