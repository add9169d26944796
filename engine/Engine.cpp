/*
 * Runs one game: it owns the services, the scenes with their objects, and the timers and routines,
 * and advances them all from Frame. A frame goes through HTTP answers, queued input, first starts,
 * updates, timers, routines, tweens and end-of-frame routines, then frees what was destroyed and
 * loads a requested scene. Destroying, cancelling and loading mostly just mark or queue the work,
 * so game code may ask for them in the middle of a pass. Lists that callbacks may change are
 * swapped out, copied or looked up again by id for the same reason. The current engine is kept per
 * thread, and entry points called from outside enter their own engine first.
 */
#include "engine/Engine.h"

#include "engine/AudioDevice.h"
#include "engine/Log.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Platform.h"
#include "engine/TextCase.h"
#include "engine/Tween.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace crypta {

namespace {
// The engine of the game running on this thread, and every engine made on this thread that still lives (in the
// order they were made), so that the end of the current one hands over to one that is still there.
thread_local Engine* currentEngine = nullptr;
thread_local std::vector<Engine*> liveEngines;

// Every change of the current engine goes through here, so the session the game's static names read (kept apart
// for speed, SessionState.h) always belongs to it.
void MakeCurrent(Engine* engine)
{
    currentEngine = engine;
    SessionState::currentOnThisThread = engine ? &engine->Session() : nullptr;
}

// Compares addresses without following the pointer, so it can be asked about an engine that has
// already ended.
bool IsLiveHere(const Engine* engine)
{
    return std::find(liveEngines.begin(), liveEngines.end(), engine) != liveEngines.end();
}

// Frames add up their durations in floating point, so 6 frames of 1/60 s may end a hair before 0.1 s. A timer or
// a wait is due when it is within this margin, which is far below one frame.
constexpr double dueTolerance = 1e-7;

// How often a game in the background polls its HTTP requests in flight (NextWakeUp): an answer waits at most this.
constexpr double backgroundHttpPoll = 0.1;
}

Engine::Engine(EngineServices services)
    : clock(std::move(services.clock)), settings(std::move(services.settings)), http(std::move(services.http)),
      platform(std::move(services.platform)), audio(std::move(services.audio)),
      tweens(std::make_unique<TweenManager>()), random(services.seed),
      resources(services.assetRoot.empty() ? std::filesystem::path(CRYPTA_ASSET_DIR) : services.assetRoot)
{
    // Each service left out gets a fallback here, so the rest of the class calls them without null
    // checks.
    if(!clock)
        clock = std::make_unique<ManualClock>();
    if(!settings)
        settings = std::make_unique<MemorySettingsStore>();
    if(!http)
        http = std::make_unique<HttpClientNotAvailable>();
    if(!platform)
        platform = std::make_unique<PlatformNotAvailable>();
    if(!audio)
        audio = std::make_unique<SilentAudioDevice>();
    persistentScene = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
    liveEngines.push_back(this);
    // The newest engine becomes the current one; the destructor gives the place back.
    MakeCurrent(this);
}

Engine::~Engine()
{
    // The objects' last calls and the session's end belong to this game, whichever engine was current.
    Engine* previous = currentEngine;
    MakeCurrent(this);
    // Tear down with the full lifecycle, as the end of the process would, so OnDestroy hooks still run while
    // every service and every part of the session is alive.
    if(!quit)
    {
        if(activeScene)
            DestroyTree(activeScene->Root());
        DestroyTree(persistentScene->Root());
        FreeDestroyed();
    }
    routines.clear();
    timers.clear();
    // The game's state ends with its objects, before the services it may still use while it goes.
    session.Clear();
    // Leaves the list before the hand-over below, which could otherwise pick this engine again.
    // With A and B made in that order, ending A keeps B current, while ending B makes A current.
    std::erase(liveEngines, this);
    if(previous != this && IsLiveHere(previous))
        MakeCurrent(previous);
    else
        MakeCurrent(liveEngines.empty() ? nullptr : liveEngines.back());
}

