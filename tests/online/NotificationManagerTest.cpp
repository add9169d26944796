// The reminders against a recording notification service: what is scheduled when the game goes to the
// background, and what its return cancels and checks.

#include "tests/staff/StaffFixture.h"

#include "i18n/LocalizationManager.h"
#include "online/NotificationManager.h"
#include "services/LocalNotifications.h"

#include <gtest/gtest.h>

namespace {
using namespace std::chrono;

// The device's notification service as a test sees it: everything asked of it, in order.
struct RecordingNotifications : LocalNotifications {
    std::vector<NotificationChannel> channels;
    // What is pending now: CancelAll empties it, while channels and cancels keep growing for the
    // whole test.
    std::vector<ScheduledNotification> scheduled;
    int cancels = 0;
    std::optional<NotificationIntent> opened;

    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    std::int32_t Schedule(const ScheduledNotification& notification) override
    {
        scheduled.push_back(notification);
        // Ids are the list size after adding, so they run 1, 2, 3 and start at 1 again after
        // CancelAll.
        return static_cast<std::int32_t>(scheduled.size());
    }
    void CancelAll() override
    {
        // Counted because an empty list alone can't tell a cancel from nothing having been
        // scheduled.
        ++cancels;
        scheduled.clear();
    }
    // Gives the same answer on every call until the test changes it, so the manager itself has to
    // notice that it has already handled an intent.
    std::optional<NotificationIntent> OpenedByNotification() const override { return opened; }
};

// 29 December 2026 in a zone three hours ahead of UTC.
constexpr minutes zone{180};
// Midnight UTC. Local subtracts the zone, so Local(14h) is 11:00 UTC on this day.
constexpr sys_days day = sys_days{2026y / 12 / 29};

// Tests call StartManager first and then LeaveAt, which makes the manager schedule. Workers can be
// hired before or after the start, as long as it is before leaving.
class NotificationTest : public StaffTest {
protected:
    void SetUp() override
    {
        StaffTest::SetUp();
        BuildCatalogues();
    }
    void StartManager(PlatformKind kind = PlatformKind::Android)
    {
        // The platform, service and zone are all set before the manager exists, so its start
        // already sees them. The cast relies on the fixture's engine running on a FakePlatform.
        static_cast<FakePlatform&>(engine->GetPlatform()).platform = kind;
        GameServices::Current().notifications = device;
        Clock().SetLocalOffset(zone);
        manager = engine->CreateObject("Notifications")->AddComponent<NotificationManager>();
        // A frame of zero length lets the component start without moving game time.
        engine->Frame(0.);
    }
    // Local wall-clock time on the test's day (hours may run into the next days).
    static DateTime Local(hours h, minutes m = minutes{0}) { return DateTime{day + h + m - zone}; }
    void LeaveAt(DateTime localInstant)
    {
        // The clock is set before the focus is lost, because the manager picks its reminders from
        // the time of leaving.
        Clock().SetUtcNow(localInstant);
        engine->SetApplicationFocus(false);
    }

