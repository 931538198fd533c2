// autoplay.cpp: choosing what to do next and doing it with a pointer.
#include "interaction/autoplay.h"

#include "engine/world.h"
#include "interaction/cleaning_contact.h"
#include "interaction/draggable_tool.h"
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
constexpr int kMostFruitlessHolds = 3;
constexpr const char* kAdClose = "AdClose"; // the close button of every full-screen ad

float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

Vec2 centreOf(const GameObject& o) {
    if (o.collider) return o.colliderBounds().center();
    if (o.ui) return {o.position().x, o.position().y};
    if (o.sprite) return o.spriteBounds().center();
    return {o.position().x, o.position().y};
}

bool blinking(World& w, const GameObject& o) {
    for (const Tween* t : w.tweens().of(o.id()))
        if (t->property() == TweenProperty::Color && !t->paused()) return true;
    return false;
}

// The tool itself or the descendant that carries that name.
GameObject* partNamed(GameObject& tool, const std::string& name) {
    if (tool.name() == name) return &tool;
    for (GameObject* c : tool.children())
        if (GameObject* hit = partNamed(*c, name)) return hit;
    return nullptr;
}

// Live dirt this tool (or one of its parts) cleans.
std::vector<GameObject*> dirtFor(const World& w, GameObject& tool) {
    std::vector<GameObject*> out;
    w.forEachObject([&](GameObject& o) {
        const auto* c = o.get<CleaningContact>();
        if (!c || !c->isActiveAndEnabled() || c->reported() || !c->row() || !o.colliderLive()) return;
        if (partNamed(tool, c->MyObjectName)) out.push_back(&o);
    });
    return out;
}

bool tapLive(const GameObject& o) {
    if (!o.activeInHierarchy()) return false;
    if (o.ui) return o.button && o.button->interactable;
    return o.colliderLive();
}

} // namespace

void Autoplay::reset(std::uint64_t epoch) {
    std::vector<std::string> kept = std::move(actions_);
    std::set<std::string> ways = std::move(waysTaken_);
    Hand hand = std::move(hand_);
    *this = Autoplay{};
    epoch_ = epoch;
    actions_ = std::move(kept);
    waysTaken_ = std::move(ways);
    hand_ = std::move(hand);
}

void Autoplay::letGo() {
    if (phase_ == Phase::Tapping && !tapped_.null()) {
        --taps_[tapped_];
        if (finished_) {
            finished_ = false;
            if (!newWay_.empty()) waysTaken_.erase(newWay_); // not taken until a tap of it lands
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
    // 0. A full-screen ad holds everything under it: close it, as a child would.
    if (GameObject* close = w.findByName(kAdClose); close && tapLive(*close)) {
        tapped_ = {};
        push(w, PointerAction::Down, centreOf(*close));
        phase_ = Phase::Tapping;
        actions_.push_back("close-ad");
        return;
    }
    // 1. A tool with work, blinking ones first.
    GameObject* best = nullptr;
    bool bestBlinks = false;
    w.forEachObject([&](GameObject& o) {
        const auto* drag = o.get<DraggableTool>();
        if (!drag || !drag->enabled || drag->isPlaced() || !o.colliderLive()) return;
        if (fruitlessHolds_[o.id()] >= kMostFruitlessHolds) return;
        if (drag->openZones().empty() && dirtFor(w, o).empty()) return;
        const bool blinks = blinking(w, o);
        if (!best || (blinks && !bestBlinks)) {
            best = &o;
            bestBlinks = blinks;
        }
    });
    if (best) {
        // Another try on the same tool presses a little off its centre, in case something lies on top.
        static constexpr Vec2 kTries[] = {{0, 0}, {-0.25f, -0.25f}, {0.25f, 0.25f}};
        const Bounds b = best->colliderBounds();
        const Vec2 k = kTries[fruitlessHolds_[best->id()] % 3];
        tool_ = best->id();
        push(w, PointerAction::Down, {b.center().x + k.x * b.width(), b.center().y + k.y * b.height()});
        phase_ = Phase::Pressing;
        actions_.push_back("press " + best->name());
        return;
    }
    // 2. A tap, then 3. the way on.
    GameObject* tap = nullptr;
    GameObject* next = nullptr;
    bool nextTaken = false;
    w.forEachObject([&](GameObject& o) {
        const auto* t = o.get<TapTarget>();
        if (!t || !tapLive(o) || taps_[o.id()] >= t->Taps) return;
        if (t->Next) {
            const bool taken = waysTaken_.contains(o.path());
            if (!next || (nextTaken && !taken)) {
                next = &o;
                nextTaken = taken;
            }
        } else if (!tap) {
            tap = &o;
        }
    });
    GameObject* target = tap ? tap : next;
    if (!target) return;
    ++taps_[target->id()];
    tapped_ = target->id();
    newWay_ = !tap && waysTaken_.insert(target->path()).second ? target->path() : std::string();
    push(w, PointerAction::Down, centreOf(*target));
    phase_ = Phase::Tapping;
    actions_.push_back((tap ? "tap " : "next ") + target->name());
    if (!tap) finished_ = true;
}

void Autoplay::checkPress(World& w) {
    if (w.input().pressedObject() != tool_) { // something else took the press
        ++fruitlessHolds_[tool_];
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
    if (const auto zones = drag->openZones(); !zones.empty()) {
        const DropZone& z = *zones.front();
        delta = {(z.xMin + z.xMax) / 2 - toolAt.x, (z.yMin + z.yMax) / 2 - toolAt.y};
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
            float nearest = 0;
            for (GameObject* d : dirtFor(w, *tool)) {
                if (skippedDirt_.count(d->id())) continue;
                const Vec2 c = centreOf(*d);
                const float dist = length({c.x - toolAt.x, c.y - toolAt.y});
                if (!dirt || dist < nearest) {
                    dirt = d;
                    nearest = dist;
                }
            }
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
            const float phase = 2 * 3.14159265f * kRubHz * (clock_ - rubStart_);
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
        actions_.push_back("release " + tool->name());
        if (phase_ == Phase::Holding && !progress_) ++fruitlessHolds_[tool_];
    }
    phase_ = Phase::Idle;
    cooldown_ = cooldown;
}

} // namespace sq
