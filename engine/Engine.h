#pragma once
// The engine: owns the scenes, the persistent objects and every service, and runs the frame loop.

#include "engine/AudioDevice.h"
#include "engine/Clock.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/InputEvents.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SessionState.h"
#include "engine/SettingsStore.h"
#include "engine/Tween.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace crypta {

// What an engine is made of. Anything left empty gets a default: a manual clock at the epoch, an in-memory
// store, no HTTP client (every request fails, HttpClientNotAvailable), no platform (PlatformNotAvailable), the
// silent audio device. The executable gives the real ones (app/GameApp.cpp); tests give their fakes.
struct EngineServices {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<AudioDevice> audio;
    std::filesystem::path assetRoot;
    uint64_t seed = 5489u;
};

// One frame runs: queued input → Start of new components → Update → timers and resumed routines → tweens →
// end-of-frame routines → destructions → a pending scene load.
//
// Each engine is one game: its objects, its services and its session (the state of the game's static holders,
// see SessionState.h), all ended with it. Engine::Current() is the engine of the game running on this thread:
// the one made most recently on this thread that still lives, or the one an Engine::Scope entered; every frame,
// focus change, quit and the engine's own end run with their engine entered. The game's static names reach their
// state through it, so games in different threads never meet.
class Engine {
public:
    explicit Engine(EngineServices services = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of the game running on this thread. Stops the game with a message when there is none: make the
    // Engine on this thread first (tests: a local one), or enter it with Engine::Scope.
    static Engine& Current();
    static Engine* CurrentOrNull();

    // Makes an engine the current one of this thread while the scope lives (the previous one comes back after).
    class Scope {
    public:
        explicit Scope(Engine& engine);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Engine* previous;
    };

    // The game's state holders (installed by the game's composition root; see SessionState.h).
    SessionState& Session() { return session; }
    // What the window backend or the driver reports beyond clicks (back presses, pointer positions).
    InputEvents& Input() { return input; }

    Clock& GetClock() { return *clock; }
    // The clock as a manual clock, or nullptr when it is the real one.
    ManualClock* GetManualClock() { return dynamic_cast<ManualClock*>(clock.get()); }
    Random& GetRandom() { return random; }
    SettingsStore& Settings() { return *settings; }
    HttpClient& Http() { return *http; }
    Platform& GetPlatform() { return *platform; }
    AudioDevice& Audio() { return *audio; }
    Resources& GetResources() { return resources; }
    TweenManager& Tweens() { return *tweens; }
    // Replaces a service while running (tests, and the window backend bringing real audio).
    void SetAudio(std::unique_ptr<AudioDevice> device);
    void SetHttp(std::unique_ptr<HttpClient> client);
    void SetSettings(std::unique_ptr<SettingsStore> store);

    // Objects
    // A new active object under parent (nullptr: the root of the active scene).
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Detaches the object at once and frees it at the end of the frame (OnDisable, then OnDestroy).
    void Destroy(GameObject* object);
    // Keeps the object's root across scene loads.
    void DontDestroyOnLoad(GameObject* object);
    // Builds the template at path under parent; nullptr (with a logged message) when there is no such template.
    GameObject* Instantiate(std::string_view templatePath, GameObject* parent);
    // The first active object with that name in the active scene, then the persistent objects (depth first).
    GameObject* Find(std::string_view name) const;
    // The same, inactive objects included.
    GameObject* FindIncludingInactive(std::string_view name) const;
    // A path "Root/Child/Grandchild" from a root object of the active scene or the persistent objects,
    // inactive objects included; a path without '/' is a root object's name.
    GameObject* FindPath(std::string_view path) const;
    // A bare name as FindIncludingInactive, a path with '/' as FindPath.
    GameObject* FindByNameOrPath(std::string_view nameOrPath) const;
    std::vector<GameObject*> RootObjects() const;

    // Scenes
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // Loads the scene at the end of the current frame; names compare ignoring case. An unknown name is logged
    // and ignored.
    void LoadScene(std::string_view name);
    Scene* ActiveScene() { return activeScene.get(); }
    // The active scene's own name ("Home"), empty before the first load.
    const std::string& ActiveSceneName() const;
    // Whether the active scene's builder set the flag (Scene::SetFlag); false before the first load.
    bool ActiveSceneHasFlag(std::string_view flag) const { return activeScene && activeScene->HasFlag(flag); }
    Scene& PersistentScene() { return *persistentScene; }
    Event<const std::string&> onSceneLoaded;
    // How many scenes have been loaded so far: a drawer sees a new screen by this number changing.
    uint64_t SceneLoadCount() const { return sceneLoads; }

    // Frame loop
    // Runs one frame of deltaSeconds (the manual clock advances by it).
    void Frame(double deltaSeconds);
    uint64_t FrameCount() const { return frameCount; }
    // What a frame loop that sleeps between frames asks the engine to wake it for.
    enum class WakeFor {
        Everything,   // the game is shown: anything that may change the picture counts
        TimersOnly,   // the game is in the background and draws nothing: only what is due at a time counts
    };
    // When the game next needs a frame, on the clock's Time() scale (the window sleeps until then, or until the
    // next input event; see SdlApp). Contract:
    // - Everything: now (Time()) when something waits for the next frame: queued input, components to start,
    //   objects to free, a scene to load, a tween (waiting, playing or paused), a routine waiting for the next
    //   frame or a condition, an HTTP request in flight (frames poll for its answer), or a last frame that ran
    //   any of these or a timer (its effects may show only in the
    //   next frame's Updates, which poll state). Otherwise the earliest timer or timed wait. A routine waiting
    //   for the end of a frame asks for none: it runs at the end of the next frame that runs for another reason.
    // - TimersOnly: queued input (what the player did is never held back), then the earliest timer or timed
    //   wait, and a tenth of a second from now while an HTTP request is in flight; tweens and per-frame routines
    //   simply continue, by the whole time passed, in the next frame run.
    // - Infinity when nothing is due. A frame run before the time is harmless (nothing fires early); a frame
    //   run at or after it fires what is due, so the logic clock stays exact however many frames are skipped.
    double NextWakeUp(WakeFor what = WakeFor::Everything) const;
    // Runs action in the input phase of the next frame (the backend's and driver's clicks and taps).
    void QueueInput(std::function<void()> action);
    // Marks the start of a build of many objects (a scene, a template): lifecycle calls wait until the
    // matching EndBatch, so components see their whole tree when OnCreate runs.
    void BeginBatch();
    void EndBatch();

    // Application events
    void SetApplicationFocus(bool hasFocus);
    // The application-quit event: OnApplicationQuit to every component, then every object is destroyed.
    void Quit();
    bool HasQuit() const { return quit; }

    // Timers and routines (components call these through their own helpers)
    TimerId AddTimer(Component* owner, std::function<void()> action, double delay, double period);
    void CancelTimer(TimerId id);
    void CancelTimersOf(const Component* owner);
    bool HasTimer(TimerId id) const;
    RoutineId AddRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component* owner);
    bool HasRoutine(RoutineId id) const;

private:
    friend class GameObject;
    friend class Component;

