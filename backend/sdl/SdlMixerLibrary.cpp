#include "backend/sdl/SdlMixerLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace {
// The soname of the SDL_mixer 2 ABI the header describes.
constexpr const char* mixerLibraryName = "libSDL2_mixer-2.0.so.0";

struct MixerLoad {
    SdlMixerLibrary library;
    bool ok = false;
    std::string problem;
};

template <typename Function>
bool Bind(void* handle, const char* name, Function& target, std::string& problem)
{
    // POSIX guarantees that a data pointer from dlsym converts to a function pointer.
    target = reinterpret_cast<Function>(dlsym(handle, name));
    if(!target && problem.empty())
        problem = std::string(mixerLibraryName) + " has no " + name;
    return target != nullptr;
}

MixerLoad LoadMixer()
{
    MixerLoad load;
    void* handle = dlopen(mixerLibraryName, RTLD_NOW | RTLD_LOCAL);
    if(!handle)
    {
        const char* why = dlerror();
        load.problem = std::string(mixerLibraryName) + " could not be loaded (" + (why ? why : "unknown reason") + ")";
        return load;
    }
    SdlMixerLibrary& mix = load.library;
    std::string& problem = load.problem;
    load.ok = Bind(handle, "Mix_OpenAudio", mix.OpenAudio, problem)
              & Bind(handle, "Mix_CloseAudio", mix.CloseAudio, problem)
              & Bind(handle, "Mix_Init", mix.Init, problem)
              & Bind(handle, "Mix_Quit", mix.Quit, problem)
              & Bind(handle, "Mix_AllocateChannels", mix.AllocateChannels, problem)
              & Bind(handle, "Mix_LoadWAV", mix.LoadWAV, problem)
              & Bind(handle, "Mix_LoadMUS", mix.LoadMUS, problem)
              & Bind(handle, "Mix_FreeChunk", mix.FreeChunk, problem)
              & Bind(handle, "Mix_FreeMusic", mix.FreeMusic, problem)
              & Bind(handle, "Mix_PlayChannel", mix.PlayChannel, problem)
              & Bind(handle, "Mix_HaltChannel", mix.HaltChannel, problem)
              & Bind(handle, "Mix_Playing", mix.Playing, problem)
              & Bind(handle, "Mix_GroupOldest", mix.GroupOldest, problem)
              & Bind(handle, "Mix_Volume", mix.Volume, problem)
              & Bind(handle, "Mix_PlayMusic", mix.PlayMusic, problem)
              & Bind(handle, "Mix_HaltMusic", mix.HaltMusic, problem)
              & Bind(handle, "Mix_PlayingMusic", mix.PlayingMusic, problem)
              & Bind(handle, "Mix_VolumeMusic", mix.VolumeMusic, problem);
    if(!load.ok)
        problem += " (an SDL_mixer older than 2.6)";   // it stays loaded, harmlessly
    return load;
}
}

const SdlMixerLibrary* SdlMixerLibrary::Get(std::string* problem)
{
    static std::once_flag once;
    static MixerLoad load;
    std::call_once(once, [] { load = LoadMixer(); });
    if(problem)
        *problem = load.problem;
    return load.ok ? &load.library : nullptr;
}
