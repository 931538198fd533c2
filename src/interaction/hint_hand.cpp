// hint_hand.cpp: when the hand comes, what it shows and how it moves.
#include "interaction/hint_hand.h"

#include "core/game_manager.h"
#include "engine/world.h"
#include "interaction/cleaning_contact.h"
#include "interaction/draggable_tool.h"
#include "interaction/tap_target.h"

#include <algorithm>
#include <cmath>

namespace sq {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kPressedScale = 0.85f; // the hand shrinks a little as it presses
constexpr Vec2 kTapFrom{0.25f, 0.45f}; // a tap comes down onto its target from here
// The hand hangs down and to the right of its fingertip; near the right or bottom edge of the
// screen it is mirrored so that it stays in view.
constexpr float kMirrorRightOf = 7.3f, kMirrorBelow = -3.0f;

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
    }
    facing_ = {std::max(from_.x, to_.x) > kMirrorRightOf ? -1.0f : 1.0f,
               std::min(from_.y, to_.y) < kMirrorBelow ? -1.0f : 1.0f};
    if (!showing_ || what != shown_) world().trace().event("hint", "show " + what);
    showing_ = true;
    shown_ = what;
}

void HintHand::hide() {
    showSprite(part(kArt), false, 0);
    showSprite(part(kGhost), false, 0);
    loop_ = 0;
    if (!showing_) return;
    showing_ = false;
    shown_.clear();
    world().trace().event("hint", "hide");
}

void HintHand::pose() {
    GameObject& hand = gameObject();
    const HandPose p = handPose(kind_, from_, to_, loop_);
    hand.setPosition({p.at.x, p.at.y, 0});
    const float s = 1 - (1 - kPressedScale) * p.press;
    hand.localScale = {s * facing_.x, s * facing_.y, 1};
    showSprite(part(kArt), true, p.alpha);
    const bool carries = kind_ == MoveKind::Rub || kind_ == MoveKind::Carry;
    showSprite(part(kGhost), carries, kGhostAlpha * p.alpha * p.press);
}

} // namespace sq
