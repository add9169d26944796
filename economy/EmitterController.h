#pragma once
// The coin drop of a room scene (object "Emitter"): every mining step falls across the room as a coin with the
// mined amount on it. Finished coins are hidden and reused by the next drop.

#include "economy/MiningEngineController.h"
#include "engine/Component.h"
#include "engine/Event.h"

#include <string>

namespace crypta {

class GameObject;

// The emitter's children are the pool; a hidden child is free. While the emitter is active it takes the mining
// engine's drops (MiningEngineController::onCoinDrop, raised after a worker's delay and never while the start
// screen is shown), so each room scene's own emitter shows the drops of the time it is shown and a scene without
// one shows none. The emitter's rectangle is the room canvas: local coordinates are canvas units, x from -640 to
// 639 along the top edge at y 300.
class EmitterController : public Component {
public:
    // Local height at which a worker's coin starts, and where every coin's fall ends.
    static constexpr float startHeight = 300.f;
    static constexpr float endHeight = -400.f;
    static constexpr float fallSeconds = 2.f;
    static constexpr int startXMin = -640;
    static constexpr int startXMax = 640;   // exclusive

    // Template path of a new coin; the template carries a CoinController.
    std::string coinPrefab = "prefabs/Coin";
    // Copied from the mining engine before each drop: where the finger touched, in canvas units.
    TouchRecord touch;
    // Whether this drop starts at the touch position (only the player's own taps ever do).
    bool isFingerTouch = false;

    void OnEnable() override;
    void OnDisable() override;

    // Shows one coin: the first hidden child of the pool, or a new one from coinPrefab when every coin is
    // falling; places it, dresses it and starts its fall. Returns the coin, or nullptr when no coin could be made
    // (a missing template, logged once by the engine).
    GameObject* DropCoin(double amount, int cryptaId);

    // The drop the mining engine raised: takes over the engine's touch and finger flag (the flag only for the
    // player's own drops), then DropCoin. Does nothing on a screen where coins do not drop (SceneFlags).
    void OnMiningDrop(int cryptaId, double amount, bool byWorker);

private:
    // A worker's coin starts at a random place along the top; a tapped coin where the finger touched.
    void PlaceCoin(GameObject* coin);
    void StartFall(GameObject* coin);

    Connection listener;
};

} // namespace crypta
