/*
 * Schedules PreloadFinished through Invoke on start, so the scene change happens after a short
 * delay.
 */
#include "state/PreloadController.h"

#include "engine/Engine.h"
#include "state/SceneNames.h"

namespace crypta {

void PreloadController::Start()
{
    Invoke([this] { PreloadFinished(); }, 0.1);
}

void PreloadController::PreloadFinished()
{
    GetEngine().LoadScene(SceneNames::start);
}

} // namespace crypta