    // Shared with the game services, so the test reads the very object the manager writes to.
    std::shared_ptr<RecordingNotifications> device = std::make_shared<RecordingNotifications>();
    NotificationManager* manager = nullptr;
};

TEST_F(NotificationTest, LeavingAtTwoWithFourWorkersSchedulesTheWholeTable)
{
    // Four workers are enough for the full energy reminder; the next test shows that three are
    // not.
    HireFree(4);
    StartManager();
    ASSERT_EQ(device->channels.size(), 2u);
    EXPECT_EQ(device->channels[0].id, "offline_mining");
    EXPECT_EQ(device->channels[0].name, "OFFLINE_MINING_CHANNEL_NAME");
    EXPECT_FALSE(device->channels[0].highImportance);
    EXPECT_EQ(device->channels[1].id, "continue_play");
    EXPECT_EQ(device->channels[1].description, "CONTINUE_PLAY_CHANNEL_DESCRIPTION");
    EXPECT_TRUE(device->channels[1].highImportance);

    LeaveAt(Local(14h));
    struct Expected {
        const char* channel;
        DateTime fire;
        // Zero means the reminder fires once.
        seconds repeat;
        const char* intent;
        const char* smallIcon;
        const char* titleKey;
    };
    // Hours past 24 fall on 30 December: 34h is 10:00, 37h is 13:00 and 43h is 19:00 local time.
    // The evening reminder also waits for the next day, although 19:00 is still ahead when leaving
    // at 14:00.
    const Expected expected[] = {
        {"offline_mining", Local(24h), 0s, "notification_full_energy", "icon_full_energy", "OFFLINE_TITLE"},
        {"continue_play", Local(34h), 24h, "notification_morning_reminder", "offline_mining", "MORNING_TITLE"},
        {"continue_play", Local(37h), 24h, "notification_afternoon_reminder", "offline_mining", "AFTERNOON_TITLE"},
        {"continue_play", Local(43h), 24h, "notification_evening_reminder", "offline_mining", "EVENING_TITLE"},
    };
    // Stops the test here on a wrong count, since the loop below indexes four entries. The order
    // of scheduling is checked as well.
    ASSERT_EQ(device->scheduled.size(), 4u);
    for(std::size_t i = 0; i < 4; ++i)
    {
        const ScheduledNotification& n = device->scheduled[i];
        SCOPED_TRACE(expected[i].intent);
        EXPECT_EQ(n.channelId, expected[i].channel);
        EXPECT_EQ(n.fireTime, expected[i].fire);
        EXPECT_EQ(n.repeatInterval, expected[i].repeat);
        EXPECT_EQ(n.intentData, expected[i].intent);
        EXPECT_EQ(n.smallIcon, expected[i].smallIcon);
        EXPECT_EQ(n.largeIcon, "icon_app");
        EXPECT_TRUE(n.bigTextStyle);
        // Compared with the translation of the key rather than fixed words. The check for an empty
        // title catches the case where both sides are empty.
        EXPECT_EQ(n.title, LocalizationManager::GetTranslationText(expected[i].titleKey));
        EXPECT_FALSE(n.title.empty());
    }
    EXPECT_EQ(device->cancels, 1) << "leaving cancels the old set first";

    // Returning removes everything, shown ones included.
    engine->SetApplicationFocus(true);
    EXPECT_EQ(device->cancels, 2);
    EXPECT_TRUE(device->scheduled.empty());
}

TEST_F(NotificationTest, WorkersSwitchesAndTheHourBeforeFiringLeaveRemindersOut)
{
    struct Case {
        const char* what;
        // The total wanted in this case, not the number to hire.
        int workers;
        DateTime leave;
        bool morningOn;
        std::vector<std::string> intents;
    };
    // The full energy reminder fires at local midnight. Leaving at 23:30 is 30 minutes before it
    // and drops it; leaving at 22:59 is 61 minutes before it and keeps it.
    const Case cases[] = {
        {"three workers", 3, Local(14h), true,
         {"notification_morning_reminder", "notification_afternoon_reminder", "notification_evening_reminder"}},
        {"leaving at 23:30", 4, Local(23h, 30min), true,
         {"notification_morning_reminder", "notification_afternoon_reminder", "notification_evening_reminder"}},
        {"leaving at 22:59", 4, Local(22h, 59min), true,
         {"notification_full_energy", "notification_morning_reminder", "notification_afternoon_reminder",
          "notification_evening_reminder"}},
        {"morning off", 4, Local(9h), false,
         {"notification_full_energy", "notification_afternoon_reminder", "notification_evening_reminder"}},
    };
    // Workers carry over from case to case and are never dismissed here, so the case with three
    // has to come first.
    int hired = 0;
    StartManager();
    for(const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Hires only the difference: 3 in the first case, 1 in the second, none after that.
        if(hired < c.workers)
            HireFree(c.workers - hired);
        hired = std::max(hired, c.workers);
        if(c.workers == 3)
        {
            // The first case means nothing unless the game started with no workers, so the exact
            // total is checked.
            ASSERT_EQ(keeper->GetWorkersAmount(), 3);
        }
        keeper->SetMorningReminder(c.morningOn ? 1 : 0);
        // Returning first gives each LeaveAt a real loss of focus; otherwise two leaves would
        // follow each other.
        engine->SetApplicationFocus(true);
        LeaveAt(c.leave);
        std::vector<std::string> intents;
        for(const ScheduledNotification& n : device->scheduled)
            intents.push_back(n.intentData);
        EXPECT_EQ(intents, c.intents);
    }
}

TEST_F(NotificationTest, TheSameNotificationOpensTheExplanationOnce)
{
    StartManager();
    int raised = 0;
    Connection listening = NotificationManager::onStartWithNotification.AddListener([&raised] { ++raised; });
    // Set after the manager has started, so only the returns below can raise the event.
    device->opened = NotificationIntent{7, "notification_morning_reminder"};
    for(int i = 0; i < 2; ++i)
    {
        LeaveAt(Local(14h));
        engine->SetApplicationFocus(true);
    }
    // The first return raises the event for id 7. The second finds the same id, raises nothing and
    // leaves the flag false.
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(manager->appStartedWithNotification);
    EXPECT_EQ(manager->lastNotificationIntentId, 7);
    // A new id counts as a new opening, so the event is raised again and the flag is set.
    device->opened = NotificationIntent{8, "notification_evening_reminder"};
    LeaveAt(Local(15h));
    engine->SetApplicationFocus(true);
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(manager->appStartedWithNotification);
}

TEST_F(NotificationTest, ADesktopSchedulesNothing)
{
    HireFree(4);
    StartManager(PlatformKind::Desktop);
    LeaveAt(Local(14h));
    engine->SetApplicationFocus(true);
    EXPECT_TRUE(device->channels.empty());
    EXPECT_TRUE(device->scheduled.empty());
    // Not even a cancel reaches the service, though the game both left and returned.
    EXPECT_EQ(device->cancels, 0);
}

TEST_F(NotificationTest, TheRemoteSwitchReplacesThePlayersChoicesOnlyWhenReadyAtStart)
{
    // The value is present but the remote configuration is not ready, so the value alone must not
    // change the switches.
    remote.values["notification_amount"] = "2";
    StartManager();
    EXPECT_TRUE(keeper->IsMorningReminderOn()) << "not ready at start: the player's switches stay";
    manager->GetGameObject()->GetEngine().Destroy(manager->GetGameObject());
    // Lets the removal finish before a second manager is created.
    engine->Frame(0.);

    remote.ready = true;
    // The switch is read at a manager's start, so it takes a new one to see the ready
    // configuration.
    manager = engine->CreateObject("Notifications")->AddComponent<NotificationManager>();
    engine->Frame(0.);
    // The value "2" leaves offline mining and afternoon on and turns morning and evening off.
    EXPECT_TRUE(keeper->IsOfflineMiningReminderOn());
    EXPECT_FALSE(keeper->IsMorningReminderOn());
    EXPECT_TRUE(keeper->IsAfternoonReminderOn());
    EXPECT_FALSE(keeper->IsEveningReminderOn());
}
}
