// autoplay.cpp: choosing what to do next and doing it with a pointer.
#include "interaction/autoplay.h"

#include "engine/world.h"
#include "interaction/cleaning_contact.h"
#include "interaction/draggable_tool.h"
#include "interaction/planner.h"
#include "interaction/recent_moves.h"
#include "interaction/tap_target.h"

#include <algorithm>
#include <cmath>

namespace sq {
namespace {

constexpr float kSpeed = 9;      // units per second a dragging hand moves
constexpr float kArrive = 0.08f; // close enough to start rubbing
constexpr float kRubHz = 1.5f;
constexpr float kHoldBudget = 40; // seconds one hold may last
constexpr float kDirtBudget = 8;  // seconds spent on one piece before trying another

float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

} // namespace

void Autoplay::reset(std::uint64_t epoch) {
    std::vector<std::string> kept = std::move(actions_);
    std::set<std::string> ways = std::move(memory_.waysTaken);
    Hand hand = std::move(hand_);
    *this = Autoplay{};
    epoch_ = epoch;
    actions_ = std::move(kept);
    memory_.waysTaken = std::move(ways);
    hand_ = std::move(hand);
}

void Autoplay::letGo() {
    if (phase_ == Phase::Tapping && !tapped_.null()) {
        --memory_.taps[tapped_];
        if (finished_) {
            finished_ = false;
            if (!newWay_.empty()) memory_.waysTaken.erase(newWay_); // not taken until a tap of it lands
        }
    }
    phase_ = Phase::Idle;
    cooldown_ = 0.2f;
    tapped_ = {};
    newWay_.clear();
}

void Autoplay::push(World& w, PointerAction action, Vec2 at) {
    pointer_ = at;
    if (hand_) {
        hand_(w, action, at);
        return;
    }
    const Vec2 s = w.input().camera.worldToScreen(at.x, at.y);
    w.input().push({action, 0, s.x, s.y});
}

void Autoplay::step(World& w) {
    if (w.sceneEpoch() != epoch_) {
        // A finger still down from the last scene would keep every later press out.
        if (phase_ != Phase::Idle) push(w, PointerAction::Up, pointer_);
        reset(w.sceneEpoch());
    }
    const float dt = w.time().unscaledDeltaTime > 0 ? w.time().unscaledDeltaTime : 1.0f / 60;
    clock_ += dt;
    switch (phase_) {
    case Phase::Idle:
        if (cooldown_ > 0) {
            cooldown_ -= dt;
            return;
        }
        if (!finished_) decide(w);
        return;
    case Phase::Pressing:
        checkPress(w);
        return;
    case Phase::Holding:
        hold(w);
        return;
    case Phase::Tapping:
        push(w, PointerAction::Up, pointer_);
        phase_ = Phase::Idle;
        cooldown_ = 0.15f;
        return;
    }
}

void Autoplay::decide(World& w) {
    const Move m = nextMove(w, memory_);
    switch (m.kind) {
    case MoveKind::None:
        return;
    case MoveKind::CloseAd: // a full-screen ad holds everything under it: close it, as a child would
        tapped_ = {};
        push(w, PointerAction::Down, m.to);
        phase_ = Phase::Tapping;
        noteMove(actions_, "close-ad");
        return;
    case MoveKind::Rub:
    case MoveKind::Carry: {
        // Another try on the same tool presses a little off its centre, in case something lies on top.
        static constexpr Vec2 kTries[] = {{0, 0}, {-0.25f, -0.25f}, {0.25f, 0.25f}};
        const Bounds b = m.tool->colliderBounds();
        const Vec2 k = kTries[memory_.fruitlessHolds[m.tool->id()] % 3];
        tool_ = m.tool->id();
        push(w, PointerAction::Down, {b.center().x + k.x * b.width(), b.center().y + k.y * b.height()});
        phase_ = Phase::Pressing;
        noteMove(actions_, "press " + m.tool->name());
        return;
    }
    case MoveKind::Tap:
    case MoveKind::Next:
        ++memory_.taps[m.target->id()];
        tapped_ = m.target->id();
        newWay_.clear();
        push(w, PointerAction::Down, m.to);
        phase_ = Phase::Tapping;
        if (m.kind == MoveKind::Tap) {
            noteMove(actions_, "tap " + m.target->name());
            return;
        }
        if (memory_.waysTaken.insert(m.target->path()).second)
            newWay_ = m.target->path();
        else // every way on here was taken: the next visits go round them again, in order
            w.forEachObject([&](GameObject& o) {
                const auto* t = o.get<TapTarget>();
                if (t && t->Next && &o != m.target) memory_.waysTaken.erase(o.path());
            });
        noteMove(actions_, "next " + m.target->name());
        finished_ = true;
        return;
    }
}

void Autoplay::checkPress(World& w) {
    if (w.input().pressedObject() != tool_) { // something else took the press
        ++memory_.fruitlessHolds[tool_];
        release(w, 0.1f);
        return;
    }
    phase_ = Phase::Holding;
    holdStart_ = clock_;
    dirt_ = {};
    rubbing_ = progress_ = false;
    skippedDirt_.clear();
    hold(w);
}

void Autoplay::hold(World& w) {
    GameObject* tool = w.find(tool_);
    const auto* drag = tool ? tool->get<DraggableTool>() : nullptr;
    if (!drag || drag->isPlaced()) { // placed, or retired by its director: done with it
        progress_ = true;
        release(w, 0.3f);
        return;
    }
    if (clock_ - holdStart_ > kHoldBudget) {
        release(w, 0.3f);
        return;
    }
    const Vec3 toolAt = tool->position();
    Vec2 delta;
    if (const auto spot = dropSpot(*drag)) {
        delta = {spot->at.x - toolAt.x, spot->at.y - toolAt.y};
    } else {
        GameObject* dirt = w.find(dirt_);
        if (dirt && (!dirt->colliderLive() || clock_ - dirtStart_ > kDirtBudget)) {
            if (dirt->colliderLive())
                skippedDirt_.insert(dirt_);
            else
                progress_ = true;
            dirt = nullptr;
        }
        if (!dirt) {
            dirt = nearestDirt(w, *tool, {toolAt.x, toolAt.y}, skippedDirt_);
            if (!dirt) {
                release(w, 0.1f);
                return;
            }
            dirt_ = dirt->id();
            dirtStart_ = clock_;
            rubbing_ = false;
        }
        const auto* contact = dirt->get<CleaningContact>();
        const GameObject* part = partNamed(*tool, contact->MyObjectName);
        const Vec2 from = centreOf(*part);
        Vec2 aim = centreOf(*dirt);
        if (rubbing_) {
            // Back and forth across the piece, well inside the overlap of the two shapes.
            const float amp = std::min(
                0.35f, 0.25f * std::min(part->colliderBounds().width(), dirt->colliderBounds().width()));
            const float phase = 2 * kPi * kRubHz * (clock_ - rubStart_);
            aim.x += amp * std::sin(phase);
            aim.y += 0.5f * amp * std::sin(2 * phase);
        } else if (length({aim.x - from.x, aim.y - from.y}) < kArrive) {
            rubbing_ = true;
            rubStart_ = clock_;
        }
        delta = {aim.x - from.x, aim.y - from.y};
    }
    const float most = kSpeed * (w.time().unscaledDeltaTime > 0 ? w.time().unscaledDeltaTime : 1.0f / 60);
    if (const float d = length(delta); d > most) delta = {delta.x * most / d, delta.y * most / d};
    push(w, PointerAction::Move, {pointer_.x + delta.x, pointer_.y + delta.y});
}

void Autoplay::release(World& w, float cooldown) {
    push(w, PointerAction::Up, pointer_);
    if (GameObject* tool = w.find(tool_)) {
        noteMove(actions_, "release " + tool->name());
        if (phase_ == Phase::Holding && !progress_) ++memory_.fruitlessHolds[tool_];
    }
    phase_ = Phase::Idle;
    cooldown_ = cooldown;
}

} // namespace sq
