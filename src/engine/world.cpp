// world.cpp: object lifetime, deferred changes, scene loading and the frame.
#include "engine/world.h"

#include "engine/random_draws.h"
#include "engine/scene_library.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sq {

World::World(Registry& registry, Platform& platform, Prefs& prefs)
    : registry_(registry), platform_(platform), prefs_(prefs), trace_([this] { return clock_.unscaledTime; }),
      audio_(trace_), tweens_(*this) {
    slots_.emplace_back(); // index 0 is the null handle
    nowhere_ = std::make_unique<GameObject>(*this, ObjectId{}, "(missing object)");
    // Every part present, so a scene fault reached through a dead reference touches only this.
    nowhere_->sprite.emplace();
    nowhere_->collider.emplace();
    nowhere_->audio.emplace();
    nowhere_->particles.emplace();
    nowhere_->ui.emplace();
    nowhere_->button.emplace();
    nowhere_->text.emplace();
    nowhere_->animation.emplace();
    prefs_.onWrite = [this](const std::string& key, std::int32_t value) {
        trace_.event("prefs", key + " " + std::to_string(value));
    };
}

World::~World() {
    // Components may look at the world while they go: destroy them before the rest of it.
    for (auto& slot : slots_)
        slot.object.reset();
    garbage_.clear();
    componentGarbage_.clear();
}

// ---- Objects -------------------------------------------------------------------------------

GameObject& World::create(std::string name, GameObject* parent) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.object = std::make_unique<GameObject>(*this, ObjectId{index, slot.generation}, std::move(name));
    GameObject& o = *slot.object;
    if (parent && !parent->destroyed_) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
    } else {
        rootOrder_.push_back(&o);
    }
    return o;
}

GameObject* World::find(ObjectId id) const {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    if (s.generation != id.generation || !s.object || s.object->destroyed_) return nullptr;
    return s.object.get();
}

GameObject* World::findPath(std::string_view path) const {
    GameObject* at = nullptr;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!at) {
            for (GameObject* r : rootOrder_)
                if (!r->destroyed_ && r->name_ == part) {
                    at = r;
                    break;
                }
        } else {
            at = at->findChild(part);
        }
        if (!at) return nullptr;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return at;
}

namespace {
GameObject* findIn(GameObject& o, std::string_view name, bool activeOnly) {
    if (o.destroyed() || (activeOnly && !o.activeSelf())) return nullptr;
    if (o.name() == name) return &o;
    for (GameObject* c : o.children())
        if (GameObject* hit = findIn(*c, name, activeOnly)) return hit;
    return nullptr;
}
void visit(GameObject& o, const std::function<void(GameObject&)>& fn) {
    if (o.destroyed()) return;
    fn(o);
    // Copy: fn may create children.
    const std::vector<GameObject*> kids = o.children();
    for (GameObject* c : kids)
        visit(*c, fn);
}
} // namespace

GameObject* World::findByName(std::string_view name, bool activeOnly) const {
    for (GameObject* r : rootOrder_)
        if (GameObject* hit = findIn(*r, name, activeOnly)) return hit;
    return nullptr;
}

bool World::modalShowing() const {
    bool found = false;
    forEachObject([&](const GameObject& o) {
        if (!found && o.ui && o.ui->modal && o.activeInHierarchy()) found = true;
    });
    return found;
}

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> out;
    for (GameObject* r : rootOrder_)
        if (!r->destroyed_) out.push_back(r);
    return out;
}

void World::forEachObject(const std::function<void(GameObject&)>& fn) const {
    const std::vector<GameObject*> rs = roots();
    for (GameObject* r : rs)
        visit(*r, fn);
}

void World::removeFromParent(GameObject& o) {
    auto& list = o.parent_ ? o.parent_->children_ : rootOrder_;
    list.erase(std::remove(list.begin(), list.end(), &o), list.end());
    o.parent_ = nullptr;
}

void World::addRootForReparent(GameObject& o) {
    if (!o.parent_) rootOrder_.push_back(&o);
}

void World::destroy(GameObject& o) {
    if (o.destroyed_ || &o == nowhere_.get()) return;
    if (std::find(pendingDestroy_.begin(), pendingDestroy_.end(), &o) == pendingDestroy_.end())
        pendingDestroy_.push_back(&o);
}

