// draggable_tool.cpp: press, drag with drop-zone placing, release and the trip home.
#include "interaction/draggable_tool.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine/world.h"
#include "interaction/level_director.h"
#include "interaction/tap_target.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sq {
namespace {

bool inputLocked() {
    return GameManager::Instance().ForUI;
}

// A placed item gives a little squash as it settles: wider and lower, then back, in this long.
constexpr float kSquashSeconds = 0.08f;
constexpr float kSquashWide = 1.12f, kSquashLow = 0.88f;
// An item let go this far or more from where it was taken was meant to go somewhere: nearer, it
// was only touched.
constexpr float kMeantDrop = 0.5f;

void playEffect(std::string SoundManager::*clip) {
    if (SoundManager* s = SoundManager::current()) s->PlayEffect(s->*clip);
}

bool drawnAbove(const Sprite& a, const Sprite& b) {
    const int ra = sortingLayerRank(a.layer), rb = sortingLayerRank(b.layer);
    return ra != rb ? ra > rb : a.order > b.order;
}

bool rotating(World& w, const GameObject& o) {
    const auto tweens = w.tweens().of(o.id());
    return std::any_of(tweens.begin(), tweens.end(),
                       [](const Tween* t) { return t->alive() && t->property() == TweenProperty::Rotate; });
}

bool hasZones(const DragTable& table, const std::string& tool) {
    return std::any_of(table.zones.begin(), table.zones.end(),
                       [&](const DropZone& z) { return z.tool == tool; });
}

} // namespace

ToolContext DraggableTool::context() const {
    return {world(), gameObject(), findDirector(world(), table_.director)};
}

std::vector<const DropZone*> DraggableTool::openZones() const {
    std::vector<const DropZone*> out;
    for (const DropZone& z : table_.zones)
        if (z.tool == gameObject().name() && z.open(context())) out.push_back(&z);
    return out;
}

void DraggableTool::changeMySortingLayer(const std::string& myLayer) {
    changeSortingLayer(gameObject(), myLayer);
}

void DraggableTool::onPointerDown() {
    if (inputLocked()) return;
    carried_ = true;
    GameObject& tool = gameObject();
    World& w = world();
    previousPosition = tool.position();
    offset = tool.position() - w.input().pointerWorld();
    changeMySortingLayer("DragLayer");
    w.tweens().pause(tool.id(), TweenTarget::Sprite);        // the director's hint blink waits
    if (tool.sprite) tool.sprite->color = Color{1, 1, 1, 1}; // a blink paused half-way never leaves it grey
    SoundManager::Click();
    if (const ToolExtras* e = table_.extrasFor(tool.name())) runSteps(e->press, context());
}

void DraggableTool::onPointerDrag() {
    if (inputLocked() || placed) return;
    GameObject& tool = gameObject();
    const Vec3 p = world().input().pointerWorld() + offset;
    tool.setPosition({p.x, p.y, 0});
    // Every matching row places, in table order: the zones of one tool never overlap in practice,
    // and `placed` keeps the release and later drags away.
    for (const DropZone& z : table_.zones)
        if (z.tool == tool.name() && z.contains(p.x, p.y) && z.open(context())) place(z);
}

void DraggableTool::place(const DropZone& zone) {
    placed = true;
    hideSpots();
    World& w = world();
    GameObject& tool = gameObject();
    w.destroy(*this); // deferred: this handler runs to its end
    w.removeCollider(tool);
    playEffect(&SoundManager::placed);
    if (hopRest_) { // placed mid-hop: the squash starts from the size it rests at
        w.tweens().kill(tool.id(), TweenTarget::Transform);
        tool.localScale = *hopRest_;
        hopRest_.reset();
    }
    if (wiggleRest_) tool.localEuler = *std::exchange(wiggleRest_, std::nullopt); // it settles upright
    const Vec3 s = tool.localScale;
    w.tweens()
        .scale(tool, Vec3{s.x * kSquashWide, s.y * kSquashLow, s.z}, kSquashSeconds)
        .setEase(Ease::OutQuad)
        .setLoops(2, LoopType::Yoyo);
    if (Component* director = findDirector(w, table_.director)) {
        // An operation told of the item (a container) takes the item itself.
        if (!w.callWithItem(*director, zone.method, tool)) w.call(*director, zone.method, zone.arg);
    }
    runSteps(zone.after, context());
}

void DraggableTool::onPointerUp() {
    carried_ = false;
    if (inputLocked() || placed) return;
    GameObject& tool = gameObject();
    World& w = world();
    if (SoundManager* s = SoundManager::current()) s->StopLoop();
    // An item with a place of its own, let go elsewhere: a friendly "not there" as it flies home.
    const Vec3 d = tool.position() - previousPosition;
    if (hasZones(table_, tool.name()) && d.x * d.x + d.y * d.y >= kMeantDrop * kMeantDrop)
        playEffect(&SoundManager::notThere);
    if (tool.collider) tool.collider->enabled = false; // neither pressed nor cleaning on the way home
    // The trip's end finds this component only while it is still on the tool: a director may
    // retire the tool, or give it a fresh component, while it flies.
    returning_ = true;
    w.tweens()
        .move(tool, previousPosition, kReturnHomeSeconds)
        .setEase(Ease::Linear)
        .onComplete(guarded([this] { returnHome(); }));
    if (const ToolExtras* e = table_.extrasFor(tool.name())) runSteps(e->release, context());
}

