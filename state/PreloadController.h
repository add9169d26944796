#pragma once
// The preload scene's controller: moves on to the start screen shortly after the process starts.

#include "engine/Component.h"

namespace crypta {

// Waits 0.1 seconds after it starts (long enough for the single instances of the first scene to come up), then
// loads the start screen.
class PreloadController : public Component {
public:
    void Start() override;
    void PreloadFinished();
};

} // namespace crypta
