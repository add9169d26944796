#pragma once
// A sound channel on an object: plays clips by resource path through the engine's audio device.

#include "engine/Component.h"
#include "engine/Resources.h"

#include <optional>
#include <string>
#include <string_view>

namespace crypta {

// Each source owns one channel number of the process (reused after the source is gone). Contract: a clip path
// that does not resolve plays nothing and raises no error (one warning in the log per path); a source whose
// object is inactive or that is disabled plays nothing; disabling or destroying the source stops its channel.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    int GetChannel() const { return channel; }

    // The clip Play() plays ("Audio/bg_music").
    void SetClip(std::string path) { clipPath = std::move(path); }
    const std::string& GetClipPath() const { return clipPath; }
    bool loop = false;

    // 0 to 1 (clamped; NaN reads as 0), forwarded to the channel at once.
    void SetVolume(float value);
    float GetVolume() const { return volume; }

    // Plays the clip once at volume × volumeScale, over whatever the channel already plays.
    void PlayOneShot(std::string_view path, float volumeScale = 1.f);
    // Replaces what the channel plays with the source's clip, looping when `loop` is set.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnDisable() override;

private:
    // The clip at path when this source may play now; logs a path that does not resolve (once in a row).
    std::optional<SoundClip> Load(std::string_view path);

    int channel;
    std::string clipPath;
    float volume = 1.f;
    std::string lastMissing;
};

} // namespace crypta
