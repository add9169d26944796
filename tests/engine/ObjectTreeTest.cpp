// The object tree and the component lifecycle.

#include "engine/Engine.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <memory>
#include <vector>

using namespace crypta;

namespace {
// Records each lifecycle call as "<tag>:<moment>".
struct Recorder : Component {
    // The recorder keeps a reference to the caller's vector, so that vector must live as long as
    // the recorder does. The tag is copied in by value and then moved, which lets callers pass a
    // literal.
    Recorder(std::vector<std::string>& log, std::string tag) : log(log), tag(std::move(tag)) {}
    void OnCreate() override { log.push_back(tag + ":create"); }
    void OnEnable() override { log.push_back(tag + ":enable"); }
    void Start() override { log.push_back(tag + ":start"); }
    void Update() override { log.push_back(tag + ":update"); }
    void OnDisable() override { log.push_back(tag + ":disable"); }
    void OnDestroy() override { log.push_back(tag + ":destroy"); }
    void OnApplicationFocus(bool focus) override { log.push_back(tag + (focus ? ":focus" : ":blur")); }
    void OnApplicationQuit() override { log.push_back(tag + ":quit"); }
    // Being a reference, one vector can be shared by several recorders, and the order of calls
    // across different objects then shows in a single list.
    std::vector<std::string>& log;
    std::string tag;
};

// Finds another object by name when it is created, to show that a scene is complete by then.
struct FindsSibling : Component {
    // The lookup happens once, at creation, so the result tells whether "Later" already existed at
    // that moment and not whether it appeared afterwards.
    void OnCreate() override { found = GetEngine().Find("Later") != nullptr; }
    bool found = false;
};
}

TEST(ObjectTree, LifecycleRunsInOrderAcrossFrames)
{
    std::vector<std::string> log;   // outlives the engine, whose teardown still logs
    Engine engine;
    GameObject* object = engine.CreateObject("A");
    object->AddComponent<Recorder>(log, "a");
    // No frame has run yet, so create and enable must have come from AddComponent itself, while
    // start is still outstanding.
    EXPECT_EQ(log, (std::vector<std::string>{"a:create", "a:enable"}));

    engine.Frame(1. / 60);
    engine.Frame(1. / 60);
    // The first frame gives start and then update; the second gives only update, because start
    // runs once.
    EXPECT_EQ(log, (std::vector<std::string>{"a:create", "a:enable", "a:start", "a:update", "a:update"}));

    log.clear();
    object->SetActive(false);
    // This frame runs while the object is inactive and must add nothing: an update here would show
    // up between "a:disable" and "a:enable" below.
    engine.Frame(1. / 60);
    object->SetActive(true);
    // Destroy disables the component at once but leaves OnDestroy to the next frame, so
    // "a:destroy" is absent from the first check and last in the second.
    engine.Destroy(object);
    EXPECT_EQ(log, (std::vector<std::string>{"a:disable", "a:enable", "a:disable"}));
    engine.Frame(1. / 60);
    EXPECT_EQ(log.back(), "a:destroy");
}

TEST(ObjectTree, InactiveObjectIsCreatedOnlyWhenFirstActivated)
{
    std::vector<std::string> log;   // outlives the engine, whose teardown still logs
    Engine engine;
    GameObject* parent = engine.CreateObject("Parent");
    GameObject* child = parent->AddChild("Child");
    parent->SetActive(false);
    // Only the parent was switched off, yet adding the component to the child calls nothing,
    // because what counts is whether the whole chain of ancestors is active.
    child->AddComponent<Recorder>(log, "c");
    engine.Frame(1. / 60);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    // Activating the parent reaches down to the child and makes up for the create call that was
    // held back. Start is missing because no frame has followed.
    EXPECT_EQ(log, (std::vector<std::string>{"c:create", "c:enable"}));
}

TEST(ObjectTree, DisabledComponentGetsNoUpdateButKeepsItsObjectActive)
{
    std::vector<std::string> log;   // outlives the engine, whose teardown still logs
    Engine engine;
    GameObject* object = engine.CreateObject("A");
    auto* recorder = object->AddComponent<Recorder>(log, "a");
    engine.Frame(1. / 60);
    // Drops the create, enable, start and update entries, so the list checked below holds only
    // what disabling and the next frame add.
    log.clear();
    recorder->SetEnabled(false);
    engine.Frame(1. / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"a:disable"}));
    EXPECT_TRUE(object->ActiveInHierarchy());
}

