#include "app/GameServicesInstall.h"

#include "engine/Engine.h"
#ifdef CRYPTA_HAS_WINDOW
#include "backend/sdl/Bidi.h"
#endif
#include "i18n/ArabicShaper.h"
#include "online/LeaderboardController.h"
#include "rewards/AdvDispatcher.h"
#include "rewards/PlaceholderAdNetwork.h"
#include "services/GameServices.h"
#include "services/SkyhubClient.h"

#include <memory>

namespace crypta {

void InstallGameServices(Engine& engine, const GameOptions& options)
{
    Engine::Scope entered(engine);
#ifdef CRYPTA_HAS_WINDOW
    ArabicShaper::InstallFunction(Bidi::ShapeArabicForDisplay);
#endif
    // No implementation of the others exists in this build yet; each keeps the form that says so once and fails
    // honestly. A real one is installed here, the only place the game's services are chosen.
    GameServices& services = GameServices::Current();
    // The desktop build has no advertising network: its ads are placeholder screens in the game's own tree, and
    // the shown scene's reward dispatcher pays for them.
    services.adNetwork = std::make_shared<PlaceholderAdNetwork>();
    services.rewards = std::make_shared<AdvDispatcher>();
    // The server's address is the command line's or the saved one; without either the client says so once and
    // stays off.
    services.leaderboard = std::make_shared<LeaderboardController>(options.serverAddress);
    // One client answers both: the service's configuration reply is also its readiness for analytics.
    auto skyhub = std::make_shared<SkyhubClient>(options.serverAddress);
    services.remoteConfig = skyhub;
    services.analytics = skyhub;
    services.notifications = std::make_shared<LocalNotificationsNotAvailable>();
}

} // namespace crypta