// Usable: not placed, active, with a collider that takes a press (or is off only for the trip home).
bool DraggableTool::usable() const {
    const GameObject& tool = gameObject();
    if (placed || !tool.activeInHierarchy() || !tool.collider) return false;
    return tool.collider->enabled || returning_;
}

void DraggableTool::update(float dt) {
    notYetRest_ -= dt;
    if (wiggleRest_) wiggle(dt);
    if (notYetRest_ <= 0 && pressedWhileNotUsable()) notYet();
    const bool now = usable();
    if (now && !wasUsable_) hop();
    wasUsable_ = now;
    if (!now) {
        hideSpots();
        return;
    }
    showSpots(world().input().pressedObject() == gameObject().id());
}

void DraggableTool::showSpots(bool held) {
    const Component* director = findDirector(world(), table_.director);
    if (!director) return;
    const double t = world().time().time;
    const float wave = 0.5f + 0.5f * static_cast<float>(std::sin(2 * 3.14159265358979 * t / kSpotPulseSeconds));
    const float alpha = held ? kSpotAlphaHeld : kSpotAlphaLow + (kSpotAlphaHigh - kSpotAlphaLow) * wave;
    std::vector<ObjectId> shown;
    for (const DropZone* z : openZones()) {
        if (z->outline.empty()) continue;
        for (GameObject* o : directorObjects(*director, z->outline)) {
            if (!o->sprite) continue;
            o->sprite->shown = true;
            o->sprite->color.a = alpha;
            shown.push_back(o->id());
        }
    }
    for (const ObjectId id : spots_) // a zone that closed leaves its outline hidden
        if (std::find(shown.begin(), shown.end(), id) == shown.end())
            if (GameObject* o = world().find(id); o && o->sprite) o->sprite->shown = false;
    spots_ = std::move(shown);
}

void DraggableTool::hideSpots() {
    for (const ObjectId id : std::exchange(spots_, {}))
        if (GameObject* o = world().find(id); o && o->sprite) {
            o->sprite->shown = false;
            o->sprite->color.a = 1;
        }
}

void DraggableTool::hop() {
    GameObject& tool = gameObject();
    for (const Tween* t : world().tweens().of(tool.id()))
        if (t->property() == TweenProperty::Scale) return; // a director is sizing it: leave it be
    const Vec3 s = tool.localScale;
    hopRest_ = s;
    world()
        .tweens()
        .scale(tool, Vec3{s.x * (1 + kHopGrowth), s.y * (1 + kHopGrowth), s.z}, kHopSeconds)
        .setEase(Ease::OutQuad)
        .setLoops(2, LoopType::Yoyo)
        .onComplete(guarded([this] { hopRest_.reset(); }));
}

// A press this frame on the drawing of this tool while its collider is off (shown, but not yet
// its turn, or on its way home), that nothing answering presses of its own took: nothing at all,
// or only something drawn below the tool (the dirt a tool flies home over).
bool DraggableTool::pressedWhileNotUsable() const {
    const Input& in = world().input();
    if (!in.pointerWentDown() || inputLocked()) return false;
    const GameObject& tool = gameObject();
    if (placed || !tool.activeInHierarchy() || !tool.collider || tool.collider->enabled) return false;
    if (!tool.sprite || !tool.sprite->shown || tool.sprite->color.a <= 0) return false;
    const Vec3 p = in.pointerWorld();
    if (!tool.spriteBounds().contains(p.x, p.y)) return false;
    const GameObject* took = world().find(in.wentDownOn());
    if (!took) return true;
    if (took->get<DraggableTool>() || took->get<TapTarget>()) return false; // it answers the press itself
    return !took->sprite || drawnAbove(*tool.sprite, *took->sprite);
}

void DraggableTool::notYet() {
    notYetRest_ = kNotYetRestSeconds;
    playEffect(&SoundManager::softClick);
    // Already wiggling, or someone else turns it: the click is the answer.
    if (wiggleRest_ || rotating(world(), gameObject())) return;
    wiggleRest_ = gameObject().localEuler;
    wiggleTime_ = 0;
}

// Turned by hand rather than by a tween, so it never fights a director's turn: one that starts
// mid-wiggle takes the tool over from where it is.
void DraggableTool::wiggle(float dt) {
    GameObject& tool = gameObject();
    if (rotating(world(), tool)) {
        wiggleRest_.reset();
        return;
    }
    wiggleTime_ += dt;
    if (wiggleTime_ >= kWiggleSeconds) {
        tool.localEuler = *std::exchange(wiggleRest_, std::nullopt);
        return;
    }
    const float k = wiggleTime_ / kWiggleSeconds; // two swings each way, dying away
    tool.localEuler = *wiggleRest_ + Vec3{0, 0, kWiggleDegrees * (1 - k) * std::sin(2 * kPi * 2 * k)};
}

void DraggableTool::returnHome() {
    returning_ = false;
    GameObject& tool = gameObject();
    changeMySortingLayer("Default");
    world().tweens().resume(tool.id(), TweenTarget::Sprite);
    if (tool.collider) tool.collider->enabled = true;
}

} // namespace sq
