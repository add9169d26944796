#pragma once
namespace crypta {

// Registers the builders of every scene of the game with an engine.

class Engine;
class GameObject;

// The scenes, under their names of SceneNames: the preload scene (first, moves on to the start screen), the start
// screen (start button, language popup; no falling coins), the room and the bank; and the templates of their rows
// and coins.
void RegisterGameScenes(Engine& engine);

// The language popup ("TranslatePopup", inactive) under parent: the start screen's and the settings' choice.
GameObject* AddLanguagePopup(GameObject* parent);

// The single instances are not made by any scene: StartGame (scenes/GameSession.h) makes them once, at boot.

} // namespace crypta
