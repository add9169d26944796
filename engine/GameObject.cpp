/*
 * Keeps the object tree consistent while objects are switched, moved, searched and destroyed, and
 * turns those changes into component lifecycle calls. Ownership runs downward through the child
 * lists, while parent is a plain back pointer that Detach and Adopt update together with them.
 * SetActive and SetParent compare ActiveInHierarchy before and after a change, and only a
 * difference starts an activation or deactivation walk. Activation itself, timers, routines and
 * deferred freeing go through the engine. World transforms are not cached: they are computed by
 * climbing to the scene's hidden root, whose own transform is left out.
 */
#include "engine/GameObject.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <cassert>
#include <cmath>
#include <numbers>

namespace crypta {

// A new object has no parent, so it counts as inactive until it is adopted into a scene's tree.
GameObject::GameObject(Engine& engine, std::string name) : engine(&engine), name(std::move(name))
{
}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const
{
    for(const GameObject* o = this; o; o = o->parent)
    {
        // Tested before the root check, so switching off the hidden root makes its whole scene
        // inactive.
        if(o->destroyed || !o->activeSelf)
            return false;
        if(o->isSceneRoot)
            return true;
    }
    // Not under any scene (detached): never active.
    return false;
}

void GameObject::SetActive(bool active)
{
    if(activeSelf == active || destroyed)
        return;
    // Measured on both sides of the change because the own flag alone decides nothing: below an
    // inactive parent both results are false and no component is called.
    bool wasActive = ActiveInHierarchy();
    activeSelf = active;
    bool isActive = ActiveInHierarchy();
    if(!wasActive && isActive)
        PropagateActivation();
    else if(wasActive && !isActive)
        PropagateDeactivation();
}

void GameObject::PropagateActivation()
{
    // Copy: a component's OnEnable may add components or children.
    std::vector<Component*> list;
    for(auto& c : components)
        list.push_back(c.get());
    // The pointers were copied earlier, so a component removed by a previous one's activation is
    // recognised here by its expired state and skipped.
    for(Component* c : list)
        if(c->IsAlive())
            engine->ActivateComponent(*c);
    // ActiveInHierarchy is asked again for each child, since a callback may have switched this
    // object off midway.
    for(GameObject* child : GetChildren())
        if(child->activeSelf && !child->destroyed && ActiveInHierarchy())
            child->PropagateActivation();
}

void GameObject::PropagateDeactivation()
{
    std::vector<Component*> list;
    for(auto& c : components)
        list.push_back(c.get());
    for(Component* c : list)
        engine->DeactivateComponent(*c);
    // A child whose own flag is off was already inactive, so its subtree has nothing to
    // deactivate.
    for(GameObject* child : GetChildren())
        if(child->activeSelf)
            child->PropagateDeactivation();
}

GameObject* GameObject::GetParent() const
{
    return parent && !parent->isSceneRoot ? parent : nullptr;
}

std::vector<GameObject*> GameObject::GetChildren() const
{
    std::vector<GameObject*> list;
    list.reserve(children.size());
    for(const auto& child : children)
        list.push_back(child.get());
    return list;
}

GameObject* GameObject::AddChild(std::string childName)
{
    return engine->CreateObject(std::move(childName), this);
}

// Hands ownership to the caller: dropping the result frees this object and its subtree. The parent
// pointer is cleared here, so callers that need the old parent must save it first.
std::unique_ptr<GameObject> GameObject::Detach()
{
    assert(parent && "Detach needs a parent: scene roots are never detached");
    auto& list = parent->children;
    for(auto it = list.begin(); it != list.end(); ++it)
        if(it->get() == this)
        {
            std::unique_ptr<GameObject> self = std::move(*it);
            list.erase(it);
            parent = nullptr;
            return self;
        }
    assert(false && "an object was missing from its parent's child list");
    return nullptr;
}

void GameObject::Adopt(std::unique_ptr<GameObject> child, int index)
{
    child->parent = this;
    // A negative or too large index appends, which is why the default of -1 means last.
    if(index < 0 || static_cast<size_t>(index) >= children.size())
        children.push_back(std::move(child));
    else
        children.insert(children.begin() + index, std::move(child));
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays)
{
    if(destroyed || isSceneRoot)
        return;
    if(!newParent)
    {
        Scene* scene = engine->ActiveScene();
        if(!scene)
            return;
        newParent = &scene->Root();
    }
    // Climbs from the new parent to the top; meeting this object, or starting at it, would close a
    // loop that no root owns.
    for(const GameObject* o = newParent; o; o = o->parent)
        if(o == this)
        {
            Log::Error("GameObject::SetParent: cannot move \"" + name + "\" below itself");
            return;
        }
    // World values and activity have to be read before Detach, because without a parent the object
    // loses its ancestors' transforms and always counts as inactive.
    Vector3 world = GetWorldPosition();
    Vector3 worldScale = GetWorldScale();
    float worldRotation = GetWorldRotation();
    bool wasActive = ActiveInHierarchy();
    std::unique_ptr<GameObject> self = Detach();
    newParent->Adopt(std::move(self));
    if(worldPositionStays)
    {
        Vector3 parentScale = newParent->isSceneRoot ? Vector3{1, 1, 1} : newParent->GetWorldScale();
        // World scale 2 under a parent of scale 4 gives local scale 0.5. A zero parent scale
        // cannot be divided out, so the world value is kept as the local one.
        auto divide = [](float a, float b) { return b != 0.f ? a / b : a; };
        rect.localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                           divide(worldScale.z, parentScale.z)};
        rect.rotation = worldRotation - (newParent->isSceneRoot ? 0.f : newParent->GetWorldRotation());
        SetWorldPosition(world);
    }
    bool isActive = ActiveInHierarchy();
    if(!wasActive && isActive)
        PropagateActivation();
    else if(wasActive && !isActive)
        PropagateDeactivation();
}

