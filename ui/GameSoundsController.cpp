/*
 * Plays short effects and the looping game's music through two separate audio channels, so each
 * has its own volume. The first instance created registers itself in the session state and
 * survives scene changes; a later one destroys itself before registering. Start copies the
 * keeper's saved volumes to the channels before it starts the music. Callers elsewhere can use the
 * static click call without checking that a player exists.
 */
#include "ui/GameSoundsController.h"

#include "engine/Engine.h"
#include "engine/ui/AudioSource.h"
#include "state/GameDataController.h"

namespace crypta {

namespace {
GameSoundsController::State& Self()
{
    return CurrentSession().Get<GameSoundsController::State>();
}
}

void GameSoundsController::OnCreate()
{
    // The test reads created, not sounds, and OnDestroy clears only sounds, so a player's
    // destruction does not by itself let another one register.
    State& state = Self();
    if(state.created)
    {
        GetEngine().Destroy(GetGameObject());
        return;
    }
    state.sounds = this;
    isTheInstance = true;
    state.created = true;
    GetEngine().DontDestroyOnLoad(GetGameObject());
}

void GameSoundsController::Start()
{
    if(GameDataController* keeper = GameDataController::engine)
    {
        UpdateSoundVolume(keeper->GetSoundVolume());
        UpdateMusicVolume(keeper->GetMusicVolume());
    }
    PlayBackgroundMusic();
}

void GameSoundsController::OnDestroy()
{
    // A rejected duplicate has isTheInstance false, so its destruction leaves the registered
    // player's pointer in place.
    if(State& state = Self(); isTheInstance && state.sounds == this)
        state.sounds = nullptr;
}

void GameSoundsController::PlayEffect(std::string_view path)
{
    if(AudioSource* channel = sound.Get())
        channel->PlayOneShot(path);
}

void GameSoundsController::PlayBtnClickSuccess() { PlayEffect("Audio/btn_click_success"); }

void GameSoundsController::PlayClick()
{
    if(sounds)
        sounds->PlayBtnClickSuccess();
}
void GameSoundsController::PlayBtnClickFailure() { PlayEffect("Audio/btn_click_failure"); }
void GameSoundsController::PlayBtnMining() { PlayEffect("Audio/btn_click_mining"); }
void GameSoundsController::PlayRewardSound() { PlayEffect("Audio/reward"); }

void GameSoundsController::PlayBackgroundMusic()
{
    // The clip is looked up before it is set: without the resource the channel keeps its present
    // clip and state.
    AudioSource* channel = music.Get();
    if(!channel || !GetEngine().GetResources().Exists("Audio/bg_music"))
        return;
    channel->SetClip("Audio/bg_music");
    channel->Play();
}

void GameSoundsController::UpdateSoundVolume(float volume)
{
    if(AudioSource* channel = sound.Get())
        channel->SetVolume(volume);
}

void GameSoundsController::UpdateMusicVolume(float volume)
{
    if(AudioSource* channel = music.Get())
        channel->SetVolume(volume);
}

float GameSoundsController::GetSoundVolume() const
{
    AudioSource* channel = sound.Get();
    return channel ? channel->GetVolume() : 0.f;
}

float GameSoundsController::GetMusicVolume() const
{
    AudioSource* channel = music.Get();
    return channel ? channel->GetVolume() : 0.f;
}

} // namespace crypta
