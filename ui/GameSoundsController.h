#pragma once
// The game's one sound player: a channel for short effects and one for the background music.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SessionState.h"

#include <string_view>

namespace crypta {

class AudioSource;

// A single instance (sounds); a second one destroys itself when created. The two channels are audio sources
// set in the scene; either may be absent, and then its operations do nothing.
class GameSoundsController : public Component {
public:
    // The sound player's part of the game's session.
    struct State {
        GameSoundsController* sounds = nullptr;
        bool created = false;
    };
    static constexpr SessionPointer<State, &State::sounds> sounds{};
    static constexpr SessionField<State, &State::created> created{};

    Handle<AudioSource> sound;
    Handle<AudioSource> music;

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    void PlayBtnClickSuccess();
    // PlayBtnClickSuccess on the game's sound player, when there is one: the click every screen action starts with.
    static void PlayClick();
    void PlayBtnClickFailure();
    void PlayBtnMining();
    void PlayRewardSound();
    void PlayBackgroundMusic();

    void UpdateSoundVolume(float volume);
    void UpdateMusicVolume(float volume);
    float GetSoundVolume() const;
    float GetMusicVolume() const;

private:
    void PlayEffect(std::string_view path);
    bool isTheInstance = false;
};

} // namespace crypta
