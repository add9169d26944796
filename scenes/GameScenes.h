#pragma once
// Registers the builders of every scene of the game with an engine.

class Engine;

// The scenes: "Preload" (first, moves on to "start"), "Start" (start button, language popup), "Home" (the room),
// "Bank" (selling); and the templates of their rows and coins.
void RegisterGameScenes(Engine& engine);

// The single instances are not made by any scene: StartGame (scenes/GameSession.h) makes them once, at boot.
