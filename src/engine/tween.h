// tween.h: animations of one property of one object towards a target value.
// A tween is bound to its object: when the object is gone the tween ends quietly. Steps run on
// start (after the delay) and on completion; they may start or kill tweens or load a scene.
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
    void apply(Tween& t, GameObject& o, float k) const;
    void capture(Tween& t, GameObject& o) const;
    World& world_;
    std::vector<std::unique_ptr<Tween>> tweens_;
};

} // namespace sq