TEST(ObjectTree, DestroyDetachesAtOnceAndHandlesReadEmpty)
{
    Engine engine;
    GameObject* parent = engine.CreateObject("Parent");
    GameObject* child = parent->AddChild("Child");
    auto* component = child->AddComponent<FindsSibling>();
    // The handles are taken while both objects are alive; the child's handle and that of the
    // component on it must empty together when the child is destroyed.
    Handle<GameObject> childHandle(child);
    Handle<FindsSibling> componentHandle(component);

    engine.Destroy(child);
    // Checked before any frame runs: the handles and the tree must reflect the destruction
    // immediately, even though the cleanup may wait. The later check repeats the handle test after
    // a frame.
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(componentHandle);
    EXPECT_EQ(parent->ChildCount(), 0u);
    EXPECT_EQ(engine.FindIncludingInactive("Child"), nullptr);
    engine.Frame(1. / 60);
    EXPECT_EQ(childHandle.Get(), nullptr);
}

TEST(ObjectTree, FindsByNameAndPathWithActiveRules)
{
    Engine engine;
    GameObject* canvas = engine.CreateObject("Canvas");
    GameObject* mask = canvas->AddChild("Mask");
    GameObject* list = mask->AddChild("ItemListWrapper");
    // Switching off the middle object makes the list below it inactive in the hierarchy too, which
    // separates the lookups that respect activity from those that ignore it.
    mask->SetActive(false);

    // Find by plain name skips inactive objects, while the lookups by path below, relative or from
    // the root, still reach them.
    EXPECT_EQ(engine.Find("ItemListWrapper"), nullptr);
    EXPECT_EQ(engine.FindIncludingInactive("ItemListWrapper"), list);
    EXPECT_EQ(canvas->FindChild("Mask/ItemListWrapper"), list);
    EXPECT_EQ(canvas->FindChild("Mask/Missing"), nullptr);
    EXPECT_EQ(engine.FindPath("Canvas/Mask/ItemListWrapper"), list);
    EXPECT_EQ(engine.FindByNameOrPath("Canvas/Mask"), mask);
    EXPECT_EQ(list->GetPath(), "Canvas/Mask/ItemListWrapper");
}

TEST(ObjectTree, SiblingOrderAndReparentingKeepWorldPosition)
{
    Engine engine;
    GameObject* a = engine.CreateObject("A");
    GameObject* b = engine.CreateObject("B");
    GameObject* x = a->AddChild("X");
    GameObject* y = a->AddChild("Y");
    // The children go from X, Y to Y, X, then back to X, Y, and finally to Y, X, so X ends at
    // index 1.
    y->SetAsFirstSibling();
    EXPECT_EQ(a->GetChild(0), y);
    x->SetAsFirstSibling();
    EXPECT_EQ(a->GetChild(0), x);
    x->SetAsLastSibling();
    EXPECT_EQ(a->GetChild(1), x);

    // Under A, X sits at 100 + 10 = 110 and 50 + 10 = 60 in world space. B is moved by -200 and
    // scaled by 2, so holding X still there takes a local position of (110 + 200) / 2 = 155 and 60
    // / 2 = 30, with a local scale of 0.5.
    a->rect.localPosition = {100.f, 50.f, 0.f};
    b->rect.localPosition = {-200.f, 0.f, 0.f};
    b->rect.localScale = {2.f, 2.f, 1.f};
    x->rect.localPosition = {10.f, 10.f, 0.f};
    Vector3 world = x->GetWorldPosition();
    EXPECT_FLOAT_EQ(world.x, 110.f);
    x->SetParent(b, true);
    EXPECT_EQ(x->GetParent(), b);
    EXPECT_FLOAT_EQ(x->GetWorldPosition().x, 110.f);
    EXPECT_FLOAT_EQ(x->GetWorldPosition().y, 60.f);
    EXPECT_FLOAT_EQ(x->GetWorldScale().x, 1.f);

    // Passing false keeps the local values instead: Y stays at local 0 and so jumps to B's own
    // position, -200.
    y->SetParent(b, false);
    EXPECT_FLOAT_EQ(y->rect.localPosition.x, 0.f);
    EXPECT_FLOAT_EQ(y->GetWorldPosition().x, -200.f);
}

