#pragma once
// Facts about the device the game runs on, and the one thing it asks of the device: opening a web address.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

struct ifaddrs;

namespace crypta {

// Which kind of device runs the game.
enum class PlatformKind { Desktop, Android };

// How the device could reach the internet; a hint only, nothing is sent to find out.
enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

// Contract: every call is cheap and returns at once; none touches the network.
class Platform {
public:
    virtual ~Platform() = default;

    // Whether this is a development (debug) build of the game.
    virtual bool IsDevelopmentBuild() const = 0;
    virtual PlatformKind GetPlatform() const = 0;
    virtual Reachability InternetReachability() const = 0;
    // The device's identifier: 32 lower-case hexadecimal digits, the same on every run of this installation; the
    // empty text only from a platform that cannot tell (PlatformNotAvailable).
    virtual std::string DeviceUniqueIdentifier() = 0;
    // The device's language as an English name ("Russian", "SerboCroatian"), or "Unknown".
    virtual std::string SystemLanguage() const = 0;
    // Hands an http or https address to the device's browser. False (and a log line) when the address is
    // refused or nothing could be launched.
    virtual bool OpenURL(std::string_view url) = 0;
};

// The locale variables of a POSIX process, as read once from its environment.
struct LocaleEnvironment {
    std::string language;   // LANGUAGE: colon-separated preference list
    std::string lcAll;      // LC_ALL
    std::string lcMessages; // LC_MESSAGES
    std::string lang;       // LANG

    static LocaleEnvironment FromProcess();
};

// The English language name of a locale or language code ("ru_RU.UTF-8", "pt-BR", "sr@latin"), or "Unknown".
std::string LanguageNameFromLocale(std::string_view locale);

// The system language the way gettext picks the language of messages: LC_ALL, else LC_MESSAGES, else LANG
// decides the locale; unless that is "C"/"POSIX" or unset, the first known entry of LANGUAGE comes before it.
std::string LanguageNameFromEnvironment(const LocaleEnvironment& environment);

// Whether an interface list shows a way out: a non-loopback interface that is up and running with an IPv4
// address or a routable IPv6 address.
Reachability ReachabilityFromInterfaces(const ifaddrs* interfaces);

// Whether url may be handed to the browser: "http://" or "https://" (any case), a host, and nothing but
// printable ASCII (no spaces, control characters or raw non-ASCII bytes).
bool IsOpenableWebUrl(std::string_view url);

// Whether text is a device identifier as this game makes them: 32 lower-case hexadecimal digits.
bool IsValidDeviceId(std::string_view text);

// The player's data folder when none is given: $XDG_DATA_HOME/CryptaMiner, else ~/.local/share/CryptaMiner.
std::filesystem::path DefaultDataDir();

// Linux and other desktops.
class DesktopPlatform : public Platform {
public:
    // dataDir holds the "device-id" file (created when missing). launcher is the program given the address by
    // OpenURL, looked up on PATH; tests replace it.
    explicit DesktopPlatform(std::filesystem::path dataDir, std::string launcher = "xdg-open");
    ~DesktopPlatform() override;
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    bool IsDevelopmentBuild() const override;
    PlatformKind GetPlatform() const override { return PlatformKind::Desktop; }
    Reachability InternetReachability() const override;
    // Read from "device-id" on first use and kept; a missing or unreadable file is replaced by a new id.
    std::string DeviceUniqueIdentifier() override;
    std::string SystemLanguage() const override;
    // Starts the launcher with the address as its only argument, never through a shell.
    bool OpenURL(std::string_view url) override;

    // Waits until every launcher started so far has exited; for tests. The game never waits for them.
    void WaitForLaunchers();

private:
    // Collects launchers that have exited, so none lingers as a zombie.
    void ReapLaunchers();
    std::string LoadOrCreateDeviceId() const;

    std::filesystem::path dataDir;
    std::string launcher;
    std::optional<std::string> deviceId;
    std::vector<pid_t> launchers;
};

// No platform: what an engine has when it was given none. It says so once in the log and answers as a device that
// tells nothing: not a development build unless the build is one, a desktop, no internet, no identifier (the empty
// text), the language "Unknown", and no browser.
class PlatformNotAvailable : public Platform {
public:
    bool IsDevelopmentBuild() const override;
    PlatformKind GetPlatform() const override { return PlatformKind::Desktop; }
    Reachability InternetReachability() const override;
    std::string DeviceUniqueIdentifier() override;
    std::string SystemLanguage() const override;
    bool OpenURL(std::string_view url) override;

private:
    void TellOnce() const;
    mutable bool told = false;
};

} // namespace crypta
