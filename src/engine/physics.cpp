// physics.cpp: trigger pairs by sort-and-sweep on x, diffed against the last step.
// An object and its own ancestors never pair: they are one body. A side that was switched off
// (collider disabled or removed, object hidden or destroyed) gets no exit: no further events
// reach it; the side still live does get its exit.
#include "engine/physics.h"

#include "engine/world.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace sq {
namespace {

struct Body {
    GameObject* object;
    Bounds bounds;
    bool circle;
};

bool related(const GameObject* a, const GameObject* b) {
    for (const GameObject* p = a->parent(); p; p = p->parent())
        if (p == b) return true;
    for (const GameObject* p = b->parent(); p; p = p->parent())
        if (p == a) return true;
    return false;
}

bool touching(const Body& a, const Body& b) {
    if (!a.bounds.overlaps(b.bounds)) return false;
    if (!a.circle && !b.circle) return true;
    auto centreRadius = [](const Body& x) { return std::pair{x.bounds.center(), x.bounds.width() / 2}; };
    if (a.circle && b.circle) {
        const auto [ca, ra] = centreRadius(a);
        const auto [cb, rb] = centreRadius(b);
        const float dx = ca.x - cb.x, dy = ca.y - cb.y;
        return dx * dx + dy * dy <= (ra + rb) * (ra + rb);
    }
    const Body& c = a.circle ? a : b;
    const Body& box = a.circle ? b : a;
    const auto [cc, r] = centreRadius(c);
    const float nx = std::clamp(cc.x, box.bounds.minX, box.bounds.maxX);
    const float ny = std::clamp(cc.y, box.bounds.minY, box.bounds.maxY);
    return (cc.x - nx) * (cc.x - nx) + (cc.y - ny) * (cc.y - ny) <= r * r;
}

void send(World& w, GameObject& to, GameObject& other, void (Component::*hook)(GameObject&)) {
    std::vector<Component*> cs;
    for (const auto& c : to.components()) cs.push_back(c.get());
    for (Component* c : cs)
        if (c->isActiveAndEnabled()) w.deliver(*c, [&](Component& x) { (x.*hook)(other); });
}

} // namespace

void Physics::step(World& world) {
    std::vector<Body> bodies;
    world.forEachObject([&](GameObject& o) {
        if (o.colliderLive()) bodies.push_back({&o, o.colliderBounds(), o.collider->shape == ColliderShape::Circle});
    });
    std::sort(bodies.begin(), bodies.end(), [](const Body& a, const Body& b) { return a.bounds.minX < b.bounds.minX; });
    std::vector<std::pair<ObjectId, ObjectId>> now;
    for (std::size_t i = 0; i < bodies.size(); ++i)
        for (std::size_t j = i + 1; j < bodies.size() && bodies[j].bounds.minX <= bodies[i].bounds.maxX; ++j) {
            if (!touching(bodies[i], bodies[j]) || related(bodies[i].object, bodies[j].object)) continue;
            const ObjectId a = bodies[i].object->id(), b = bodies[j].object->id();
            now.emplace_back(std::min(a, b), std::max(a, b));
        }
    std::sort(now.begin(), now.end());

    std::vector<std::pair<ObjectId, ObjectId>> ended, begun;
    std::set_difference(pairs_.begin(), pairs_.end(), now.begin(), now.end(), std::back_inserter(ended));
    std::set_difference(now.begin(), now.end(), pairs_.begin(), pairs_.end(), std::back_inserter(begun));
    const auto oldNames = std::exchange(names_, {});
    for (const Body& b : bodies) names_.emplace_back(b.object->id(), b.object->name());
    std::sort(names_.begin(), names_.end());
    pairs_ = now;

    auto live = [&](ObjectId id) -> GameObject* {
        GameObject* o = world.find(id);
        return o && o->colliderLive() ? o : nullptr;
    };
    // A gone object is told apart by its name only: a stand-in carries it to the exit.
    auto exitTo = [&](ObjectId to, ObjectId from) {
        GameObject* target = live(to);
        if (!target) return;
        if (GameObject* other = world.find(from)) return send(world, *target, *other, &Component::onTriggerExit);
        const auto it = std::lower_bound(oldNames.begin(), oldNames.end(), std::pair<ObjectId, std::string>{from, {}});
        GameObject ghost(world, {}, it != oldNames.end() && it->first == from ? it->second : std::string());
        send(world, *target, ghost, &Component::onTriggerExit);
    };
    for (const auto& [a, b] : ended) {
        exitTo(a, b);
        exitTo(b, a);
    }
    for (const auto& [a, b] : begun) {
        GameObject* oa = live(a);
        GameObject* ob = live(b);
        if (oa && ob) send(world, *oa, *ob, &Component::onTriggerEnter);
        oa = live(a);
        ob = live(b);
        if (oa && ob) send(world, *ob, *oa, &Component::onTriggerEnter);
    }
    for (const auto& [a, b] : now) {
        GameObject* oa = live(a);
        GameObject* ob = live(b);
        if (oa && ob) send(world, *oa, *ob, &Component::onTriggerStay);
        oa = live(a);
        ob = live(b);
        if (oa && ob) send(world, *ob, *oa, &Component::onTriggerStay);
    }
}

} // namespace sq
