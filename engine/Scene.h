#pragma once
// A loaded scene: its own name and the tree of its objects under a hidden root.

#include "engine/GameObject.h"

#include <functional>
#include <memory>
#include <string>

class Engine;

// The objects of one scene live under root (which is never found by name or listed as a parent).
class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();

    const std::string& GetName() const { return name; }
    GameObject& Root() { return *root; }
    const GameObject& Root() const { return *root; }
    std::vector<GameObject*> GetRootObjects() const { return root->GetChildren(); }

private:
    friend class Engine;
    std::string name;
    std::unique_ptr<GameObject> root;
};

// Builds a scene's objects under the scene root when the scene is loaded.
using SceneBuilder = std::function<void(Engine& engine, Scene& scene)>;
