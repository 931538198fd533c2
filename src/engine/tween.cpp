// tween.cpp: stepping tweens. Tweens a completion step starts join the same pass with the time
// left over in that frame; others started during a pass join at the next. Killed ones are swept
// after the pass, so steps may start, kill or load freely.
#include "engine/tween.h"

#include "engine/world.h"

#include <algorithm>

namespace sq {

Tween& Tweens::add(GameObject& o, TweenProperty p, float seconds) {
    auto t = std::make_unique<Tween>();
    t->target_ = o.id();
    t->prop_ = p;
    t->duration_ = std::max(0.0f, seconds);
    if (stepping_) {
        t->fresh_ = true;
        t->carry_ = carry_;
    }
    Tween& ref = *t;
    tweens_.push_back(std::move(t));
    return ref;
}

Tween& Tween::alsoOnComplete(std::function<void()> fn) {
    if (!onComplete_) return onComplete(std::move(fn));
    onComplete_ = [first = std::move(onComplete_), then = std::move(fn)] {
        first();
        then();
    };
    return *this;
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

namespace {
// Zero-length tweens whose completions start each other would never let a pass end: past this many
// joins in one pass, the rest wait for the next frame.
constexpr std::size_t kMostJoinsPerPass = 10000;
} // namespace

void Tweens::step(float dt, float unscaledDt) {
    stepping_ = true;
    std::size_t joins = 0;
    // Tweens that completion steps start are appended and reached in this same pass.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        const float frame = t.unscaled_ ? unscaledDt : dt;
        if (!t.fresh_) {
            advance(t, frame, frame);
        } else if (t.carry_ >= 0 && ++joins <= kMostJoinsPerPass) {
            advance(t, t.carry_ * frame, frame);
        }
    }
    stepping_ = false;
    for (auto& t : tweens_) t->fresh_ = false;
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->dead_; }), tweens_.end());
}

void Tweens::advance(Tween& t, float d, float frame) {
    if (t.dead_ || t.paused_) return;
    GameObject* o = world_.find(t.target_);
    if (!o || (t.prop_ == TweenProperty::Color && !o->sprite)) { // its object is gone: end quietly
        t.dead_ = true;
        return;
    }
    if (d <= 0 && t.started_) return;
    t.elapsed_ += d;
    if (!t.started_) {
        if (t.elapsed_ < t.delay_) return;
        t.elapsed_ -= t.delay_;
        t.started_ = true;
        capture(t, *o);
        if (t.onStart_) {
            const auto fn = t.onStart_;
            fn();
            world_.flush();
            o = world_.find(t.target_);
            if (t.dead_ || !o) return;
        }
    }
    while (true) {
        const bool reverse = t.loopType_ == LoopType::Yoyo && (t.loopsDone_ % 2 == 1);
        // Frame times summed in floats fall a hair short of the end: count that as arrived.
        const float k = t.duration_ > 0 ? t.elapsed_ / t.duration_ : 1.0f;
        if (k < 1 - 1e-5f) {
            apply(t, *o, reverse ? 1 - k : k);
            return;
        }
        ++t.loopsDone_;
        if (t.loops_ >= 0 && t.loopsDone_ >= std::max(1, t.loops_)) {
            apply(t, *o, reverse ? 0.0f : 1.0f);
            complete(t, frame);
            return;
        }
        if (t.duration_ <= 0) { // an endless zero-length loop would never let go
            apply(t, *o, reverse ? 0.0f : 1.0f);
            t.elapsed_ = 0;
            return;
        }
        t.elapsed_ -= t.duration_;
    }
}

void Tweens::complete(Tween& t, float frame) {
    t.dead_ = true;
    if (!t.onComplete_) return;
    // What the frame held after the end, as a share of it, so a tween on the other clock gets the same instant.
    const float left = std::max(0.0f, t.elapsed_ - t.duration_);
    const float share = frame > 0 ? std::min(1.0f, left / frame) : 0.0f;
    const auto fn = std::move(t.onComplete_);
    const float outer = std::exchange(carry_, share);
    fn();
    world_.flush();
    carry_ = outer;
}

} // namespace sq
