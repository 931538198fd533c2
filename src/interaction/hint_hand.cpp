// hint_hand.cpp: when the hand comes, what it shows and how it moves.
#include "interaction/hint_hand.h"

#include "core/game_manager.h"
#include "engine/camera.h"
#include "engine/world.h"
#include "interaction/cleaning_contact.h"
#include "interaction/draggable_tool.h"
#include "interaction/tap_target.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sq {
namespace {

constexpr float kPressedScale = 0.85f; // the hand shrinks a little as it presses
constexpr Vec2 kTapFrom{0.25f, 0.45f}; // a tap comes down onto its target from here
// The room every child's screen shows whole, whatever its shape: the hand stays inside it.
constexpr Bounds kVisibleRoom{-kDesignWidth / 2, -kDesignHeight / 2, kDesignWidth / 2, kDesignHeight / 2};
constexpr float kRubSway = 0.35f; // how far the rub swings either side of the piece
constexpr float kTargetWiggle = 7, kTargetWiggleSpeed = 7; // degrees, and how fast

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
// 0 before `a`, 1 after `b`, smooth in between.
float ramp(float t, float a, float b) {
    const float k = clamp01((t - a) / (b - a));
    return k * k * (3 - 2 * k);
}
Vec2 mix(Vec2 a, Vec2 b, float k) {
    return {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k};
}
bool shows(MoveKind k) {
    return k == MoveKind::Rub || k == MoveKind::Carry || k == MoveKind::Tap || k == MoveKind::Next;
}

constexpr const char* kArt = "Hand";    // the child that draws the hand
constexpr const char* kGhost = "Ghost"; // the child that draws the carried tool
constexpr float kGhostAlpha = 0.65f;

void showSprite(GameObject* o, bool shown, float alpha) {
    if (!o || !o->sprite) return;
    o->sprite->shown = shown;
    o->sprite->color = {1, 1, 1, alpha};
}

// Fade in over [0, in], fade out over [out, out + 0.4].
float fade(float t, float in, float out) {
    return ramp(t, 0, in) * (1 - ramp(t, out, out + 0.4f));
}

// How far a span [lo, hi] reaches out of [min, max] (0 when it is inside).
float overflow(float lo, float hi, float min, float max) {
    return std::max(0.0f, min - lo) + std::max(0.0f, hi - max);
}

// The facing along one axis (1, or -1 mirrored) that keeps the art, spanning [lo, hi] from the
// fingertip when not mirrored, inside [min, max] at every point the fingertip visits from `a` to
// `b`; the one that leaves it least outside when neither fits.
float facingFor(float a, float b, float lo, float hi, float min, float max) {
    const float first = std::min(a, b), last = std::max(a, b);
    const float plain = overflow(first + lo, last + hi, min, max);
    const float mirrored = overflow(first - hi, last - lo, min, max);
    return mirrored < plain ? -1.0f : 1.0f;
}

} // namespace

float handLoopSeconds(MoveKind kind) {
    switch (kind) {
    case MoveKind::Rub:
        return 4.6f;
    case MoveKind::Carry:
        return 4.0f;
    default:
        return 2.6f;
    }
}

HandPose handPose(MoveKind kind, Vec2 from, Vec2 to, float t) {
    switch (kind) {
    case MoveKind::Rub: {
        // Press the tool, bring it over the piece, rub to and fro, let go.
        Vec2 at = mix(from, to, ramp(t, 0.7f, 1.9f));
        if (t > 1.9f && t < 3.5f) {
            const float phase = 2 * kPi * 1.25f * (t - 1.9f);
            const float grow = ramp(t, 1.9f, 2.1f) * (1 - ramp(t, 3.3f, 3.5f));
            at.x += grow * 0.35f * std::sin(phase);
            at.y += grow * 0.12f * std::sin(2 * phase);
        }
        return {at, ramp(t, 0.4f, 0.7f) * (1 - ramp(t, 3.5f, 3.8f)), fade(t, 0.4f, 3.8f)};
    }
    case MoveKind::Carry:
        // Press the item, carry it slowly to its spot, let go there.
        return {mix(from, to, ramp(t, 0.7f, 2.3f)), ramp(t, 0.4f, 0.7f) * (1 - ramp(t, 2.3f, 2.6f)),
                fade(t, 0.4f, 3.0f)};
    default: {
        // Come down onto the target and tap it twice.
        const Vec2 above{to.x + kTapFrom.x, to.y + kTapFrom.y};
        const float press = ramp(t, 0.4f, 0.5f) * (1 - ramp(t, 0.6f, 0.7f)) +
                            ramp(t, 0.85f, 0.95f) * (1 - ramp(t, 1.05f, 1.15f));
        return {mix(above, to, ramp(t, 0, 0.4f)), press, fade(t, 0.3f, 1.8f)};
    }
    }
}

