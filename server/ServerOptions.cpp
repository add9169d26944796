/*
 * Turns the command line and any option files into one ServerOptions, driven by a table that also
 * yields the usage text. ParseServerOptions sets a default thread count, then Apply walks the
 * arguments left to right, looks each name up in the table and calls that row's function to check
 * and store the value. For --config it calls ApplyFile instead, which rewrites the file's lines as
 * arguments and calls Apply again on the same object. A later setting therefore replaces an
 * earlier one, whichever source it came from. The first failure ends the parse with a message in
 * error, and the half-filled options are dropped.
 */
#include "server/ServerOptions.h"

#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

namespace crypta::server {
namespace {

bool ToInt(const std::string& text, long long low, long long high, long long& out)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops at the first character it cannot use, so the end check refuses "80x". A
    // failed conversion leaves out unset, so the error test has to come before the range tests
    // that read it.
    return error == std::errc{} && end == text.data() + text.size() && out >= low && out <= high;
}

// "R" or "R:B": requests per second and burst; "0" turns the limit off.
bool ToRate(const std::string& text, double& rate, double& burst)
{
    std::size_t colon = text.find(':');
    try {
        std::size_t used = 0;
        rate = std::stod(text.substr(0, colon), &used);
        // Written as !(rate >= 0) so that NaN, which stod accepts, is refused as well; the burst
        // test below does the same. used must cover the whole part, so "2x" fails.
        if (used != text.substr(0, colon).size() || !(rate >= 0))
            return false;
        if (colon != std::string::npos) {
            // For "2:30" the colon is at 1, the burst text is "30" and used must be 4 - 1 - 1 = 2.
            // For "2:" stod gets an empty text and throws, which ends in the catch.
            burst = std::stod(text.substr(colon + 1), &used);
            if (used != text.size() - colon - 1 || !(burst >= 1))
                return false;
        } else {
            // Ten seconds' worth of requests, but at least one: a rate of 2 gives 20, while 0.05
            // gives 1 and not 0.5, which would be below the smallest burst accepted above.
            burst = std::max(1.0, rate * 10);
        }
    } catch (...) {
        return false;
    }
    return true;
}

// One row of the option table. apply checks the text, stores it and returns false to refuse it; it
// is empty only for config, which Apply handles itself because reading a file needs the error text
// and the depth.
struct Option {
    const char* name;
    const char* argument;   // nullptr: a flag
    const char* help;
    std::function<bool(ServerOptions&, const std::string&)> apply;
};

// Built on the first call and kept until the program ends, so Apply can hold a pointer to a row.
// The order of the rows is the order of the help text.
const std::vector<Option>& Options()
{
    // Makes an apply function from a range and a setter. The setter runs only after the range
    // check, which keeps its narrowing cast exact: a port never exceeds 65535. The captures are
    // copies because the returned function outlives this call.
    auto integer = [](long long low, long long high, auto set) {
        return [=](ServerOptions& o, const std::string& v) {
            long long n;
            if (!ToInt(v, low, high, n))
                return false;
            set(o, n);
            return true;
        };
    };
    static const std::vector<Option> options = {
        {"help", nullptr, "this text", [](ServerOptions& o, const std::string&) { return o.help = true; }},
        {"config", "FILE", "read options from FILE, one \"option value\" per line (# comments)", nullptr},
        {"bind", "ADDR", "address to listen on (default 127.0.0.1; plain HTTP only on loopback)",
         [](ServerOptions& o, const std::string& v) { o.http.bind = v; return !v.empty(); }},
        {"port", "N", "port (default 8443; 0 picks a free one, printed at start)",
         integer(0, 65535, [](ServerOptions& o, long long n) { o.http.port = static_cast<unsigned short>(n); })},
        {"threads", "N", "server threads, one io_context each (default: the cores)",
         integer(1, 1024, [](ServerOptions& o, long long n) { o.http.threads = static_cast<int>(n); })},
        {"data", "DIR", "folder of the embedded SQLite store (default server-data)",
         [](ServerOptions& o, const std::string& v) { o.dataDir = v; return !v.empty(); }},
        {"sync", "full|normal", "SQLite: sync every commit to the disk (full, default: an answered write survives a "
                                "power loss) or only at checkpoints (normal: it survives a crash of the server)",
         [](ServerOptions& o, const std::string& v) {
             // A misspelt word sets false here, but the return below refuses it and the whole
             // parse fails.
             o.fullSync = v == "full";
             return v == "full" || v == "normal";
         }},
        {"postgres", "URL", "use PostgreSQL instead (postgresql://user@host:port/db); the password is best kept "
                            "in ~/.pgpass or PGPASSWORD, not on the command line",
         [](ServerOptions& o, const std::string& v) { o.postgresUrl = v; return !v.empty(); }},
        {"postgres-writers", "N", "PostgreSQL writer connections (default 4)",
         integer(1, 64, [](ServerOptions& o, long long n) { o.postgresWriters = static_cast<int>(n); })},
        {"cert", "FILE", "TLS certificate chain (PEM); with --key serves HTTPS",
         [](ServerOptions& o, const std::string& v) { o.http.certFile = v; return !v.empty(); }},
        {"key", "FILE", "TLS private key (PEM)",
         [](ServerOptions& o, const std::string& v) { o.http.keyFile = v; return !v.empty(); }},
        {"remote-config", "FILE", "JSON object of remote configuration values; re-read when it changes",
         [](ServerOptions& o, const std::string& v) { o.remoteConfigFile = v; return !v.empty(); }},
        {"log", "FILE", "request log: a file, - for standard output (default), off for none",
         [](ServerOptions& o, const std::string& v) { o.logFile = v; return !v.empty(); }},
        {"top-rows", "N", "rows of the top list (default 100)",
         integer(1, 1000, [](ServerOptions& o, long long n) { o.limits.topRows = static_cast<int>(n); })},
        {"top-refresh-ms", "N", "shortest time between two top-list queries (default 1000)",
         integer(0, 600000, [](ServerOptions& o, long long n) { o.limits.topRefresh = std::chrono::milliseconds(n); })},
        {"rate-device", "R[:B]", "requests per second per device, burst B (default 2:20; 0 turns it off)",
         [](ServerOptions& o, const std::string& v) {
             return ToRate(v, o.limits.devicePerSecond, o.limits.deviceBurst);
         }},
        {"rate-address", "R[:B]", "requests per second per client address, burst B (default 50:500; 0: off)",
         [](ServerOptions& o, const std::string& v) {
             return ToRate(v, o.limits.addressPerSecond, o.limits.addressBurst);
         }},
        {"queue", "N", "writes waiting for the store before new ones get 503 (default 100000)",
         integer(1, 10000000, [](ServerOptions& o, long long n) { o.queueLimit = static_cast<std::size_t>(n); })},
        {"batch", "N", "most writes per commit (default 1000)",
         integer(1, 100000, [](ServerOptions& o, long long n) { o.batchLimit = static_cast<std::size_t>(n); })},
        {"header-limit", "BYTES", "largest request line and headers (default 8192)",
         integer(512, 1 << 20, [](ServerOptions& o, long long n) { o.http.headerLimit = static_cast<std::size_t>(n); })},
        {"body-limit", "BYTES", "largest request body (default 65536)",
         integer(0, 16 << 20, [](ServerOptions& o, long long n) { o.http.bodyLimit = static_cast<std::size_t>(n); })},
        {"timeout", "SECONDS", "time to receive a whole request or send a reply (default 15)",
         integer(1, 3600, [](ServerOptions& o, long long n) {
             o.http.readTimeout = o.http.writeTimeout = std::chrono::seconds(n);
         })},
        {"max-connections", "N", "open connections; more are closed at once (default 50000)",
         integer(1, 10000000, [](ServerOptions& o, long long n) { o.http.maxConnections = static_cast<int>(n); })},
        {"grace-ms", "N", "at SIGTERM, how long requests in flight may take to finish (default 5000)",
         integer(0, 600000, [](ServerOptions& o, long long n) { o.graceMillis = static_cast<int>(n); })},
        {"report", nullptr, "print active devices per day and events per hour of the store, then exit",
         [](ServerOptions& o, const std::string&) { return o.report = true; }},
    };
    return options;
}

// Declared ahead because Apply and ApplyFile call each other.
bool Apply(ServerOptions& options, const std::vector<std::string>& args, std::string& error, int depth);

bool ApplyFile(ServerOptions& options, const std::string& file, std::string& error, int depth)
{
    // The command line is depth 0 and each file adds one, so five nested files are read and a
    // sixth is refused. This also ends a file that names itself.
    if (depth > 4) {
        error = "--config files include each other too deeply";
        return false;
    }
    std::ifstream in(file);
    if (!in) {
        error = "cannot read the options file " + file;
        return false;
    }
    std::vector<std::string> args;
    std::string line;
    while (std::getline(in, line)) {
        // A # cuts the line wherever it stands, so a value given in a file cannot contain one.
        std::size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.resize(hash);
        std::istringstream words(line);
        std::string name, value;
        if (!(words >> name))
            continue;
        // The rest of the line is the value, inner spaces included, so "data my folder" needs no
        // quotes. Without a value getline fails and leaves the string empty.
        std::getline(words >> std::ws, value);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\r' || value.back() == '\t'))
            value.pop_back();
        args.push_back("--" + name);
        // A flag such as report stands alone on its line; an empty argument pushed after it would
        // be refused for lacking the dashes.
        if (!value.empty())
            args.push_back(value);
    }
    return Apply(options, args, error, depth + 1);
}

bool Apply(ServerOptions& options, const std::vector<std::string>& args, std::string& error, int depth)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool hasValue = false;
        if (arg.rfind("--", 0) != 0) {
            error = "unexpected argument \"" + arg + "\" (see --help)";
            return false;
        }
        arg = arg.substr(2);
        // Only the first = separates, so "--data=a=b" gives the name data and the value "a=b".
        if (std::size_t eq = arg.find('='); eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg.resize(eq);
            hasValue = true;
        }
        const Option* option = nullptr;
        for (const Option& candidate : Options())
            if (arg == candidate.name)
                option = &candidate;
        if (!option) {
            error = "unknown option --" + arg + " (see --help)";
            return false;
        }
        if (option->argument && !hasValue) {
            if (i + 1 >= args.size()) {
                error = "--" + arg + " needs " + option->argument;
                return false;
            }
            value = args[++i];
        }
        // The file is applied at this point of the walk: options after --config override it, and
        // it overrides those before.
        if (!option->apply) {
            if (!ApplyFile(options, value, error, depth))
                return false;
            continue;
        }
        if (!option->apply(options, value)) {
            // argument is null for a flag and must not be appended to a string. The flags in the
            // table return true, so they do not get here; a flag that can fail would need its own
            // message.
            error = "--" + arg + ": \"" + value + "\" is not " + option->argument;
            return false;
        }
    }
    return true;
}
} // namespace

std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args, std::string& error)
{
    ServerOptions options;
    // hardware_concurrency may answer 0 when the count is unknown, hence the minimum of one. Set
    // before Apply so that --threads can replace it.
    options.http.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (!Apply(options, args, error, 0))
        return std::nullopt;
    return options;
}

std::string ServerUsage()
{
    std::string text = "usage: cryptaminer-server [options]\n"
                       "The game's services: leaderboard, remote configuration, analytics ingest.\n\n";
    for (const Option& option : Options()) {
        std::string left = std::string("  --") + option.name + (option.argument ? std::string(" ") + option.argument : "");
        // Pads the left column to 26 characters so the help texts line up; a longer entry gets one
        // space instead, which keeps it apart from its help.
        if (left.size() < 26)
            left.resize(26, ' ');
        else
            left += ' ';
        text += left + option.help + "\n";
    }
    return text;
}

} // namespace crypta::server
