#pragma once
// The engine's sound output through SDL_mixer: effects on mixer channels, looping music streamed.

#include "engine/AudioDevice.h"

#include <SDL2/SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace crypta {

// Each engine channel (one per audio source) maps onto mixer channels: a one-shot takes any free mixer channel
// (the oldest is cut when all are busy), Play replaces what the source's own channels play. A looping Play is
// the music: it streams from the file (Mix_Music, one at a time); a second source looping while another holds
// the music loops as an effect instead. Sound files are decoded once and kept (they are small). Volumes are per
// engine channel, 0 to 1.
class SdlAudioDevice : public AudioDevice {
public:
    // Opens the sound device through SDL_mixer; with none, SDL's "dummy" driver (silent, but timing and channels
    // work); when even that fails, the engine's silent device. Never nullptr. Logs which one it got.
    static std::unique_ptr<AudioDevice> Open();

private:
    struct Opened {};   // only Open makes devices: the mixer must be open first

public:
    explicit SdlAudioDevice(Opened);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void PlayOneShot(int channel, const SoundClip& clip, float volume) override;
    void Play(int channel, const SoundClip& clip, float volume, bool loop) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    bool IsPlaying(int channel) const override;

    // The SDL audio driver in use ("pulseaudio", "dummy"...).
    const std::string& DriverName() const { return driver; }

private:
    static bool OpenMixer();
    Mix_Chunk* Chunk(const SoundClip& clip);
    Mix_Music* Music(const SoundClip& clip);
    // A free mixer channel (or the oldest busy one, stopped), owned by the engine channel from now on.
    int TakeMixerChannel(int channel);
    void StopMixerChannelsOf(int channel);
    static int ToMixerVolume(float volume);

    std::string driver;
    std::map<std::string, Mix_Chunk*> chunks;     // nullptr: the file could not be decoded
    std::map<std::string, Mix_Music*> musics;
    std::vector<int> owner;                       // engine channel of each mixer channel, -1: none
    std::map<int, float> volumes;                 // per engine channel
    int musicOwner = -1;
    float musicVolume = 1.f;
};

} // namespace crypta