Engine& Engine::Current()
{
    if(!currentEngine)
    {
        // Always on: game code outside any game would read and write state that belongs to no one.
        std::fprintf(stderr, "fatal: no game runs on this thread: make an Engine on this thread before using game "
                             "code that needs one (tests: a local one), or enter one with Engine::Scope.\n");
        std::fflush(stderr);
        std::abort();
    }
    return *currentEngine;
}

Engine* Engine::CurrentOrNull()
{
    return currentEngine;
}

Engine::Scope::Scope(Engine& engine) : previous(currentEngine)
{
    MakeCurrent(&engine);
}

Engine::Scope::~Scope()
{
    // The engine that was current before may have ended inside the scope, or there may have been
    // none; then the newest one still living takes over.
    MakeCurrent(previous && IsLiveHere(previous) ? previous : (liveEngines.empty() ? nullptr : liveEngines.back()));
}

SessionState& SessionState::NoGameOnThisThread()
{
    (void)Engine::Current();   // stops with its message
    // Current() returns if an engine is set after all; there is still no session to hand out, so
    // the process stops here too.
    std::abort();
}

InputEvents& InputEvents::Get()
{
    return Engine::Current().Input();
}

void Engine::SetAudio(std::unique_ptr<AudioDevice> device)
{
    // Passing null brings back silence rather than leaving the pointer empty; SetHttp and
    // SetSettings keep the same rule.
    audio = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
}

void Engine::SetHttp(std::unique_ptr<HttpClient> client)
{
    http = client ? std::move(client) : std::make_unique<HttpClientNotAvailable>();
}

void Engine::SetSettings(std::unique_ptr<SettingsStore> store)
{
    settings = store ? std::move(store) : std::make_unique<MemorySettingsStore>();
}

// ---- objects ----

GameObject& Engine::DefaultParent()
{
    // Lets objects be made before any scene is loaded: they go into an unnamed scene, which the
    // first load tears down like any other.
    if(!activeScene)
        activeScene = std::make_unique<Scene>(*this, "");
    return activeScene->Root();
}

// The parent owns the new object; the returned pointer does not, and it dangles once the object
// has been destroyed and freed.
GameObject* Engine::CreateObject(std::string name, GameObject* parent)
{
    if(!parent)
        parent = &DefaultParent();
    assert(!parent->IsDestroyed() && "CreateObject under a destroyed parent: keep a handle and check it first");
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    parent->Adopt(std::move(object));
    return raw;
}

void Engine::Destroy(GameObject* object)
{
    // A repeated call does nothing, and scene roots and objects without a parent are refused.
    if(!object || object->destroyed || object->isSceneRoot || !object->parent)
        return;
    // Read before the object is marked and taken out of the tree, since only an object that was
    // active needs the deactivation calls.
    bool wasActive = object->ActiveInHierarchy();
    object->destroyed = true;
    // Runs while the object still hangs under its parent, so those hooks see the tree as it was.
    // The flag set above already turns a Destroy of the same object from inside them into a no-op.
    if(wasActive)
        object->PropagateDeactivation();
    object->MarkDestroyed();
    // The graveyard now owns the object; its memory stays valid until FreeDestroyed runs, so
    // callers further up the stack can finish.
    graveyard.push_back(object->Detach());
}

void Engine::DontDestroyOnLoad(GameObject* object)
{
    if(!object || object->destroyed)
        return;
    // Climbs to the ancestor directly below the scene root, because whole top-level trees move:
    // for A/B/C, passing C moves A with everything in it.
    GameObject* root = object;
    while(root->parent && !root->parent->isSceneRoot)
        root = root->parent;
    // No parent means a scene root or an object outside any tree; in the other case it is
    // persistent already.
    if(!root->parent || root->parent == &persistentScene->Root())
        return;
    std::unique_ptr<GameObject> owned = root->Detach();
    persistentScene->Root().Adopt(std::move(owned));
}

GameObject* Engine::Instantiate(std::string_view templatePath, GameObject* parent)
{
    const TemplateBuilder* builder = resources.FindTemplate(templatePath);
    if(!builder)
    {
        Log::Error("Instantiate: no template \"" + std::string(templatePath) + "\"");
        return nullptr;
    }
    if(!parent)
        parent = &DefaultParent();
    // Holds back the lifecycle calls until the template is complete, so OnCreate can find siblings
    // and children that the builder adds later.
    BeginBatch();
    GameObject* made = (*builder)(parent);
    EndBatch();
    return made;
}

