#pragma once
// Builds the engine of a game run from the command-line options and runs it (window or headless driver).

#include "app/GameOptions.h"

#include <iosfwd>
#include <memory>

class Engine;

// Makes the engine with its real services: the SQLite store in the data folder, libcurl, the desktop platform,
// the manual clock (headless, starting at options.now) or the real one; installs the game's state and services,
// starts the game (scenes and single instances, scenes/GameSession.h), then asks for the preload scene. The caller owns the engine, attaches what draws and measures, then calls StartPreload.
std::unique_ptr<Engine> MakeGameEngine(const GameOptions& options, bool headless);

// Runs the two frames of no time that build the preload scene and start its objects.
void StartPreload(Engine& engine);

// Runs the game as the options ask and returns the process exit code.
int RunGame(const GameOptions& options, std::istream& in, std::ostream& out);
