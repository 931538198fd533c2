// tween.h: animations of one property of one object towards a target value.
// A tween is bound to its object: when the object is gone the tween ends quietly. Steps run on
// start (after the delay) and on completion; they may start or kill tweens or load a scene.
//
// Leftover time carries over: a tween started by a completion step begins at the instant the
// finished one ended, not at the next frame. The part of the frame after that end is already on
// its clock, so a chain of tweens keeps time however its steps fall between frames.
#pragma once

#include "engine/easing.h"
#include "engine/ids.h"
#include "engine/math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace sq {

class World;
class GameObject;

enum class TweenProperty : std::uint8_t { Move, MoveLocal, Scale, Rotate, Color };
enum class LoopType : std::uint8_t { Restart, Yoyo };
// Colour tweens target the object's sprite; all others target its transform.
enum class TweenTarget : std::uint8_t { Transform, Sprite };

class Tween {
public:
    Tween& setEase(Ease e) { ease_ = e; return *this; }
    Tween& setDelay(float seconds) { delay_ = seconds; return *this; }
    Tween& setLoops(int count, LoopType type = LoopType::Restart) { loops_ = count; loopType_ = type; return *this; }
    Tween& onStart(std::function<void()> fn) { onStart_ = std::move(fn); return *this; }
    Tween& onComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
    // Adds a completion step after the ones already set.
    Tween& alsoOnComplete(std::function<void()> fn);
    // Runs on the unscaled clock (UI animations that play while the game is paused).
    Tween& setUnscaled() { unscaled_ = true; return *this; }

    [[nodiscard]] bool alive() const { return !dead_; }
    [[nodiscard]] ObjectId target() const { return target_; }
    [[nodiscard]] TweenTarget targetKind() const { return prop_ == TweenProperty::Color ? TweenTarget::Sprite : TweenTarget::Transform; }
    [[nodiscard]] TweenProperty property() const { return prop_; }
    [[nodiscard]] bool paused() const { return paused_; }

private:
    friend class Tweens;
    ObjectId target_;
    TweenProperty prop_ = TweenProperty::Move;
    Vec3 fromV, toV;
    Color fromC, toC;
    float duration_ = 0, delay_ = 0, elapsed_ = 0;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    int loopsDone_ = 0;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false, started_ = false, paused_ = false, dead_ = false;
    // Started during a step pass: it joins that pass only when a completion started it, with the
    // share of the frame that was left after that completion (carry_), else it waits for the next.
    bool fresh_ = false;
    float carry_ = -1;
    std::function<void()> onStart_, onComplete_;
};

class Tweens {
public:
    explicit Tweens(World& world) : world_(world) {}

    Tween& move(GameObject& o, const Vec3& to, float seconds);
    Tween& moveLocal(GameObject& o, const Vec3& to, float seconds);
    Tween& scale(GameObject& o, float to, float seconds);
    Tween& scale(GameObject& o, const Vec3& to, float seconds);
    Tween& rotate(GameObject& o, const Vec3& euler, float seconds);
    Tween& color(GameObject& o, const Color& to, float seconds);

    void killAll();                                   // stops every tween without completing it
    void kill(ObjectId target, TweenTarget kind);     // without completing
    void pause(ObjectId target, TweenTarget kind);
    void resume(ObjectId target, TweenTarget kind);

    void step(float dt, float unscaledDt);
    [[nodiscard]] std::size_t liveCount() const;
    [[nodiscard]] std::vector<const Tween*> of(ObjectId target) const;

private:
    Tween& add(GameObject& o, TweenProperty p, float seconds);
    // Advances one tween by d seconds of its clock; frame is the whole frame's length on that clock.
    void advance(Tween& t, float d, float frame);
    void complete(Tween& t, float frame);
    void apply(Tween& t, GameObject& o, float k) const;
    void capture(Tween& t, GameObject& o) const;
    World& world_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    bool stepping_ = false;
    float carry_ = -1; // while a completion step runs: the share of the frame left after it, else < 0
};

} // namespace sq
