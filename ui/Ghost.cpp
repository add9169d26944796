/*
 * Walks its object back and forth between -6 and 6 by adding a signed step to the local x each
 * frame.
 */
#include "ui/Ghost.h"

#include "engine/GameObject.h"

namespace crypta {

void Ghost::Update()
{
    Vector3& position = GetGameObject()->rect.localPosition;
    // The ends are tested before the step, so a walk may pass one slightly: 5.95 goes to 6.05,
    // then turns back to 5.95.
    if(position.x >= turnAt)
        moveDir = -1;
    if(position.x <= -turnAt)
        moveDir = 1;
    position.x += static_cast<float>(moveDir) * step;
}

} // namespace crypta
