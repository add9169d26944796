/*
 * Sets the scroll view on the same object to its top left corner once, when the component starts.
 */
#include "ui/MaskScrollbarController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/ScrollRect.h"

namespace crypta {

void MaskScrollbarController::Start()
{
    ScrollRect* scroll = GetGameObject()->GetComponent<ScrollRect>();
    if(!scroll)
    {
        Log::Warning("MaskScrollbarController: \"" + GetGameObject()->GetName() + "\" has no scroll view");
        return;
    }
    // Vertical positions count from the bottom, so 1 is the top, while horizontal ones count from
    // the left, so 0 is the left edge.
    scroll->SetVerticalNormalizedPosition(1.f);
    scroll->SetHorizontalNormalizedPosition(0.f);
}

} // namespace crypta
