#pragma once
// The services the game's code calls, one typed interface each, held by the game's session.

#include "engine/Engine.h"
#include "engine/HttpClient.h"
#include "engine/Platform.h"
#include "services/AdNetwork.h"
#include "services/LeaderboardService.h"
#include "services/LocalNotifications.h"
#include "services/RemoteConfig.h"
#include "services/RewardDispatcher.h"

#include <memory>

namespace crypta {

// Design. Game code reaches an outside service only through these interfaces, never through a function field, an
// untyped handle, a static setter or an object found by name. The game's session holds one of each (installed with
// the rest of the game's state); each starts as its "not available" form, which says so once in the log and
// answers as a failure, and the executable installs the real ones in one place (app/GameServicesInstall.cpp).
// Tests install fakes of their own. The HTTP client and the platform facts are the engine's services
// (Engine::Http(), Engine::GetPlatform(), made with the engine) and are reached here for completeness.
//
// The interfaces live in headers of their own with no game code below them, so every game folder may call them;
// the implementations, which need the game state, live above (rewards/, services/).
//
// A service is held by shared ownership: its maker may keep a hold of it (a test steers its fake through one).
struct GameServices {
    std::shared_ptr<AdNetwork> adNetwork = std::make_shared<AdNetworkNotAvailable>();
    std::shared_ptr<RewardDispatcher> rewards = std::make_shared<RewardDispatcherNotAvailable>();
    std::shared_ptr<LeaderboardService> leaderboard = std::make_shared<LeaderboardNotAvailable>();
    std::shared_ptr<RemoteConfig> remoteConfig = std::make_shared<RemoteConfigNotAvailable>();
    std::shared_ptr<Analytics> analytics = std::make_shared<AnalyticsNotAvailable>();
    std::shared_ptr<LocalNotifications> notifications = std::make_shared<LocalNotificationsNotAvailable>();

    // The services of the game running on this thread.
    static GameServices& Current() { return CurrentSession().Get<GameServices>(); }

    static AdNetwork& Ads() { return *Current().adNetwork; }
    static RewardDispatcher& Rewards() { return *Current().rewards; }
    static LeaderboardService& Leaderboard() { return *Current().leaderboard; }
    static RemoteConfig& Remote() { return *Current().remoteConfig; }
    static Analytics& AnalyticsEvents() { return *Current().analytics; }
    static LocalNotifications& Notifications() { return *Current().notifications; }
    static HttpClient& Http() { return Engine::Current().Http(); }
    static Platform& PlatformFacts() { return Engine::Current().GetPlatform(); }
};

} // namespace crypta
