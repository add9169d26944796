#pragma once
// SDL_mixer, loaded when the sound device is first opened instead of at process start.

#include <SDL2/SDL_mixer.h>

#include <string>

// The SDL_mixer functions the audio device uses. Linking SDL_mixer would load its some thirty decoders and
// synthesizers (FluidSynth, GLib, JACK, FLAC, MP3, Opus, ...) at every start, headless runs and tests included;
// opened on demand, only a run that plays sound pays for them. The library stays loaded to the end of the process.
struct SdlMixerLibrary {
    int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunkSize) = nullptr;
    void (*CloseAudio)() = nullptr;
    int (*Init)(int flags) = nullptr;
    void (*Quit)() = nullptr;
    int (*AllocateChannels)(int count) = nullptr;
    Mix_Chunk* (*LoadWAV)(const char* file) = nullptr;
    Mix_Music* (*LoadMUS)(const char* file) = nullptr;
    void (*FreeChunk)(Mix_Chunk* chunk) = nullptr;
    void (*FreeMusic)(Mix_Music* music) = nullptr;
    int (*PlayChannel)(int channel, Mix_Chunk* chunk, int loops) = nullptr;
    int (*HaltChannel)(int channel) = nullptr;
    int (*Playing)(int channel) = nullptr;
    int (*GroupOldest)(int tag) = nullptr;
    int (*Volume)(int channel, int volume) = nullptr;
    int (*PlayMusic)(Mix_Music* music, int loops) = nullptr;
    int (*HaltMusic)() = nullptr;
    int (*PlayingMusic)() = nullptr;
    int (*VolumeMusic)(int volume) = nullptr;

    // The process-wide library, loaded by the first call; nullptr when it cannot be loaded, with the reason in
    // `problem` (if given) on every call.
    static const SdlMixerLibrary* Get(std::string* problem = nullptr);
};