void World::destroy(Component& c) {
    if (c.destroyed_ || &c.gameObject() == nowhere_.get()) return;
    if (std::find(pendingComponentDestroy_.begin(), pendingComponentDestroy_.end(), &c) ==
        pendingComponentDestroy_.end())
        pendingComponentDestroy_.push_back(&c);
}

void World::removeCollider(GameObject& o) {
    if (&o == nowhere_.get()) return;
    if (std::find(pendingColliderRemoval_.begin(), pendingColliderRemoval_.end(), &o) ==
        pendingColliderRemoval_.end())
        pendingColliderRemoval_.push_back(&o);
}

void World::markPersistent(GameObject& o) {
    if (o.parent_) o.setParent(nullptr); // only roots outlive their scene
    o.persistent_ = true;
}

void World::bringToFront(GameObject& o) {
    if (o.destroyed_ || &o == nowhere_.get()) return;
    auto& list = o.parent_ ? o.parent_->children_ : rootOrder_;
    list.erase(std::remove(list.begin(), list.end(), &o), list.end());
    list.push_back(&o);
}

Component& World::addComponent(GameObject& o, std::string_view typeName) {
    const ComponentType* type = registry_.find(typeName);
    if (!type) {
        std::fprintf(stderr, "squeaky: no component type '%.*s'\n", static_cast<int>(typeName.size()),
                     typeName.data());
        std::abort(); // a programming error: code asked for a type nobody registered
    }
    std::unique_ptr<Component> c = type->make();
    c->object_ = &o;
    c->type_ = type;
    // References nobody set still lead somewhere harmless rather than to a null world.
    for (const FieldInfo& f : type->fields)
        if (f.kind == FieldKind::Object) {
            const auto ref = std::get<ObjRef>(f.get(*c));
            if (!ref.get()) f.set(*c, ObjRef(this, ref.id()));
        }
    Component& out = *c;
    o.components_.push_back(std::move(c));
    return out;
}

void World::destroyNow(GameObject& o) {
    if (o.destroyed_) return;
    const std::vector<GameObject*> kids = o.children_;
    for (GameObject* c : kids)
        destroyNow(*c);
    o.destroyed_ = true;
    for (auto& c : o.components_)
        c->destroyed_ = true;
    audio_.forget(o.id_);
    removeFromParent(o);
    Slot& slot = slots_[o.id_.index];
    ++slot.generation;
    garbage_.push_back(std::move(slot.object));
    freeSlots_.push_back(o.id_.index);
}

void World::applyDestroys() {
    while (!pendingComponentDestroy_.empty() || !pendingColliderRemoval_.empty() ||
           !pendingDestroy_.empty()) {
        const auto comps = std::exchange(pendingComponentDestroy_, {});
        for (Component* c : comps) {
            if (c->destroyed_) continue;
            c->destroyed_ = true;
            auto& list = c->object_->components_;
            const auto it =
                std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
            if (it != list.end()) {
                componentGarbage_.push_back(std::move(*it));
                list.erase(it);
            }
        }
        const auto colliders = std::exchange(pendingColliderRemoval_, {});
        for (GameObject* o : colliders)
            if (!o->destroyed_) {
                o->collider.reset();
                if (!o->spareColliders.empty()) {
                    o->collider = o->spareColliders.front();
                    o->spareColliders.erase(o->spareColliders.begin());
                }
            }
        const auto objects = std::exchange(pendingDestroy_, {});
        for (GameObject* o : objects)
            destroyNow(*o);
    }
}

void World::flush() {
    applyDestroys();
    while (!loading_ && (pendingIndex_ || pendingName_))
        applyPendingLoad();
}

void World::deliver(Component& c, const std::function<void(Component&)>& hook) {
    if (c.destroyed_ || c.object_->destroyed_) return;
    hook(c);
    flush();
}

// ---- Calls and buttons -----------------------------------------------------------------------

bool World::call(Component& c, std::string_view method, std::optional<int> arg) {
    if (c.destroyed_) return false;
    const OpInfo* op = c.type().op(method);
    if (!op) { // a misspelt name in a table or a scene must not pass unnoticed
        log("no operation '" + std::string(method) + "' on " + c.type().name);
        return false;
    }
    deliver(c, [&](Component& target) { op->call(target, arg.value_or(0)); });
    return true;
}

