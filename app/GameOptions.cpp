/*
 * Turns the command line into a GameOptions value, or into nothing plus a message for the player.
 * Parse walks the arguments once from left to right; an option that takes a value consumes the
 * argument after it, and the small readers at the top check numbers and folders. The first mistake
 * ends the parse, so no half-read options reach the caller. A repeated option overwrites the
 * earlier one, and a conflict between two options is checked after the walk. ParseIsoUtc serves
 * --now and can be called alone.
 */
#include "app/GameOptions.h"

#include "services/LeaderboardClient.h"

#include <charconv>

namespace crypta {

namespace {
// Reads exactly `digits` decimal digits from position `at`. Checking each character first rules
// out signs and spaces, so the from_chars result needs no check: the callers here ask for four
// digits at most, which fit an int. On failure value is left untouched.
bool ReadNumber(std::string_view text, size_t at, size_t digits, int& value)
{
    if(at + digits > text.size())
        return false;
    for(size_t i = at; i < at + digits; ++i)
        if(text[i] < '0' || text[i] > '9')
            return false;
    std::from_chars(text.data() + at, text.data() + at + digits, value);
    return true;
}

// A whole number of the option `name`; false with the player's message in error otherwise.
bool ReadWholeNumber(const char* name, const std::string& text, uint64_t& value, std::string& error)
{
    // The whole text must be consumed: an empty text, a minus sign, the x of "12x" and a number
    // above 64 bits are all refused.
    auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if(problem == std::errc{} && end == text.data() + text.size())
        return true;
    error = std::string(name) + " needs a whole number, not \"" + text + "\"";
    return false;
}

// The folder of the option `name`; false with the player's message in error when it is empty.
bool ReadFolder(const char* name, const std::string& text, std::filesystem::path& folder, std::string& error)
{
    if(text.empty())
    {
        error = std::string(name) + " needs a folder";
        return false;
    }
    folder = text;
    return true;
}
}

std::optional<DateTime> ParseIsoUtc(std::string_view text)
{
    // Both accepted forms become 19 characters long, which the fixed positions below rely on.
    if(!text.empty() && (text.back() == 'Z' || text.back() == 'z'))
        text.remove_suffix(1);
    // The length test comes first, so the indexes after it stay inside the text.
    if(text.size() != 19 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') ||
       text[13] != ':' || text[16] != ':')
        return std::nullopt;
    int year, month, day, hour, minute, second;
    if(!ReadNumber(text, 0, 4, year) || !ReadNumber(text, 5, 2, month) || !ReadNumber(text, 8, 2, day) ||
       !ReadNumber(text, 11, 2, hour) || !ReadNumber(text, 14, 2, minute) || !ReadNumber(text, 17, 2, second))
        return std::nullopt;
    using namespace std::chrono;
    year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                        std::chrono::day{static_cast<unsigned>(day)}};
    // ok() knows the length of each month: 2026-02-29 is refused and 2028-02-29 accepted. A leap
    // second, 60, is refused too.
    if(!date.ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return DateTime{sys_days{date}} + hours{hour} + minutes{minute} + seconds{second};
}

std::optional<GameOptions> GameOptions::Parse(const std::vector<std::string>& arguments, std::string& error)
{
    GameOptions options;
    for(size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& argument = arguments[i];
        // Steps i onto the value, so the loop does not read it as an option. The value is taken as
        // it stands, even when it starts with dashes. The pointer refers into arguments; null
        // means there was no value, and error is then set.
        auto value = [&](const char* name) -> const std::string* {
            if(i + 1 >= arguments.size())
            {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        if(argument == "--headless")
            options.headless = true;
        else if(argument == "--render")
            options.render = true;
        else if(argument == "--help" || argument == "-h")
            options.help = true;
        else if(argument == "--data-dir" || argument == "--assets-dir")
        {
            const std::string* dir = value(argument.c_str());
            std::filesystem::path& folder = argument == "--data-dir" ? options.dataDir : options.assetsDir;
            // A null dir is tested first, which keeps the message value() has already set.
            if(!dir || !ReadFolder(argument.c_str(), *dir, folder, error))
                return std::nullopt;
        }
        else if(argument == "--export-save" || argument == "--import-save")
        {
            const std::string* file = value(argument.c_str());
            // Here a missing value and an empty one get the same message, replacing the one from
            // value().
            if(!file || file->empty())
            {
                error = argument + " needs a file name";
                return std::nullopt;
            }
            (argument == "--export-save" ? options.exportSave : options.importSave) = *file;
        }
        else if(argument == "--server")
        {
            const std::string* address = value("--server");
            if(!address)
                return std::nullopt;
            std::string problem;
            std::optional<std::string> base = LeaderboardClient::CheckBaseAddress(*address, problem);
            if(!base)
            {
                error = "--server needs an address like https://games.example.org: " + problem;
                return std::nullopt;
            }
            // The address kept is the form CheckBaseAddress returned, not the text as typed.
            options.serverAddress = *base;
        }
        else if(argument == "--ca-file")
        {
            const std::string* file = value("--ca-file");
            if(!file || file->empty())
            {
                error = "--ca-file needs a file name";
                return std::nullopt;
            }
            options.caFile = *file;
        }
        else if(argument == "--seed")
        {
            const std::string* text = value("--seed");
            uint64_t seed = 0;
            if(!text || !ReadWholeNumber("--seed", *text, seed, error))
                return std::nullopt;
            options.seed = seed;
        }
        else if(argument == "--frames")
        {
            const std::string* text = value("--frames");
            if(!text || !ReadWholeNumber("--frames", *text, options.frames, error))
                return std::nullopt;
        }
        else if(argument == "--fps")
        {
            const std::string* text = value("--fps");
            if(!text)
                return std::nullopt;
            // 0 is a choice of its own and stands for display; an option never given leaves
            // frameRateCap empty, and RunGame then uses the saved choice.
            if(*text == "display")
                options.frameRateCap = 0;
            else if(*text == "30" || *text == "60")
                options.frameRateCap = std::stoi(*text);
            else
            {
                error = "--fps needs 30, 60 or display, not \"" + *text + "\"";
                return std::nullopt;
            }
        }
        else if(argument == "--now")
        {
            const std::string* text = value("--now");
            if(!text)
                return std::nullopt;
            options.now = ParseIsoUtc(*text);
            if(!options.now)
            {
                error = "--now needs a UTC time like 2026-12-29T23:10:37Z, not \"" + *text + "\"";
                return std::nullopt;
            }
        }
        else
        {
            error = "unknown option \"" + argument + "\"";
            return std::nullopt;
        }
    }
    // Tested after the loop, so the order of the two options does not matter.
    if(!options.exportSave.empty() && !options.importSave.empty())
    {
        error = "--export-save and --import-save cannot be used together";
        return std::nullopt;
    }
    return options;
}

const char* GameOptions::Usage()
{
    return "usage: cryptaminer [--headless] [--render] [--data-dir DIR] [--assets-dir DIR] [--seed N]\n"
           "                   [--now YYYY-MM-DDTHH:MM:SSZ] [--frames N] [--server URL] [--ca-file FILE]\n"
           "                   [--fps 30|60|display]\n"
           "       cryptaminer [--data-dir DIR] --export-save FILE | --import-save FILE\n";
}

} // namespace crypta
