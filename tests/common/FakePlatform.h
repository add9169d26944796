#pragma once
// A platform for tests, whose facts the test sets.

#include "engine/Platform.h"

#include <string>
#include <string_view>
#include <vector>

using namespace crypta;

// A platform whose facts the test sets; it records the addresses it was asked to open.
class FakePlatform : public Platform {
public:
    bool developmentBuild = false;
    PlatformKind platform = PlatformKind::Desktop;
    Reachability reachability = Reachability::ViaLocalArea;
    std::string deviceId = "0123456789abcdef0123456789abcdef";
    std::string systemLanguage = "English";
    // Whether a browser "opens" an address that passes the same checks as on a desktop.
    bool browserAvailable = true;
    // Every address OpenURL was called with, refused ones included, oldest first.
    std::vector<std::string> requestedUrls;

    bool IsDevelopmentBuild() const override { return developmentBuild; }
    PlatformKind GetPlatform() const override { return platform; }
    Reachability InternetReachability() const override { return reachability; }
    std::string DeviceUniqueIdentifier() override { return deviceId; }
    std::string SystemLanguage() const override { return systemLanguage; }
    bool OpenURL(std::string_view url) override
    {
        requestedUrls.emplace_back(url);
        return browserAvailable && IsOpenableWebUrl(url);
    }
};
