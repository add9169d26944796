#pragma once
// A loaded scene: its own name, the tree of its objects under a hidden root, and the flags its builder set.

#include "engine/GameObject.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace crypta {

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

    // Flags are what a scene's builder tells the game's rules about the screen (the game names them; the engine
    // gives them no meaning), so a rule asks the screen on show instead of comparing its name. A flag lasts as
    // long as the scene: the next load starts without any.
    void SetFlag(std::string_view flag) { flags.emplace(flag); }
    bool HasFlag(std::string_view flag) const { return flags.find(flag) != flags.end(); }

private:
    friend class Engine;
    std::string name;
    std::unique_ptr<GameObject> root;
    std::set<std::string, std::less<>> flags;
};

// Builds a scene's objects under the scene root when the scene is loaded.
using SceneBuilder = std::function<void(Engine& engine, Scene& scene)>;

} // namespace crypta
