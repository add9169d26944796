#pragma once
// The command line of the game executable.

#include "engine/Clock.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace crypta {

// What the player or a script asked for on the command line.
struct GameOptions {
    bool headless = false;
    bool render = false;
    std::filesystem::path dataDir;          // empty: the player's data folder
    std::filesystem::path assetsDir;        // empty: looked for (app/AssetFolder.h)
    std::optional<uint64_t> seed;
    std::optional<DateTime> now;             // headless start instant
    // Window: quit (as closing the window does, saving) after this many drawn frames; 0 runs until the window
    // closes. For smoke runs and the start-up race (bench/startup.sh).
    uint64_t frames = 0;
    // Window: at most this many frames a second for this run (--fps 30, 60 or display: 0); without it the saved
    // choice (GameDataController::GetFrameRateCap) holds.
    std::optional<int> frameRateCap;
    bool help = false;
    // The game services server ("https://host[:port]"), checked when read; empty: the saved "serveraddress", or
    // the online services stay off.
    std::string serverAddress;
    // A PEM file of the certificate authorities the HTTP client trusts instead of the system's (a private server).
    std::filesystem::path caFile;
    // Instead of playing: write the saved game of the data folder to this file, or replace it by this file's.
    std::filesystem::path exportSave;
    std::filesystem::path importSave;

    // Reads argv; on a mistake returns nothing and sets error to a message for the player.
    static std::optional<GameOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
    static const char* Usage();
};

// Reads "YYYY-MM-DDTHH:MM:SSZ" (the Z may be left out); nothing when malformed or out of range.
std::optional<DateTime> ParseIsoUtc(std::string_view text);

} // namespace crypta
