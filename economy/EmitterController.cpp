#include "economy/EmitterController.h"

#include "economy/CoinController.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "state/SceneNames.h"

namespace crypta {

void EmitterController::OnEnable()
{
    Handle<EmitterController> self(this);
    listener = MiningEngineController::onCoinDrop.AddListener([self](int cryptaId, double amount, bool byWorker, float) {
        if(EmitterController* emitter = self.Get())
            emitter->OnMiningDrop(cryptaId, amount, byWorker);
    });
}

void EmitterController::OnDisable()
{
    listener.Reset();
}

void EmitterController::OnMiningDrop(int cryptaId, double amount, bool byWorker)
{
    if(GetEngine().ActiveSceneHasFlag(SceneFlags::noCoinDrop))
        return;
    if(MiningEngineController* miner = MiningEngineController::miner)
    {
        touch = miner->touch;
        isFingerTouch = !byWorker && miner->isFingerTouch;
    }
    else
    {
        isFingerTouch = false;
    }
    DropCoin(amount, cryptaId);
}

GameObject* EmitterController::DropCoin(double amount, int cryptaId)
{
    GameObject* emitter = GetGameObject();
    GameObject* coin = nullptr;
    for(GameObject* child : emitter->GetChildren())
        if(!child->ActiveSelf())
        {
            coin = child;
            break;
        }
    if(coin)
    {
        coin->SetActive(true);
    }
    else
    {
        coin = GetEngine().Instantiate(coinPrefab, emitter);
        if(!coin)
            return nullptr;
        // A new tapped coin is first given a place along the top like any new coin, then moved to the finger.
        if(isFingerTouch)
            coin->rect.localPosition = {static_cast<float>(GetEngine().GetRandom().Range(startXMin, startXMax)),
                                        startHeight, 0.f};
    }
    if(CoinController* dress = coin->GetComponent<CoinController>())
        dress->UpdateCrypta(amount, cryptaId);
    PlaceCoin(coin);
    StartFall(coin);
    return coin;
}

void EmitterController::PlaceCoin(GameObject* coin)
{
    if(isFingerTouch)
    {
        coin->SetWorldPosition({touch.position.x, touch.position.y, 0.f});
        return;
    }
    coin->rect.localPosition = {static_cast<float>(GetEngine().GetRandom().Range(startXMin, startXMax)),
                                startHeight, 0.f};
}

void EmitterController::StartFall(GameObject* coin)
{
    // A coin is only reused once hidden, and hiding ends its fall; killing first keeps a coin that was shown
    // again by other code from being moved by two falls at once.
    GetEngine().Tweens().KillTweensOf(coin);
    Handle<GameObject> falling(coin);
    DoMoveY(coin, endHeight, fallSeconds).SetEase(Ease::InOutQuad).OnComplete([falling] {
        if(GameObject* done = falling.Get())
            done->SetActive(false);
    });
}

} // namespace crypta