void HintHand::start() {
    if (!part(kGhost)) {
        GameObject& ghost = world().create(kGhost, &gameObject());
        ghost.sprite = Sprite{.shown = false, .layer = "DragLayer"};
        if (const GameObject* art = part(kArt); art && art->sprite)
            ghost.sprite->order = art->sprite->order - 1;
    }
    last_ = progress();
    hide();
}

GameObject* HintHand::part(const char* name) const {
    for (GameObject* c : gameObject().children())
        if (c->name() == name) return c;
    return nullptr;
}

HintHand::Progress HintHand::progress() const {
    Progress p;
    world().forEachObject([&](const GameObject& o) {
        if (const auto* c = o.get<CleaningContact>(); c && c->reported()) ++p.cleaned;
        if (const auto* d = o.get<DraggableTool>(); d && !d->destroyed() && !d->isPlaced()) ++p.tools;
        if (o.get<TapTarget>() && waitsForTap(o)) ++p.taps;
    });
    return p;
}

void HintHand::update(float /*dt*/) {
    World& w = world();
    const Progress now = progress();
    // A finger down, an open panel or popup, or a step on: the hand goes and the wait starts over.
    if (w.input().pointerHeld() || w.modalShowing() || GameManager::Instance().ForUI || now != last_) {
        last_ = now;
        quiet_ = 0;
        hide();
        return;
    }
    const float dt = w.time().unscaledDeltaTime; // the hand keeps real time
    quiet_ += dt;
    if (quiet_ < Delay) return;
    loop_ += dt;
    if (!showing_ || loop_ >= handLoopSeconds(kind_)) {
        // At the start of each loop the move is asked again: the nearest piece may have changed.
        loop_ = 0;
        const Move m = nextMove(w);
        if (!shows(m.kind)) {
            hide();
            return;
        }
        show(m);
    }
    pose();
}

void HintHand::show(const Move& m) {
    kind_ = m.kind;
    std::string what;
    if (m.kind == MoveKind::Tap || m.kind == MoveKind::Next) {
        from_ = to_ = m.to;
        what = "tap " + m.target->name();
        wiggle(*m.target);
        drawOverUi(m.target->ui.has_value());
    } else {
        // The hand holds the tool where a finger takes it; the tool's working part (or the item
        // itself) must end on the piece (or the spot).
        from_ = centreOf(*m.tool);
        if (GameObject* ghost = part(kGhost); ghost && ghost->sprite && m.tool->sprite) {
            // The tool's copy hangs from the fingertip where the finger took the tool.
            ghost->sprite->image = m.tool->sprite->image;
            ghost->sprite->rect = m.tool->sprite->rect;
            ghost->sprite->flipX = m.tool->sprite->flipX;
            ghost->localScale = m.tool->localScale;
            ghost->localPosition = {m.tool->position().x - from_.x, m.tool->position().y - from_.y, 0};
        }
        Vec2 lands{m.tool->position().x, m.tool->position().y};
        if (m.kind == MoveKind::Rub && m.target)
            if (const auto* c = m.target->get<CleaningContact>())
                if (const GameObject* part = partNamed(*m.tool, c->MyObjectName)) lands = centreOf(*part);
        to_ = {m.to.x + from_.x - lands.x, m.to.y + from_.y - lands.y};
        what = m.tool->name() + " " + (m.target ? m.target->name() : std::string("spot"));
        drawOverUi(false);
    }
    face();
    if (!showing_ || what != shown_) world().trace().event("hint", "show " + what);
    showing_ = true;
    shown_ = what;
    hideOwnHands();
}

// What the hand taps sways gently while it shows, unless it moves already (a germ, the arrow).
void HintHand::wiggle(GameObject& target) {
    if (target.id() == wiggling_) return;
    stopWiggle();
    if (target.animation) return;
    target.animation = SpriteAnimation{.wiggle = kTargetWiggle, .wiggleSpeed = kTargetWiggleSpeed};
    wiggling_ = target.id();
}

// A button is tapped from above it: the hand then draws in the UI's pass, after every button (its
// parts are UI objects without a rectangle that could take a press). Otherwise it draws on
// "DragLayer", above the room and below the UI.
void HintHand::drawOverUi(bool over) {
    GameObject* art = part(kArt);
    if (!art || art->ui.has_value() == over) return;
    for (const char* name : {kGhost, kArt})
        if (GameObject* o = part(name)) {
            if (over)
                o->ui = UiElement{.size = {0, 0}};
            else
                o->ui.reset();
        }
    if (!over) return;
    world().bringToFront(gameObject());
    world().bringToFront(*art); // over the tool's copy
}

