/*
 * Turns engine sound calls into SDL_mixer calls, keeping a table that says which engine channel
 * each mixer channel was last given to. Playing looks the clip up in a cache by file path, claims
 * a mixer channel, records the owner, sets the volume and starts the sound. Stopping, volume
 * changes and playing checks then search that table for the engine channel. A looping sound takes
 * the single music stream when it is free, and is tracked by musicOwner instead of the table.
 */
#include "backend/sdl/SdlAudioDevice.h"

#include "engine/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace crypta {

namespace {
// Sizes both SDL_mixer's channel pool and the owner table, which are indexed alike.
constexpr int mixerChannels = 32;
}

bool SdlAudioDevice::OpenMixer()
{
    if(SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // On failure the audio subsystem is shut down again, because SDL picks its driver when the
    // subsystem starts: the second attempt in Open must start it afresh for the dummy hint to
    // count.
    if(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

std::unique_ptr<AudioDevice> SdlAudioDevice::Open()
{
    if(!OpenMixer())
    {
        Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "); playing silently");
        // The dummy driver keeps SDL_mixer's channels and timing, so the game behaves the same without sound.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if(!OpenMixer())
        {
            Log::Error(std::string("Audio: even the dummy sound driver failed (") + SDL_GetError() +
                       "); using the silent device");
            return std::make_unique<SilentAudioDevice>();
        }
    }
    Mix_Init(MIX_INIT_OGG);
    // Must come before any play call, since TakeMixerChannel hands out indices up to mixerChannels
    // - 1.
    Mix_AllocateChannels(mixerChannels);
    auto device = std::make_unique<SdlAudioDevice>(Opened{});
    Log::Info("Audio: SDL_mixer on the \"" + device->driver + "\" driver");
    return device;
}

SdlAudioDevice::SdlAudioDevice(Opened) : owner(mixerChannels, -1)
{
    const char* name = SDL_GetCurrentAudioDriver();
    driver = name ? name : "";
}

// Playback halts first, then the cached sounds are freed while the mixer is still open, and the
// libraries close in the reverse order of opening.
SdlAudioDevice::~SdlAudioDevice()
{
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for(auto& [file, chunk] : chunks)
        if(chunk)
            Mix_FreeChunk(chunk);
    for(auto& [file, music] : musics)
        if(music)
            Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Scales 0..1 to SDL_mixer's 0..128, rounding to nearest: 0.5 gives 64, 0.3 gives 38. Values above
// 1 are capped; the negated test sends NaN to 0 along with zero and negatives.
int SdlAudioDevice::ToMixerVolume(float volume)
{
    if(!(volume > 0.f))
        return 0;
    return static_cast<int>(std::lround(std::min(volume, 1.f) * MIX_MAX_VOLUME));
}

Mix_Chunk* SdlAudioDevice::Chunk(const SoundClip& clip)
{
    std::string key = clip.file.string();
    if(auto it = chunks.find(key); it != chunks.end())
        return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if(!chunk)
        Log::Error("Audio: cannot decode " + key + ": " + SDL_GetError());
    // A failed load is stored too, as nullptr, so a bad file is tried and logged once rather than
    // at every play.
    chunks.emplace(key, chunk);
    return chunk;
}

Mix_Music* SdlAudioDevice::Music(const SoundClip& clip)
{
    std::string key = clip.file.string();
    if(auto it = musics.find(key); it != musics.end())
        return it->second;
    Mix_Music* music = Mix_LoadMUS(key.c_str());
    if(!music)
        Log::Error("Audio: cannot open music " + key + ": " + SDL_GetError());
    musics.emplace(key, music);
    return music;
}

int SdlAudioDevice::TakeMixerChannel(int channel)
{
    int free = -1;
    for(int i = 0; i < mixerChannels; ++i)
        if(!Mix_Playing(i))
        {
            free = i;
            break;
        }
    if(free < 0)
    {
        // The oldest channel can be -1 if a sound ended since the scan above; channel 0 then
        // serves.
        free = Mix_GroupOldest(-1);
        if(free < 0)
            free = 0;
        Mix_HaltChannel(free);
    }
    // Entries are not cleared when a sound ends by itself, so an owner only means something
    // together with Mix_Playing.
    owner[static_cast<size_t>(free)] = channel;
    return free;
}

void SdlAudioDevice::StopMixerChannelsOf(int channel)
{
    for(int i = 0; i < mixerChannels; ++i)
        if(owner[static_cast<size_t>(i)] == channel)
        {
            Mix_HaltChannel(i);
            owner[static_cast<size_t>(i)] = -1;
        }
}

void SdlAudioDevice::PlayOneShot(int channel, const SoundClip& clip, float volume)
{
    Mix_Chunk* chunk = Chunk(clip);
    if(!chunk)
        return;
    int mixer = TakeMixerChannel(channel);
    Mix_Volume(mixer, ToMixerVolume(volume));
    // A sound that did not start gives its channel back, so later volume or stop calls skip it.
    if(Mix_PlayChannel(mixer, chunk, 0) < 0)
        owner[static_cast<size_t>(mixer)] = -1;
}

void SdlAudioDevice::Play(int channel, const SoundClip& clip, float volume, bool loop)
{
    // Stopping first also frees the music stream if this channel held it, so restarting a music
    // source streams again instead of looping as an effect.
    Stop(channel);
    volumes[channel] = volume;
    if(loop && musicOwner < 0)
    {
        // A file that cannot be opened as music falls through and is tried as a looping effect.
        if(Mix_Music* music = Music(clip))
        {
            musicOwner = channel;
            musicVolume = volume;
            Mix_VolumeMusic(ToMixerVolume(volume));
            if(Mix_PlayMusic(music, -1) != 0)
            {
                Log::Warning(std::string("Audio: music did not start: ") + SDL_GetError());
                // Frees the stream for the next looping Play; this call ends without sound.
                musicOwner = -1;
            }
            return;
        }
    }
    Mix_Chunk* chunk = Chunk(clip);
    if(!chunk)
        return;
    int mixer = TakeMixerChannel(channel);
    Mix_Volume(mixer, ToMixerVolume(volume));
    if(Mix_PlayChannel(mixer, chunk, loop ? -1 : 0) < 0)
        owner[static_cast<size_t>(mixer)] = -1;
}

void SdlAudioDevice::Stop(int channel)
{
    if(musicOwner == channel)
    {
        Mix_HaltMusic();
        musicOwner = -1;
    }
    StopMixerChannelsOf(channel);
}

void SdlAudioDevice::SetVolume(int channel, float volume)
{
    volumes[channel] = volume;
    if(musicOwner == channel)
    {
        musicVolume = volume;
        Mix_VolumeMusic(ToMixerVolume(volume));
    }
    // Reaches one-shots still sounding on this channel as well, replacing the volume they started
    // with.
    for(int i = 0; i < mixerChannels; ++i)
        if(owner[static_cast<size_t>(i)] == channel)
            Mix_Volume(i, ToMixerVolume(volume));
}

bool SdlAudioDevice::IsPlaying(int channel) const
{
    if(musicOwner == channel && Mix_PlayingMusic())
        return true;
    // One-shots count as playing too, since they share the owner table with Play.
    for(int i = 0; i < mixerChannels; ++i)
        if(owner[static_cast<size_t>(i)] == channel && Mix_Playing(i))
            return true;
    return false;
}

} // namespace crypta
