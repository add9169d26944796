#pragma once
// The leaderboard popup of the home screen and its row template.

namespace crypta {

class Engine;
class GameObject;
class InterfaceController;

// "LeaderboardPopup" (inactive until shown) under holder: a title, the scrolled rows ("LeaderPlayerList"), the
// no-connection message ("NoInternetMsg") and a close button ("LeaderboardCloseBtn").
GameObject* MakeLeaderboardPopup(GameObject* holder, InterfaceController* interface);
// The row template "prefabs/LeaderPlayer".
void RegisterLeaderboardTemplates(Engine& engine);

} // namespace crypta
