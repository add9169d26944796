#pragma once
// The advertising network of builds that have none (the desktop build): every ad is a placeholder screen made in
// the game's own tree, on the game clock.

#include "engine/Handle.h"
#include "services/AdNetwork.h"

#include <map>
#include <string>
#include <string_view>

namespace crypta {

class AdFakeInterstitial;
class AdFakeReward;
class Engine;
class GameObject;

// Contract: as AdNetwork, on the game's thread only. An ad's placeholder object is made on its first load or show
// from the template of its kind, under the last canvas of the active scene, and made again when its scene has
// gone (a new placeholder is not loaded). A missing template is logged and the ad then fails to load, as a
// network without fill would. The test switches are copied to every placeholder made after they were set; the
// headless driver sets them.
class PlaceholderAdNetwork : public AdNetwork {
public:
    static constexpr std::string_view rewardedTemplate = "prefabs/AdFakeReward";
    static constexpr std::string_view interstitialTemplate = "prefabs/AdFakeInterstitial";

    struct TestSwitches {
        bool loadMustFail = false;
        bool showMustFail = false;
    };

    void Initialize(std::string_view applicationId) override;
    AdId CreateAd(AdKind kind, std::string_view adUnitId, EventListener onEvent) override;
    void Load(AdId ad, const std::map<std::string, std::string>& extras) override;
    bool IsLoaded(AdId ad) const override;
    void Show(AdId ad) override;
    void Destroy(AdId ad) override;

    // Sets the switches for every placeholder, those already made included.
    void SetTestSwitches(TestSwitches switches);
    const TestSwitches& GetTestSwitches() const { return switches; }

private:
    struct Entry {
        AdKind kind = AdKind::Rewarded;
        std::string adUnitId;
        EventListener onEvent;
        Handle<AdFakeReward> rewarded;
        Handle<AdFakeInterstitial> interstitial;
    };

    // The entry's placeholder, made when it has none; false when it cannot be made.
    bool EnsurePlaceholder(Entry& entry);
    void Apply(Entry& entry);

    AdId lastId = 0;
    std::map<AdId, Entry> ads;
    TestSwitches switches;
};

} // namespace crypta
