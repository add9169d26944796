#pragma once
// Remote values as the remote configuration service would report them, set by the test: not ready until the
// test says so, and "" for a key it has not given.

#include "services/RemoteConfig.h"

#include <map>
#include <string>
#include <string_view>

using namespace crypta;

class TestRemoteValues : public RemoteConfig {
public:
    bool ready = false;
    std::map<std::string, std::string, std::less<>> values;

    bool IsRemoteConfigReady() const override { return ready; }
    std::string GetValueText(std::string_view key) const override
    {
        auto found = values.find(key);
        return found == values.end() ? std::string() : found->second;
    }
};
