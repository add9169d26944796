#pragma once
// The reminders to come back: scheduled when the game goes to the background, cancelled when it returns.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SessionState.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace crypta {

struct ScheduledNotification;

// Design. A single instance for the whole run (made once at boot). At its start it applies the remote switch
// "notification_amount" (only when remote configuration is ready then) and, on Android, registers the two
// channels. On Android, every focus change cancels all of the game's notifications; leaving schedules a fresh set
// (the offline reminder at the coming local midnight when more than three workers are hired, the three daily ones
// from tomorrow at 10:00, 13:00 and 19:00, repeating daily, each only while its switch is on and only when it fires
// more than an hour from now), and returning checks whether a new notification opened the game. On every other
// platform nothing is scheduled: a desktop has no service that shows a reminder once the game has closed, and
// the game does not pretend to have one. Titles and texts are the current language's at the moment of scheduling.
class NotificationManager : public Component {
public:
    static constexpr std::chrono::seconds minDelaySeconds{3600};
    static constexpr std::string_view ContinuePlayChannelId = "continue_play";
    static constexpr std::string_view OfflineMiningChannelId = "offline_mining";

    struct State {
        NotificationManager* instance = nullptr;
        // Raised when the game is opened from a notification it has not seen this run (the tutorial listens).
        Event<> onStartWithNotification;
    };
    static constexpr SessionPointer<State, &State::instance> instance{};
    static constexpr SessionEvent<State, &State::onStartWithNotification> onStartWithNotification{};

    // True when the last return to the game came from a notification not seen before.
    bool appStartedWithNotification = false;
    // The id of the last notification that opened the game this run; 0 at start.
    std::int32_t lastNotificationIntentId = 0;

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    // The four reminders, as their switches and the hired workers say.
    void ScheduleNotification();
    // Hands one notification on to the device unless it would fire within minDelaySeconds of now.
    void ScheduleNotification(ScheduledNotification notification, std::string_view channel,
                              std::optional<std::chrono::seconds> repeatInterval);
    void CheckLastNotificationIntent();

private:
    static bool OnAndroid();
};

} // namespace crypta
