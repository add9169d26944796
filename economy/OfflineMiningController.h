#pragma once
// What the hired workers mined while the game was closed or in the background, and the panel that offers it.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace crypta {

// The haul: amount of each crypta mined while away, in the order the cryptas were first met.
using OfflineHaul = std::vector<std::pair<int, double>>;

// One per scene that shows the offline earnings panel. The haul is the expected value of the workers' draws over
// the time away (weight per 100 per step, no bonus), computed in closed form however long the player was away.
//
// When a haul is offered:
// - at Start, while the keeper has the haul pending (isOfflineMiningCollected false), and
// - at every focus regain, whatever the flag says.
// Start does not calculate again when something already did since the controller was made: a focus regain that
// arrives before Start (focus reaches every component of a scene just loaded, started or not) is the one
// calculation of both.
//
// A haul on screen is pending until it is collected: offering it clears isOfflineMiningCollected, so neither the
// periodic nor the local save moves the last played time under it. Closing the panel, leaving the scene or
// quitting with the panel open loses nothing: the next Start (the next scene, the next run) or focus regain
// offers it again from the unchanged last played time. Collecting writes the amounts and the new last played
// time to the store together and syncs, so no crash can pay a haul twice or lose it.
class OfflineMiningController : public Component {
public:
    // Seconds away below which nothing is offered.
    static constexpr double minimumSecondsAway = 10.;

    Handle<GameObject> panel;                 // the offline earnings panel
    OfflineHaul offlineMinedCryptaList;       // the haul
    Handle<GameObject> minedList;             // holds one row per crypta of the haul
    std::string minedCoinPrefab = "prefabs/MinedCoin";   // template of a haul row (carries MinedCoinsController)
    // The click-success sound of the close button; set by whoever builds the scene (no sound when empty).
    std::function<void()> playClickSuccess;

    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

    // Computes the haul and, if there is one, fills the list, shows the panel and marks the haul pending. A last
    // played time in the future (a clock set back) offers nothing and changes nothing. A pending haul that turns
    // out to be nothing (no hired worker, items that mine nothing) is settled: there is nothing to wait for.
    void CalculateOfflineMining();
    void ShowPanel();
    // Hides the panel; collects nothing.
    void ClosePanel();
    // The collect button: collects the haul as it is, then closes.
    void NoBonus();
    // The double button: closes, then hands the haul to the game's reward dispatcher (GameServices::Rewards()),
    // whose doubled collection shows a rewarded ad and, when it is earned, adds twice each amount, marks the haul
    // collected and stores the last played time.
    void DoubleMining();
    // Adds every amount of the haul to its crypta, marks offline earnings collected and stores the last played
    // time; the held amounts and that time reach the store in one group, then the store is synced.
    void CollectOfflineCoinsWithoutDouble();

    // The number of worker steps in secondsAway at intervalMilliseconds: t × 1000 ÷ T as a 32-bit float, rounded
    // to the nearest whole number with halves to the even neighbour.
    static float OfflineMiningSteps(double secondsAway, double intervalMilliseconds);
    // The haul of steps worker steps for the hired workers 1 to workersAmount with their selected items (element
    // w of selectedItems; item 1 past its end), in the order workers and their items' coins are met.
    static OfflineHaul ComputeOfflineHaul(float steps, int workersAmount, const std::vector<int>& selectedItems);

private:
    // Marks the time away settled: nothing pending, and the next haul counts from now.
    static void SettleTimeAway();

    // Whether CalculateOfflineMining ran since the controller was made.
    bool calculated = false;
};

} // namespace crypta
