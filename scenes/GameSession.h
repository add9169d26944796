#pragma once
namespace crypta {

// The composition root of a game: every part of its state installed in one place, its scenes registered and its
// single instances made once, at boot.

// Design. A game is one Engine: the engine owns the game's objects, its services and its session, and everything
// of a game ends with its engine. The game's classes keep the static names their rules are written with
// (`GameDataController::engine`, `CryptaData::GetCoinData`, `MiningEngineController::miner`, `Scenes::parameters`,
// ...), but those names are forwarders to a part of the session of the game running on this thread
// (engine/SessionState.h, Engine::Current()), never static variables. So:
//
// - Two games one after the other in one process start from the same blank state: the second engine has a new
//   session, and nothing has to be put back by hand (there is no reset list to keep complete).
// - Two games in two threads never meet: Engine::Current() is per thread, and each engine's session is its own.
//   What the process shares is constant (catalogue tables, the translation asset's file) or made thread-safe (the
//   log, the sound device's channel numbers).
// - Every part is installed here, explicitly, in layer order. A part that was forgotten is not made blank behind
//   anyone's back: the first code that reaches it stops with a message naming the part and this file, in every
//   test that uses it.
// - The single instances (the keeper, the mining engine, the sound player, and the services' instances as they
//   come) are made once, by StartGame, on persistent objects; scenes only build their own screens. A second one,
//   made by anything else, still destroys itself, as the rules ask.
// - The services the game calls (ad network, rewards, leaderboard, remote configuration and analytics,
//   notifications) are typed interfaces held by the session (services/GameServices.h). They start as their
//   "not available" forms; the executable installs the real ones between InstallGameState and StartGame
//   (app/GameServicesInstall.cpp), tests install fakes.
//
// Order at boot: make the Engine (its clock, store, HTTP client and platform), InstallGameState, install the
// services, StartGame, then load the first scene.

class Engine;

// Installs every part of the game's state in the engine's session. Once per engine, before any game code runs.
void InstallGameState(Engine& engine);

// Registers every scene and template, then makes the objects of the single instances (the keeper first: the others
// reach the saved state through it when they are created). Once per game, after InstallGameState and the services.
void StartGame(Engine& engine);

// InstallGameState then StartGame: a whole game with the services' "not available" forms, for tools and tests
// that install no services of their own before it starts.
void StartGameSession(Engine& engine);

// Makes the objects of the single instances (part of StartGame; tests that build one scene by hand use it alone).
void AddSingleInstances(Engine& engine);

} // namespace crypta
