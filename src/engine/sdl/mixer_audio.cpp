// mixer_audio.cpp: channels, music and the clip cache on SDL2_mixer.
#include "engine/sdl/mixer_audio.h"

#include "engine/sdl/sdl_handles.h"

#include <algorithm>
#include <cmath>

namespace sq::sdl {

struct MixerAudio::Clips {
    std::map<std::string, ChunkPtr> chunks; // nullptr: missing, said once
    std::map<std::string, MusicPtr> music;
};

namespace {
int mixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

MixerAudio::MixerAudio(std::filesystem::path soundsDir, LogFn log, bool openNow)
    : soundsDir_(std::move(soundsDir)), log_(std::move(log)), clips_(std::make_unique<Clips>()) {
    if (openNow) open();
}

void MixerAudio::open() {
    if (tried_) return;
    tried_ = true;
    const std::vector<Waiting> waiting = std::move(waiting_);
    waiting_.clear();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_(std::string("no sound: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    // A short buffer: a tap's sound follows the finger within about 12 ms.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) != 0) {
        log_(std::string("no sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    channels_.resize(kChannels);
    open_ = true;
    if (paused_) SDL_PauseAudio(1);
    for (const Waiting& w : waiting)
        play(w.source, w.clip, w.loop, w.volume, w.music);
}

void MixerAudio::setPaused(bool paused) {
    paused_ = paused;
    // The device stops asking for sound: every channel and the music keep their place.
    if (open_) SDL_PauseAudio(paused ? 1 : 0);
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    clips_.reset(); // chunks before the device closes
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudio::playChunk(const std::string& clip, int loops) {
    auto it = clips_->chunks.find(clip);
    if (it == clips_->chunks.end()) {
        const std::filesystem::path file = soundsDir_ / (clip + ".ogg");
        ChunkPtr chunk(Mix_LoadWAV(file.string().c_str()));
        if (!chunk) log_("sound " + clip + ": " + Mix_GetError());
        it = clips_->chunks.emplace(clip, std::move(chunk)).first;
    }
    if (!it->second) return -1;
    const int ch = Mix_PlayChannel(-1, it->second.get(), loops);
    if (ch < 0 || ch >= kChannels) return -1;
    return ch;
}

void MixerAudio::release(int channel) {
    Mix_HaltChannel(channel);
    channels_[static_cast<std::size_t>(channel)] = {};
}

void MixerAudio::playOneShot(ObjectId source, const std::string& clip, float volume) {
    if (!open_) return;
    const int ch = playChunk(clip, 0);
    if (ch < 0) return;
    Mix_Volume(ch, mixVolume(volume));
    channels_[static_cast<std::size_t>(ch)] = {source, false};
}

void MixerAudio::play(ObjectId source, const std::string& clip, bool loop, float volume, bool music) {
    if (!open_) {
        if (tried_ || !(loop || music)) return;
        // One music stream, and one clip of its own for each source, as when playing.
        std::erase_if(waiting_,
                      [&](const Waiting& w) { return w.music == music && (music || w.source == source); });
        waiting_.push_back({source, clip, volume, loop, music});
        return;
    }
    if (music) {
        auto it = clips_->music.find(clip);
        if (it == clips_->music.end()) {
            const std::filesystem::path file = soundsDir_ / (clip + ".ogg");
            MusicPtr m(Mix_LoadMUS(file.string().c_str()));
            if (!m) log_("music " + clip + ": " + Mix_GetError());
            it = clips_->music.emplace(clip, std::move(m)).first;
        }
        if (!it->second) return;
        Mix_VolumeMusic(mixVolume(volume));
        Mix_PlayMusic(it->second.get(), loop ? -1 : 1);
        musicOwner_ = source;
        return;
    }
    // A source plays one clip of its own at a time.
    for (int ch = 0; ch < kChannels; ++ch) {
        const Channel& c = channels_[static_cast<std::size_t>(ch)];
        if (c.held && c.owner == source) release(ch);
    }
    const int ch = playChunk(clip, loop ? -1 : 0);
    if (ch < 0) return;
    Mix_Volume(ch, mixVolume(volume));
    channels_[static_cast<std::size_t>(ch)] = {source, true};
}

void MixerAudio::stop(ObjectId source) {
    std::erase_if(waiting_, [&](const Waiting& w) { return w.source == source; });
    if (!open_) return;
    if (musicOwner_ == source && !source.null()) {
        Mix_HaltMusic();
        musicOwner_ = {};
    }
    for (int ch = 0; ch < kChannels; ++ch)
        if (channels_[static_cast<std::size_t>(ch)].owner == source && Mix_Playing(ch)) release(ch);
}

void MixerAudio::setVolume(ObjectId source, float volume) {
    for (Waiting& w : waiting_)
        if (w.source == source) w.volume = volume;
    if (!open_) return;
    if (musicOwner_ == source && !source.null()) Mix_VolumeMusic(mixVolume(volume));
    for (int ch = 0; ch < kChannels; ++ch)
        if (channels_[static_cast<std::size_t>(ch)].owner == source && Mix_Playing(ch))
            Mix_Volume(ch, mixVolume(volume));
}

} // namespace sq::sdl
