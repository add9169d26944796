#pragma once
// A node of the object tree: name, active flag, parent, ordered children, components and a rectangle transform.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace crypta {

class Engine;
class Scene;

// Where an object sits on the canvas, relative to its parent: its pivot is placed at localPosition, measured from
// the anchor point of the parent's rectangle (0,0 bottom left, 1,1 top right; the centre by default).
struct RectTransform {
    Vector3 localPosition;
    Vector2 size{100.f, 100.f};
    Vector3 localScale{1.f, 1.f, 1.f};
    float rotation = 0.f;            // degrees about z, counter-clockwise
    Vector2 pivot{0.5f, 0.5f};       // the point of this rectangle that localPosition places
    Vector2 anchor{0.5f, 0.5f};      // the point of the parent's rectangle localPosition is measured from
};

// Objects are made by Engine::CreateObject or GameObject::AddChild and owned by their parent (a scene's objects
// by its hidden root). Destroying one detaches it at once and frees it at the end of the frame; handles to it and
// its components read as empty from the moment of destruction.
class GameObject : public Trackable {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    Engine& GetEngine() const { return *engine; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    // Changes the own flag; components below that become (in)active get OnEnable / OnDisable.
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed; }

    // The parent object, or nullptr for an object at the root of its scene.
    GameObject* GetParent() const;
    size_t ChildCount() const { return children.size(); }
    GameObject* GetChild(size_t index) const { return index < children.size() ? children[index].get() : nullptr; }
    std::vector<GameObject*> GetChildren() const;
    // Makes a new active child at the end of the child list.
    GameObject* AddChild(std::string childName);
    // Moves this object under newParent (nullptr: the root of the active scene), last among its siblings.
    // With worldPositionStays the object keeps its place on the canvas; otherwise it keeps its local values.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // The descendant at a relative path of child names ("Mask/ItemListWrapper"), inactive ones included;
    // nullptr when some step is missing.
    GameObject* FindChild(std::string_view path) const;
    // The first descendant (depth first, this object excluded) with that name.
    GameObject* FindDescendant(std::string_view childName, bool includeInactive = true) const;
    // Names from the scene root down to this object, joined by '/'.
    std::string GetPath() const;
    // The scene whose tree holds this object (the persistent scene for persistent objects).
    Scene* GetScene() const;

    // Adds a component; OnCreate / OnEnable run at once when the object is active (or when the scene or
    // template being built is complete).
    template<class T, class... Args>
    T* AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a class derived from Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }
    template<class T>
    T* GetComponent() const
    {
        for(const auto& c : components)
            if(auto* found = dynamic_cast<T*>(c.get()); found && c->IsAlive())
                return found;
        return nullptr;
    }
    template<class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for(const auto& c : components)
            if(auto* f = dynamic_cast<T*>(c.get()); f && c->IsAlive())
                found.push_back(f);
        return found;
    }
    // The first T on this object or a descendant (depth first).
    template<class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if(!includeInactive && !ActiveInHierarchy())
            return nullptr;
        if(T* own = GetComponent<T>())
            return own;
        for(const auto& child : children)
            if(T* found = child->GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }
    template<class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        CollectComponents<T>(found, includeInactive);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& GetAllComponents() const { return components; }
    // Destroys one component at the end of the frame (OnDisable / OnDestroy as for an object).
    void RemoveComponent(Component* component);

    RectTransform rect;
    // Group opacity of this object and everything below it; absent means fully opaque and not a group.
    std::optional<float> groupOpacity;
    // Whether buttons below this group take clicks (a group's interactable flag).
    bool groupInteractable = true;

    // The product of the group opacities from the root down to this object.
    float EffectiveOpacity() const;
    // Whether this object and every group above it take clicks.
    bool EffectiveInteractable() const;

    // World-space position of the pivot on the canvas (parent anchors, scales and rotations applied).
    Vector3 GetWorldPosition() const;
    void SetWorldPosition(Vector3 world);
    // The world scale (product of local scales).
    Vector3 GetWorldScale() const;
    float GetWorldRotation() const;

private:
    friend class Engine;
    friend class Scene;
    friend class Component;

    template<class T>
    void CollectComponents(std::vector<T*>& found, bool includeInactive) const
    {
        if(!includeInactive && !ActiveInHierarchy())
            return;
        for(const auto& c : components)
            if(auto* f = dynamic_cast<T*>(c.get()); f && c->IsAlive())
                found.push_back(f);
        for(const auto& child : children)
            child->CollectComponents<T>(found, includeInactive);
    }

    void AttachComponent(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> Detach();
    void Adopt(std::unique_ptr<GameObject> child, int index = -1);
    // Lifecycle walks over this subtree when its activity in the hierarchy changes.
    void PropagateActivation();
    void PropagateDeactivation();
    void MarkDestroyed();
    // The world transform of a point given in this object's local space (relative to its pivot).
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 AnchorOffset() const;

    Engine* engine;
    std::string name;
    bool activeSelf = true;
    bool destroyed = false;
    bool isSceneRoot = false;
    Scene* sceneOfRoot = nullptr;   // set on a scene's hidden root only
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
};

} // namespace crypta
