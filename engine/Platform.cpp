/*
 * Answers questions about the device from what the system already knows: locale variables, the
 * list of network interfaces and a small id file. DesktopPlatform gathers the raw facts and passes
 * them to free functions that judge plain arguments, so the rules can be tried without a real
 * environment or network. The device id is read or made on first use and then kept in memory.
 * OpenURL starts a child process without waiting for it, and the child's process id stays in a
 * list until a later call or the destructor collects it. PlatformNotAvailable gives fixed answers
 * instead and logs one warning.
 */
#include "engine/Platform.h"

#include "engine/Log.h"
#include "engine/TextCase.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <random>
#include <spawn.h>
#include <system_error>

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace crypta {

namespace {
// Renaming this would make existing installations miss their file and take a new id.
constexpr const char* deviceIdFileName = "device-id";

struct LanguageCode {
    std::string_view code;
    std::string_view name;
};

// Language codes of locales (ISO 639) with the names the game's language tables use. Old codes that systems
// still report (iw, in, mo) and the Norwegian and Serbo-Croatian variants map to the same names.
constexpr LanguageCode languageCodes[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"}, {"eu", "Basque"}, {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"}, {"zh", "Chinese"}, {"cs", "Czech"}, {"da", "Danish"}, {"nl", "Dutch"},
    {"en", "English"}, {"et", "Estonian"}, {"fo", "Faroese"}, {"fi", "Finnish"}, {"fr", "French"},
    {"de", "German"}, {"el", "Greek"}, {"he", "Hebrew"}, {"iw", "Hebrew"}, {"hu", "Hungarian"},
    {"is", "Icelandic"}, {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},
    {"ko", "Korean"}, {"lv", "Latvian"}, {"lt", "Lithuanian"}, {"no", "Norwegian"}, {"nb", "Norwegian"},
    {"nn", "Norwegian"}, {"pl", "Polish"}, {"pt", "Portuguese"}, {"ro", "Romanian"}, {"mo", "Romanian"},
    {"ru", "Russian"}, {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"},
    {"sh", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"}, {"es", "Spanish"}, {"sv", "Swedish"},
    {"th", "Thai"}, {"tr", "Turkish"}, {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"fa", "Persian"},
    {"hi", "Hindi"}, {"ms", "Malay"}, {"ka", "Georgian"}, {"hy", "Armenian"},
};

bool IsCLocale(std::string_view locale)
{
    // Drops the encoding and modifier, so "C.UTF-8" counts as "C". The comparison is
    // case-sensitive.
    std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    return base == "C" || base == "POSIX";
}

// The order of the list is the order of precedence; with all values empty the result is empty.
std::string FirstNonEmpty(std::initializer_list<const std::string*> values)
{
    for(const std::string* value : values)
        if(!value->empty())
            return *value;
    return {};
}

std::string Printable(std::string_view text)
{
    std::string shown;
    for(unsigned char c : text.substr(0, 200))
        shown.push_back(c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?');
    if(text.size() > 200)
        shown += "...";
    return shown;
}

std::string NewDeviceId()
{
    // Four words of 32 bits make 128 bits, which is 32 hexadecimal digits.
    std::array<std::uint32_t, 4> words{};
    try
    {
        std::random_device device;
        for(std::uint32_t& word : words)
            word = device();
    }
    catch(const std::exception& error)
    {
        // Without an entropy source, fall back to a generator seeded with what differs between devices and runs.
        Log::Error(std::string("no system random source for the device id (") + error.what() + "); using a weaker one");
        auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        // seed_seq keeps 32 bits of each value, so the 64-bit clock goes in as two halves.
        std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                           static_cast<std::uint32_t>(getpid()),
                           static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
        std::mt19937 generator(seed);
        for(std::uint32_t& word : words)
            word = generator();
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string id;
    // Takes each word from its highest four bits down and keeps leading zeros: 0x00ab12cd gives
    // "00ab12cd". Each word thus adds exactly eight digits, the length IsValidDeviceId needs.
    for(std::uint32_t word : words)
        for(int shift = 28; shift >= 0; shift -= 4)
            id.push_back(digits[(word >> shift) & 0xf]);
    return id;
}

// Writes the whole file under a temporary name and renames it, so a crash never leaves half an id behind.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content, std::string& error)
{
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if(ec)
    {
        error = "cannot create " + path.parent_path().string() + ": " + ec.message();
        return false;
    }
    // The temporary file sits in the same folder, because rename replaces a file in one step only
    // within one file system.
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    // Readable and writable by the owner only; O_TRUNC empties a temporary file left by an
    // interrupted run.
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if(fd < 0)
    {
        error = "cannot write " + temporary.string() + ": " + std::strerror(errno);
        return false;
    }
    bool ok = true;
    std::size_t written = 0;
    // write may take only part of the data, so each round goes on from the bytes already written.
    // An interrupting signal just repeats the round.
    while(ok && written < content.size())
    {
        ssize_t n = write(fd, content.data() + written, content.size() - written);
        if(n < 0 && errno == EINTR)
            continue;
        if(n <= 0)
            ok = false;
        else
            written += static_cast<std::size_t>(n);
    }
    // The content must reach the disk before the rename; otherwise a power cut could leave the
    // final name on an empty or partial file.
    if(ok && fsync(fd) != 0)
        ok = false;
    // Builds the message before close, which may change errno.
    if(!ok)
        error = "cannot write " + temporary.string() + ": " + std::strerror(errno);
    close(fd);
    if(ok && std::rename(temporary.c_str(), path.c_str()) != 0)
    {
        error = "cannot rename " + temporary.string() + ": " + std::strerror(errno);
        ok = false;
    }
    // Clears the temporary file after a failure. The result of the removal is ignored, so error
    // still tells the first cause.
    if(!ok)
        std::filesystem::remove(temporary, ec);
    return ok;
}
}

LocaleEnvironment LocaleEnvironment::FromProcess()
{
    auto read = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::string(value) : std::string();
    };
    return LocaleEnvironment{read("LANGUAGE"), read("LC_ALL"), read("LC_MESSAGES"), read("LANG")};
}

std::string LanguageNameFromLocale(std::string_view locale)
{
    // Leaves the bare language code: "pt-BR" gives "pt", "ru_RU.UTF-8" gives "ru". The length
    // check then turns away "C" and "POSIX".
    std::string_view base = locale.substr(0, locale.find_first_of("_-.@"));
    if(base.size() < 2 || base.size() > 3)
        return "Unknown";
    std::string code;
    for(char c : base)
    {
        // The cast matters: isalpha is undefined for negative values, which a plain char can hold
        // for non-ASCII bytes.
        if(!std::isalpha(static_cast<unsigned char>(c)))
            return "Unknown";
        code.push_back(ToLowerAscii(c));
    }
    for(const LanguageCode& entry : languageCodes)
        if(entry.code == code)
            return std::string(entry.name);
    return "Unknown";
}

std::string LanguageNameFromEnvironment(const LocaleEnvironment& environment)
{
    std::string locale = FirstNonEmpty({&environment.lcAll, &environment.lcMessages, &environment.lang});
    // Checked before LANGUAGE is looked at, so a preference list has no effect under an unset or
    // "C" locale.
    if(locale.empty() || IsCLocale(locale))
        return "Unknown";
    std::string_view list = environment.language;
    while(!list.empty())
    {
        std::size_t colon = list.find(':');
        std::string name = LanguageNameFromLocale(list.substr(0, colon));
        if(name != "Unknown")
            return name;
        // With "xx:ru:en", "xx" is unknown, the list becomes "ru:en" and the next round returns
        // "Russian". The last entry needs its own case: npos + 1 wraps to 0, which would keep the
        // same list forever.
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return LanguageNameFromLocale(locale);
}

// Returns at the first address that qualifies. It does not tell carrier links apart, so a mobile
// interface also answers ViaLocalArea; a null list answers NotReachable.
Reachability ReachabilityFromInterfaces(const ifaddrs* interfaces)
{
    for(const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
    {
        unsigned flags = entry->ifa_flags;
        // An interface without an address has a null ifa_addr, so this test must come before the
        // family is read.
        if(!entry->ifa_addr || !(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK))
            continue;
        if(entry->ifa_addr->sa_family == AF_INET)
        {
            const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
            std::uint32_t host = ntohl(address->sin_addr.s_addr);
            // 169.254/16 is what an interface gives itself when no network handed it an address.
            if((host >> 16) != 0xa9fe && (host >> 24) != 127)
                return Reachability::ViaLocalArea;
        }
        else if(entry->ifa_addr->sa_family == AF_INET6)
        {
            const auto* address = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr);
            // Interfaces give themselves link-local addresses without any network, so these prove
            // no way out.
            if(!IN6_IS_ADDR_LINKLOCAL(&address->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&address->sin6_addr))
                return Reachability::ViaLocalArea;
        }
    }
    return Reachability::NotReachable;
}

bool IsOpenableWebUrl(std::string_view url)
{
    std::size_t schemeEnd = url.find("://");
    if(schemeEnd == std::string_view::npos)
        return false;
    std::string scheme = ToLowerAscii(url.substr(0, schemeEnd));
    if(scheme != "http" && scheme != "https")
        return false;
    std::string_view rest = url.substr(schemeEnd + 3);
    if(rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#')
        return false;
    // Covers the whole address, not just the host. Since the scheme check has passed, the text
    // starts with "http" and the launcher cannot take it for an option.
    return std::all_of(url.begin(), url.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte < 0x7f;
    });
}

bool IsValidDeviceId(std::string_view text)
{
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

std::filesystem::path DefaultDataDir()
{
    // A relative path is passed over, here and for HOME, because the folder would then depend on
    // where the game was started.
    if(const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "CryptaMiner";
    std::filesystem::path home;
    if(const char* value = std::getenv("HOME"); value && std::filesystem::path(value).is_absolute())
        home = value;
    else if(const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/')
        home = entry->pw_dir;
    if(home.empty())
    {
        Log::Warning("no home folder known; keeping the game's data in the current folder");
        return std::filesystem::current_path() / "CryptaMiner";
    }
    return home / ".local" / "share" / "CryptaMiner";
}

DesktopPlatform::DesktopPlatform(std::filesystem::path dataDir, std::string launcher)
    : dataDir(std::move(dataDir)), launcher(std::move(launcher))
{
}

DesktopPlatform::~DesktopPlatform()
{
    // Does not block: a launcher that is still running is left to itself.
    ReapLaunchers();
}

bool DesktopPlatform::IsDevelopmentBuild() const
{
#ifdef CRYPTA_DEVELOPMENT_BUILD
    return true;
#else
    return false;
#endif
}

Reachability DesktopPlatform::InternetReachability() const
{
    ifaddrs* interfaces = nullptr;
    if(getifaddrs(&interfaces) != 0)
        return Reachability::NotReachable;
    Reachability result = ReachabilityFromInterfaces(interfaces);
    freeifaddrs(interfaces);
    return result;
}

std::string DesktopPlatform::DeviceUniqueIdentifier()
{
    // Kept even when the file could not be written, so the id stays the same for the whole run.
    if(!deviceId)
        deviceId = LoadOrCreateDeviceId();
    return *deviceId;
}

std::string DesktopPlatform::LoadOrCreateDeviceId() const
{
    std::filesystem::path path = dataDir / deviceIdFileName;
    std::error_code ec;
    bool exists = std::filesystem::exists(path, ec);
    if(exists)
    {
        std::ifstream file(path, std::ios::binary);
        // A valid file holds 33 bytes, the id and a line break. The larger buffer lets an id with
        // extra digits show up as too long instead of being cut to a valid length.
        std::string text(64, '\0');
        file.read(text.data(), static_cast<std::streamsize>(text.size()));
        // A file shorter than the buffer makes the read fail, which is the normal case here;
        // gcount tells how many bytes arrived. A file that cannot be opened gives an empty text,
        // and so a new id.
        text.resize(file ? text.size() : static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
        while(!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
            text.pop_back();
        if(IsValidDeviceId(text))
            return text;
        Log::Warning("device id file " + path.string() + " is unreadable or garbled (\"" + Printable(text) +
                     "\"); replacing it with a new id");
    }
    else
        Log::Info("no device id yet; making one in " + path.string());
    std::string id = NewDeviceId();
    std::string error;
    if(!WriteFileAtomically(path, id + "\n", error))
        Log::Error("could not keep the device id (" + error + "); this run's id will not be remembered");
    return id;
}

std::string DesktopPlatform::SystemLanguage() const
{
    return LanguageNameFromEnvironment(LocaleEnvironment::FromProcess());
}

bool DesktopPlatform::OpenURL(std::string_view url)
{
    // Collecting on each call, even one that is then refused, keeps finished launchers from piling
    // up during a long game.
    ReapLaunchers();
    if(!IsOpenableWebUrl(url))
    {
        Log::Warning("refused to open \"" + Printable(url) + "\": only plain http and https addresses are opened");
        return false;
    }
    // argv wants writable characters, so both texts are copied into strings that outlive the spawn
    // call.
    std::string program = launcher;
    std::string argument(url);
    char* argv[] = {program.data(), argument.data(), nullptr};

    // The launcher must not read the game's input or write into its output (the headless driver speaks
    // through them); its errors still reach the game's error stream.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, hence strerror(result) below. Success means
    // only that the launcher started, not that a browser opened.
    int result = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if(result != 0)
    {
        Log::Warning("could not open \"" + argument + "\": cannot start " + program + ": " + std::strerror(result));
        return false;
    }
    launchers.push_back(pid);
    return true;
}

void DesktopPlatform::WaitForLaunchers()
{
    for(pid_t pid : launchers)
    {
        int status = 0;
        // Repeats only after an interrupting signal; any other error, such as a child already
        // collected, ends the wait for this one.
        while(waitpid(pid, &status, 0) < 0 && errno == EINTR)
        {
        }
    }
    launchers.clear();
}

void DesktopPlatform::ReapLaunchers()
{
    std::erase_if(launchers, [](pid_t pid) {
        int status = 0;
        // With WNOHANG, 0 means still running, so the id stays in the list. The id itself (exited)
        // or -1 (no such child) drops it.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

// ---- no platform ----

void PlatformNotAvailable::TellOnce() const
{
    // The flag is mutable so that the const queries can set it; whichever query comes first logs
    // the warning.
    if(told)
        return;
    told = true;
    Log::Warning("Platform: this engine was given no platform; it reports no device facts and opens no address");
}

bool PlatformNotAvailable::IsDevelopmentBuild() const
{
#ifdef CRYPTA_DEVELOPMENT_BUILD
    return true;
#else
    return false;
#endif
}

Reachability PlatformNotAvailable::InternetReachability() const
{
    TellOnce();
    return Reachability::NotReachable;
}

std::string PlatformNotAvailable::DeviceUniqueIdentifier()
{
    TellOnce();
    // The empty text fails IsValidDeviceId, so it cannot be mistaken for a real id.
    return {};
}

std::string PlatformNotAvailable::SystemLanguage() const
{
    TellOnce();
    return "Unknown";
}

bool PlatformNotAvailable::OpenURL(std::string_view url)
{
    (void)url;
    TellOnce();
    return false;
}

} // namespace crypta
