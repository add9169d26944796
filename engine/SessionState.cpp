#include "engine/SessionState.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>

namespace crypta {

std::string ReadableTypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

thread_local constinit SessionState* SessionState::currentOnThisThread = nullptr;

SessionState::~SessionState()
{
    Clear();
}

void SessionState::Clear()
{
    // Newest first: a part may rely on the parts installed before it while it goes.
    while(!inOrder.empty())
        inOrder.pop_back();
    byId.clear();
}

std::size_t SessionState::NextPartId()
{
    // Type numbers are shared by every session (and thread) of the process; they name slots, never state.
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1);
}

void SessionState::NotInstalled(const std::type_info& part)
{
    // Always on (not only in debug builds): going on would read state that belongs to no game.
    std::fprintf(stderr,
                 "fatal: %s is not installed in the session of this game's engine. The game installs its state in "
                 "one place (InstallGameState, scenes/GameSession.cpp); a test starts its engine through "
                 "StartGameSession or InstallGameState (tests/common/HeadlessGame.h does), or installs the part "
                 "with engine.Session().Install<...>().\n",
                 ReadableTypeName(part).c_str());
    std::fflush(stderr);
    std::abort();
}

void SessionState::AlreadyInstalled(const std::type_info& part)
{
    std::fprintf(stderr,
                 "fatal: %s is installed twice in one session; install each part once, in InstallGameState "
                 "(scenes/GameSession.cpp).\n",
                 ReadableTypeName(part).c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace crypta
