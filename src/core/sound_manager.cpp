// sound_manager.cpp: one-shots, the working loop, the cheer and the single music object.
#include "core/sound_manager.h"

#include "engine/random_draws.h"
#include "engine/world.h"

#include <random>

namespace sq {

void SoundManager::describe(ComponentInfo<SoundManager>& c) {
    c.field("effectSource", &SoundManager::effectSource)
        .field("loopSource", &SoundManager::loopSource)
        .clip("buttonClick", &SoundManager::buttonClick)
        .clip("SelectClick", &SoundManager::SelectClick)
        .clip("hitPSEffect", &SoundManager::hitPSEffect)
        .clip("wrong", &SoundManager::wrong)
        .clip("arrayOfCheerUps", &SoundManager::arrayOfCheerUps)
        .clip("LetsPlay", &SoundManager::LetsPlay)
        .field("PS", &SoundManager::PS)
        .field("ExtraSound", &SoundManager::ExtraSound)
        .optional()
        .clip("placed", &SoundManager::placed)
        .clip("notThere", &SoundManager::notThere)
        .clip("whoosh", &SoundManager::whoosh)
        .clip("softClick", &SoundManager::softClick)
        .clip("pieceDone", &SoundManager::pieceDone)
        .clip("fanfare", &SoundManager::fanfare)
        .field("PieceSparkle", &SoundManager::PieceSparkle)
        .optional()
        .op("ButtonSound", &SoundManager::ButtonSound)
        .op("StopLoop", &SoundManager::StopLoop)
        .op("PlayCherUp", &SoundManager::PlayCherUp)
        .op("PlayExtraSounds", &SoundManager::PlayExtraSounds)
        .op("StopExtraSounds", &SoundManager::StopExtraSounds);
}

void SoundManager::awake() {
    instance = this;
}

SoundManager::~SoundManager() {
    if (instance == this) instance = nullptr; // never leave callers a freed service
}

void SoundManager::PlayEffect(const std::string& clip) {
    world().audio().playOneShot(*effectSource, clip);
}

void SoundManager::ButtonSound() {
    PlayEffect(buttonClick);
}

void SoundManager::update(float dt) {
    if (stopIn_ < 0) return;
    stopIn_ -= dt;
    if (stopIn_ < 0) StopLoop();
}

void SoundManager::PlayLoop(const std::string& clip) {
    stopIn_ = -1;
    Audio& audio = world().audio();
    audio.setClip(*loopSource, clip);
    audio.play(*loopSource);
}

void SoundManager::RubLoop(const std::string& clip) {
    if (loopSource && loopSource->audio && loopSource->audio->playing && loopSource->audio->clip == clip) {
        stopIn_ = -1;
        return;
    }
    PlayLoop(clip);
}

void SoundManager::HoldLoop() {
    stopIn_ = -1;
}

void SoundManager::StopLoopSoon() {
    if (stopIn_ < 0) stopIn_ = kLoopGraceSeconds;
}

void SoundManager::StopLoop() {
    stopIn_ = -1;
    Audio& audio = world().audio();
    audio.stop(*loopSource);
    audio.setClip(*loopSource, {});
}

void SoundManager::PlayCherUp() {
    // An empty list (a scene fault) still gives the hit and the burst rather than a crash.
    if (!arrayOfCheerUps.empty()) {
        PlayEffect(arrayOfCheerUps[randomIndex(world().random(), arrayOfCheerUps.size())]);
    }
    PlayEffect(hitPSEffect);
    if (PS && PS->particles) PS->particles->play();
}

void SoundManager::PlayExtraSounds() {
    for (const ObjRef& s : ExtraSound)
        world().audio().setVolume(*s, 1);
}

void SoundManager::StopExtraSounds() {
    for (const ObjRef& s : ExtraSound)
        world().audio().setVolume(*s, 0);
}

void SoundManager::PlayPieceDone(const Vec3& where) {
    PlayEffect(pieceDone);
    if (!PieceSparkle || !PieceSparkle->particles) return;
    PieceSparkle->setPosition(where);
    PieceSparkle->particles->play();
}

void BgSoundController::awake() {
    if (instance && instance != this) {
        world().destroy(gameObject()); // the newly loaded copy goes, with its source
        return;
    }
    instance = this;
    world().markPersistent(gameObject());
}

BgSoundController::~BgSoundController() {
    if (instance == this) instance = nullptr;
}

} // namespace sq