void HintHand::stopWiggle() {
    if (GameObject* o = world().find(std::exchange(wiggling_, {}))) o->animation.reset();
}

void HintHand::hideOwnHands() {
    if (OwnHands.empty()) return;
    const std::string suffix = "/" + OwnHands;
    world().forEachObject([&](GameObject& o) {
        if (!o.sprite || !o.sprite->shown || !o.activeInHierarchy()) return;
        const std::string& image = o.sprite->image;
        if (image.size() < suffix.size() || image.compare(image.size() - suffix.size(), suffix.size(), suffix) != 0)
            return;
        o.sprite->shown = false;
        hidden_.push_back(o.id());
    });
}

std::vector<Bounds> HintHand::sweep(const Move& move) {
    std::vector<Bounds> out;
    show(move);
    for (loop_ = 0; loop_ < handLoopSeconds(kind_); loop_ += 1.0f / 60) {
        pose();
        if (const GameObject* art = part(kArt)) out.push_back(art->spriteBounds());
    }
    hide();
    return out;
}

void HintHand::hide() {
    showSprite(part(kArt), false, 0);
    showSprite(part(kGhost), false, 0);
    loop_ = 0;
    stopWiggle();
    for (const ObjectId id : std::exchange(hidden_, {}))
        if (GameObject* o = world().find(id); o && o->sprite) o->sprite->shown = true;
    if (!showing_) return;
    showing_ = false;
    shown_.clear();
    world().trace().event("hint", "hide");
}

Bounds HintHand::artSpan() const {
    const GameObject* art = part(kArt);
    if (!art || !art->sprite) return {};
    const Bounds& r = art->sprite->rect;
    const Vec3 at = art->localPosition, s = art->localScale;
    return {at.x + std::min(r.minX * s.x, r.maxX * s.x), at.y + std::min(r.minY * s.y, r.maxY * s.y),
            at.x + std::max(r.minX * s.x, r.maxX * s.x), at.y + std::max(r.minY * s.y, r.maxY * s.y)};
}

// The hand hangs down and to the right of its fingertip; mirrored on an axis where that would
// leave part of it outside the room on the way.
void HintHand::face() {
    const Bounds span = artSpan();
    Vec2 a = from_, b = to_;
    if (kind_ == MoveKind::Rub) {
        a.x = std::min(a.x, b.x - kRubSway);
        b.x = std::max(from_.x, b.x + kRubSway);
    } else if (kind_ == MoveKind::Tap || kind_ == MoveKind::Next) {
        a = {to_.x + kTapFrom.x, to_.y + kTapFrom.y};
    }
    facing_ = {facingFor(a.x, b.x, span.minX, span.maxX, kVisibleRoom.minX, kVisibleRoom.maxX),
               facingFor(a.y, b.y, span.minY, span.maxY, kVisibleRoom.minY, kVisibleRoom.maxY)};
}

void HintHand::pose() {
    GameObject& hand = gameObject();
    const HandPose p = handPose(kind_, from_, to_, loop_);
    const float s = 1 - (1 - kPressedScale) * p.press;
    // A fingertip so near the edge that even the mirrored hand would leave the room moves in just
    // enough to show the whole hand.
    const Bounds span = artSpan();
    const float loX = facing_.x > 0 ? span.minX : -span.maxX, hiX = facing_.x > 0 ? span.maxX : -span.minX;
    const float loY = facing_.y > 0 ? span.minY : -span.maxY, hiY = facing_.y > 0 ? span.maxY : -span.minY;
    const auto keepIn = [](float v, float lo, float hi, float min, float max) {
        if (hi - lo > max - min) return v;
        return std::clamp(v, min - lo, max - hi);
    };
    const Vec2 at{keepIn(p.at.x, loX * s, hiX * s, kVisibleRoom.minX, kVisibleRoom.maxX),
                  keepIn(p.at.y, loY * s, hiY * s, kVisibleRoom.minY, kVisibleRoom.maxY)};
    hand.setPosition({at.x, at.y, 0});
    hand.localScale = {s * facing_.x, s * facing_.y, 1};
    showSprite(part(kArt), true, p.alpha);
    const bool carries = kind_ == MoveKind::Rub || kind_ == MoveKind::Carry;
    showSprite(part(kGhost), carries, kGhostAlpha * p.alpha * p.press);
}

} // namespace sq
