#pragma once
namespace crypta {

class Engine;
class GameObject;

// The last root object of the active scene that carries a canvas (nullptr when none does): where the ad screens
// are made, so that they are drawn above the scene.
GameObject* LastSceneCanvas(Engine& engine);

} // namespace crypta
