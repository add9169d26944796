/*
 * Opens SDL_mixer at run time and fills a table of function pointers from it. The first Get runs
 * LoadMixer, and its outcome, good or bad, is kept in a static that every later call reads.
 */
#include "backend/sdl/SdlMixerLibrary.h"

#include "engine/DynamicLibrary.h"

#include <mutex>

namespace {
// The soname of the SDL_mixer 2 ABI the header describes.
constexpr const char* mixerLibraryName = "libSDL2_mixer-2.0.so.0";

struct MixerLoad {
    SdlMixerLibrary library;
    bool ok = false;
    std::string problem;
};

MixerLoad LoadMixer()
{
    MixerLoad load;
    // This object is local, yet the pointers bound from it are used long after, so the library
    // must stay mapped once it goes out of scope.
    DynamicLibrary library(mixerLibraryName);
    if(!library.IsOpen())
    {
        load.problem = library.Problem();
        return load;
    }
    SdlMixerLibrary& mix = load.library;
    // A single & does not short-circuit, so each name is looked up even after one has failed; one
    // missing function makes the whole load fail.
    load.ok = library.Bind("Mix_OpenAudio", mix.OpenAudio)
              & library.Bind("Mix_CloseAudio", mix.CloseAudio)
              & library.Bind("Mix_Init", mix.Init)
              & library.Bind("Mix_Quit", mix.Quit)
              & library.Bind("Mix_AllocateChannels", mix.AllocateChannels)
              & library.Bind("Mix_LoadWAV", mix.LoadWAV)
              & library.Bind("Mix_LoadMUS", mix.LoadMUS)
              & library.Bind("Mix_FreeChunk", mix.FreeChunk)
              & library.Bind("Mix_FreeMusic", mix.FreeMusic)
              & library.Bind("Mix_PlayChannel", mix.PlayChannel)
              & library.Bind("Mix_HaltChannel", mix.HaltChannel)
              & library.Bind("Mix_Playing", mix.Playing)
              & library.Bind("Mix_GroupOldest", mix.GroupOldest)
              & library.Bind("Mix_Volume", mix.Volume)
              & library.Bind("Mix_PlayMusic", mix.PlayMusic)
              & library.Bind("Mix_HaltMusic", mix.HaltMusic)
              & library.Bind("Mix_PlayingMusic", mix.PlayingMusic)
              & library.Bind("Mix_VolumeMusic", mix.VolumeMusic);
    if(!load.ok)
        load.problem = library.Problem() + " (an SDL_mixer older than 2.6)";   // it stays loaded, harmlessly
    return load;
}
}

const SdlMixerLibrary* SdlMixerLibrary::Get(std::string* problem)
{
    static std::once_flag once;
    static MixerLoad load;
    // Threads arriving during the load wait for it to finish. A failed load is not tried again.
    std::call_once(once, [] { load = LoadMixer(); });
    // After a successful load this clears the caller's string.
    if(problem)
        *problem = load.problem;
    return load.ok ? &load.library : nullptr;
}
