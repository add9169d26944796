/*
 * Links a component to the engine that runs it, reached through the owning game object. Timers and
 * routines are registered there with this component as owner, which lets the bulk cancel calls
 * find them.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <cassert>

namespace crypta {

Engine& Component::GetEngine() const
{
    // gameObject is null until the component is added to an object, so timer and routine calls do
    // not work in a constructor.
    assert(gameObject && "a component is only usable once it has been added to an object");
    return gameObject->GetEngine();
}

void Component::SetEnabled(bool value)
{
    if(enabled == value)
        return;
    enabled = value;
    // In these states only the flag is stored and no lifecycle method runs.
    if(!gameObject || awaitingBatch || !IsAlive())
        return;
    if(value)
        GetEngine().ActivateComponent(*this);
    else if(enabledCalled)
    {
        // OnDisable runs only to match an earlier OnEnable. Clearing the mark first keeps a nested
        // SetEnabled call inside OnDisable from running it again for the same OnEnable.
        enabledCalled = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const
{
    return enabled && gameObject && IsAlive() && gameObject->ActiveInHierarchy();
}

TimerId Component::Invoke(std::function<void()> action, double delaySeconds)
{
    // The period of 0 marks a single call, which is why InvokeRepeating demands one above 0.
    return GetEngine().AddTimer(this, std::move(action), delaySeconds, 0.);
}

TimerId Component::InvokeRepeating(std::function<void()> action, double delaySeconds, double periodSeconds)
{
    assert(periodSeconds > 0. && "InvokeRepeating needs a period above 0; use Invoke for a single call");
    return GetEngine().AddTimer(this, std::move(action), delaySeconds, periodSeconds);
}

void Component::CancelInvoke(TimerId id)
{
    GetEngine().CancelTimer(id);
}

void Component::CancelAllInvokes()
{
    GetEngine().CancelTimersOf(this);
}

bool Component::IsInvoking(TimerId id) const
{
    return GetEngine().HasTimer(id);
}

RoutineId Component::StartRoutine(Routine routine)
{
    return GetEngine().AddRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id)
{
    GetEngine().StopRoutine(id);
}

void Component::StopAllRoutines()
{
    GetEngine().StopRoutinesOf(this);
}

bool Component::IsRoutineRunning(RoutineId id) const
{
    return GetEngine().HasRoutine(id);
}

} // namespace crypta
