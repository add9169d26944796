#pragma once
// Builds the engine of a game run from the command-line options and runs it (window or headless driver).

#include "app/GameOptions.h"

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>

namespace crypta {

class Engine;

// The asset folder of this run (--assets-dir, or the lookup of AssetFolderSearch in engine/Resources.h). When
// there is none, writes to `errors` where it looked and what to do, and returns nothing.
std::optional<std::filesystem::path> FindGameAssets(const GameOptions& options, std::ostream& errors);

// Makes the engine with its real services: the assets of assetFolder, the SQLite store in the data folder,
// libcurl, the desktop platform, the manual clock (headless, starting at options.now) or the real one; installs
// the game's state and services, starts the game (scenes and single instances, scenes/GameSession.h), then asks
// for the preload scene. The caller owns the engine, attaches what draws and measures, then calls StartPreload.
std::unique_ptr<Engine> MakeGameEngine(const GameOptions& options, bool headless,
                                       const std::filesystem::path& assetFolder);

// Runs the two frames of no time that build the preload scene and start its objects.
void StartPreload(Engine& engine);

// Runs the game as the options ask and returns the process exit code (1 when it has no assets).
int RunGame(const GameOptions& options, std::istream& in, std::ostream& out);

} // namespace crypta
