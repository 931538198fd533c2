// tween.cpp: stepping tweens. New tweens started by a step join at the next step; killed ones
// are swept after the pass, so steps may start, kill or load freely.
#include "engine/tween.h"

#include "engine/world.h"

#include <algorithm>

namespace sq {

Tween& Tweens::add(GameObject& o, TweenProperty p, float seconds) {
    auto t = std::make_unique<Tween>();
    t->target_ = o.id();
    t->prop_ = p;
    t->duration_ = std::max(0.0f, seconds);
    Tween& ref = *t;
    tweens_.push_back(std::move(t));
    return ref;
}

Tween& Tweens::move(GameObject& o, const Vec3& to, float s) { Tween& t = add(o, TweenProperty::Move, s); t.toV = to; return t; }
Tween& Tweens::moveLocal(GameObject& o, const Vec3& to, float s) { Tween& t = add(o, TweenProperty::MoveLocal, s); t.toV = to; return t; }
Tween& Tweens::scale(GameObject& o, float to, float s) { return scale(o, Vec3{to, to, to}, s); }
Tween& Tweens::scale(GameObject& o, const Vec3& to, float s) { Tween& t = add(o, TweenProperty::Scale, s); t.toV = to; return t; }
Tween& Tweens::rotate(GameObject& o, const Vec3& e, float s) { Tween& t = add(o, TweenProperty::Rotate, s); t.toV = e; return t; }
Tween& Tweens::color(GameObject& o, const Color& to, float s) { Tween& t = add(o, TweenProperty::Color, s); t.toC = to; return t; }

void Tweens::killAll() {
    for (auto& t : tweens_) t->dead_ = true;
}

void Tweens::kill(ObjectId target, TweenTarget kind) {
    for (auto& t : tweens_)
        if (t->target_ == target && t->targetKind() == kind) t->dead_ = true;
}

void Tweens::pause(ObjectId target, TweenTarget kind) {
    for (auto& t : tweens_)
        if (t->target_ == target && t->targetKind() == kind) t->paused_ = true;
}

void Tweens::resume(ObjectId target, TweenTarget kind) {
    for (auto& t : tweens_)
        if (t->target_ == target && t->targetKind() == kind) t->paused_ = false;
}

std::size_t Tweens::liveCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead_; }));
}

std::vector<const Tween*> Tweens::of(ObjectId target) const {
    std::vector<const Tween*> out;
    for (const auto& t : tweens_)
        if (!t->dead_ && t->target_ == target) out.push_back(t.get());
    return out;
}

void Tweens::capture(Tween& t, GameObject& o) const {
    switch (t.prop_) {
    case TweenProperty::Move: t.fromV = o.position(); break;
    case TweenProperty::MoveLocal: t.fromV = o.localPosition; break;
    case TweenProperty::Scale: t.fromV = o.localScale; break;
    case TweenProperty::Rotate: t.fromV = o.localEuler; break;
    case TweenProperty::Color: t.fromC = o.sprite ? o.sprite->color : Color{}; break;
    }
}

void Tweens::apply(Tween& t, GameObject& o, float k) const {
    const float e = ease(t.ease_, k);
    switch (t.prop_) {
    case TweenProperty::Move: o.setPosition(lerp(t.fromV, t.toV, e)); break;
    case TweenProperty::MoveLocal: o.localPosition = lerp(t.fromV, t.toV, e); break;
    case TweenProperty::Scale: o.localScale = lerp(t.fromV, t.toV, e); break;
    case TweenProperty::Rotate: o.localEuler = lerp(t.fromV, t.toV, e); break;
    case TweenProperty::Color:
        if (o.sprite) o.sprite->color = lerp(t.fromC, t.toC, e);
        break;
    }
}

void Tweens::step(float dt, float unscaledDt) {
    const std::size_t n = tweens_.size(); // tweens started during this pass wait for the next
    for (std::size_t i = 0; i < n; ++i) {
        Tween& t = *tweens_[i];
        if (t.dead_ || t.paused_) continue;
        GameObject* o = world_.find(t.target_);
        if (!o || (t.prop_ == TweenProperty::Color && !o->sprite)) { // its object is gone: end quietly
            t.dead_ = true;
            continue;
        }
        const float d = t.unscaled_ ? unscaledDt : dt;
        if (d <= 0 && t.started_) continue;
        t.elapsed_ += d;
        if (!t.started_) {
            if (t.elapsed_ < t.delay_) continue;
            t.elapsed_ -= t.delay_;
            t.started_ = true;
            capture(t, *o);
            if (t.onStart_) {
                const auto fn = t.onStart_;
                fn();
                world_.flush();
                o = world_.find(t.target_);
                if (t.dead_ || !o) continue;
            }
        }
        bool done = false;
        while (true) {
            const bool reverse = t.loopType_ == LoopType::Yoyo && (t.loopsDone_ % 2 == 1);
            // Frame times summed in floats fall a hair short of the end: count that as arrived.
            const float k = t.duration_ > 0 ? t.elapsed_ / t.duration_ : 1.0f;
            if (k < 1 - 1e-5f) {
                apply(t, *o, reverse ? 1 - k : k);
                break;
            }
            ++t.loopsDone_;
            if (t.loops_ >= 0 && t.loopsDone_ >= std::max(1, t.loops_)) {
                apply(t, *o, reverse ? 0.0f : 1.0f);
                done = true;
                break;
            }
            if (t.duration_ <= 0) { // an endless zero-length loop would never let go
                apply(t, *o, reverse ? 0.0f : 1.0f);
                t.elapsed_ = 0;
                break;
            }
            t.elapsed_ -= t.duration_;
        }
        if (done) {
            t.dead_ = true;
            if (t.onComplete_) {
                const auto fn = std::move(t.onComplete_);
                fn();
                world_.flush();
            }
        }
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->dead_; }), tweens_.end());
}

} // namespace sq
