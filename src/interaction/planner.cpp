// planner.cpp: choosing the next move from the scene.
#include "interaction/planner.h"

#include "engine/world.h"
#include "interaction/cleaning_contact.h"
#include "interaction/draggable_tool.h"
#include "interaction/level_director.h"
#include "interaction/tap_target.h"

#include <cmath>

namespace sq {
namespace {

constexpr const char* kAdClose = "AdClose"; // the close button of every full-screen ad

bool blinking(World& w, const GameObject& o) {
    for (const Tween* t : w.tweens().of(o.id()))
        if (t->property() == TweenProperty::Color && !t->paused()) return true;
    return false;
}

int countOf(const std::map<ObjectId, int>& m, ObjectId id) {
    const auto it = m.find(id);
    return it == m.end() ? 0 : it->second;
}

// 1. A tool with work, blinking ones first.
Move toolMove(World& w, const PlanMemory& memory) {
    GameObject* best = nullptr;
    bool bestBlinks = false;
    w.forEachObject([&](GameObject& o) {
        const auto* drag = o.get<DraggableTool>();
        if (!drag || !drag->enabled || drag->isPlaced() || !o.colliderLive()) return;
        if (countOf(memory.fruitlessHolds, o.id()) >= PlanMemory::kMostFruitlessHolds) return;
        if (drag->openZones().empty() && dirtFor(w, o).empty()) return;
        const bool blinks = blinking(w, o);
        if (!best || (blinks && !bestBlinks)) {
            best = &o;
            bestBlinks = blinks;
        }
    });
    if (!best) return {};
    if (const auto spot = dropSpot(*best->get<DraggableTool>()))
        return {MoveKind::Carry, best, spot->outline, spot->at};
    GameObject* piece = nearestDirt(w, *best, centreOf(*best));
    return {MoveKind::Rub, best, piece, piece ? centreOf(*piece) : centreOf(*best)};
}

// 2. A tap, then 3. the way on.
Move tapMove(const World& w, const PlanMemory& memory) {
    GameObject* tap = nullptr;
    GameObject* next = nullptr;
    bool nextTaken = false;
    w.forEachObject([&](GameObject& o) {
        const auto* t = o.get<TapTarget>();
        if (!t || !waitsForTap(o) || countOf(memory.taps, o.id()) >= t->Taps) return;
        if (t->Next) {
            const bool taken = memory.waysTaken.contains(o.path());
            if (!next || (nextTaken && !taken)) {
                next = &o;
                nextTaken = taken;
            }
        } else if (!tap) {
            tap = &o;
        }
    });
    if (tap) return {MoveKind::Tap, nullptr, tap, centreOf(*tap)};
    if (next) return {MoveKind::Next, nullptr, next, centreOf(*next)};
    return {};
}

} // namespace

bool waitsForTap(const GameObject& o) {
    if (!o.activeInHierarchy()) return false;
    if (const auto* t = o.get<TapTarget>()) {
        if (!t->enabled) return false;
        if (const GameObject* shows = t->Shows.get(); shows && shows->activeInHierarchy()) return false;
    }
    if (o.ui) return o.button && o.button->interactable;
    return o.colliderLive();
}

Vec2 centreOf(const GameObject& o) {
    if (o.collider) return o.colliderBounds().center();
    if (o.ui) return {o.position().x, o.position().y};
    if (o.sprite) return o.spriteBounds().center();
    return {o.position().x, o.position().y};
}

GameObject* partNamed(GameObject& tool, const std::string& name) {
    if (tool.name() == name) return &tool;
    for (GameObject* c : tool.children())
        if (GameObject* hit = partNamed(*c, name)) return hit;
    return nullptr;
}

std::vector<GameObject*> dirtFor(const World& w, GameObject& tool) {
    std::vector<GameObject*> out;
    w.forEachObject([&](GameObject& o) {
        const auto* c = o.get<CleaningContact>();
        if (!c || !c->isActiveAndEnabled() || c->reported() || !c->row() || !o.colliderLive()) return;
        if (partNamed(tool, c->MyObjectName)) out.push_back(&o);
    });
    return out;
}

GameObject* nearestDirt(const World& w, GameObject& tool, Vec2 from, const std::set<ObjectId>& skipped) {
    GameObject* best = nullptr;
    float nearest = 0;
    for (GameObject* d : dirtFor(w, tool)) {
        if (skipped.contains(d->id())) continue;
        const Vec2 c = centreOf(*d);
        const float dist = std::hypot(c.x - from.x, c.y - from.y);
        if (!best || dist < nearest) {
            best = d;
            nearest = dist;
        }
    }
    return best;
}

std::optional<DropSpot> dropSpot(const DraggableTool& tool) {
    const auto zones = tool.openZones();
    if (zones.empty()) return std::nullopt;
    const DropZone& z = *zones.front();
    if (const Component* director = findDirector(tool.world(), tool.table().director);
        director && !z.outline.empty())
        if (const auto outlines = directorObjects(*director, z.outline); !outlines.empty())
            return DropSpot{{outlines.front()->position().x, outlines.front()->position().y},
                            outlines.front()};
    return DropSpot{{(z.xMin + z.xMax) / 2, (z.yMin + z.yMax) / 2}};
}

Move nextMove(World& w, const PlanMemory& memory) {
    if (GameObject* close = w.findByName(kAdClose); close && waitsForTap(*close))
        return {MoveKind::CloseAd, nullptr, close, centreOf(*close)};
    if (Move m = toolMove(w, memory); m.kind != MoveKind::None) return m;
    return tapMove(w, memory);
}

} // namespace sq