GameObject* Engine::SearchScenes(std::string_view name, bool includeInactive) const
{
    // The active scene is searched first, so it wins when both scenes hold an object of that name.
    if(activeScene)
        if(GameObject* found = activeScene->Root().FindDescendant(name, includeInactive))
            return found;
    return persistentScene->Root().FindDescendant(name, includeInactive);
}

GameObject* Engine::Find(std::string_view name) const
{
    return SearchScenes(name, false);
}

GameObject* Engine::FindIncludingInactive(std::string_view name) const
{
    return SearchScenes(name, true);
}

GameObject* Engine::FindPath(std::string_view path) const
{
    while(!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    // "/Canvas/Panel/Title" has lost its leading slash here and splits into "Canvas" and
    // "Panel/Title"; without a slash the whole path is the root's name.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for(GameObject* root : RootObjects())
        if(root->GetName() == first)
        {
            if(rest.empty())
                return root;
            // A miss does not end the search, as another root of the same name may hold the rest
            // of the path.
            if(GameObject* found = root->FindChild(rest))
                return found;
        }
    return nullptr;
}

GameObject* Engine::FindByNameOrPath(std::string_view nameOrPath) const
{
    if(nameOrPath.find('/') != std::string_view::npos)
        return FindPath(nameOrPath);
    return FindIncludingInactive(nameOrPath);
}

std::vector<GameObject*> Engine::RootObjects() const
{
    std::vector<GameObject*> roots;
    if(activeScene)
        roots = activeScene->GetRootObjects();
    for(GameObject* o : persistentScene->GetRootObjects())
        roots.push_back(o);
    return roots;
}

// ---- scenes ----

void Engine::RegisterScene(std::string name, SceneBuilder builder)
{
    // Registering the same spelling again replaces the earlier builder.
    sceneBuilders[std::move(name)] = std::move(builder);
}

bool Engine::HasScene(std::string_view name) const
{
    // A scan rather than a key lookup, because names match whatever their case.
    for(const auto& [registered, builder] : sceneBuilders)
        if(EqualsIgnoringCase(registered, name))
            return true;
    return false;
}

void Engine::LoadScene(std::string_view name)
{
    if(!HasScene(name))
    {
        Log::Error("LoadScene: no scene named \"" + std::string(name) + "\"");
        return;
    }
    // Only notes the wish; Frame loads the scene at its end. A second call before that replaces
    // the first.
    pendingScene = std::string(name);
    hasPendingScene = true;
}

const std::string& Engine::ActiveSceneName() const
{
    // Static, so the returned reference stays valid when there is no scene.
    static const std::string none;
    return activeScene ? activeScene->GetName() : none;
}

void Engine::DoSceneLoad()
{
    // Cleared before any game code runs, so a LoadScene called by a teardown hook or by the
    // builder stays pending for the next frame.
    hasPendingScene = false;
    const SceneBuilder* builder = nullptr;
    std::string ownName;
    for(const auto& [registered, b] : sceneBuilders)
        if(EqualsIgnoringCase(registered, pendingScene))
        {
            builder = &b;
            // The scene carries its registered spelling: asking for "menu" when "Menu" is
            // registered loads "Menu".
            ownName = registered;
        }
    if(!builder)
        return;
    if(activeScene)
    {
        // The old objects get their last calls and are freed before the new scene exists, so the
        // two never overlap.
        DestroyTree(activeScene->Root());
        FreeDestroyed();
    }
    activeScene = std::make_unique<Scene>(*this, ownName);
    ++sceneLoads;
    // Copy: the builder may register scenes.
    SceneBuilder build = *builder;
    BeginBatch();
    build(*this, *activeScene);
    EndBatch();
    // Listeners hear of the scene after EndBatch, when its components had their OnCreate and
    // OnEnable; their Start calls wait for the next frame.
    onSceneLoaded.Invoke(ownName);
}

// Empties the scene but keeps its root, which Destroy would refuse.
void Engine::DestroyTree(GameObject& root)
{
    for(GameObject* child : root.GetChildren())
        Destroy(child);
}

// ---- lifecycle ----

void Engine::BeginBatch()
{
    ++batchDepth;
}

void Engine::EndBatch()
{
    assert(batchDepth > 0 && "EndBatch without BeginBatch");
    // Nested batches count as one: nothing is activated until the outermost ends.
    if(--batchDepth > 0)
        return;
    std::vector<Handle<Component>> pending;
    // Swapped out because the hooks below may open batches of their own and fill the list again.
    pending.swap(batchPending);
    // All flags are cleared before the first activation, since ActivateComponent skips a flagged
    // component and one hook may activate another component of this batch.
    for(Handle<Component>& h : pending)
        if(Component* c = h.Get())
            c->awaitingBatch = false;
    for(Handle<Component>& h : pending)
        if(Component* c = h.Get())
            ActivateComponent(*c);
}

void Engine::ActivateComponent(Component& c)
{
    if(c.awaitingBatch || !c.IsAlive() || !c.gameObject->ActiveInHierarchy())
        return;
    if(!c.created)
    {
        c.created = true;
        c.OnCreate();
        // OnCreate may have destroyed or deactivated its own object, so both are checked again
        // before OnEnable.
        if(!c.IsAlive() || !c.gameObject->ActiveInHierarchy())
            return;
    }
    if(c.enabled && !c.enabledCalled)
    {
        // Set before the call and cleared by DeactivateComponent, which keeps OnEnable and
        // OnDisable strictly in pairs.
        c.enabledCalled = true;
        c.OnEnable();
    }
    if(c.IsAlive() && c.enabled)
        ScheduleStart(c);
}

void Engine::DeactivateComponent(Component& c)
{
    if(c.enabledCalled)
    {
        c.enabledCalled = false;
        c.OnDisable();
    }
    // Deactivation ends the component's routines for good; activating it again does not bring them
    // back. Timers are left alone here.
    StopRoutinesOf(&c);
}

void Engine::ScheduleStart(Component& c)
{
    if(c.started || c.startScheduled)
        return;
    // Keeps a component that is switched off and on before its first Start from being queued
    // twice.
    c.startScheduled = true;
    pendingStarts.push_back(&c);
}

int Engine::RunStarts()
{
    std::vector<Handle<Component>> batch;
    // Components scheduled by a Start in this pass land in the fresh list and start in the next
    // frame.
    batch.swap(pendingStarts);
    int started = 0;
    for(Handle<Component>& h : batch)
    {
        Component* c = h.Get();
        if(!c || c->started)
            continue;
        if(!c->IsActiveAndEnabled())
        {
            // Not runnable yet; starts once it is active and enabled again.
            c->startScheduled = false;
            continue;
        }
        c->started = true;
        c->Start();
        ++started;
    }
    return started;
}

void Engine::CollectActiveComponents(GameObject& object, std::vector<Handle<Component>>& out) const
{
    // A parent's components come before its children's, and an inactive or destroyed child cuts
    // off its whole branch.
    for(auto& c : object.components)
        if(c->enabled && c->created && c->IsAlive())
            out.emplace_back(c.get());
    for(auto& child : object.children)
        if(child->activeSelf && !child->destroyed)
            CollectActiveComponents(*child, out);
}

std::vector<Handle<Component>> Engine::ActiveComponents() const
{
    std::vector<Handle<Component>> list;
    if(activeScene)
        CollectActiveComponents(activeScene->Root(), list);
    CollectActiveComponents(persistentScene->Root(), list);
    return list;
}

// ---- frame ----

void Engine::QueueInput(std::function<void()> action)
{
    inputQueue.push_back(std::move(action));
}

// The order of the steps matters: answers and input come first so that updates in this frame see
// them, and freeing and loading come last so that no pass works on objects already gone.
void Engine::Frame(double deltaSeconds)
{
    assert(!inFrame && "Frame called from inside a frame");
    Scope entered(*this);
    inFrame = true;
    clock->BeginFrame(deltaSeconds);
    ++frameCount;

    http->Poll();
    std::vector<std::function<void()>> input;
    // Input queued by one of these actions waits for the next frame, and the vector being walked
    // does not change.
    input.swap(inputQueue);
    for(auto& action : input)
        action();
    int ran = static_cast<int>(input.size());

    ran += RunStarts();
    // Works on a snapshot and tests each entry again, because an earlier Update may have destroyed
    // or disabled a later component. One that has not started yet is passed over.
    for(Handle<Component>& h : ActiveComponents())
        if(Component* c = h.Get(); c && c->started && c->IsActiveAndEnabled())
            c->Update();

    ran += RunTimers();
    ran += RunRoutines(false);
    tweens->Update(clock->DeltaTime());
    // End-of-frame steps do not count: what they change is drawn from this very frame, and a routine that waits
    // for every frame's end (a layout group's pass) would otherwise keep a still screen awake forever.
    RunRoutines(true);
    ran += graveyard.empty() && componentGraveyard.empty() ? 0 : 1;
    FreeDestroyed();
    if(hasPendingScene)
    {
        DoSceneLoad();
        ++ran;
    }
    // A frame that ran anything asks for another at once through NextWakeUp, so follow-up changes
    // are not left until the next timer.
    lastFrameRan = ran > 0;
    inFrame = false;
}

// Gives a time on the engine's clock, never earlier than now, or infinity when nothing is waiting.
// With anything but WakeFor::Everything, just queued input, HTTP, timers and timed waits count.
double Engine::NextWakeUp(WakeFor what) const
{
    const double now = clock->Time();
    if(!inputQueue.empty())
        return now;
    if(what == WakeFor::Everything)
    {
        if(lastFrameRan || !pendingStarts.empty() || hasPendingScene || !graveyard.empty() ||
           !componentGraveyard.empty() || tweens->ActiveCount() > 0)
            return now;
    }
    double earliest = std::numeric_limits<double>::infinity();
    // An answer may come at any moment: the frames poll for it (Frame), in the background ten times a second.
    if(http->PendingCount() > 0)
    {
        if(what == WakeFor::Everything)
            return now;
        earliest = now + backgroundHttpPoll;
    }
    // Cancelled timers stay in the list without an owner until RunTimers sweeps them, so they must
    // not cause a wake-up.
    for(const Timer& t : timers)
        if(t.owner)
            earliest = std::min(earliest, t.due);
    for(const RunningRoutine& r : routines)
    {
        if(!r.owner)
            continue;
        const auto& promise = r.routine.Promise();
        // Only timed waits have a known moment. Next-frame and condition waits need a frame
        // straight away, while end-of-frame waits never wake the game themselves.
        if(promise.waitKind == Routine::WaitKind::Time)
            earliest = std::min(earliest, promise.wakeTime);
        else if(promise.waitKind != Routine::WaitKind::EndOfFrame && what == WakeFor::Everything)
            return now;
    }
    // Overdue work means now: a timer due at 9.98 when the clock shows 10 gives 10.
    return std::max(earliest, now);
}

// ---- application events ----

void Engine::SetApplicationFocus(bool hasFocus)
{
    Scope entered(*this);
    for(Handle<Component>& h : ActiveComponents())
        if(Component* c = h.Get(); c && c->IsActiveAndEnabled())
            c->OnApplicationFocus(hasFocus);
}

void Engine::Quit()
{
    if(quit)
        return;
    Scope entered(*this);
    for(Handle<Component>& h : ActiveComponents())
        if(Component* c = h.Get(); c && c->IsActiveAndEnabled())
            c->OnApplicationQuit();
    if(activeScene)
        DestroyTree(activeScene->Root());
    DestroyTree(persistentScene->Root());
    FreeDestroyed();
    // The destructor reads this flag and skips its own teardown, as the objects are gone by then.
    quit = true;
}

// ---- destruction ----

void Engine::FinalizeDestroyed(GameObject& object)
{
    // OnDestroy goes to components that had their OnCreate, once each, and to a parent's before
    // its children's.
    for(auto& c : object.components)
        if(c->created && !c->destroyCalled)
        {
            c->destroyCalled = true;
            c->OnDestroy();
        }
    for(auto& child : object.children)
        FinalizeDestroyed(*child);
}

void Engine::FreeDestroyed()
{
    // OnDestroy may destroy more objects: keep going until nothing is left.
    while(!graveyard.empty() || !componentGraveyard.empty())
    {
        std::vector<std::pair<GameObject*, std::unique_ptr<Component>>> components;
        // The hooks may push onto the graveyard again, so each round works on its own local list.
        components.swap(componentGraveyard);
        for(auto& [owner, c] : components)
            if(c->created && !c->destroyCalled)
            {
                c->destroyCalled = true;
                c->OnDestroy();
            }
        components.clear();

        std::vector<std::unique_ptr<GameObject>> objects;
        objects.swap(graveyard);
        for(auto& object : objects)
            FinalizeDestroyed(*object);
        // Freed after every OnDestroy of this round, so hooks can still reach the other objects
        // that go with them.
        objects.clear();
    }
}

// ---- timers ----

TimerId Engine::AddTimer(Component* owner, std::function<void()> action, double delay, double period)
{
    // Timers and routines draw from one counter, so their ids never coincide.
    TimerId id = ++nextId;
    // A negative delay counts as zero, and a period of zero or less makes the timer fire once.
    timers.push_back({id, owner, std::move(action), clock->Time() + std::max(0., delay), period});
    return id;
}

void Engine::CancelTimer(TimerId id)
{
    // Drops the owner but leaves the entry, so cancelling from inside a timer's action does not
    // shift the list; RunTimers erases it later.
    for(Timer& t : timers)
        if(t.id == id)
            t.owner.Reset();
}

void Engine::CancelTimersOf(const Component* owner)
{
    for(Timer& t : timers)
        if(t.owner.Get() == owner)
            t.owner.Reset();
}

bool Engine::HasTimer(TimerId id) const
{
    for(const Timer& t : timers)
        if(t.id == id)
            return static_cast<bool>(t.owner);
    return false;
}

int Engine::RunTimers()
{
    double now = clock->Time();
    int fired = 0;
    std::vector<std::pair<double, TimerId>> due;
    for(const Timer& t : timers)
        if(t.owner && t.due <= now + dueTolerance)
            due.emplace_back(t.due, t.id);
    // Earliest first; equal times fall back to the id, which is the order the timers were added.
    std::sort(due.begin(), due.end());
    for(const auto& entry : due)
    {
        TimerId id = entry.second;
        // Looked up by id each time, since an earlier action may have cancelled this timer or made
        // the vector reallocate.
        auto it = std::find_if(timers.begin(), timers.end(), [id](const Timer& t) { return t.id == id; });
        if(it == timers.end() || !it->owner)
            continue;
        // A copy, because the action may add timers and so move the stored function while it runs.
        std::function<void()> action = it->action;
        // Counts from the old due time, not from now, so a repeating timer does not drift. After a
        // long frame it fires once per pass: due 1.0 with period 0.1 at time 1.35 moves to 1.1 and
        // is still due in the next frame.
        if(it->period > 0.)
            it->due += it->period;
        else
            it->owner.Reset();
        // The action may add or cancel timers; the iterator is not used after this.
        action();
        ++fired;
    }
    std::erase_if(timers, [](const Timer& t) { return !t.owner; });
    return fired;
}

// ---- routines ----

void Engine::FileWait(Routine& routine)
{
    auto& promise = routine.Promise();
    // The frame number keeps a routine from going on twice in one frame: a next-frame wait filed
    // in frame 7 is ready from frame 8.
    promise.suspendedFrame = frameCount;
    if(promise.waitKind == Routine::WaitKind::Time)
        promise.wakeTime = clock->Time() + promise.waitSeconds;
}

RoutineId Engine::AddRoutine(Component* owner, Routine routine)
{
    RoutineId id = ++nextId;
    // An id is returned even when nothing runs or the routine ends at once; HasRoutine then
    // answers false for it.
    if(!routine.Valid() || !owner || !owner->IsAlive())
        return id;
    // Runs to its first wait right away, like a direct call.
    routine.Resume();
    if(routine.Promise().failed)
    {
        Log::Error("A routine of \"" + owner->GetGameObject()->GetName() + "\" stopped with an error");
        return id;
    }
    if(routine.Done())
        return id;
    // A routine whose owner went away (or became inactive) during its first step ends here.
    if(!owner->IsAlive() || !owner->GetGameObject()->ActiveInHierarchy())
        return id;
    FileWait(routine);
    // The owner is stored twice: the handle tells whether the routine may go on, and the plain key
    // is compared in StopRoutinesOf.
    routines.push_back({id, owner, owner, std::move(routine)});
    return id;
}

void Engine::StopRoutine(RoutineId id)
{
    // A routine being stepped has been taken out of the list, so it is reached through stepping;
    // without an owner it is not put back.
    if(stepping && stepping->id == id)
        stepping->owner.Reset();
    for(RunningRoutine& r : routines)
        if(r.id == id)
            r.owner.Reset();
}

void Engine::StopRoutinesOf(const Component* owner)
{
    if(stepping && stepping->ownerKey == owner)
        stepping->owner.Reset();
    for(RunningRoutine& r : routines)
        if(r.ownerKey == owner)
            r.owner.Reset();
}

bool Engine::HasRoutine(RoutineId id) const
{
    if(stepping && stepping->id == id)
        return static_cast<bool>(stepping->owner);
    for(const RunningRoutine& r : routines)
        if(r.id == id)
            return static_cast<bool>(r.owner);
    return false;
}

bool Engine::Step(RunningRoutine& running)
{
    running.routine.Resume();
    if(running.routine.Promise().failed)
    {
        // The step itself may have ended the owner or stopped the routine, so there may be no name
        // to log.
        Component* owner = running.owner.Get();
        Log::Error("A routine of \"" + (owner ? owner->GetGameObject()->GetName() : std::string("?")) +
                   "\" stopped with an error");
        return false;
    }
    if(running.routine.Done())
        return false;
    FileWait(running.routine);
    return true;
}

int Engine::RunRoutines(bool endOfFrame)
{
    double now = clock->Time();
    int stepped = 0;
    // Only routines that exist when the pass starts; ones started during it wait for the next pass.
    std::vector<RoutineId> ids;
    // Ids instead of iterators, because each step erases from the list and may append to it.
    for(const RunningRoutine& r : routines)
        if(r.owner)
            ids.push_back(r.id);
    for(RoutineId id : ids)
    {
        auto it = std::find_if(routines.begin(), routines.end(), [id](const RunningRoutine& r) { return r.id == id; });
        if(it == routines.end() || !it->owner)
            continue;
        auto& promise = it->routine.Promise();
        bool ready = false;
        switch(promise.waitKind)
        {
        case Routine::WaitKind::EndOfFrame:
            // No frame check here: a routine that asks for the frame's end during the normal pass
            // goes on in the same frame.
            ready = endOfFrame;
            break;
        case Routine::WaitKind::NextFrame:
            ready = !endOfFrame && promise.suspendedFrame < frameCount;
            break;
        case Routine::WaitKind::Time:
            // A wait of 0.5 s filed at 2.0 is ready at 2.5, less the small tolerance, and in a
            // later frame at the earliest.
            ready = !endOfFrame && promise.suspendedFrame < frameCount && now + dueTolerance >= promise.wakeTime;
            break;
        case Routine::WaitKind::Until:
            // A wait without a condition counts as met and goes on in the next frame.
            ready = !endOfFrame && promise.suspendedFrame < frameCount && (!promise.until || promise.until());
            break;
        case Routine::WaitKind::None:
            ready = !endOfFrame;
            break;
        }
        if(!ready)
            continue;
        // Take the routine out while it runs: its body may start routines (growing the list) or stop itself.
        RunningRoutine running = std::move(*it);
        routines.erase(it);
        stepping = &running;
        bool goesOn = Step(running);
        stepping = nullptr;
        ++stepped;
        // Returns to the end of the list, unless it finished, was stopped, or its object became
        // inactive during the step.
        if(goesOn && running.owner && running.owner->GetGameObject()->ActiveInHierarchy())
            routines.push_back(std::move(running));
    }
    std::erase_if(routines, [](const RunningRoutine& r) { return !r.owner; });
    return stepped;
}

} // namespace crypta
