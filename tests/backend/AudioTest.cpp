// The SDL_mixer device on SDL's dummy driver: effects, music, stopping, bad files.

#include "BackendTestSupport.h"

#include "backend/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

using namespace crypta;

using namespace backendtest;

namespace {
// A mono 16-bit WAV of `seconds` of a quiet tone.
void WriteWav(const std::filesystem::path& file, double seconds)
{
    const uint32_t rate = 22050;
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for(uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>((i / 50) % 2 ? 400 : -400));
}
}

TEST(Audio, PlaysEffectsAndMusicOnTheDummyDriver)
{
    ScratchAssets assets("audio");
    WriteWav(assets.Root() / "Audio" / "coin.wav", 2.0);
    std::ofstream(assets.Root() / "Audio" / "broken.wav") << "not a sound";
    std::unique_ptr<AudioDevice> device = SdlAudioDevice::Open();
    auto* mixer = dynamic_cast<SdlAudioDevice*>(device.get());
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->DriverName(), "dummy");

    SoundClip coin{"Audio/coin", assets.Root() / "Audio" / "coin.wav"};
    SoundClip broken{"Audio/broken", assets.Root() / "Audio" / "broken.wav"};
    SoundClip gone{"Audio/gone", assets.Root() / "Audio" / "gone.wav"};
    device->PlayOneShot(1, coin, 0.5f);
    device->PlayOneShot(1, coin, 0.5f);
    EXPECT_TRUE(device->IsPlaying(1));
    EXPECT_FALSE(device->IsPlaying(2));
    device->SetVolume(1, 0.2f);
    device->Stop(1);
    EXPECT_FALSE(device->IsPlaying(1));

    // A looping clip is the music; a second looping source plays as an effect meanwhile.
    device->Play(2, coin, 1.f, true);
    device->Play(3, coin, 1.f, true);
    EXPECT_TRUE(device->IsPlaying(2));
    EXPECT_TRUE(device->IsPlaying(3));
    device->Stop(2);
    EXPECT_FALSE(device->IsPlaying(2));
    EXPECT_TRUE(device->IsPlaying(3));
    device->Stop(3);

    // Files that cannot be decoded or do not exist play nothing and break nothing.
    device->PlayOneShot(4, broken, 1.f);
    device->Play(4, gone, 1.f, true);
    device->Play(4, broken, 1.f, false);
    EXPECT_FALSE(device->IsPlaying(4));
    device->Stop(99);
    device->SetVolume(-5, 2.f);
}
