/*
 * Drops the gift box from its rest height to the same height below zero, so a rest at 900 falls to
 * -900, then puts it back.
 */
#include "rewards/DroppingGiftController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace crypta {

void DroppingGiftController::Start()
{
    restY = GetGameObject()->rect.localPosition.y;
    started = true;
}

void DroppingGiftController::DropGift()
{
    GameObject* box = GetGameObject();
    // The rest height must be known before the box moves, since both ends of the fall derive from
    // it.
    if(!started)
        Start();
    // A drop while one is falling starts over from the rest.
    falling.Kill();
    box->SetActive(true);
    box->rect.localPosition = {static_cast<float>(GetEngine().GetRandom().Range(-640, 640)), restY, 0.f};
    Handle<GameObject> self(box);
    float rest = restY;
    falling = DoMoveY(box, -restY, fallSeconds).SetEase(Ease::InOutQuad).OnComplete([self, rest] {
        if(GameObject* b = self.Get())
        {
            b->SetActive(true);
            b->rect.localPosition = {0.f, rest, 0.f};
        }
    });
}

} // namespace crypta
