// script_player.cpp: actions and gestures of an input script.
#include "app/script_player.h"

#include "core/grown_ups_check.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>

namespace sq {

namespace {

// A frame's worth of slack, so "1.0" is due on the frame that reaches 1.0 by float steps.
constexpr double kDueSlack = 1e-4;

const char* actionName(ActionKind k) {
    switch (k) {
    case ActionKind::Press:
        return "press";
    case ActionKind::Tap:
        return "tap";
    case ActionKind::Drag:
        return "drag";
    case ActionKind::Scrub:
        return "scrub";
    case ActionKind::GrownUp:
        return "grown-up";
    default:
        return "action";
    }
}

} // namespace

std::optional<Vec2> targetPoint(const World& world, const ScriptTarget& t) {
    if (!t.named) return t.point;
    const GameObject* o =
        t.name.find('/') != std::string::npos ? world.findPath(t.name) : world.findByName(t.name, true);
    // An object that is not active in the hierarchy cannot be touched: pressing its place would
    // press whatever lies there instead.
    if (!o || o->destroyed() || !o->activeInHierarchy()) return std::nullopt;
    if (o->collider) return o->colliderBounds().center();
    if (o->sprite) return o->spriteBounds().center();
    if (o->ui) {
        const Vec3 p = o->position();
        return Vec2{p.x, p.y};
    }
    return std::nullopt;
}

std::string ScriptPlayer::where(const ScriptAction& a) const {
    return script_.file + ":" + std::to_string(a.line) + ": ";
}

void ScriptPlayer::pointer(World& world, PointerAction action, Vec2 at) {
    const Vec2 s = world.input().camera.worldToScreen(at.x, at.y);
    world.input().push({action, kPointer, s.x, s.y});
    last_ = at;
}

std::optional<std::string> ScriptPlayer::beforeFrame(World& world) {
    const double now = world.time().unscaledTime;
    if (gesture_) continueGesture(world, now);
    while (next_ < script_.actions.size() && script_.actions[next_].time <= now + kDueSlack) {
        const ScriptAction& a = script_.actions[next_++];
        if (auto err = start(world, a, now)) return err;
    }
    return std::nullopt;
}

std::optional<std::string> ScriptPlayer::start(World& world, const ScriptAction& a, double now) {
    const bool startsPointer = a.kind == ActionKind::Press || a.kind == ActionKind::Tap ||
                               a.kind == ActionKind::Drag || a.kind == ActionKind::Scrub ||
                               a.kind == ActionKind::GrownUp;
    if (startsPointer && gesture_ && !gesture_->tap)
        return where(a) + actionName(a.kind) + " starts while the " + actionName(gesture_->action->kind) +
               " of line " + std::to_string(gesture_->action->line) + " is still going";
    if (startsPointer && down_)
        return where(a) + actionName(a.kind) + " while the pointer is still down from line " +
               std::to_string(downLine_);
    if (startsPointer && gesture_) continueGesture(world, now + 1e9); // lift a tap still down

    auto resolve = [&](const ScriptTarget& t, std::optional<std::string>& err) -> Vec2 {
        const auto p = targetPoint(world, t);
        if (!p) err = where(a) + "no active object '" + t.name + "' with a collider, sprite or UI rectangle";
        return p.value_or(Vec2{});
    };
    std::optional<std::string> err;
    switch (a.kind) {
    case ActionKind::Press: {
        const Vec2 p = resolve(a.from, err);
        if (err) return err;
        pointer(world, PointerAction::Down, p);
        down_ = true;
        downLine_ = a.line;
        break;
    }
    case ActionKind::Move: {
        const Vec2 p = resolve(a.from, err);
        if (err) return err;
        pointer(world, PointerAction::Move, p);
        break;
    }
    case ActionKind::Release:
        if (!down_) return where(a) + "release without a press";
        pointer(world, PointerAction::Up, last_);
        down_ = false;
        break;
    case ActionKind::Tap: {
        const Vec2 p = resolve(a.from, err);
        if (err) return err;
        pointer(world, PointerAction::Down, p);
        gesture_ = Gesture{&a, now, p, p, 0, true, false};
        break;
    }
    case ActionKind::Drag:
    case ActionKind::Scrub: {
        const Vec2 from = resolve(a.from, err);
        if (err) return err;
        const Vec2 to = resolve(a.to, err);
        if (err) return err;
        float amplitude = 0.5f;
        if (a.kind == ActionKind::Scrub && a.to.named) {
            const GameObject* o = a.to.name.find('/') != std::string::npos
                                      ? world.findPath(a.to.name)
                                      : world.findByName(a.to.name, true);
            if (o && o->collider) amplitude = std::clamp(o->colliderBounds().width() / 2, 0.3f, 1.0f);
        }
        pointer(world, PointerAction::Down, from);
        gesture_ = Gesture{&a, now, from, to, amplitude, false, false};
        break;
    }
    case ActionKind::KeyBack:
        world.input().pushBack();
        break;
    case ActionKind::Dump:
    case ActionKind::Screenshot:
        outputs_.push_back({a.kind, a.file});
        break;
    case ActionKind::Close:
        world.requestClose();
        break;
    case ActionKind::GrownUp: {
        // The keys of the digits asked, read off the panel as a grown-up reads its words. The
        // right keys do not move while the question lasts, so all three go in this frame.
        GrownUpsCheck* check = GrownUpsCheck::in(world);
        if (!check || !check->showing()) return where(a) + "no grown-ups' question is showing";
        for (const int digit : check->question()) {
            const GameObject& key = *check->Keys.at(static_cast<std::size_t>(digit));
            const Vec3 p = key.position();
            pointer(world, PointerAction::Down, {p.x, p.y});
            pointer(world, PointerAction::Up, {p.x, p.y});
        }
        break;
    }
    case ActionKind::Quit:
        world.quit();
        break;
    }
    return std::nullopt;
}

void ScriptPlayer::continueGesture(World& world, double now) {
    const Gesture& g = *gesture_;
    if (g.tap) {
        pointer(world, PointerAction::Up, g.from);
        gesture_.reset();
        return;
    }
    const double d = g.action->duration, t = now - g.start;
    if (g.lifting) {
        pointer(world, PointerAction::Up, last_);
        gesture_.reset();
        return;
    }
    if (t >= d - kDueSlack) {
        // The finger comes to rest at the end for one frame (what it carries gets there), then lifts.
        pointer(world, PointerAction::Move, g.action->kind == ActionKind::Drag ? g.to : last_);
        gesture_->lifting = true;
        return;
    }
    Vec2 p;
    if (g.action->kind == ActionKind::Drag) {
        const auto k = static_cast<float>(t / d);
        p = {lerp(g.from.x, g.to.x, k), lerp(g.from.y, g.to.y, k)};
    } else {
        // Reach the target quickly, then rub side to side with a little bob, as a hand does.
        const double approach = std::min(kApproach, d / 4);
        if (t < approach) {
            const auto k = static_cast<float>(t / approach);
            p = {lerp(g.from.x, g.to.x, k), lerp(g.from.y, g.to.y, k)};
        } else {
            const double phase = (t - approach) * 2 * double{kPi} / 0.4;
            p = {g.to.x + g.amplitude * static_cast<float>(std::sin(phase)),
                 g.to.y + 0.3f * g.amplitude * static_cast<float>(std::sin(2 * phase))};
        }
    }
    pointer(world, PointerAction::Move, p);
}

} // namespace sq
