/*
 * Plans the reminders the device shows while the game is out of focus. One instance registers
 * itself in the session state and survives scene changes; on Android its Start registers the
 * channels, and every focus change cancels what was scheduled. Losing focus then schedules a new
 * set from the reminder table, while gaining it checks whether a notification opened the game. On
 * other platforms no channel is registered and focus changes are ignored.
 */
#include "online/NotificationManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "i18n/LocalizationManager.h"
#include "services/GameServices.h"
#include "services/LocalNotifications.h"
#include "state/GameDataController.h"

namespace crypta {

namespace {
NotificationManager::State& Self()
{
    return CurrentSession().Get<NotificationManager::State>();
}

// One reminder of the table: its switch, keys, icon, hours after today's local midnight, repeat, intent, channel.
struct Reminder {
    // A pointer to the keeper's getter, so the table can be constexpr while the switch is still
    // read at scheduling time.
    bool (GameDataController::*isOn)();
    bool needsWorkers;
    std::string_view titleKey;
    std::string_view textKey;
    std::string_view smallIcon;
    // Counted from the start of today, so 24 or more lands on a later day: 34 is 10:00 tomorrow,
    // 37 is 13:00 and 43 is 19:00.
    int hoursFromMidnight;
    bool daily;
    std::string_view intentData;
    std::string_view channel;
};

constexpr Reminder reminders[] = {
    {&GameDataController::IsOfflineMiningReminderOn, true, "OFFLINE_TITLE", "OFFLINE_DESC", "icon_full_energy", 24,
     false, "notification_full_energy", NotificationManager::OfflineMiningChannelId},
    {&GameDataController::IsMorningReminderOn, false, "MORNING_TITLE", "MORNING_DESC", "offline_mining", 34, true,
     "notification_morning_reminder", NotificationManager::ContinuePlayChannelId},
    {&GameDataController::IsAfternoonReminderOn, false, "AFTERNOON_TITLE", "AFTERNOON_DESC", "offline_mining", 37,
     true, "notification_afternoon_reminder", NotificationManager::ContinuePlayChannelId},
    {&GameDataController::IsEveningReminderOn, false, "EVENING_TITLE", "EVENING_DESC", "offline_mining", 43, true,
     "notification_evening_reminder", NotificationManager::ContinuePlayChannelId},
};
}

bool NotificationManager::OnAndroid()
{
    return Engine::Current().GetPlatform().GetPlatform() == PlatformKind::Android;
}

void NotificationManager::OnCreate()
{
    State& state = Self();
    // A second manager destroys its own object and leaves the first one registered.
    if(state.instance && state.instance != this)
    {
        GetEngine().Destroy(GetGameObject());
        return;
    }
    state.instance = this;
    GetEngine().DontDestroyOnLoad(GetGameObject());
}

void NotificationManager::Start()
{
    if(instance != this)
        return;
    if(GameDataController* keeper = GameDataController::engine)
        keeper->TempNotificationAmount();
    if(!OnAndroid())
        return;
    // The channels' names and descriptions are registered as these texts, not translated.
    LocalNotifications& device = GameServices::Notifications();
    device.RegisterChannel({std::string(OfflineMiningChannelId), "OFFLINE_MINING_CHANNEL_NAME",
                            "OFFLINE_MINING_CHANNEL_DESCRIPTION", false, true, true});
    device.RegisterChannel({std::string(ContinuePlayChannelId), "CONTINUE_PLAY_CHANNEL_NAME",
                            "CONTINUE_PLAY_CHANNEL_DESCRIPTION", true, true, true});
}

void NotificationManager::OnDestroy()
{
    // Only the registered instance clears the entry; otherwise a duplicate being destroyed would
    // unregister the surviving manager.
    if(State& state = Self(); state.instance == this)
        state.instance = nullptr;
}

void NotificationManager::OnApplicationFocus(bool hasFocus)
{
    if(instance != this || !OnAndroid())
        return;
    // Runs on both gain and loss of focus. On loss it removes the old set, so reminders are not
    // scheduled twice; on gain it withdraws those still pending while the player is back.
    GameServices::Notifications().CancelAll();
    if(hasFocus)
        CheckLastNotificationIntent();
    else
        ScheduleNotification();
}

void NotificationManager::ScheduleNotification()
{
    GameDataController* keeper = GameDataController::engine;
    if(!keeper)
        return;
    using namespace std::chrono;
    const Clock& clock = GetEngine().GetClock();
    LocalDateTime midnight = floor<days>(clock.LocalNow());
    // The local zone's offset now: fire times are local wall-clock hours, handed on as UTC instants.
    auto offset = clock.LocalNow().time_since_epoch() - clock.UtcNow().time_since_epoch();
    for(const Reminder& reminder : reminders)
    {
        if(!(keeper->*reminder.isOn)())
            continue;
        // The reminder needs at least four workers; with three it is skipped.
        if(reminder.needsWorkers && keeper->GetWorkersAmount() <= 3)
            continue;
        ScheduledNotification notification;
        notification.title = LocalizationManager::GetTranslationText(reminder.titleKey);
        notification.text = LocalizationManager::GetTranslationText(reminder.textKey);
        notification.smallIcon = std::string(reminder.smallIcon);
        notification.largeIcon = "icon_app";
        notification.intentData = std::string(reminder.intentData);
        LocalDateTime fireLocal = midnight + hours{reminder.hoursFromMidnight};
        // With a zone two hours ahead of UTC the offset is 2 hours. At 20:30 local, the 34-hour
        // reminder falls at 10:00 tomorrow local, and subtracting the offset gives 08:00 UTC.
        notification.fireTime = DateTime{fireLocal.time_since_epoch() - offset};
        ScheduleNotification(std::move(notification), reminder.channel,
                             reminder.daily ? std::optional<seconds>(hours{24}) : std::nullopt);
    }
}

void NotificationManager::ScheduleNotification(ScheduledNotification notification, std::string_view channel,
                                               std::optional<std::chrono::seconds> repeatInterval)
{
    notification.bigTextStyle = true;
    // Drops a reminder that is due too soon, along with its repeats. The 24-hour one can get here
    // when focus is lost just before local midnight, the moment it would fire.
    if(notification.fireTime - GetEngine().GetClock().UtcNow() <= minDelaySeconds)
        return;
    if(repeatInterval)
        notification.repeatInterval = *repeatInterval;
    notification.channelId = std::string(channel);
    GameServices::Notifications().Schedule(notification);
}

void NotificationManager::CheckLastNotificationIntent()
{
    std::optional<NotificationIntent> opened = GameServices::Notifications().OpenedByNotification();
    // Comparing ids makes one opening count once: if a later focus reports the same intent, the
    // flag turns false and no event is sent.
    if(opened && opened->id != lastNotificationIntentId)
    {
        // The id and the flag are set before the event, so listeners already see the new values.
        lastNotificationIntentId = opened->id;
        appStartedWithNotification = true;
        onStartWithNotification.Invoke();
        return;
    }
    appStartedWithNotification = false;
}

} // namespace crypta
