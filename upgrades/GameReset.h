#pragma once
namespace crypta {

// The game reset: the play-through is wiped, passive crystals become active crystals (raised by cooler 6), and
// the game upgrades hand out starting money, free workers and their item.

// The reset popup's confirm action runs InterfaceController.ResetGame, which plays the click sound, calls
// ResetGame here and then loads the room.
// Contract: GameDataController::engine exists; the mining engine (MiningEngineController::miner) should, and its
// relaunch and auto-sale restart are skipped with a logged message when it does not.
class GameReset {
public:
    // The reset, in this order: the keeper's reset of the saved play-through (with the in-memory counters and,
    // when the remote switch "energy_calculation_reset" is "1", the crystal earning pair), the gift zone renewed,
    // the item catalogue and the cryptas in play rebuilt, auto-sale restarted from the (now cleared) choice, the
    // crystal conversion, the starting data, and the bonus mining and mining amounts recomputed.
    static void ResetGame();
    // The crystal conversion: with P passive crystals and c cooler 6's amount, the active crystals grow by
    // P + P / 100 x c and the passive crystals become 0. A result that is not a finite number is logged and
    // nothing changes.
    static void UpdateResetCrystals();
    // The starting data of the game upgrades: the money of upgrade 1; upgrade 3's number of workers hired free,
    // each owning and using item number upgrade 2; then the cryptas in play follow their item and the mining
    // engine is relaunched.
    static void SetGameStartingData();
    // The active crystals a reset would add now (P + P / 100 x c), for the reset popup.
    static double GetResetCrystalsAmount();
};

} // namespace crypta
