// The ad service's pump with every placement of the game made and idle (nothing pending): what each frame pays
// for the ads when no ad is happening. Budget: under 2 µs per frame for the 12 placements.

#include "bench/BenchGame.h"
#include "rewards/AdManager.h"
#include "rewards/PlaceholderAdNetwork.h"
#include "services/GameServices.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_AdPumpTwelveIdlePlacements(benchmark::State& state)
{
    BenchGame game;
    Engine::Scope entered(*game.engine);
    GameServices::Current().adNetwork = std::make_shared<PlaceholderAdNetwork>();
    auto* ads = game.engine->CreateObject("AdManager")->AddComponent<AdManager>();
    game.engine->Frame(1. / 60.);   // Start: the nine rewarded placements and the interstitial
    ads->PreloadRewardedAd(AdManager::InstantUpgrade);
    ads->PreloadRewardedAd(AdManager::InstantRemove);
    if(ads->RewardedEntries().size() + ads->InterstitialEntries().size() != 12)
        state.SkipWithError("not every placement was made");
    for(auto _ : state)
        ads->CheckEventChanges();
}
BENCHMARK(BM_AdPumpTwelveIdlePlacements);

} // namespace
