#pragma once
// The device's local notifications, as the game's reminders use them.

#include "engine/Clock.h"
#include "services/NotAvailable.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace crypta {

// One channel notifications are shown in (registered once per run).
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool highImportance = false;
    // Shown in full on the lock screen, and counted on the app's badge.
    bool publicOnLockScreen = true;
    bool showsBadge = true;
};

// One scheduled notification.
struct ScheduledNotification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    // The whole text shown when expanded, not one cut line.
    bool bigTextStyle = true;
    DateTime fireTime{};
    // Zero: shown once.
    std::chrono::seconds repeatInterval{0};
    // Handed back by OpenedByNotification when this notification opened the game.
    std::string intentData;
};

// What opened the game from a notification.
struct NotificationIntent {
    std::int32_t id = 0;
    std::string intentData;
};

// Contract: every call returns at once. Schedule gives an id (0: not scheduled); CancelAll removes every
// notification the game scheduled and every one shown; OpenedByNotification tells the notification that opened the
// game last, if one did.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual std::int32_t Schedule(const ScheduledNotification& notification) = 0;
    virtual void CancelAll() = 0;
    virtual std::optional<NotificationIntent> OpenedByNotification() const = 0;
};

// No local notifications (every platform but Android): nothing is scheduled.
class LocalNotificationsNotAvailable : public LocalNotifications, private NotAvailableNotice {
public:
    LocalNotificationsNotAvailable()
        : NotAvailableNotice("Notifications: this platform has no local notifications; no reminder is scheduled")
    {
    }
    void RegisterChannel(const NotificationChannel&) override { TellOnce(); }
    std::int32_t Schedule(const ScheduledNotification&) override
    {
        TellOnce();
        return 0;
    }
    void CancelAll() override {}
    std::optional<NotificationIntent> OpenedByNotification() const override { return std::nullopt; }
};

} // namespace crypta
