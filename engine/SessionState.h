#pragma once
// The state of one running game, held in parts by its engine, and the static names that forward to it.

#include "engine/Event.h"

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace crypta {

// Design. A game class that the game's code reaches by a static name (the keeper through
// `GameDataController::engine`, the crypta catalogue through `CryptaData::GetCoinData`) keeps what it knows in a
// part of the session of the engine that runs the game, not in static variables. So a game's state is made when
// its engine is made and ends when its engine ends: two games one after the other, or two in two threads, never
// see each other's data, and nothing has to be put back by hand between them.
//
// - A part is any default-constructible type, installed once per engine by the game's composition root, in one
//   documented place (InstallGameState, scenes/GameSession.cpp). Parts are destroyed in the reverse order of
//   their installation, after the engine's objects (whose last OnDestroy may still read them).
// - Reaching a part that was not installed is a programming error that stops the game with a message naming the
//   part and where to install it; a lookup never makes a blank part behind the caller's back.
// - A holder declares its part as a nested `struct State` next to the static names, and its functions reach it
//   through CurrentSession().Get<State>(). The static names stay as small forwarders (SessionPointer,
//   SessionField, SessionEvent below) to the part of the game running on this thread (Engine::Current()), so
//   call sites read as they did.
class SessionState {
public:
    SessionState() = default;
    ~SessionState();
    SessionState(const SessionState&) = delete;
    SessionState& operator=(const SessionState&) = delete;

    // Makes part T (default-constructed) and keeps it until the session ends. Installing T twice stops the game:
    // a part is installed once, by the composition root.
    template<class T>
    T& Install()
    {
        const std::size_t id = PartId<T>();
        if(id < byId.size() && byId[id])
            AlreadyInstalled(typeid(T));
        auto holder = std::make_unique<Holder<T>>();
        T* part = &holder->value;
        if(byId.size() <= id)
            byId.resize(id + 1, nullptr);
        byId[id] = part;
        inOrder.push_back(std::move(holder));
        return *part;
    }

    // Part T; stops the game with a message when it was not installed.
    template<class T>
    T& Get()
    {
        if(T* part = Find<T>())
            return *part;
        NotInstalled(typeid(T));
    }

    // Part T, or nullptr when it was not installed (for code that may run outside a game, like a test's engine).
    template<class T>
    T* Find()
    {
        const std::size_t id = PartId<T>();
        return id < byId.size() ? static_cast<T*>(byId[id]) : nullptr;
    }

    // Destroys every part now, newest first (the engine's destructor, once its objects are gone).
    void Clear();

    // The session of the engine current on this thread (Engine::Current()), kept by the engine as it changes so
    // that the game's static names reach their part with one thread-local read; nullptr while no game runs here.
    static thread_local constinit SessionState* currentOnThisThread;
    // Stops the game with the engine's message (no game runs on this thread).
    [[noreturn]] static SessionState& NoGameOnThisThread();

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template<class T>
    struct Holder : HolderBase {
        T value{};
    };

    // A small number per part type, the same in every session of the process: the index of its slot. Numbered
    // while the program starts (before main; no game code runs before it), so that a lookup on the hot paths of
    // the game (every mined coin) reads a plain constant instead of testing a lazy initialisation first.
    static std::size_t NextPartId();
    template<class T>
    static inline const std::size_t partId = NextPartId();
    template<class T>
    static std::size_t PartId()
    {
        return partId<T>;
    }

    [[noreturn]] static void NotInstalled(const std::type_info& part);
    [[noreturn]] static void AlreadyInstalled(const std::type_info& part);

    std::vector<void*> byId;                              // slot of each part type; nullptr when not installed
    std::vector<std::unique_ptr<HolderBase>> inOrder;     // in installation order
};

// The readable name of a type, for messages.
std::string ReadableTypeName(const std::type_info& type);

// The session of the game running on this thread (Engine::Current().Session()).
inline SessionState& CurrentSession()
{
    if(SessionState* session = SessionState::currentOnThisThread)
        return *session;
    SessionState::NoGameOnThisThread();
}

// ---- forwarders: static names that stand for a member of a part of the running game's session ----
// Each is an empty constant; every operation finds the part in CurrentSession() (and stops the game when that part
// was not installed). Declared in a class as `static constexpr SessionField<State, &State::cryptaList> cryptaList{};`.

template<class Part, auto Member>
using SessionMemberType = std::remove_reference_t<decltype(std::declval<Part&>().*Member)>;

// A single instance: reads as a pointer (nullptr while there is none), so `X::engine->Call()`, `if(X::engine)` and
// `X* x = X::engine` work as they would on a static pointer.
template<class Part, auto Member>
class SessionPointer {
public:
    using Pointer = SessionMemberType<Part, Member>;

    Pointer Get() const { return CurrentSession().Get<Part>().*Member; }
    operator Pointer() const { return Get(); }
    Pointer operator->() const { return Get(); }
    auto& operator*() const { return *Get(); }
};

// A field: converts to a reference to it; `->` and `*` reach its members, `[]` its elements, `=` assigns it.
template<class Part, auto Member>
class SessionField {
public:
    using Type = SessionMemberType<Part, Member>;

    Type& Get() const { return CurrentSession().Get<Part>().*Member; }
    operator Type&() const { return Get(); }
    Type* operator->() const { return &Get(); }
    Type& operator*() const { return Get(); }
    template<class Key>
    decltype(auto) operator[](Key&& key) const
    {
        return Get()[std::forward<Key>(key)];
    }
    const SessionField& operator=(Type value) const
    {
        Get() = std::move(value);
        return *this;
    }
};

// An event (engine/Event.h): the same operations, on the event of the running game.
template<class Part, auto Member>
class SessionEvent {
public:
    using EventType = SessionMemberType<Part, Member>;
    using Listener = typename EventType::Listener;

    EventType& Get() const { return CurrentSession().Get<Part>().*Member; }
    [[nodiscard]] Connection AddListener(Listener listener) const { return Get().AddListener(std::move(listener)); }
    void AddLastingListener(Listener listener) const { Get().AddLastingListener(std::move(listener)); }
    void RemoveAllListeners() const { Get().RemoveAllListeners(); }
    std::size_t ListenerCount() const { return Get().ListenerCount(); }
    template<class... Args>
    void Invoke(Args&&... args) const
    {
        Get().Invoke(std::forward<Args>(args)...);
    }
};

} // namespace crypta
