// input_routing.cpp: the world's pointer routing, once a frame. UI first (topmost first; an open
// modal panel swallows what lies below it), then the collider under the pointer by drawing order,
// then, for a press that meets none, the nearest object that reaches that far (grabReach).
// One finger is followed at a time: a finger carrying a tool keeps the input until it lifts, and
// no other finger steers the tool; a finger that carries nothing (a hand resting on the glass)
// gives way to the next finger down. A press whose release may never come (the window lost, a
// scene change, a panel opening over it, a pause) is cancelled: nothing it pressed acts.
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace sq {

void World::routeInput() {
    input_.wentDown_ = false;
    input_.downTakenByUi_ = false;
    input_.wentDownOn_ = {};
    input_.backReleased_ = std::exchange(input_.backQueued_, false) && !kiosk_;
    // A panel that has just opened over the game ends the press under it: its release would
    // otherwise land on whatever the panel covers.
    const bool modal = modalShowing();
    if (modal && !modalBefore_) cancelPress("modal");
    modalBefore_ = modal;
    const auto events = std::exchange(input_.queue_, {});
    for (const PointerEvent& e : events)
        routePointer(e);
    // Drag every frame while the press lasts, moving or not.
    if (input_.held_ && !input_.pressed_.null()) {
        if (GameObject* o = find(input_.pressed_)) deliverToAll(*o, [](Component& x) { x.onPointerDrag(); });
    }
}

void World::routePointer(const PointerEvent& e) {
    switch (e.action) {
    case PointerAction::Down:
        if (input_.primary_ != -1) {
            if (pressCarries()) return; // the finger with the tool keeps it
            cancelPress("finger");      // a finger holding nothing never blocks another
        }
        input_.primary_ = e.pointer;
        input_.held_ = true;
        input_.wentDown_ = true;
        input_.screen_ = {e.x, e.y};
        pressAt(input_.screen_);
        return;
    case PointerAction::Move:
        if (input_.primary_ == -1 || e.pointer == input_.primary_) input_.screen_ = {e.x, e.y};
        return;
    case PointerAction::Up:
        if (e.pointer != input_.primary_) return;
        input_.screen_ = {e.x, e.y};
        releasePress();
        input_.primary_ = -1;
        input_.held_ = false;
        return;
    }
}

namespace {
bool uiRectContains(const GameObject& o, Vec2 p) {
    const Vec3 c = o.position();
    const Vec3 s = o.lossyScale();
    const float hw = o.ui->size.x * std::abs(s.x) / 2, hh = o.ui->size.y * std::abs(s.y) / 2;
    return p.x >= c.x - hw && p.x <= c.x + hw && p.y >= c.y - hh && p.y <= c.y + hh;
}
} // namespace

void World::pressAt(Vec2 screen) {
    const Vec2 p = input_.camera.screenToWorld(screen.x, screen.y);
    // UI, topmost (drawn last) first. An open modal panel swallows what lies below it.
    std::vector<GameObject*> ui;
    bool anyModal = false;
    forEachObject([&](GameObject& o) {
        if (!o.ui || !o.activeInHierarchy()) return;
        ui.push_back(&o);
        anyModal = anyModal || o.ui->modal;
    });
    for (auto it = ui.rbegin(); it != ui.rend(); ++it) {
        GameObject& o = **it;
        if (anyModal && o.ui->pressedOnlyWithoutModals) continue;
        if (o.button && o.button->interactable && uiRectContains(o, p)) {
            o.button->pressed = true;
            input_.pressedButton_ = o.id();
            input_.downTakenByUi_ = true;
            return;
        }
        if (o.ui->modal) {
            input_.downTakenByUi_ = true;
            return;
        }
    }
    // Colliders: sorting layer, then order in layer, then nearer z, then drawn later.
    GameObject* best = nullptr;
    std::tuple<int, int, float, int> bestKey{};
    int seq = 0;
    forEachObject([&](GameObject& o) {
        ++seq;
        if (!o.colliderLive() || o.ui) return;
        const Bounds b = o.colliderBounds();
        if (!b.contains(p.x, p.y)) return;
        if (o.collider->shape == ColliderShape::Circle) {
            const Vec2 c = b.center();
            const float r = b.width() / 2;
            if ((p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y) > r * r) return;
        }
        const Sprite* s = o.sprite ? &*o.sprite : nullptr;
        const std::tuple<int, int, float, int> key{sortingLayerRank(s ? s->layer : "Default"),
                                                   s ? s->order : 0, -o.position().z, seq};
        if (!best || key > bestKey) {
            best = &o;
            bestKey = key;
        }
    });
    if (!best) best = nearMiss(p);
    if (!best) return;
    input_.pressed_ = best->id();
    input_.wentDownOn_ = best->id();
    deliverToAll(*best, [](Component& x) { x.onPointerDown(); });
}

// A press beside every collider goes to the object whose drawing (or grab box) lies nearest, if that is
// within the reach one of its components gives (a small child's finger lands beside small things); of two
// equally near, the one drawn above.
GameObject* World::nearMiss(Vec2 p) {
    GameObject* best = nullptr;
    float bestGap = 0;
    std::tuple<int, int, float, int> bestKey{};
    int seq = 0;
    forEachObject([&](GameObject& o) {
        ++seq;
        if (!o.colliderLive() || o.ui || !o.sprite) return;
        float reach = 0;
        for (const auto& c : o.components_)
            if (c->enabled && !c->destroyed()) reach = std::max(reach, c->grabReach());
        if (reach <= 0) return;
        // Measured from the drawing and the grab box together: a grab box that reaches past a
        // small drawing gives its reach from its own edge.
        const Bounds d = o.spriteBounds(), g = o.colliderBounds();
        const Bounds b{std::min(d.minX, g.minX), std::min(d.minY, g.minY), std::max(d.maxX, g.maxX),
                       std::max(d.maxY, g.maxY)};
        const float dx = std::max({b.minX - p.x, 0.0f, p.x - b.maxX});
        const float dy = std::max({b.minY - p.y, 0.0f, p.y - b.maxY});
        const float gap = std::sqrt(dx * dx + dy * dy);
        if (gap > reach) return;
        const std::tuple<int, int, float, int> key{sortingLayerRank(o.sprite->layer), o.sprite->order,
                                                   -o.position().z, seq};
        if (!best || gap < bestGap || (gap == bestGap && key > bestKey)) {
            best = &o;
            bestGap = gap;
            bestKey = key;
        }
    });
    return best;
}

bool World::pressCarries() const {
    const GameObject* o = find(input_.pressed_);
    if (!o) return false;
    return std::any_of(o->components_.begin(), o->components_.end(), [](const auto& c) {
        return c->enabled && c->started_ && !c->destroyed_ && c->carriesPress();
    });
}

void World::releasePress() {
    const Vec2 p = input_.camera.screenToWorld(input_.screen_.x, input_.screen_.y);
    if (const ObjectId bid = std::exchange(input_.pressedButton_, {}); !bid.null()) {
        if (GameObject* b = find(bid); b && b->button) {
            b->button->pressed = false;
            if (b->ui && b->activeInHierarchy() && uiRectContains(*b, p)) clickButton(*b);
        }
    }
    if (const ObjectId oid = std::exchange(input_.pressed_, {}); !oid.null())
        if (GameObject* o = find(oid)) deliverToAll(*o, [](Component& x) { x.onPointerUp(); });
}

void World::cancelPress(std::string_view why) {
    if (input_.primary_ == -1) return;
    // The finger stays down, but nothing it does counts until it lifts: its release is ignored.
    input_.primary_ = -1;
    input_.held_ = false;
    if (input_.pressedButton_.null() && input_.pressed_.null()) return; // it pressed nothing
    trace_.event("press", "cancel " + std::string(why));
    if (const ObjectId bid = std::exchange(input_.pressedButton_, {}); !bid.null())
        if (GameObject* b = find(bid); b && b->button) b->button->pressed = false; // no click
    // A tool let go this way flies home, as after any release that did not place it.
    if (const ObjectId oid = std::exchange(input_.pressed_, {}); !oid.null())
        if (GameObject* o = find(oid)) deliverToAll(*o, [](Component& x) { x.onPointerUp(); });
}

} // namespace sq
