/*
 * Holds one channel number for the lifetime of each source and passes volume, play and stop
 * requests for that channel to the engine's audio device. Both play paths go through Load, which
 * turns away inactive sources, empty paths and unresolved clips before the device is reached. The
 * numbers in use are shared by the whole process and are read and changed under channelsLock.
 */
#include "engine/ui/AudioSource.h"

#include "engine/AudioDevice.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>

namespace crypta {

namespace {
// Channel numbers in use by living sources; a new source takes the smallest free one. The numbers are the
// process's, as the sound device's mixing channels are, so games in several threads share them under a lock.
std::mutex channelsLock;
std::set<int>& UsedChannels()
{
    static std::set<int> used;
    return used;
}

int TakeChannel()
{
    std::lock_guard<std::mutex> lock(channelsLock);
    std::set<int>& used = UsedChannels();
    int channel = 0;
    // The set iterates in ascending order, so the first number that differs from the counter marks
    // a gap: with 0, 1 and 3 in use the loop stops at 3 and channel 2 is taken.
    for(int taken : used)
    {
        if(taken != channel)
            break;
        ++channel;
    }
    used.insert(channel);
    return channel;
}
}

AudioSource::AudioSource() : channel(TakeChannel())
{
}

AudioSource::~AudioSource()
{
    std::lock_guard<std::mutex> lock(channelsLock);
    UsedChannels().erase(channel);
}

void AudioSource::SetVolume(float value)
{
    // std::clamp would let NaN through, as comparisons with it are false, so it is caught first.
    volume = std::isnan(value) ? 0.f : std::clamp(value, 0.f, 1.f);
    if(GetGameObject())
        GetEngine().Audio().SetVolume(channel, volume);
}

std::optional<SoundClip> AudioSource::Load(std::string_view path)
{
    if(!IsActiveAndEnabled() || path.empty())
        return std::nullopt;
    std::optional<SoundClip> clip = GetEngine().GetResources().LoadSound(path);
    if(!clip && lastMissing != path)
    {
        lastMissing = std::string(path);
        Log::Warning("AudioSource on \"" + GetGameObject()->GetName() + "\": no sound \"" + lastMissing + "\"");
    }
    return clip;
}

void AudioSource::PlayOneShot(std::string_view path, float volumeScale)
{
    std::optional<SoundClip> clip = Load(path);
    if(!clip)
        return;
    // A scale above 1 can lift a quiet source, but the product is capped at full volume: 0.5 times
    // 3 plays at 1.
    float scale = std::isnan(volumeScale) ? 0.f : std::max(volumeScale, 0.f);
    GetEngine().Audio().PlayOneShot(channel, *clip, std::min(volume * scale, 1.f));
}

void AudioSource::Play()
{
    std::optional<SoundClip> clip = Load(clipPath);
    if(!clip)
        return;
    GetEngine().Audio().Play(channel, *clip, volume, loop);
}

void AudioSource::Stop()
{
    if(GetGameObject())
        GetEngine().Audio().Stop(channel);
}

bool AudioSource::IsPlaying() const
{
    return GetGameObject() && GetEngine().Audio().IsPlaying(channel);
}

void AudioSource::OnDisable()
{
    Stop();
}

} // namespace crypta
