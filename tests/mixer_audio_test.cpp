// mixer_audio_test.cpp: sources on mixer channels, on the dummy audio driver; and a game that stays
// silent, not broken, when there is no device.
#include "engine/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace sq::test {
namespace {

// Checks the mixer against SDL_mixer itself: each test picks an audio driver by hint, plays clips
// through a MixerAudio, then compares the library's own channel counts and volumes, or the
// collected log lines, with what should be heard. The hint has to be set before a device is
// opened, and is reset at the end so that it does not carry over to later tests. Channels belong
// to the whole process, so the counts cover everything playing.
const std::filesystem::path kSounds = std::filesystem::path(SQUEAKY_SOURCE_DIR) / "assets/sounds";

TEST(MixerAudio, OneShotsOverlapLoopsKeepOneChannelVolumesFollowTheirSource) {
    // Override priority beats an SDL_AUDIODRIVER environment variable, so the machine's own
    // setting cannot change the driver.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::vector<std::string> logs;
    // The callback holds a reference to logs, so logs must be declared first and outlive the
    // mixer.
    sdl::MixerAudio mixer(kSounds, [&](const std::string& l) { logs.push_back(l); });
    ASSERT_TRUE(mixer.working()) << (logs.empty() ? "" : logs[0]);
    const ObjectId a{1, 1}, b{2, 1};
    mixer.playOneShot(a, "pop", 1);
    mixer.playOneShot(a, "pop", 1);
    EXPECT_EQ(Mix_Playing(-1), 2) << "one-shots overlap";
    mixer.play(b, "vacuum_loop", true, 1, false);
    // Two one-shots and one loop make 3; a second loop on its own channel would make 4.
    mixer.play(b, "vacuum_loop", true, 1, false);
    EXPECT_EQ(Mix_Playing(-1), 3) << "a source's own clip replaces itself";

    mixer.setVolume(b, 0.5f);
    int bVolume = -1, aVolumes = 0;
    for (int ch = 0; ch < sdl::MixerAudio::kChannels; ++ch) {
        if (!Mix_Playing(ch)) continue;
        // A volume of -1 only asks for the current value. MIX_MAX_VOLUME is 128, so b's loop at
        // 0.5 is recognised by its 64, while a's two pops must still be at 128.
        if (Mix_GetChunk(ch) && Mix_Volume(ch, -1) == MIX_MAX_VOLUME / 2)
            bVolume = ch;
        else if (Mix_Volume(ch, -1) == MIX_MAX_VOLUME)
            ++aVolumes;
    }
    EXPECT_GE(bVolume, 0);
    EXPECT_EQ(aVolumes, 2);

    mixer.stop(b);
    EXPECT_EQ(Mix_Playing(-1), 2);
    // One stop ends both overlapping one-shots of the source.
    mixer.stop(a);
    EXPECT_EQ(Mix_Playing(-1), 0);
    // The message is evaluated only on failure, so logs[0] is not read when the list is empty.
    EXPECT_TRUE(logs.empty()) << logs[0];

    mixer.playOneShot(a, "no_such_clip", 1);
    mixer.playOneShot(a, "no_such_clip", 1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(logs.size(), 1u) << "a missing clip is said once";
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

TEST(MixerAudio, ADeviceOpenedLaterStartsTheMusicAndLoopsStillWantedAtTheirLastVolume) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::vector<std::string> logs;
    {
        sdl::MixerAudio mixer(
            kSounds, [&](const std::string& l) { logs.push_back(l); }, false);
        // The last constructor argument, false, left the device closed; the calls below are made
        // before there is anything to play on.
        EXPECT_FALSE(mixer.working());
        const ObjectId menu{1, 1}, tap{2, 1}, gone{3, 1}, hum{4, 1};
        mixer.play(menu, "music_loop", true, 1, true);
        // Set while closed, so it has to be remembered: 0.25 of 128 is the 32 expected after
        // opening.
        mixer.setVolume(menu, 0.25f);
        mixer.playOneShot(tap, "pop", 1);        // long over by the time anyone could hear it
        mixer.play(tap, "pop", false, 1, false); // the same
        mixer.play(gone, "vacuum_loop", true, 1, false);
        mixer.stop(gone);
        mixer.play(hum, "pop", true, 1, false);
        mixer.play(hum, "vacuum_loop", true, 0.5f, false); // replaces its first clip

        mixer.open();
        ASSERT_TRUE(mixer.working()) << (logs.empty() ? "" : logs[0]);
        EXPECT_TRUE(Mix_PlayingMusic());
        EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
        // Music does not play on a channel, so it is not counted here. The two pops were not
        // loops, gone was stopped, and hum's second clip replaced its first, which leaves one.
        ASSERT_EQ(Mix_Playing(-1), 1) << "only the hum's loop waited";
        for (int ch = 0; ch < sdl::MixerAudio::kChannels; ++ch) {
            if (Mix_Playing(ch)) {
                EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME / 2);
            }
        }
        mixer.open(); // once only: nothing starts twice
        EXPECT_EQ(Mix_Playing(-1), 1);
    }
    // Checked after the mixer is destroyed, so a line logged while closing would count too.
    EXPECT_TRUE(logs.empty()) << logs[0];
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

TEST(MixerAudio, NoDeviceMeansSilenceSaidOnce) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no_such_driver", SDL_HINT_OVERRIDE);
    std::vector<std::string> logs;
    {
        sdl::MixerAudio mixer(kSounds, [&](const std::string& l) { logs.push_back(l); });
        EXPECT_FALSE(mixer.working());
        mixer.playOneShot({1, 1}, "pop", 1);
        mixer.play({1, 1}, "music_loop", true, 1, true);
        mixer.setVolume({1, 1}, 0.2f);
        mixer.stop({1, 1});
    }
    // The failed opening accounts for the single line; the four calls after it must add none.
    EXPECT_EQ(logs.size(), 1u);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

} // namespace
} // namespace sq::test