void World::invoke(Component& c, std::string method, float seconds) {
    scheduler_.after(seconds, TimeKind::Game, c.gameObject().id(),
                     [this, watch = ComponentWatch(c), method = std::move(method)] {
                         if (Component* target = watch.get()) call(*target, method);
                     });
}

void World::clickButton(GameObject& b) {
    if (!b.button || !b.button->interactable || !b.activeInHierarchy()) return;
    const ObjectId id = b.id();
    const std::vector<WiredCall> calls = b.button->onClick; // handlers may change the button
    for (const WiredCall& w : calls) {
        GameObject* target = find(w.object);
        Component* c = target ? target->get(w.component) : nullptr;
        if (c) call(*c, w.method, w.hasArg ? std::optional<int>(w.arg) : std::nullopt);
    }
    GameObject* still = find(id);
    if (!still || !still->button) return;
    const auto listeners = still->button->listeners;
    for (const auto& l : listeners) {
        if (!l.owner.alive()) continue;
        l.fn();
        flush();
    }
}

void World::addClickListener(GameObject& b, const Component& owner, std::function<void()> fn) {
    if (!b.button) b.button.emplace();
    b.button->listeners.push_back({ComponentWatch(owner), std::move(fn)});
}

// ---- Services --------------------------------------------------------------------------------

void World::setTimeScale(float scale) {
    clock_.timeScale = std::max(0.0f, scale);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(clock_.timeScale));
    trace_.event("time-scale", buf);
}

void World::log(const std::string& line) {
    platform_.log(line);
    trace_.event("log", line);
}

void World::openLink(const std::string& url) {
    if (kiosk_) { // nothing leaves the game; the buttons that would are hidden anyway
        log("link not opened in kiosk mode: " + url);
        return;
    }
    trace_.event("link", url);
    if (!isOpenableLink(url)) {
        log("link refused: " + url);
        return;
    }
    platform_.openLink(url);
}

void World::quit() {
    if (quit_) return;
    quit_ = true;
    prefs_.flush();
    trace_.event("quit");
    platform_.quit();
}

void World::setKiosk(bool on) {
    if (kiosk_ == on) return;
    kiosk_ = on;
    if (!on) closeAsked_ = false;
    trace_.event("kiosk", on ? "on" : "off");
}

void World::requestClose() {
    if (!kiosk_) {
        quit();
        return;
    }
    if (!closeAsked_) trace_.event("kiosk", "close-asked");
    closeAsked_ = true;
}

void World::setMultiTouch(bool on) {
    input_.multiTouch = on;
    platform_.setMultiTouch(on);
}

// ---- Scenes ----------------------------------------------------------------------------------

void World::loadScene(int index) {
    pendingIndex_ = index;
    pendingName_.reset();
}

void World::loadScene(std::string name) {
    pendingName_ = std::move(name);
    pendingIndex_.reset();
}

void World::applyPendingLoad() {
    const auto index = std::exchange(pendingIndex_, std::nullopt);
    const auto name = std::exchange(pendingName_, std::nullopt);
    std::optional<std::string> err;
    if (index)
        err = loadSceneNow(*index);
    else if (name)
        err = loadSceneNow(*name);
    if (err) {
        error_ = *err;
        log("scene load failed: " + *err);
        quit();
    }
}

std::optional<std::string> World::loadSceneNow(int index) {
    if (!library_) return "no scene library";
    const SceneEntry* e = library_->find(index);
    if (!e) return "no scene with index " + std::to_string(index);
    return loadSceneNow(e->name);
}

std::optional<std::string> World::loadSceneNow(const std::string& name) {
    if (!library_) return "no scene library";
    const SceneEntry* e = library_->find(name);
    if (!e) return "no scene named '" + name + "'";
    const Prefs::Batch storeOnce = prefs_.batchWrites();
    loading_ = true;
    for (GameObject* r : roots())
        if (!r->persistent_) destroyNow(*r);
    pendingDestroy_.clear();
    pendingComponentDestroy_.erase(std::remove_if(pendingComponentDestroy_.begin(),
                                                  pendingComponentDestroy_.end(),
                                                  [](const Component* c) { return c->destroyed_; }),
                                   pendingComponentDestroy_.end());
    auto err = library_->build(*e, *this);
    if (err) {
        loading_ = false;
        return err;
    }
    beginScene(e->index, e->name);
    loading_ = false;
    return std::nullopt;
}