    struct Timer {
        TimerId id;
        Handle<Component> owner;
        std::function<void()> action;
        double due;
        double period;
    };
    struct RunningRoutine {
        RoutineId id;
        Handle<Component> owner;
        const Component* ownerKey;
        Routine routine;
    };

    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void ScheduleStart(Component& component);
    void CollectActiveComponents(GameObject& object, std::vector<Handle<Component>>& out) const;
    std::vector<Handle<Component>> ActiveComponents() const;
    // Each answers how many calls it made (starts, timer actions, routine steps): a frame that made none and had
    // no input nor tween leaves nothing for the next frame to show (NextWakeUp).
    int RunStarts();
    int RunTimers();
    int RunRoutines(bool endOfFrame);
    // Resumes one routine and files its next wait; false when it finished.
    bool Step(RunningRoutine& running);
    void FileWait(Routine& routine);
    void FreeDestroyed();
    void DoSceneLoad();
    void DestroyTree(GameObject& root);
    void FinalizeDestroyed(GameObject& object);
    // The first object with that name in the active scene, then in the persistent objects.
    GameObject* SearchScenes(std::string_view name, bool includeInactive) const;
    // Where an object made without a parent goes: the root of the active scene, made if there is none yet.
    GameObject& DefaultParent();

    std::unique_ptr<Clock> clock;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<TweenManager> tweens;
    Random random;
    Resources resources;
    InputEvents input;
    // Declared after the services: it is emptied explicitly in the destructor, once the objects are gone.
    SessionState session;

    std::map<std::string, SceneBuilder> sceneBuilders;   // key: the scene's own name
    std::unique_ptr<Scene> activeScene;
    std::unique_ptr<Scene> persistentScene;
    std::string pendingScene;
    bool hasPendingScene = false;
    uint64_t sceneLoads = 0;

    std::vector<std::function<void()>> inputQueue;
    std::vector<Handle<Component>> pendingStarts;
    std::vector<Handle<Component>> batchPending;
    int batchDepth = 0;
    std::vector<std::unique_ptr<GameObject>> graveyard;
    std::vector<std::pair<GameObject*, std::unique_ptr<Component>>> componentGraveyard;

    std::vector<Timer> timers;
    std::vector<RunningRoutine> routines;
    RunningRoutine* stepping = nullptr;   // the routine being resumed (out of the list while it runs)
    uint64_t nextId = 0;
    uint64_t frameCount = 0;
    // The last frame ran input, starts, timers, routines, a scene load or destructions: one more frame lets
    // the Updates that poll state show what they changed.
    bool lastFrameRan = false;
    bool quit = false;
    bool inFrame = false;
};

} // namespace crypta