TEST(ObjectTree, ReparentingUnderItselfIsRefused)
{
    Engine engine;
    LogCapture capture;
    GameObject* a = engine.CreateObject("A");
    GameObject* child = a->AddChild("Child");
    // Accepting this would make a loop of A and its child. The call leaves the tree as it was and
    // logs a message, which the capture must already be in place to receive.
    a->SetParent(child);
    EXPECT_EQ(child->GetParent(), a);
    EXPECT_TRUE(capture.Contains("below itself"));
}

TEST(ObjectTree, ReparentingUnderAnInactiveParentDisables)
{
    std::vector<std::string> log;   // outlives the engine, whose teardown still logs
    Engine engine;
    GameObject* hidden = engine.CreateObject("Hidden");
    hidden->SetActive(false);
    GameObject* object = engine.CreateObject("Object");
    object->AddComponent<Recorder>(log, "o");
    // The recorder was created and enabled under an active root, so the move alone has to deliver
    // the disable call.
    object->SetParent(hidden);
    EXPECT_EQ(log.back(), "o:disable");
}

TEST(Scenes, LoadIgnoresCaseAtEndOfFrameAndKeepsPersistentObjects)
{
    std::vector<std::string> log;   // outlives the engine, whose teardown still logs
    Engine engine;
    engine.RegisterScene("Home", [&](Engine& e, Scene&) {
        e.CreateObject("Room")->AddComponent<Recorder>(log, "room");
    });
    engine.RegisterScene("Start", [](Engine& e, Scene&) { e.CreateObject("StartButton"); });

    GameObject* keeper = engine.CreateObject("Keeper");
    keeper->AddComponent<Recorder>(log, "keeper");
    engine.DontDestroyOnLoad(keeper);
    // The request differs in case from the registered name and only takes effect during the next
    // frame, hence the empty name just below. Afterwards the name reads as registered, "Start",
    // not as requested.
    engine.LoadScene("start");
    EXPECT_EQ(engine.ActiveSceneName(), "");
    engine.Frame(1. / 60);
    EXPECT_EQ(engine.ActiveSceneName(), "Start");
    ASSERT_NE(engine.Find("StartButton"), nullptr);

    engine.LoadScene("HOME");
    engine.Frame(1. / 60);
    EXPECT_EQ(engine.ActiveSceneName(), "Home");
    EXPECT_EQ(engine.Find("StartButton"), nullptr);
    EXPECT_NE(engine.Find("Room"), nullptr);
    // Comparing pointers proves that the same object survived both loads, not that one with an
    // equal name was built again.
    EXPECT_EQ(engine.Find("Keeper"), keeper);
}

TEST(Scenes, FlagsBelongToTheSceneWhoseBuilderSetThem)
{
    Engine engine;
    EXPECT_FALSE(engine.ActiveSceneHasFlag("quiet")) << "no scene yet";
    engine.RegisterScene("Title", [](Engine&, Scene& scene) { scene.SetFlag("quiet"); });
    engine.RegisterScene("Room", [](Engine&, Scene&) {});
    engine.LoadScene("Title");
    engine.Frame(1. / 60);
    EXPECT_TRUE(engine.ActiveSceneHasFlag("quiet"));
    EXPECT_FALSE(engine.ActiveSceneHasFlag("Quiet")) << "flags are the game's own words, compared exactly";
    engine.LoadScene("Room");
    EXPECT_TRUE(engine.ActiveSceneHasFlag("quiet")) << "the old scene is shown until the end of the frame";
    engine.Frame(1. / 60);
    EXPECT_FALSE(engine.ActiveSceneHasFlag("quiet"));
    engine.LoadScene("Title");
    engine.Frame(1. / 60);
    EXPECT_TRUE(engine.ActiveSceneHasFlag("quiet")) << "each load builds the scene, flags included, afresh";
}

TEST(Scenes, UnknownSceneIsLoggedAndIgnored)
{
    Engine engine;
    LogCapture capture;
    engine.LoadScene("nowhere");
    // A load is carried out by a frame, so one is run here to let the bad request go all the way
    // through.
    engine.Frame(1. / 60);
    EXPECT_TRUE(capture.Contains("nowhere"));
}

