#pragma once
// The bridge to the remote configuration and analytics service: its start and the heartbeat.

#include "engine/Component.h"
#include "engine/SessionState.h"

namespace crypta {

class SkyhubClient;

// A single instance for the whole run (made once at boot, on a persistent object). When it starts it hands the
// service client the server's address and the build kind (the dependency check and first fetch run from there,
// without waiting), then logs the heartbeat "user_active" (sec = 10) every 10 seconds for the whole run; the
// client drops the events while the service is not ready, so nothing is sent while it is unavailable. When the game
// goes to the background the queued events are sent at once.
class SkyhubController : public Component {
public:
    static constexpr double heartbeatSeconds = 10.;

    // The bridge's part of the game's session.
    struct State {
        SkyhubController* instance = nullptr;
    };
    // The single instance of the running game (nullptr while there is none).
    static constexpr SessionPointer<State, &State::instance> instance{};

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    // Fetches the remote values again when they have expired (an hour; every time in development builds).
    void FetchRemoteConfig();
    void ReportUserActive();

private:
    // The game's client when it is the real one (a test or a build without one has another RemoteConfig).
    static SkyhubClient* Client();
};

} // namespace crypta
