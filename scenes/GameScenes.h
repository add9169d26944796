#pragma once
// Registers the builders of every scene of the game with an engine.

class Engine;

// The scenes, under their names of SceneNames: the preload scene (first, moves on to the start screen), the start
// screen (start button, language popup; no falling coins), the room and the bank; and the templates of their rows
// and coins.
void RegisterGameScenes(Engine& engine);

// Creates the objects of the process-wide single instances. Every scene calls it: the first call makes the
// instances, later ones make duplicates that destroy themselves, as a scene loaded on its own would.
void AddSingleInstances(Engine& engine);