void World::beginScene(int index, std::string name) {
    // Persistent UI (an open full-screen ad, the banner) stays drawn and pressed above the scene
    // that arrives.
    for (GameObject* r : roots())
        if (r->persistent_ && r->ui) bringToFront(*r);
    scene_ = {index, std::move(name)};
    ++epoch_;
    const bool wasLoading = loading_;
    loading_ = true; // a load asked for while waking waits until this scene has started
    wakeAndStart();
    loading_ = wasLoading;
    prefs_.flush(); // what the scene stored on starting is on disk before the scene is said to run
    trace_.event("scene", std::to_string(scene_.index) + " " + scene_.name);
}

void World::startAudioOnAwake() {
    forEachObject([this](GameObject& o) {
        if (o.audio && !o.audio->awakeDone && o.activeInHierarchy()) {
            o.audio->awakeDone = true;
            if (o.audio->playOnAwake && !o.audio->clip.empty()) audio_.play(o);
        }
    });
}

void World::wakeAndStart() {
    std::vector<Component*> all;
    forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (const auto& c : o.components_)
            if (!c->started_) all.push_back(c.get());
    });
    if (all.empty()) {
        startAudioOnAwake();
        return;
    }
    for (Component* c : all)
        if (!c->awoken_ && !c->destroyed_) {
            c->awoken_ = true;
            c->awake();
            applyDestroys();
        }
    startAudioOnAwake();
    for (Component* c : all)
        if (c->awoken_ && !c->started_ && !c->destroyed_ && c->enabled && c->object_->activeInHierarchy()) {
            c->started_ = true;
            c->start();
            applyDestroys();
        }
}

// ---- The frame -------------------------------------------------------------------------------

void World::frame(float realDt) {
    realDt = std::isfinite(realDt) ? std::clamp(realDt, 0.0f, 0.25f) : 0.0f;
    clock_.unscaledDeltaTime = realDt;
    clock_.deltaTime = realDt * clock_.timeScale;
    clock_.unscaledTime += realDt;
    clock_.time += clock_.deltaTime;
    ++clock_.frameCount;
    const std::uint64_t epoch = epoch_;
    const Prefs::Batch storeOnce = prefs_.batchWrites(); // however many keys the frame changes

    flush();
    wakeAndStart();
    flush();

    // 1. Input: UI first, then the collider under the pointer.
    routeInput();

    // 2. Fixed steps: trigger pairs, one stay per step.
    clock_.fixedAccumulator += clock_.deltaTime;
    int steps = 0;
    while (clock_.fixedAccumulator >= clock_.fixedDeltaTime - 1e-5f && steps < 10 && epoch == epoch_) {
        clock_.fixedAccumulator -= clock_.fixedDeltaTime;
        const float saved = clock_.deltaTime;
        clock_.deltaTime = clock_.fixedDeltaTime;
        clock_.inFixedStep = true;
        physics_.step(*this);
        clock_.inFixedStep = false;
        clock_.deltaTime = saved;
        ++steps;
    }
    if (steps == 10) clock_.fixedAccumulator = 0; // a stalled frame does not owe a burst of steps

    // 3. Waits that came due, then 4. per-frame hooks.
    scheduler_.step(clock_.deltaTime, clock_.unscaledDeltaTime,
                    [this](ObjectId owner) { return find(owner) != nullptr; });
    flush();
    if (epoch == epoch_) {
        std::vector<Component*> active;
        forEachObject([&](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            for (const auto& c : o.components_)
                if (c->started_ && c->enabled) active.push_back(c.get());
        });
        const float dt = clock_.deltaTime;
        for (Component* c : active) {
            if (epoch != epoch_) break;
            if (!c->destroyed_ && c->enabled && c->object_->activeInHierarchy())
                deliver(*c, [dt](Component& x) { x.update(dt); });
        }
    }

    // 5. Animation.
    tweens_.step(clock_.deltaTime, clock_.unscaledDeltaTime);
    flush();
    stepParticlesAndAnimations(clock_.deltaTime);
    collectGarbage();
}

