/*
 * Connects the game to the remote configuration and analytics client for the whole run. OnCreate
 * claims the session's single slot, Start prepares the client and starts the heartbeat, and losing
 * focus flushes the queue. The client is looked up afresh at each use, and steps that need it are
 * skipped when the current one is of another type.
 */
#include "online/SkyhubController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "online/ServerAddress.h"
#include "services/GameServices.h"
#include "services/SkyhubClient.h"

namespace crypta {

SkyhubClient* SkyhubController::Client()
{
    return dynamic_cast<SkyhubClient*>(GameServices::Current().remoteConfig.get());
}

void SkyhubController::OnCreate()
{
    State& state = CurrentSession().Get<State>();
    if(state.instance && state.instance != this)
    {
        GetEngine().Destroy(GetGameObject());
        return;
    }
    state.instance = this;
    GetEngine().DontDestroyOnLoad(GetGameObject());
}

void SkyhubController::Start()
{
    // A duplicate that OnCreate has asked to destroy must not prepare the client or start a second
    // heartbeat if its Start still runs.
    if(instance != this)
        return;
    if(SkyhubClient* client = Client())
    {
        std::string problem;
        // A missing or unusable address is said once, by the leaderboard client, for every online service.
        client->PrepareSkyhub(ResolveServerAddress(client->CommandLineAddress(), problem),
                              GetEngine().GetPlatform().IsDevelopmentBuild());
    }
    InvokeRepeating([this] { ReportUserActive(); }, 0., heartbeatSeconds);
}

void SkyhubController::OnDestroy()
{
    State& state = CurrentSession().Get<State>();
    // A duplicate's destruction must leave the first instance registered.
    if(state.instance == this)
        state.instance = nullptr;
}

void SkyhubController::OnApplicationFocus(bool hasFocus)
{
    if(SkyhubClient* client = Client(); client && !hasFocus && instance == this)
        client->Flush();
}

void SkyhubController::FetchRemoteConfig()
{
    if(SkyhubClient* client = Client())
        client->FetchRemoteConfig();
}

void SkyhubController::ReportUserActive()
{
    // The 10 repeats heartbeatSeconds by hand; change both together.
    GameServices::AnalyticsEvents().LogEvent("user_active", {{"sec", 10}});
}

} // namespace crypta
