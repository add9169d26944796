#pragma once
// The remote configuration and analytics service, as the game's code calls it.

#include "services/NotAvailable.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace crypta {

// Remote values the game reads. Contract: every reader checks IsRemoteConfigReady() first and has a plain fallback
// while it is false; GetValueText gives the text form of a value ("0" for an integer 0, "" for a key with no
// value). Calls are cheap and never reach the network; fetching happens in the implementation's own time.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual bool IsRemoteConfigReady() const = 0;
    virtual std::string GetValueText(std::string_view key) const = 0;
};

// Named integer parameters of an analytics event ({"sec", 10}).
using EventParameters = std::vector<std::pair<std::string, long long>>;

// Analytics events the game reports. Contract: LogEvent never blocks and never fails visibly; an event that
// cannot be sent is dropped by the implementation.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void LogEvent(std::string_view eventName, const EventParameters& parameters) = 0;
    void LogEvent(std::string_view eventName) { LogEvent(eventName, {}); }
};

// No remote configuration: never ready, so every reader takes its fallback.
class RemoteConfigNotAvailable : public RemoteConfig, private NotAvailableNotice {
public:
    RemoteConfigNotAvailable()
        : NotAvailableNotice("RemoteConfig: no remote configuration service in this build; every remote value uses "
                             "the game's own default")
    {
    }
    bool IsRemoteConfigReady() const override
    {
        TellOnce();
        return false;
    }
    std::string GetValueText(std::string_view) const override
    {
        TellOnce();
        return {};
    }
};

// No analytics: events are dropped.
class AnalyticsNotAvailable : public Analytics, private NotAvailableNotice {
public:
    AnalyticsNotAvailable()
        : NotAvailableNotice("Analytics: no analytics service in this build; events are not reported")
    {
    }
    using Analytics::LogEvent;
    void LogEvent(std::string_view, const EventParameters&) override { TellOnce(); }
};

} // namespace crypta
