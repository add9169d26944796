#pragma once
// The one place the executable installs the services of a game.

#include "app/GameOptions.h"

namespace crypta {

class Engine;

// Installs on the game's session (after InstallGameState, before StartGame) what this build has of the services the
// game calls: the Arabic shaper of the window backend's builds, the leaderboard client (its server from the options
// or the saved game), and the other online services (ad network, rewards, remote configuration and analytics,
// notifications), each left in its "not available" form, which says so once in the log, until the build has a real
// implementation to put here. The HTTP client and the platform
// facts are made with the engine (MakeGameEngine).
void InstallGameServices(Engine& engine, const GameOptions& options);

} // namespace crypta
