// audio.h: playing the audio sources of scene objects. The world's Audio forwards to a sink (the
// mixer, or nothing headless) and writes every sound into the trace, so runs can be checked by ear
// and by test alike.
#pragma once

#include "engine/ids.h"

#include <string>

namespace sq {

class GameObject;
class Trace;

class AudioSink {
public:
    virtual ~AudioSink() = default;
    virtual void playOneShot(ObjectId source, const std::string& clip, float volume) = 0;
    virtual void play(ObjectId source, const std::string& clip, bool loop, float volume, bool music) = 0;
    virtual void stop(ObjectId source) = 0;
    virtual void setVolume(ObjectId source, float volume) = 0;
    // Every sound holds where it is (the game is paused), or goes on from there.
    virtual void setPaused(bool /*paused*/) {}
};

class Audio {
public:
    explicit Audio(Trace& trace) : trace_(trace) {}
    void setSink(AudioSink* sink) { sink_ = sink; }

    void playOneShot(GameObject& source, const std::string& clip);
    void play(GameObject& source);            // the source's own clip, looping if it loops
    void stop(GameObject& source);
    void setClip(GameObject& source, const std::string& clip);
    void setVolume(GameObject& source, float volume);
    void forget(ObjectId source);             // the object is gone: silence what it played
    void setPaused(bool paused) {             // all of it holds, music and loops included
        if (sink_) sink_->setPaused(paused);
    }

private:
    Trace& trace_;
    AudioSink* sink_ = nullptr;
};

} // namespace sq
