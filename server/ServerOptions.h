// The command line (and the options file) of cryptaminer-server.
#pragma once

#include "server/HttpServer.h"
#include "server/Service.h"

#include <optional>
#include <string>
#include <vector>

namespace crypta::server {

struct ServerOptions {
    HttpSettings http;
    ServiceLimits limits;
    std::string dataDir = "server-data";
    std::string postgresUrl;        // empty: the embedded SQLite store in dataDir
    int postgresWriters = 4;
    bool fullSync = true;           // SQLite: sync every commit (--sync full) or leave it to checkpoints (normal)
    std::string remoteConfigFile;
    std::string logFile = "-";      // "-": standard output; "off": no request log
    std::size_t queueLimit = 100000;
    std::size_t batchLimit = 1000;
    int graceMillis = 5000;
    bool report = false;            // print the activity report and exit
    bool help = false;
};

// Parses argv (and the files of --config, whose lines are "option value" without the dashes, # comments).
// Answers nothing and sets `error` to a message naming the option when something is wrong.
std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args, std::string& error);
std::string ServerUsage();

} // namespace crypta::server
