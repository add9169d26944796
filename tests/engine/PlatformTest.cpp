/*
 * Checks the desktop platform layer: a device id kept on disk, the system language, network
 * reachability, the opening of web addresses and the choice of data folder. Decisions that need no
 * system state are run from tables, one expected result per row. The rest goes through
 * DesktopPlatform objects given a temporary folder, where a second object on the same folder plays
 * the next run of the program. Environment changes are process-wide, so ScopedEnv guards undo them
 * when a test or block ends. The opening tests start a small shell script as launcher and read
 * back what it recorded.
 */
#include "engine/Platform.h"
#include "tests/common/FakePlatform.h"

#include "engine/Log.h"
#include "tests/common/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace crypta;

namespace {
// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedEnv {
public:
    // The name pointer is kept, not copied, so the caller's text must outlive the object, as the
    // literals here do. A null value removes the variable, which is not the same as setting it
    // empty.
    ScopedEnv(const char* name, const char* value) : name(name)
    {
        // Copied into a string before the change below, because setenv and unsetenv may overwrite
        // or invalidate the text getenv points at.
        if(const char* old = std::getenv(name))
            previous = old;
        if(value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Guards are destroyed in reverse order, so two on the same variable unwind properly: the
    // inner one puts back the outer one's value, then the outer one puts back the original.
    ~ScopedEnv()
    {
        if(previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    const char* name;
    // Has no value when the variable did not exist, so the destructor can tell "unset" from "set
    // to an empty text".
    std::optional<std::string> previous;
};

// ---------------------------------------------------------------------------------------------------------------
// Device identifier

TEST(DeviceIdTest, MadeOnceAndKeptAcrossRuns)
{
    TempDir dir;
    // The folder is left unmade, so the platform itself has to create it before it can keep the id
    // there.
    std::filesystem::path data = dir.path / "not-yet-made";
    std::string first;
    {
        DesktopPlatform platform(data);
        first = platform.DeviceUniqueIdentifier();
        EXPECT_TRUE(IsValidDeviceId(first)) << first;
        EXPECT_EQ(platform.DeviceUniqueIdentifier(), first);
    }
    EXPECT_EQ(ReadFile(data / "device-id"), first + "\n");
    EXPECT_FALSE(std::filesystem::exists(data / "device-id.tmp"));

    // The first object is gone, so an equal id has to come from the file it left behind.
    DesktopPlatform again(data);
    EXPECT_EQ(again.DeviceUniqueIdentifier(), first);

    // Another folder must give another id, which rules out a fixed id or one shared by the whole
    // process.
    TempDir otherDevice;
    EXPECT_NE(DesktopPlatform(otherDevice.path).DeviceUniqueIdentifier(), first);
}

TEST(DeviceIdTest, ReadOnceThenCached)
{
    TempDir dir;
    DesktopPlatform platform(dir.path);
    std::string id = platform.DeviceUniqueIdentifier();
    // With the file gone, a second read could not return the old id. The same answer, and a folder
    // still without the file, show that the object answered from memory.
    std::filesystem::remove(dir.path / "device-id");
    EXPECT_EQ(platform.DeviceUniqueIdentifier(), id);
    EXPECT_FALSE(std::filesystem::exists(dir.path / "device-id")) << "no second look at the disk";
}

TEST(DeviceIdTest, AHandEditedLineEndIsAccepted)
{
    const std::string id = "00112233445566778899aabbccddeeff";
    // Four endings after the same 32 digits: none, a line feed, a carriage return with line feed,
    // and two spaces before the line feed.
    for(const std::string& text : {id, id + "\n", id + "\r\n", id + "  \n"})
    {
        TempDir dir;
        WriteFile(dir.path / "device-id", text);
        EXPECT_EQ(DesktopPlatform(dir.path).DeviceUniqueIdentifier(), id);
    }
}

TEST(DeviceIdTest, AGarbledFileIsReplacedAndLogged)
{
    // Length and alphabet are tested apart. The row with the NUL is exactly 32 characters long (30
    // digits, a NUL and an f), so only its content is wrong, while the last row is all hex digits
    // and fails by its length of 10000. The explicit 32 is needed because a string built from the
    // bare literal would stop at the NUL.
    const std::string cases[] = {
        "",
        "not an id",
        "00112233445566778899AABBCCDDEEFF",   // upper case is not how ids are written
        "00112233445566778899aabbccddeef",    // 31 digits
        "00112233445566778899aabbccddeeff0",  // 33 digits
        "0011223344556677-8899aabbccddeeff",
        std::string("00112233445566778899aabbccddee\0f", 32),
        std::string(10000, 'a'),
    };
    for(const std::string& garbled : cases)
    {
        TempDir dir;
        WriteFile(dir.path / "device-id", garbled);
        LogCapture log;
        std::string id = DesktopPlatform(dir.path).DeviceUniqueIdentifier();
        EXPECT_TRUE(IsValidDeviceId(id)) << id;
        EXPECT_TRUE(log.Contains("garbled")) << log.All();
        EXPECT_EQ(ReadFile(dir.path / "device-id"), id + "\n");
        // A fresh object reads the file again, so this also shows that the text written passes the
        // check the garbled text failed.
        EXPECT_EQ(DesktopPlatform(dir.path).DeviceUniqueIdentifier(), id) << "the replacement is kept";
    }
}

TEST(DeviceIdTest, AnUnwritableFolderStillGivesAStableIdForTheRun)
{
    TempDir dir;
    WriteFile(dir.path / "file", "x");
    LogCapture log;
    DesktopPlatform platform(dir.path / "file" / "data"); // a folder below a plain file cannot be made
    std::string id = platform.DeviceUniqueIdentifier();
    EXPECT_TRUE(IsValidDeviceId(id));
    // Nothing could be written, so the repeated id has to come from the object's memory.
    EXPECT_EQ(platform.DeviceUniqueIdentifier(), id);
    EXPECT_TRUE(log.Contains("could not keep the device id")) << log.All();
}

// ---------------------------------------------------------------------------------------------------------------
// System language

TEST(SystemLanguageTest, LocaleCodesGiveLanguageNames)
{
    // The language part alone decides: territory, encoding and modifier are ignored, the separator
    // may be _ or -, and case does not matter, as RU_ru shows. Several codes share a name: iw and
    // in are older codes for he and id, and sr, hr and bs all give SerboCroatian. A language part
    // that is not two letters, such as e, english or r1, gives Unknown and not a near match.
    struct Case {
        const char* locale;
        const char* name;
    };
    // Every name of the game's device-language table, through the forms systems write them in.
    const Case cases[] = {
        {"af_ZA.UTF-8", "Afrikaans"},  {"ar_EG.UTF-8", "Arabic"},     {"eu_ES", "Basque"},
        {"be_BY.UTF-8", "Belarusian"}, {"bg_BG", "Bulgarian"},        {"ca_ES@valencia", "Catalan"},
        {"zh_CN.UTF-8", "Chinese"},    {"zh_TW.Big5", "Chinese"},     {"cs_CZ", "Czech"},
        {"da_DK", "Danish"},           {"nl_BE", "Dutch"},            {"en_US.UTF-8", "English"},
        {"en", "English"},             {"et_EE", "Estonian"},         {"fo_FO", "Faroese"},
        {"fi_FI", "Finnish"},          {"fr_CA.utf8", "French"},      {"de_AT", "German"},
        {"el_GR", "Greek"},            {"he_IL", "Hebrew"},           {"iw_IL", "Hebrew"},
        {"hu_HU", "Hungarian"},        {"is_IS", "Icelandic"},        {"id_ID", "Indonesian"},
        {"in_ID", "Indonesian"},       {"it_IT", "Italian"},          {"ja_JP.eucJP", "Japanese"},
        {"ko_KR", "Korean"},           {"lv_LV", "Latvian"},          {"lt_LT", "Lithuanian"},
        {"nb_NO.UTF-8", "Norwegian"},  {"nn_NO", "Norwegian"},        {"no_NO", "Norwegian"},
        {"pl_PL", "Polish"},           {"pt_BR", "Portuguese"},       {"pt-PT", "Portuguese"},
        {"ro_RO", "Romanian"},         {"ru_RU.UTF-8", "Russian"},    {"RU_ru", "Russian"},
        {"sr_RS@latin", "SerboCroatian"}, {"hr_HR", "SerboCroatian"}, {"bs_BA", "SerboCroatian"},
        {"sk_SK", "Slovak"},           {"sl_SI", "Slovenian"},        {"es_MX", "Spanish"},
        {"sv_SE", "Swedish"},          {"th_TH", "Thai"},             {"tr_TR", "Turkish"},
        {"uk_UA", "Ukrainian"},        {"vi_VN", "Vietnamese"},       {"fa_IR", "Persian"},
        {"C", "Unknown"},              {"C.UTF-8", "Unknown"},        {"POSIX", "Unknown"},
        {"", "Unknown"},               {"eo", "Unknown"},             {"xx_YY", "Unknown"},
        {"e", "Unknown"},              {"english", "Unknown"},        {"r1_RU", "Unknown"},
    };
    for(const Case& c : cases)
        EXPECT_EQ(LanguageNameFromLocale(c.locale), c.name) << c.locale;
}

TEST(SystemLanguageTest, EnvironmentPrecedenceFollowsGettext)
{
    struct Case {
        LocaleEnvironment environment; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        const char* name;
    };
    // The first non-empty one of LC_ALL, LC_MESSAGES and LANG is the locale. LANGUAGE is a
    // colon-separated list that outranks it, but only if that locale is set and is not C. For
    // "eo:pt_BR:en" with LANG en_US.UTF-8 the list is allowed, eo has no name here, pt_BR gives
    // Portuguese and en is not reached. With LANGUAGE ru and nothing else set there is no locale,
    // so the list is ignored and the result is Unknown.
    const Case cases[] = {
        {{"", "", "", "ru_RU.UTF-8"}, "Russian"},
        {{"", "", "de_DE.UTF-8", "ru_RU.UTF-8"}, "German"},
        {{"", "fr_FR.UTF-8", "de_DE.UTF-8", "ru_RU.UTF-8"}, "French"},
        {{"uk:ru", "", "", "en_US.UTF-8"}, "Ukrainian"},
        {{"eo:pt_BR:en", "", "", "en_US.UTF-8"}, "Portuguese"},   // the first entry the game knows
        {{"eo", "", "", "pl_PL.UTF-8"}, "Polish"},
        {{"ru", "C", "", "en_US.UTF-8"}, "Unknown"},               // a C locale switches translations off
        {{"ru", "", "", ""}, "Unknown"},
        {{"", "", "", ""}, "Unknown"},
        {{"", "", "", "C.UTF-8"}, "Unknown"},
    };
    for(const Case& c : cases)
    {
        const LocaleEnvironment& e = c.environment;
        EXPECT_EQ(LanguageNameFromEnvironment(e), c.name)
            << "LANGUAGE=" << e.language << " LC_ALL=" << e.lcAll << " LC_MESSAGES=" << e.lcMessages
            << " LANG=" << e.lang;
    }
}

TEST(SystemLanguageTest, DesktopReadsTheProcessEnvironment)
{
    // These three outrank LANG, so a value left over from the machine running the test would
    // decide instead of the one set below.
    ScopedEnv language("LANGUAGE", nullptr);
    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv messages("LC_MESSAGES", nullptr);
    ScopedEnv lang("LANG", "ja_JP.UTF-8");
    TempDir dir;
    DesktopPlatform platform(dir.path);
    EXPECT_EQ(platform.SystemLanguage(), "Japanese");
    // The same platform object must notice this change, so the language cannot be cached the way
    // the device id is.
    ScopedEnv override("LC_ALL", "tr_TR.UTF-8");
    EXPECT_EQ(platform.SystemLanguage(), "Turkish");
}

// ---------------------------------------------------------------------------------------------------------------
// Reachability

// One hand-made interface entry. Its pointers are set by Link() once the entries stop moving.
struct FakeInterface {
    ifaddrs entry{};
    // Large enough for an address of any family. ifa_addr points in here, so the entry must stay
    // in place while the list is read.
    sockaddr_storage address{};
    // Stays false for family 0. Link() then sets a null ifa_addr, which getifaddrs may also report
    // for an interface.
    bool hasAddress = false;

    // Chains the entries the way getifaddrs does and returns the head, or null for an empty list.
    // The vector keeps ownership, so it must outlive the returned pointer and must not grow
    // afterwards. With two entries, the first points to the second and the second ends the chain
    // with null.
    static const ifaddrs* Link(std::vector<FakeInterface>& list)
    {
        for(std::size_t i = 0; i < list.size(); ++i)
        {
            list[i].entry.ifa_addr = list[i].hasAddress ? reinterpret_cast<sockaddr*>(&list[i].address) : nullptr;
            list[i].entry.ifa_next = i + 1 < list.size() ? &list[i + 1].entry : nullptr;
        }
        return list.empty() ? nullptr : &list.front().entry;
    }

    // The text is parsed for the two IP families only; AF_PACKET sets just the family. The
    // constructor is not explicit, so that the table rows below can be written as plain brace
    // lists.
    FakeInterface(unsigned flags, int family, const char* text)
    {
        // ifa_name is a pointer to non-const char, hence the cast. It points at a literal, so
        // nothing may write through it.
        entry.ifa_name = const_cast<char*>("test0");
        entry.ifa_flags = flags;
        if(family == AF_INET)
        {
            auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
            v4->sin_family = AF_INET;
            inet_pton(AF_INET, text, &v4->sin_addr);
            hasAddress = true;
        }
        else if(family == AF_INET6)
        {
            auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
            v6->sin6_family = AF_INET6;
            inet_pton(AF_INET6, text, &v6->sin6_addr);
            hasAddress = true;
        }
        else if(family == AF_PACKET)
        {
            address.ss_family = AF_PACKET;
            hasAddress = true;
        }
    }
};

TEST(ReachabilityTest, OnlyARunningOutwardInterfaceCounts)
{
    // An interface needs both bits to count. The rows with IFF_UP alone and IFF_RUNNING alone each
    // take one away while keeping an address that would otherwise do.
    constexpr unsigned up = IFF_UP | IFF_RUNNING;
    struct Case {
        std::vector<FakeInterface> interfaces;
        Reachability expected;
        const char* what;
    };
    std::vector<Case> cases;
    cases.push_back({{}, Reachability::NotReachable, "no interfaces"});
    cases.push_back({{{up | IFF_LOOPBACK, AF_INET, "127.0.0.1"}, {up | IFF_LOOPBACK, AF_INET6, "::1"}},
                     Reachability::NotReachable, "loopback only"});
    cases.push_back({{{IFF_UP, AF_INET, "192.168.1.5"}}, Reachability::NotReachable, "cable unplugged"});
    cases.push_back({{{IFF_RUNNING, AF_INET, "192.168.1.5"}}, Reachability::NotReachable, "switched off"});
    cases.push_back({{{up, AF_INET, "169.254.10.20"}}, Reachability::NotReachable, "self-assigned address"});
    cases.push_back({{{up, AF_INET6, "fe80::1"}}, Reachability::NotReachable, "IPv6 link-local only"});
    // One entry has a link-layer address and the other none at all, so the null pointer must be
    // checked before the family is read.
    cases.push_back({{{up, AF_PACKET, ""}, {up, 0, ""}}, Reachability::NotReachable, "no IP address"});
    cases.push_back({{{up | IFF_LOOPBACK, AF_INET, "127.0.0.1"}, {up, AF_INET, "10.0.0.7"}},
                     Reachability::ViaLocalArea, "a LAN address"});
    cases.push_back({{{up, AF_INET6, "2001:db8::5"}}, Reachability::ViaLocalArea, "a global IPv6 address"});
    // Taken by non-const reference, because Link() writes the pointers into this case's own
    // entries.
    for(Case& c : cases)
        EXPECT_EQ(ReachabilityFromInterfaces(FakeInterface::Link(c.interfaces)), c.expected) << c.what;
}

// ---------------------------------------------------------------------------------------------------------------
// Opening web addresses

TEST(OpenUrlTest, OnlyPlainWebAddressesAreAccepted)
{
    struct Case {
        std::string url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://play.example.com/store/apps/details?id=com.example.game", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/Path#frag", true},
        {"https://example.com/?a=1&b=$(touch${IFS}pwned);`id`", true}, // harmless: no shell sees it
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"javascript://example.com/%0Aalert(1)", false},
        {"ftp://example.com/file", false},
        {"mailto:someone@example.com", false},
        {"example.com", false},
        {"", false},
        {"https://", false},
        {"http:///etc/passwd", false},
        {"https://example.com/a b", false},
        {" https://example.com/", false},
        {"https://example.com/\n--help", false},
        {"https://example.com/\r", false},
        {"https://exa\tmple.com/", false},
        {std::string("https://example.com/\0x", 21), false},
        {"https://example.com/\x7f", false},
        {"https://ex\xc3\xa4mple.com/", false},
        {"-https://example.com/", false},
    };
    for(const Case& c : cases)
        EXPECT_EQ(IsOpenableWebUrl(c.url), c.accepted) << c.url;
}

class DesktopOpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no script is written to or
        // started from a path without a folder.
        ASSERT_FALSE(dir.path.empty());
        launcher = dir.path / "fake-open";
        // The script appends its argument count and its first argument, a line each, to "opened"
        // in its own folder. The shell's printf repeats the format for each argument, so an
        // address U handed over alone gives "1", then U.
        WriteFile(launcher, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" >> \"$(dirname \"$0\")/opened\"\n");
        std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
    }

    std::string Opened() { return ReadFile(dir.path / "opened"); }

    TempDir dir;
    std::filesystem::path launcher;
};

TEST_F(DesktopOpenUrlTest, HandsTheAddressOverAsOneArgumentWithoutAShell)
{
    if(access("/bin/sh", X_OK) != 0)
        GTEST_SKIP() << "needs /bin/sh for the stand-in launcher";
    DesktopPlatform platform(dir.path, launcher.string());
    // A shell would expand $(...) and the backquotes and create the files looked for below. ${IFS}
    // takes the place of the space, which an address may not contain.
    const std::string url = "https://example.com/?a=1&b=$(touch${IFS}pwned);`touch${IFS}pwned2`";
    EXPECT_TRUE(platform.OpenURL(url));
    // The launcher is a separate process, so its record is complete only after this wait.
    platform.WaitForLaunchers();
    EXPECT_EQ(Opened(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path / "pwned"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned2"));
}

TEST_F(DesktopOpenUrlTest, RefusedAddressesNeverReachTheLauncher)
{
    DesktopPlatform platform(dir.path, launcher.string());
    for(const char* url : {"file:///etc/passwd", "javascript:alert(1)", "https://example.com/a b",
                           "https://example.com/\nx", "https://example.com/\tx"})
    {
        LogCapture log;
        EXPECT_FALSE(platform.OpenURL(url)) << url;
        EXPECT_TRUE(log.Contains("refused to open")) << url;
        // The first line break must also be the last character, so a line break from the address
        // cannot have been logged as it was. The check above matters here: for an empty log both
        // sides would be the same huge number.
        EXPECT_EQ(log.All().find('\n'), log.All().size() - 1) << "the log line stays one line: " << log.All();
    }
    // Waiting first gives a launcher started by mistake the time to leave its record, so the
    // missing file means something.
    platform.WaitForLaunchers();
    EXPECT_FALSE(std::filesystem::exists(dir.path / "opened"));
}

TEST_F(DesktopOpenUrlTest, AMissingLauncherIsReportedNotFatal)
{
    // The launcher name below has no slash and is looked up through PATH, which now names a folder
    // holding only fake-open.
    ScopedEnv path("PATH", dir.path.c_str());
    DesktopPlatform platform(dir.path, "crypta-no-such-launcher");
    LogCapture log;
    EXPECT_FALSE(platform.OpenURL("https://example.com/"));
    EXPECT_TRUE(log.Contains("cannot start crypta-no-such-launcher")) << log.All();
}

TEST(FakePlatformTest, RecordsEveryAddressAndRefusesLikeTheDesktop)
{
    FakePlatform platform;
    EXPECT_TRUE(platform.OpenURL("https://example.com/"));
    EXPECT_FALSE(platform.OpenURL("file:///etc/passwd"));
    // A second reason for a false result: the address is acceptable but there is no browser. It is
    // recorded all the same, as the refused one was.
    platform.browserAvailable = false;
    EXPECT_FALSE(platform.OpenURL("https://example.com/again"));
    EXPECT_EQ(platform.requestedUrls,
              (std::vector<std::string>{"https://example.com/", "file:///etc/passwd", "https://example.com/again"}));
    EXPECT_TRUE(IsValidDeviceId(platform.DeviceUniqueIdentifier()));
}

// ---------------------------------------------------------------------------------------------------------------
// Data folder

TEST(DefaultDataDirTest, FollowsTheXdgRules)
{
    {
        // HOME is set as well, to show that an absolute XDG_DATA_HOME wins over it.
        ScopedEnv xdg("XDG_DATA_HOME", "/srv/data");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(DefaultDataDir(), std::filesystem::path("/srv/data/CryptaMiner"));
    }
    {
        // The XDG rules require an absolute path here, so a relative one is treated as if the
        // variable were unset and HOME decides.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(DefaultDataDir(), std::filesystem::path("/home/player/.local/share/CryptaMiner"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(DefaultDataDir(), std::filesystem::path("/home/player/.local/share/CryptaMiner"));
    }
}
}
