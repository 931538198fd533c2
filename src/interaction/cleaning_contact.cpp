// cleaning_contact.cpp: the reactions of a piece of dirt to its tool.
#include "interaction/cleaning_contact.h"

#include "core/sound_manager.h"
#include "engine/world.h"
#include "interaction/level_director.h"

#include <algorithm>
#include <cmath>

namespace sq {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr const char* kTwinkle = "Twinkle";
constexpr const char* kTwinkleArt = "ui/twinkle.svg";
constexpr float kTwinkleHz = 1.4f;
constexpr float kTwinkleSize = 0.9f; // world units across at its fullest

GameObject* childNamed(const GameObject& o, std::string_view name) {
    for (GameObject* c : o.children())
        if (c->name() == name) return c;
    return nullptr;
}

// One step of the fade. The sprite's alpha is the square of how much of the piece is left, and
// what is left falls steadily: the piece lightens fastest at the first touch, so a child sees it
// answer at once, and it is gone in the same time as a steady fade of the alpha.
float fadedAlpha(float alpha, float step) {
    const float left = std::sqrt(std::max(alpha, 0.0f)) - step;
    return left > 0 ? left * left : left;
}

GameObject* companion(const GameObject& dirt, DirtStay stay) {
    switch (stay) {
    case DirtStay::FadeWithParent:
        return dirt.parent();
    case DirtStay::FadeWithChild:
        return dirt.child(0);
    default:
        return nullptr;
    }
}

} // namespace

const DirtRow* CleaningContact::rowFor(const GameObject& other) const {
    // Once reported a piece is done with: nothing may count it twice.
    if (reported_ || other.name() != MyObjectName) return nullptr;
    return table_.rowFor(MyObjectName);
}

void CleaningContact::onTriggerEnter(GameObject& other) {
    const DirtRow* r = rowFor(other);
    if (!r) return;
    SoundManager* sound = SoundManager::current();
    const Component* director = findDirector(world(), table_.director);
    switch (r->enter) {
    case DirtEnter::LoopSound:
        if (sound && director) sound->RubLoop(directorText(*director, r->clip));
        return;
    case DirtEnter::OneShotSound:
        if (sound && director) sound->PlayEffect(directorText(*director, r->clip));
        return;
    case DirtEnter::SprayClean:
        sprayClean(*r, true);
        return;
    case DirtEnter::PlainSprayClean:
        sprayClean(*r, false);
        return;
    case DirtEnter::None:
        return;
    }
}

void CleaningContact::onTriggerStay(GameObject& other) {
    const DirtRow* r = rowFor(other);
    if (!r) return;
    // A tool still on this piece keeps its loop going when it has just left, or finished, another.
    SoundManager* sound = SoundManager::current();
    if (r->enter == DirtEnter::LoopSound && sound) sound->HoldLoop();
    if (r->stay == DirtStay::None) return;
    GameObject& dirt = gameObject();
    if (!dirt.sprite) return; // a scene fault: nothing to fade
    const float a = dirt.sprite->color.a;
    if (a > 0) {
        // Inside the physics step deltaTime is the step's length.
        const float fade = kFadePerSecond * world().time().deltaTime;
        const float next = fadedAlpha(a, fade);
        dirt.sprite->color = {1, 1, 1, next};
        if (GameObject* c = companion(dirt, r->stay); c && c->sprite)
            c->sprite->color = {1, 1, 1, fadedAlpha(c->sprite->color.a, fade)};
        // Gone now ends now: waiting for another step would leave an invisible, uncounted piece
        // if the finger lifts in between.
        if (next > 0) return;
    }
    finish(*r);
}

void CleaningContact::onTriggerExit(GameObject& other) {
    const DirtRow* r = rowFor(other);
    if (r && r->exitStopsLoop) stopLoop(*r);
}

// A rubbing loop stops after a short grace, so a tool crossing from piece to piece sounds steady;
// any other loop (a spray started with the press) stops at once.
void CleaningContact::stopLoop(const DirtRow& row) {
    SoundManager* sound = SoundManager::current();
    if (!sound) return;
    if (row.enter == DirtEnter::LoopSound)
        sound->StopLoopSoon();
    else
        sound->StopLoop();
}

void CleaningContact::update(float /*dt*/) {
    const GameObject& dirt = gameObject();
    twinkle(!reported_ && dirt.colliderLive() && dirt.sprite && dirt.sprite->color.a < kTwinkleBelow);
}

void CleaningContact::twinkle(bool on) {
    GameObject& dirt = gameObject();
    GameObject* star = childNamed(dirt, kTwinkle);
    if (!on) {
        if (star && star->sprite) star->sprite->shown = false;
        twinkleTime_ = 0;
        return;
    }
    if (!star) {
        // Made the first time it is needed: a piece that is cleaned in one go never has one.
        star = &world().create(kTwinkle, &dirt);
        star->sprite =
            Sprite{.image = kTwinkleArt, .layer = dirt.sprite->layer, .order = dirt.sprite->order + 5};
        star->sprite->rect = {-0.3f, -0.3f, 0.3f, 0.3f};
    }
    // It keeps its size whatever the piece's own scale, and swells and shrinks gently.
    twinkleTime_ += world().time().unscaledDeltaTime;
    const float beat = 0.5f + 0.5f * std::sin(2 * kPi * kTwinkleHz * twinkleTime_);
    const Vec3 s = dirt.lossyScale();
    const float size = kTwinkleSize / 0.6f * (0.7f + 0.3f * beat);
    star->localScale = {size / (s.x != 0 ? s.x : 1), size / (s.y != 0 ? s.y : 1), 1};
    star->sprite->shown = true;
    star->sprite->color = {1, 1, 1, 0.75f + 0.25f * beat};
}

void CleaningContact::sprayClean(const DirtRow& row, bool withChild) {
    GameObject& dirt = gameObject();
    if (withChild) world().tweens().kill(dirt.id(), TweenTarget::Sprite); // its hint blink; a pulse goes on
    if (dirt.sprite) dirt.sprite->color = kWhite;
    if (GameObject* c = dirt.child(0); withChild && c && c->sprite) c->sprite->color = kWhite;
    if (dirt.collider) dirt.collider->enabled = false;
    report(row);
}

void CleaningContact::finish(const DirtRow& row) {
    GameObject& dirt = gameObject();
    twinkle(false);
    if (row.finishStopsLoop) stopLoop(row);
    if (row.finish == DirtFinish::ColliderOff) {
        if (dirt.collider) dirt.collider->enabled = false;
    } else {
        dirt.setActive(false);
    }
    report(row);
}

void CleaningContact::report(const DirtRow& row) {
    if (reported_) return;
    reported_ = true;
    if (SoundManager* sound = SoundManager::current()) sound->PlayPieceDone(gameObject().position());
    if (Component* director = findDirector(world(), table_.director)) world().call(*director, row.method);
}

} // namespace sq