TEST(Scenes, ComponentsSeeTheWholeSceneWhenCreated)
{
    Engine engine;
    FindsSibling* early = nullptr;
    engine.RegisterScene("Home", [&](Engine& e, Scene&) {
        // Outside a builder AddComponent calls OnCreate at once, which here would look for "Later"
        // before the next line makes it. The flag can only be true if creation waits until the
        // builder has finished.
        early = e.CreateObject("Early")->AddComponent<FindsSibling>();
        e.CreateObject("Later");
    });
    engine.LoadScene("Home");
    engine.Frame(1. / 60);
    // The pointer is filled in only when the builder runs, so a load that never happened stops the
    // test here instead of dereferencing null.
    ASSERT_NE(early, nullptr);
    EXPECT_TRUE(early->found);
}

TEST(ObjectTree, FocusAndQuitReachActiveComponentsThenEverythingIsDestroyed)
{
    std::vector<std::string> log;   // outlives the engine, whose teardown still logs
    Engine engine;
    engine.CreateObject("A")->AddComponent<Recorder>(log, "a");
    GameObject* off = engine.CreateObject("Off");
    off->AddComponent<Recorder>(log, "off");
    // The object was active when its recorder was added, so it has already had create, enable and
    // now disable. The clear below removes these, and quitting adds no second disable for it.
    off->SetActive(false);
    engine.Frame(1. / 60);
    log.clear();
    engine.SetApplicationFocus(false);
    // No frame follows, so Quit has to carry out the disable and destroy calls itself before it
    // returns.
    engine.Quit();
    // The inactive object hears neither focus nor quit, but it was created, so it is destroyed properly.
    EXPECT_EQ(log, (std::vector<std::string>{"a:blur", "a:quit", "a:disable", "a:destroy", "off:destroy"}));
    EXPECT_TRUE(engine.HasQuit());
}

TEST(ObjectTree, InstantiateBuildsARegisteredTemplateAndReportsMissingOnes)
{
    Engine engine;
    // A template receives the parent, builds beneath it and returns the root of what it built,
    // which Instantiate hands back to its caller.
    engine.GetResources().RegisterTemplate("prefabs/Row", [](GameObject* parent) {
        GameObject* row = parent->AddChild("Row");
        row->AddChild("Title");
        return row;
    });
    GameObject* list = engine.CreateObject("List");
    GameObject* row = engine.Instantiate("prefabs/Row", list);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->FindChild("Title"), nullptr);
    LogCapture capture;
    EXPECT_EQ(engine.Instantiate("prefabs/Nothing", list), nullptr);
    EXPECT_TRUE(capture.Contains("prefabs/Nothing"));
}

TEST(Events, ListenersRunInOrderAndRemovalDuringRaiseIsSafe)
{
    Event<int> event;
    std::vector<int> seen;
    // Declared before the first listener because that listener captures it by reference; it is
    // connected only further down.
    Connection second;
    Connection first = event.AddListener([&](int v) {
        seen.push_back(v);
        second.Reset();
    });
    second = event.AddListener([&](int v) { seen.push_back(v * 10); });
    // The first listener records 1 and drops the second before its turn, so 10 never appears. On
    // the next raise it records 2, and resetting the already empty connection does nothing.
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    event.RemoveAllListeners();
    event.Invoke(3);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(Events, AConnectionEndsItsListenerAndOutlivesItsEventSafely)
{
    std::vector<int> seen;
    // Held by pointer so that the event can be destroyed while a connection to it still exists.
    auto event = std::make_unique<Event<int>>();
    {
        Connection scoped = event->AddListener([&](int v) { seen.push_back(v); });
        event->Invoke(1);
    }
    event->Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1})) << "the listener went with its connection";

    Connection moved = event->AddListener([&](int v) { seen.push_back(v * 10); });
    Connection owner = std::move(moved);
    // The moved-from connection is read on purpose: it must have given up the listener, so that
    // only the new owner can end it.
    EXPECT_FALSE(moved.Connected());
    event->Invoke(3);
    EXPECT_EQ(seen.back(), 30) << "a moved connection keeps the listener";
    event.reset();
    EXPECT_FALSE(owner.Connected());
    owner.Reset();   // the event is gone: nothing to remove, nothing to crash on
}
