#pragma once
// The leaderboard popup: the world's top players, refreshed at most once a minute.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>

namespace crypta {

class GameObject;

// Each time the popup is shown it hides the message and the rows, has the mining engine report the player (so the
// player's own row is fresh on the server), and draws the top list: from the cache while it is younger than
// leaderboardUpdatePeriod seconds (counted from the saved "toplistlastrequesttime") and not empty, else from a new
// request. The request time is saved before sending, so a failed request does not make every opening ask again;
// only an empty cache does. A failure (no server, no network, an error status, a reply that is not a top list)
// shows the no-connection message and keeps the cached list. Nothing waits for the answer: it arrives in a later
// frame, and one that arrives after the popup is gone does nothing.
class LeaderPopupController : public Component {
public:
    int leaderboardUpdatePeriod = 60;
    Handle<GameObject> noInternetMsg;
    // The container of the rows.
    Handle<GameObject> leaderPlayerList;
    // The row template (with a LeaderPlayerController), built once per row.
    std::string rowTemplate = "prefabs/LeaderPlayer";

    void OnEnable() override;

    bool IsToplistExpired();
    void RequestTopList();
    // Replaces the rows by those of the cached list and shows the container.
    void DrawLeaderboard();

private:
    void ShowNoConnection();
};

} // namespace crypta
