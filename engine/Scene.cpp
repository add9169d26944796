/*
 * Marks a new scene's root object and links it back to the scene.
 */
#include "engine/Scene.h"

namespace crypta {

Scene::Scene(Engine& engine, std::string name)
    : name(std::move(name)), root(std::make_unique<GameObject>(engine, "<scene root>"))
{
    root->isSceneRoot = true;
    root->sceneOfRoot = this;
}

Scene::~Scene() = default;

} // namespace crypta
