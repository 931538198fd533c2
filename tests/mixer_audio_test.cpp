// mixer_audio_test.cpp: sources on mixer channels, on the dummy audio driver; and a game that stays
// silent, not broken, when there is no device.
#include "engine/sdl/mixer_audio.h"

#include "engine/sdl/library_tables.h"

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

// Opened later: the music and loops still wanted start at their last volume; one-shots and a
// source's own one-time clip wait too where the device opens soon (the desktop, a few frames
// in), and are dropped where it opens with the first touch (the page).
TEST(MixerAudio, ADeviceOpenedLaterStartsWhatIsStillWanted) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const struct {
        sdl::MixerAudio::Opening opening;
        int playing; // after open()
    } cases[] = {{sdl::MixerAudio::Opening::Later, 1}, {sdl::MixerAudio::Opening::Soon, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opening == sdl::MixerAudio::Opening::Soon ? "soon" : "later");
        std::vector<std::string> logs;
        {
            sdl::MixerAudio mixer(
                kSounds, [&](const std::string& l) { logs.push_back(l); }, c.opening);
            EXPECT_FALSE(mixer.working());
            const ObjectId menu{1, 1}, tap{2, 1}, gone{3, 1}, hum{4, 1};
            mixer.play(menu, "music_loop", true, 1, true);
            mixer.setVolume(menu, 0.25f);
            mixer.playOneShot(tap, "pop", 1);
            mixer.play(tap, "pop", false, 1, false);
            mixer.play(gone, "vacuum_loop", true, 1, false);
            mixer.playOneShot(gone, "pop", 1);
            mixer.stop(gone); // its loop and its one-shot with it
            mixer.play(hum, "pop", true, 1, false);
            mixer.play(hum, "vacuum_loop", true, 0.5f, false); // replaces its first clip

            mixer.open();
            ASSERT_TRUE(mixer.working()) << (logs.empty() ? "" : logs[0]);
            EXPECT_TRUE(Mix_PlayingMusic());
            EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
            EXPECT_EQ(Mix_Playing(-1), c.playing);
            int atHalf = 0;
            for (int ch = 0; ch < sdl::MixerAudio::kChannels; ++ch)
                if (Mix_Playing(ch) && Mix_Volume(ch, -1) == MIX_MAX_VOLUME / 2) ++atHalf;
            EXPECT_EQ(atHalf, 1) << "the hum's loop, at its own volume";
            mixer.open(); // once only: nothing starts twice
            EXPECT_EQ(Mix_Playing(-1), c.playing);
        }
        EXPECT_TRUE(logs.empty()) << logs[0];
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

// Without the mixer's library the game plays on silent, and says once which library to install.
TEST(MixerAudio, AMissingLibraryMeansSilenceWithTheReason) {
    const sdl::Loaded<sdl::SoundLibrary> missing = sdl::loadSoundLibrary("libSDL2_mixer-none.so.0");
    ASSERT_FALSE(missing.in);
    EXPECT_EQ(missing.functions(), nullptr);
    EXPECT_NE(missing.missing.find("libSDL2_mixer-none.so.0 cannot be loaded"), std::string::npos) << missing.missing;
    EXPECT_NE(missing.missing.find("Debian: libsdl2-mixer-2.0-0"), std::string::npos) << missing.missing;
    // A library that lacks one of the functions is as good as missing.
    const sdl::Loaded<sdl::SoundLibrary> other = sdl::loadSoundLibrary("libSDL2-2.0.so.0");
    EXPECT_FALSE(other.in);
    EXPECT_NE(other.missing.find("it has no Mix_Init"), std::string::npos) << other.missing;

    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::vector<std::string> logs;
    {
        sdl::MixerAudio mixer(
            kSounds, [&](const std::string& l) { logs.push_back(l); }, sdl::MixerAudio::Opening::Soon, &missing);
        mixer.playOneShot({1, 1}, "pop", 1);
        mixer.play({2, 1}, "music_loop", true, 1, true);
        mixer.open();
        EXPECT_FALSE(mixer.working());
        mixer.playOneShot({1, 1}, "pop", 1);
        mixer.setVolume({2, 1}, 0.5f);
        mixer.stop({2, 1});
        mixer.setPaused(true);
    }
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0], "no sound: " + missing.missing);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "nothing was opened";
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
