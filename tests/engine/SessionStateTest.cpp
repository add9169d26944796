// The session of an engine: parts installed once, reached through the engine of the running thread, ended with
// their engine in the reverse order of their installation; the static-name forwarders.

#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/SessionState.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace crypta;

namespace {
// Null except during the test that records endings, so the destructors below stay silent in the
// other tests.
std::vector<std::string>* endings = nullptr;

struct Counter {
    int value = 0;
    ~Counter()
    {
        if(endings)
            endings->push_back("counter");
    }
};
struct Holder {
    // A game class's static names, as the game declares them.
    struct State {
        // One such object lives in each session that installs it. The constants below have the
        // same names but only forward to the part of the current engine.
        Holder* instance = nullptr;
        int taps = 0;
        Event<int> onTap;
        ~State()
        {
            if(endings)
                endings->push_back("holder");
        }
    };
    static constexpr SessionPointer<State, &State::instance> instance{};
    static constexpr SessionField<State, &State::taps> taps{};
    static constexpr SessionEvent<State, &State::onTap> onTap{};
    int id = 0;
};
struct NeverInstalled {
    int value = 0;
};

TEST(SessionState, PartsAreMadeOnceAndEndNewestFirstAfterTheObjects)
{
    std::vector<std::string> ended;
    // The vector is declared outside the engine's block because the parts write to it while the
    // engine is being destroyed.
    endings = &ended;
    {
        Engine engine;
        engine.Session().Install<Counter>().value = 3;
        engine.Session().Install<Holder::State>();
        EXPECT_EQ(engine.Session().Get<Counter>().value, 3);
        EXPECT_EQ(&engine.Session().Get<Counter>(), engine.Session().Find<Counter>());
        EXPECT_EQ(engine.Session().Find<NeverInstalled>(), nullptr) << "Find never makes a part";
        EXPECT_TRUE(ended.empty());
    }
    // Counter was installed first and Holder::State second, so the later one ends first.
    EXPECT_EQ(ended, (std::vector<std::string>{"holder", "counter"}));
    // Cleared before the local vector goes away, or a part ended by a later test would write
    // through a dangling pointer.
    endings = nullptr;
}

TEST(SessionState, TheStaticNamesReachThePartOfTheRunningGame)
{
    Engine engine;
    engine.Session().Install<Holder::State>();
    Holder holder;
    EXPECT_EQ(Holder::instance, nullptr);
    CurrentSession().Get<Holder::State>().instance = &holder;
    holder.id = 7;
    EXPECT_EQ(Holder::instance->id, 7);
    Holder* asPointer = Holder::instance;
    EXPECT_EQ(asPointer, &holder);
    EXPECT_TRUE(Holder::instance);

    Holder::taps = 4;
    // The forwarder converts to a reference to the stored value, so the increment changes the part
    // itself, from 4 to 5.
    int& taps = Holder::taps;
    ++taps;
    EXPECT_EQ(Holder::taps.Get(), 5);

    int heard = 0;
    Connection listening = Holder::onTap.AddListener([&](int n) { heard += n; });
    Holder::onTap.Invoke(2);
    // Resetting the connection removes the listener, so the second Invoke adds nothing and the sum
    // stays 2 instead of 4.
    listening.Reset();
    Holder::onTap.Invoke(2);
    EXPECT_EQ(heard, 2);
}

TEST(SessionState, EachEngineAndEachThreadHasItsOwnGame)
{
    Engine first;
    first.Session().Install<Holder::State>();
    Holder::taps = 1;
    {
        Engine second;   // made later on this thread: the running game while it lives
        second.Session().Install<Holder::State>();
        // The new engine has its own part, which starts at 0 and does not see the 1 set in the
        // first.
        EXPECT_EQ(Holder::taps.Get(), 0);
        Holder::taps = 2;
        {
            // While the scope lives, the older engine is the current one. When it ends, the static
            // names reach the second engine again.
            Engine::Scope entered(first);
            EXPECT_EQ(Holder::taps.Get(), 1);
        }
        EXPECT_EQ(Holder::taps.Get(), 2);
    }
    EXPECT_EQ(&Engine::Current(), &first) << "the end of the newer engine hands back to the one still there";
    EXPECT_EQ(Holder::taps.Get(), 1);

    int seenInThread = -1;
    std::thread other([&] {
        EXPECT_EQ(Engine::CurrentOrNull(), nullptr) << "no game runs on a new thread";
        Engine own;
        own.Session().Install<Holder::State>();
        Holder::taps = 9;
        seenInThread = Holder::taps.Get();
    });
    // The join comes before the read of seenInThread, which the other thread writes without a
    // lock.
    other.join();
    EXPECT_EQ(seenInThread, 9);
    EXPECT_EQ(Holder::taps.Get(), 1);
}

TEST(SessionStateDeathTest, APartThatWasNotInstalledStopsTheGameNamingIt)
{
    // In this style the child process runs the test binary anew instead of going on from a bare
    // fork, which matters once a process may have had threads.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The engine is built inside the statement, so it exists only in the child that dies. The
    // pattern asks for both the type's name and the hint about where to install it.
    EXPECT_DEATH(
        {
            Engine engine;
            (void)CurrentSession().Get<NeverInstalled>();
        },
        "NeverInstalled is not installed.*InstallGameState");
    EXPECT_DEATH(
        {
            Engine engine;
            engine.Session().Install<Counter>();
            engine.Session().Install<Counter>();
        },
        "Counter is installed twice");
    // No engine was made in this process by this test, so there is nothing for Current to return.
    EXPECT_DEATH((void)Engine::Current(), "no game runs on this thread");
}
}
