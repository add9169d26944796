#pragma once
// The two small components of the scene layouts that act on remote configuration when their object starts.

#include "engine/Component.h"

#include <string_view>

namespace crypta {

// Asks the bridge to fetch the remote values again (it does so only when they have expired).
class FretchRemoteConfig : public Component {
public:
    void Start() override;
};

// The dropping-gift period from remote configuration, taken once for good: while "is_skyhub_fetch" is 0 it saves
// the period (60 s unless remote configuration is ready and "drop_gift_interval" names another), and once it has
// read a remote value it marks "is_skyhub_fetch" so the rule never runs again on this device.
class TestABController : public Component {
public:
    void Start() override;
    void SetDropGiftRepeatInterval();

    // "every_1_min" 60, "every_3_min" 180, "every_5_min" 300, anything else 60.
    static int PeriodOf(std::string_view remoteValue);
};

} // namespace crypta