void World::collectGarbage() {
    if (garbage_.empty() && componentGarbage_.empty()) return;
    // Listeners whose components have gone are never heard again: let them go with them.
    forEachObject([](GameObject& o) {
        if (!o.button) return;
        auto& ls = o.button->listeners;
        ls.erase(
            std::remove_if(ls.begin(), ls.end(), [](const Button::Listener& l) { return !l.owner.alive(); }),
            ls.end());
    });
    auto cs = std::move(componentGarbage_);
    auto os = std::move(garbage_);
    cs.clear();
    os.clear();
}

// ---- Input routing ---------------------------------------------------------------------------

void World::routeInput() {
    input_.wentDown_ = false;
    input_.downTakenByUi_ = false;
    input_.backReleased_ = std::exchange(input_.backQueued_, false) && !kiosk_;
    const auto events = std::exchange(input_.queue_, {});
    for (const PointerEvent& e : events)
        routePointer(e);
    advanceHold();
    // Drag every frame while the press lasts, moving or not.
    if (input_.held_ && !input_.pressed_.null()) {
        if (GameObject* o = find(input_.pressed_)) {
            std::vector<Component*> cs;
            for (const auto& c : o->components_)
                cs.push_back(c.get());
            for (Component* c : cs)
                if (c->enabled && c->started_) deliver(*c, [](Component& x) { x.onPointerDrag(); });
        }
    }
}

