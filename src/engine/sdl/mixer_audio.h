// mixer_audio.h: the world's sounds through SDL2_mixer. One-shots take any free channel and
// overlap; a looping or playing source keeps one channel of its own; a music source goes through
// the mixer's music stream. Clips load on first use from assets/sounds/NAME.ogg and stay cached.
// Without a working audio device or the mixer's library the game runs silent: said once, never a
// crash. The device may open later than the mixer is made: until then the music and looping sounds
// asked for wait and start when it opens, and so do one-shots where it opens soon (the desktop,
// once its sound library is in); where it waits for the first touch (the page) they are dropped.
#pragma once

#include "engine/audio.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sq::sdl {

struct SoundLibrary;
template <class Functions>
struct Loaded;

class MixerAudio : public AudioSink {
  public:
    using LogFn = std::function<void(const std::string&)>;
    enum class Opening {
        Now,
        Soon,  // open() comes within a few frames: one-shots wait for it too
        Later, // open() comes with the first touch: one-shots before it are long over
    };
    // `library`: another sound library than the process's own (a test's).
    MixerAudio(std::filesystem::path soundsDir, LogFn log, Opening opening = Opening::Now,
               const Loaded<SoundLibrary>* library = nullptr);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    [[nodiscard]] bool working() const { return open_; }
    // Opens the device, once; what waited for it starts.
    void open();

    void playOneShot(ObjectId source, const std::string& clip, float volume) override;
    void play(ObjectId source, const std::string& clip, bool loop, float volume, bool music) override;
    void stop(ObjectId source) override;
    void setVolume(ObjectId source, float volume) override;
    void setPaused(bool paused) override;

    static constexpr int kChannels = 32;

  private:
    struct Clips;
    struct Channel {
        ObjectId owner;
        bool held = false; // the source's own clip (play), not a one-shot
    };
    struct Waiting { // a music or looping sound asked for before the device opened
        ObjectId source;
        std::string clip;
        float volume = 1;
        bool loop = false, music = false, oneShot = false;
    };
    static constexpr std::size_t kWaitingOneShots = 8; // a burst at a scene's start, not a backlog
    int playChunk(const std::string& clip, int loops);
    void release(int channel);

    std::filesystem::path soundsDir_;
    LogFn log_;
    Opening opening_;
    const Loaded<SoundLibrary>* library_;
    const SoundLibrary* mix_ = nullptr; // once open
    bool open_ = false, tried_ = false, paused_ = false;
    std::vector<Waiting> waiting_;
    std::unique_ptr<Clips> clips_;
    std::vector<Channel> channels_;
    ObjectId musicOwner_;
};

} // namespace sq::sdl
