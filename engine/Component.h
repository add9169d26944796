#pragma once
// A behaviour or piece of data attached to a game object, with the lifecycle moments the game relies on.

#include "engine/Handle.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>

namespace crypta {

class Engine;
class GameObject;

using TimerId = uint64_t;

// Lifecycle, in order: OnCreate once (when its object is first active in the hierarchy), OnEnable each time it
// becomes active and enabled, Start once before its first Update, Update every frame while active and enabled,
// OnDisable when it stops being active or enabled, OnDestroy once when it is destroyed. Focus and quit reach every
// component of an active object.
//
// Timers keep running while the object is inactive (like the engine's timed calls they belong to the component,
// not to its activity) and end with the component. Routines end when the component is destroyed or its object
// becomes inactive.
class Component : public Trackable {
public:
    Component() = default;
    virtual ~Component() = default;

    GameObject* GetGameObject() const { return gameObject; }
    Engine& GetEngine() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Active in hierarchy and enabled: the state in which Update runs.
    bool IsActiveAndEnabled() const;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationQuit() {}

    // Calls action once after delaySeconds of game time.
    TimerId Invoke(std::function<void()> action, double delaySeconds);
    // Calls action after delaySeconds, then every periodSeconds (at most once per frame).
    TimerId InvokeRepeating(std::function<void()> action, double delaySeconds, double periodSeconds);
    void CancelInvoke(TimerId id);
    // Cancels every timer of this component.
    void CancelAllInvokes();
    bool IsInvoking(TimerId id) const;

    // Runs the routine at once up to its first wait, then resumes it from the frame loop.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

private:
    friend class GameObject;
    friend class Engine;

    GameObject* gameObject = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool enabledCalled = false;     // OnEnable ran and OnDisable has not yet
    bool awaitingBatch = false;     // added while a scene or template is being built; activated when it ends
    bool destroyCalled = false;
    bool startScheduled = false;
};

} // namespace crypta