int GameObject::GetSiblingIndex() const
{
    if(!parent)
        return 0;
    for(size_t i = 0; i < parent->children.size(); ++i)
        if(parent->children[i].get() == this)
            return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index)
{
    if(!parent)
        return;
    GameObject* owner = parent;
    std::unique_ptr<GameObject> self = Detach();
    // Adopt would read a negative index as "append", so it is raised to 0. The index counts
    // positions after removal: moving A to 2 in A, B, C leaves B, C and appends, giving B, C, A.
    if(index < 0)
        index = 0;
    owner->Adopt(std::move(self), index);
}

void GameObject::SetAsLastSibling()
{
    if(!parent)
        return;
    GameObject* owner = parent;
    std::unique_ptr<GameObject> self = Detach();
    owner->Adopt(std::move(self));
}

// Each step takes the first living child with that name and never backtracks, so a later sibling
// of the same name is not tried. Empty steps are skipped ("A//B" equals "A/B"), and a path without
// any step gives nullptr.
GameObject* GameObject::FindChild(std::string_view path) const
{
    const GameObject* current = this;
    while(!path.empty() && current)
    {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if(step.empty())
            continue;
        const GameObject* next = nullptr;
        for(const auto& child : current->children)
            if(child->name == step && !child->destroyed)
            {
                next = child.get();
                break;
            }
        current = next;
    }
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

GameObject* GameObject::FindDescendant(std::string_view childName, bool includeInactive) const
{
    for(const auto& child : children)
    {
        // Skipping a child skips its whole subtree too. Only flags below the starting object
        // count, so the search also works from an inactive one.
        if(child->destroyed || (!includeInactive && !child->activeSelf))
            continue;
        if(child->name == childName)
            return child.get();
        if(GameObject* found = child->FindDescendant(childName, includeInactive))
            return found;
    }
    return nullptr;
}

std::string GameObject::GetPath() const
{
    std::string path = name;
    // GetParent hides the scene root, so its name never enters the path.
    for(const GameObject* o = GetParent(); o; o = o->GetParent())
        path = o->name + "/" + path;
    return path;
}

Scene* GameObject::GetScene() const
{
    const GameObject* o = this;
    while(o->parent)
        o = o->parent;
    return o->isSceneRoot ? o->sceneOfRoot : nullptr;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    raw->gameObject = this;
    components.push_back(std::move(component));
    // While a batch is open the component is only queued with the engine; activating it now would
    // run it before the rest of the batch is built.
    if(engine->batchDepth > 0)
    {
        raw->awaitingBatch = true;
        engine->batchPending.push_back(raw);
        return;
    }
    if(ActiveInHierarchy())
        engine->ActivateComponent(*raw);
}

void GameObject::RemoveComponent(Component* component)
{
    for(auto it = components.begin(); it != components.end(); ++it)
        if(it->get() == component)
        {
            // Deactivation comes before Expire, so handles to the component still resolve while it
            // runs. The graveyard then takes ownership, which keeps raw pointers copied by a
            // running activation walk valid.
            engine->DeactivateComponent(*component);
            engine->CancelTimersOf(component);
            engine->StopRoutinesOf(component);
            component->Expire();
            engine->componentGraveyard.emplace_back(this, std::move(*it));
            components.erase(it);
            return;
        }
}

// Marks the whole subtree dead without freeing or deactivating anything here. Handles to the
// objects and their components read as empty afterwards.
void GameObject::MarkDestroyed()
{
    destroyed = true;
    for(auto& c : components)
    {
        engine->CancelTimersOf(c.get());
        engine->StopRoutinesOf(c.get());
        c->Expire();
    }
    for(auto& child : children)
        child->MarkDestroyed();
    Expire();
}

float GameObject::EffectiveOpacity() const
{
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25. Objects without a group value are passed
    // over.
    float opacity = 1.f;
    for(const GameObject* o = this; o; o = o->parent)
        if(o->groupOpacity)
            opacity *= *o->groupOpacity;
    return opacity;
}

bool GameObject::EffectiveInteractable() const
{
    for(const GameObject* o = this; o; o = o->parent)
        if(!o->groupInteractable)
            return false;
    return true;
}

Vector3 GameObject::AnchorOffset() const
{
    if(!parent || parent->isSceneRoot)
        return {};
    // Measured from the parent's pivot, which sits at the parent's local origin.
    const RectTransform& p = parent->rect;
    // With a centred pivot and a 200 by 100 parent, anchor (1,1) gives (100, 50), the top right
    // corner.
    return {(rect.anchor.x - p.pivot.x) * p.size.x, (rect.anchor.y - p.pivot.y) * p.size.y, 0.f};
}

// Scales, rotates, then shifts, and repeats this in each ancestor. With scale 2, rotation 90 and
// localPosition (5,5) under a scene root, (10,0) becomes (20,0), (0,20) and finally (5,25).
Vector3 GameObject::TransformPoint(Vector3 local) const
{
    // Local space of this object: origin at its pivot, scaled and rotated by its own transform.
    Vector3 p = {local.x * rect.localScale.x, local.y * rect.localScale.y, local.z * rect.localScale.z};
    float radians = rect.rotation * std::numbers::pi_v<float> / 180.f;
    float c = std::cos(radians), s = std::sin(radians);
    Vector3 rotated = {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
    Vector3 inParent = rotated + AnchorOffset() + rect.localPosition;
    if(!parent || parent->isSceneRoot)
        return inParent;
    return parent->TransformPoint(inParent);
}

Vector3 GameObject::InverseTransformPoint(Vector3 world) const
{
    // Undoes TransformPoint in reverse order, outermost ancestor first: (5,25) from the example
    // there goes back through (0,20) and (20,0) to (10,0). An axis with zero scale cannot be
    // recovered and yields 0.
    Vector3 inParent = (!parent || parent->isSceneRoot) ? world : parent->InverseTransformPoint(world);
    Vector3 p = inParent - AnchorOffset() - rect.localPosition;
    float radians = -rect.rotation * std::numbers::pi_v<float> / 180.f;
    float c = std::cos(radians), s = std::sin(radians);
    Vector3 unrotated = {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
    auto divide = [](float a, float b) { return b != 0.f ? a / b : 0.f; };
    return {divide(unrotated.x, rect.localScale.x), divide(unrotated.y, rect.localScale.y),
            divide(unrotated.z, rect.localScale.z)};
}

Vector3 GameObject::GetWorldPosition() const
{
    // The pivot is the local origin, so the object's own scale and rotation do not affect the
    // result.
    return TransformPoint({});
}

void GameObject::SetWorldPosition(Vector3 world)
{
    // Only the parent's mapping and the anchor are undone, since localPosition is expressed in the
    // parent's space.
    Vector3 inParent = (!parent || parent->isSceneRoot) ? world : parent->InverseTransformPoint(world);
    rect.localPosition = inParent - AnchorOffset();
}

Vector3 GameObject::GetWorldScale() const
{
    Vector3 scale = rect.localScale;
    for(const GameObject* o = parent; o && !o->isSceneRoot; o = o->parent)
        scale = {scale.x * o->rect.localScale.x, scale.y * o->rect.localScale.y, scale.z * o->rect.localScale.z};
    return scale;
}

float GameObject::GetWorldRotation() const
{
    // Degrees are summed without wrapping, so 300 under a parent at 90 reads as 390.
    float rotation = rect.rotation;
    for(const GameObject* o = parent; o && !o->isSceneRoot; o = o->parent)
        rotation += o->rect.rotation;
    return rotation;
}

} // namespace crypta
