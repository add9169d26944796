#pragma once
// Takes the interval between dropping gifts once from the remote configuration.

#include "engine/Component.h"

#include <string_view>

namespace crypta {

// While the value was never read ("is_skyhub_fetch" 0) every start saves 60 seconds, or, once the configuration
// is ready, the remote choice ("every_1_min", "every_3_min", "every_5_min"; anything else 60) and marks it read:
// later remote changes have no effect.
class TestABController : public Component {
public:
    void Start() override;
    void SetDropGiftRepeatInterval();

    static int IntervalOf(std::string_view remoteValue);
};

} // namespace crypta
