#pragma once
// The sound output the engine plays through: the SDL mixer in a window, the silent device headless and in tests.

#include "engine/Resources.h"

#include <algorithm>
#include <string>
#include <vector>

namespace crypta {

// Channels are small integers chosen by the audio sources (each source is one channel).
// Contract: every call is safe with any clip and channel; a device that cannot play stays silent.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Plays the clip once on the channel, overlapping what it already plays.
    virtual void PlayOneShot(int channel, const SoundClip& clip, float volume) = 0;
    // Replaces what the channel plays with the clip (looping when asked).
    virtual void Play(int channel, const SoundClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual bool IsPlaying(int channel) const = 0;
};

// Plays nothing but remembers what it was asked, so tests can tell what the game meant to play.
class SilentAudioDevice : public AudioDevice {
public:
    struct Played {
        int channel;
        std::string path;
        float volume;
        bool loop;
        bool oneShot;
    };

    void PlayOneShot(int channel, const SoundClip& clip, float volume) override
    {
        played.push_back({channel, clip.path, volume, false, true});
    }
    void Play(int channel, const SoundClip& clip, float volume, bool loop) override
    {
        played.push_back({channel, clip.path, volume, loop, false});
        playing.resize(std::max<size_t>(playing.size(), static_cast<size_t>(channel) + 1));
        playing[static_cast<size_t>(channel)] = true;
    }
    void Stop(int channel) override
    {
        if(channel >= 0 && static_cast<size_t>(channel) < playing.size())
            playing[static_cast<size_t>(channel)] = false;
    }
    void SetVolume(int channel, float volume) override {}
    bool IsPlaying(int channel) const override
    {
        return channel >= 0 && static_cast<size_t>(channel) < playing.size() && playing[static_cast<size_t>(channel)];
    }

    std::vector<Played> played;

private:
    std::vector<bool> playing;
};

} // namespace crypta