void World::routePointer(const PointerEvent& e) {
    switch (e.action) {
    case PointerAction::Down:
        if (input_.primary_ != -1) return; // one finger at a time is followed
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
    forEachObject([&](GameObject& o) {
        if (o.ui && o.activeInHierarchy()) ui.push_back(&o);
    });
    for (auto it = ui.rbegin(); it != ui.rend(); ++it) {
        GameObject& o = **it;
        if (o.button && o.button->interactable && uiRectContains(o, p)) {
            o.button->pressed = true;
            o.button->held = 0;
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
    if (!best) return;
    input_.pressed_ = best->id();
    std::vector<Component*> cs;
    for (const auto& c : best->components_)
        cs.push_back(c.get());
    for (Component* c : cs)
        if (c->enabled && c->started_) deliver(*c, [](Component& x) { x.onPointerDown(); });
}

void World::advanceHold() {
    GameObject* b = find(input_.pressedButton_);
    if (!b || !b->button || b->button->holdSeconds <= 0) return;
    Button& button = *b->button;
    const Vec2 p = input_.camera.screenToWorld(input_.screen_.x, input_.screen_.y);
    if (!b->ui || !b->activeInHierarchy() || !button.interactable || !uiRectContains(*b, p)) {
        button.held = 0; // slid off: the hold starts over when the finger comes back
        return;
    }
    button.held += clock_.unscaledDeltaTime;
    if (button.held + 1e-4f < button.holdSeconds) return;
    // Held long enough: it acts now, and the press is used up, so letting go does nothing more.
    button.held = 0;
    button.pressed = false;
    input_.pressedButton_ = {};
    clickButton(*b);
}

void World::releasePress() {
    const Vec2 p = input_.camera.screenToWorld(input_.screen_.x, input_.screen_.y);
    if (const ObjectId bid = std::exchange(input_.pressedButton_, {}); !bid.null()) {
        if (GameObject* b = find(bid); b && b->button) {
            b->button->pressed = false;
            const bool held = b->button->holdSeconds > 0; // acts while held, never on a tap
            b->button->held = 0;
            if (!held && b->ui && b->activeInHierarchy() && uiRectContains(*b, p)) clickButton(*b);
        }
    }
    if (const ObjectId oid = std::exchange(input_.pressed_, {}); !oid.null()) {
        if (GameObject* o = find(oid)) {
            std::vector<Component*> cs;
            for (const auto& c : o->components_)
                cs.push_back(c.get());
            for (Component* c : cs)
                if (c->enabled && c->started_) deliver(*c, [](Component& x) { x.onPointerUp(); });
        }
    }
}

// ---- Particles and sprite animation ----------------------------------------------------------

namespace {

// How each style of particle moves. Stars burst all round and fall; bubbles float up and keep
// rising; spray fans out along the nozzle (backwards for a negative speed) and sinks slowly;
// confetti drifts down gently, as paper does.
struct ParticleMotion {
    float lift;    // added to the upward start speed, units per second
    float size;    // before the size spread, world units
    float gravity; // units per second squared, up positive
};

ParticleMotion motionOf(const std::string& style) {
    if (style == "bubbles") return {.lift = 0.8f, .size = 0.25f, .gravity = 0.6f};
    if (style == "spray") return {.lift = 0, .size = 0.3f, .gravity = -1.0f};
    if (style == "confetti") return {.lift = 0, .size = 0.32f, .gravity = -3.0f};
    return {.lift = 0, .size = 0.3f, .gravity = -4.0f};
}

constexpr std::size_t kMaxLiveParticles = 512;              // per emitter: a looping one adds no more beyond
constexpr float kHalfTurn = 3.14159f, kFullTurn = 6.28318f; // radians
constexpr float kSprayFan = 0.9f;                           // radians across the spray
// Each particle's own share of its emitter's values, picked at random in [least, least + range).
constexpr float kLeastSpeed = 0.5f;
constexpr float kLeastLife = 0.7f, kLifeRange = 0.6f;
constexpr float kLeastSize = 0.6f, kSizeRange = 0.8f;
constexpr float kSpinRange = 360; // degrees per second, half of it each way
constexpr float kSideDrag = 1.5f; // share of the sideways speed lost per second
constexpr std::uint8_t kConfettiTints = 6;

} // namespace

void World::stepParticlesAndAnimations(float dt) {
    const auto unit = [](std::mt19937& rng) { return randomUnit(rng); };
    forEachObject([&](GameObject& o) {
        if (o.animation && o.animation->enabled && o.activeInHierarchy()) {
            SpriteAnimation& a = *o.animation;
            a.time += dt;
            if (!a.frames.empty() && o.sprite && a.fps > 0) {
                // In double and wrapped before the cast: time * fps can pass any integer's range
                // (a scene may ask for any fps, and time only grows).
                const double n = static_cast<double>(a.frames.size());
                const auto i =
                    std::min(static_cast<std::size_t>(std::fmod(static_cast<double>(a.time) * a.fps, n)),
                             a.frames.size() - 1);
                o.sprite->image = a.frames[i];
            }
        }
        if (!o.particles) return;
        Particles& ps = *o.particles;
        const ParticleMotion motion = motionOf(ps.style);
        if (ps.playing && o.activeInHierarchy()) {
            if (ps.loop) ps.emitCarry += static_cast<float>(ps.count) * dt;
            const Vec3 origin = o.position();
            const bool spray = ps.style == "spray";
            while (ps.emitCarry >= 1 && ps.live.size() < kMaxLiveParticles) {
                ps.emitCarry -= 1;
                Particle q;
                // Picked in this order from the world's random numbers, so a seed repeats a burst.
                const float angle = spray
                                        ? (unit(rng_) - 0.5f) * kSprayFan + (ps.speed < 0 ? kHalfTurn : 0.0f)
                                        : unit(rng_) * kFullTurn;
                const float speed = std::abs(ps.speed) * (kLeastSpeed + (1 - kLeastSpeed) * unit(rng_));
                q.pos = {origin.x, origin.y};
                q.vel = {std::cos(angle) * speed, std::sin(angle) * speed + motion.lift};
                q.life = ps.life * (kLeastLife + kLifeRange * unit(rng_));
                q.size = motion.size * (kLeastSize + kSizeRange * unit(rng_));
                q.spin = (unit(rng_) - 0.5f) * kSpinRange;
                // Drawn only for the emitters that use them, so other bursts repeat as before.
                if (ps.spread > 0) q.pos.x += (unit(rng_) * 2 - 1) * ps.spread;
                if (ps.style == "confetti")
                    q.tint = static_cast<std::uint8_t>(randomIndex(rng_, kConfettiTints));
                ps.live.push_back(q);
            }
            if (!ps.loop) ps.playing = false;
        }
        for (Particle& q : ps.live) {
            q.age += dt;
            q.vel.y += motion.gravity * dt;
            q.vel.x *= 1 - std::min(1.0f, dt * kSideDrag);
            q.pos.x += q.vel.x * dt;
            q.pos.y += q.vel.y * dt;
            q.angle += q.spin * dt;
        }
        ps.live.erase(
            std::remove_if(ps.live.begin(), ps.live.end(), [](const Particle& q) { return q.age >= q.life; }),
            ps.live.end());
    });
}

} // namespace sq
