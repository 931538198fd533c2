// audio.cpp: every sound goes into the trace as well as to the mixer.
#include "engine/audio.h"

#include "engine/object.h"
#include "engine/trace.h"

#include <cstdio>

namespace sq {

void Audio::playOneShot(GameObject& src, const std::string& clip) {
    if (!src.audio || clip.empty()) return;
    trace_.event("sound", "effect " + clip);
    if (sink_) sink_->playOneShot(src.id(), clip, src.audio->volume);
}

void Audio::play(GameObject& src) {
    if (!src.audio || src.audio->clip.empty()) return;
    src.audio->playing = true;
    trace_.event("sound", std::string(src.audio->loop ? "loop " : "play ") + src.audio->clip);
    if (sink_) sink_->play(src.id(), src.audio->clip, src.audio->loop, src.audio->volume, src.audio->music);
}

void Audio::stop(GameObject& src) {
    if (!src.audio || !src.audio->playing) return;
    src.audio->playing = false;
    trace_.event("sound", src.audio->loop ? "stop-loop" : "stop " + src.audio->clip);
    if (sink_) sink_->stop(src.id());
}

void Audio::setClip(GameObject& src, const std::string& clip) {
    if (!src.audio) return;
    if (src.audio->playing) {
        src.audio->playing = false;
        if (sink_) sink_->stop(src.id());
    }
    src.audio->clip = clip;
}

void Audio::setVolume(GameObject& src, float volume) {
    if (!src.audio) return;
    src.audio->volume = volume;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(volume));
    trace_.event("volume", src.path() + " " + buf);
    if (sink_) sink_->setVolume(src.id(), volume);
}

void Audio::forget(ObjectId source) {
    if (sink_) sink_->stop(source);
}

} // namespace sq
