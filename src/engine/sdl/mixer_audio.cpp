// mixer_audio.cpp: channels, music and the clip cache on SDL2_mixer.
#include "engine/sdl/mixer_audio.h"

#include "engine/sdl/library_tables.h"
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

MixerAudio::MixerAudio(std::filesystem::path soundsDir, LogFn log, Opening opening,
                       const Loaded<SoundLibrary>* library)
    : soundsDir_(std::move(soundsDir)), log_(std::move(log)), opening_(opening), library_(library),
      clips_(std::make_unique<Clips>()) {
    if (opening_ == Opening::Now) open();
}

void MixerAudio::open() {
    if (tried_) return;
    tried_ = true;
    const std::vector<Waiting> waiting = std::move(waiting_);
    waiting_.clear();
    const Loaded<SoundLibrary>& library = library_ ? *library_ : soundLibrary();
    if (!library.in) {
        log_("no sound: " + library.missing);
        return;
    }
    const SoundLibrary& mix = library.table;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_(std::string("no sound: ") + SDL_GetError());
        return;
    }
    mix.Init(MIX_INIT_OGG);
    // A short buffer: a tap's sound follows the finger within about 12 ms.
    if (mix.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) != 0) {
        log_(std::string("no sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mix.AllocateChannels(kChannels);
    mix_ = &mix;
    channels_.resize(kChannels);
    open_ = true;
    if (paused_) SDL_PauseAudio(1);
    for (const Waiting& w : waiting)
        if (w.oneShot)
            playOneShot(w.source, w.clip, w.volume);
        else
            play(w.source, w.clip, w.loop, w.volume, w.music);
}

void MixerAudio::setPaused(bool paused) {
    paused_ = paused;
    // The device stops asking for sound: every channel and the music keep their place.
    if (open_) SDL_PauseAudio(paused ? 1 : 0);
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    mix_->HaltChannel(-1);
    mix_->HaltMusic();
    clips_.reset(); // chunks before the device closes
    mix_->CloseAudio();
    mix_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudio::playChunk(const std::string& clip, int loops) {
    auto it = clips_->chunks.find(clip);
    if (it == clips_->chunks.end()) {
        const std::filesystem::path file = soundsDir_ / (clip + ".ogg");
        ChunkPtr chunk(mix_->LoadWAV(file.string().c_str()));
        if (!chunk) log_("sound " + clip + ": " + Mix_GetError());
        it = clips_->chunks.emplace(clip, std::move(chunk)).first;
    }
    if (!it->second) return -1;
    const int ch = mix_->PlayChannel(-1, it->second.get(), loops);
    if (ch < 0 || ch >= kChannels) return -1;
    return ch;
}

void MixerAudio::release(int channel) {
    mix_->HaltChannel(channel);
    channels_[static_cast<std::size_t>(channel)] = {};
}

void MixerAudio::playOneShot(ObjectId source, const std::string& clip, float volume) {
    if (!open_) {
        const auto oneShots = std::count_if(waiting_.begin(), waiting_.end(), [](const Waiting& w) { return w.oneShot; });
        if (!tried_ && opening_ == Opening::Soon && static_cast<std::size_t>(oneShots) < kWaitingOneShots)
            waiting_.push_back({source, clip, volume, false, false, true});
        return;
    }
    const int ch = playChunk(clip, 0);
    if (ch < 0) return;
    mix_->Volume(ch, mixVolume(volume));
    channels_[static_cast<std::size_t>(ch)] = {source, false};
}

void MixerAudio::play(ObjectId source, const std::string& clip, bool loop, float volume, bool music) {
    if (!open_) {
        if (tried_ || !(loop || music || opening_ == Opening::Soon)) return;
        // One music stream, and one clip of its own for each source, as when playing.
        std::erase_if(waiting_, [&](const Waiting& w) {
            return !w.oneShot && w.music == music && (music || w.source == source);
        });
        waiting_.push_back({source, clip, volume, loop, music});
        return;
    }
    if (music) {
        auto it = clips_->music.find(clip);
        if (it == clips_->music.end()) {
            const std::filesystem::path file = soundsDir_ / (clip + ".ogg");
            MusicPtr m(mix_->LoadMUS(file.string().c_str()));
            if (!m) log_("music " + clip + ": " + Mix_GetError());
            it = clips_->music.emplace(clip, std::move(m)).first;
        }
        if (!it->second) return;
        mix_->VolumeMusic(mixVolume(volume));
        mix_->PlayMusic(it->second.get(), loop ? -1 : 1);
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
    mix_->Volume(ch, mixVolume(volume));
    channels_[static_cast<std::size_t>(ch)] = {source, true};
}

void MixerAudio::stop(ObjectId source) {
    std::erase_if(waiting_, [&](const Waiting& w) { return w.source == source; });
    if (!open_) return;
    if (musicOwner_ == source && !source.null()) {
        mix_->HaltMusic();
        musicOwner_ = {};
    }
    for (int ch = 0; ch < kChannels; ++ch)
        if (channels_[static_cast<std::size_t>(ch)].owner == source && mix_->Playing(ch)) release(ch);
}

void MixerAudio::setVolume(ObjectId source, float volume) {
    for (Waiting& w : waiting_)
        if (w.source == source) w.volume = volume;
    if (!open_) return;
    if (musicOwner_ == source && !source.null()) mix_->VolumeMusic(mixVolume(volume));
    for (int ch = 0; ch < kChannels; ++ch)
        if (channels_[static_cast<std::size_t>(ch)].owner == source && mix_->Playing(ch))
            mix_->Volume(ch, mixVolume(volume));
}

} // namespace sq::sdl
