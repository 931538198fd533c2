// world.cpp: object lifetime, deferred changes, scene loading and the frame (input routing and
// particles have files of their own).
#include "engine/world.h"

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

std::uint32_t World::unsetField(std::string_view type, std::string_view field) {
    const std::string name = std::string(type) + " field '" + std::string(field) + "'";
    for (std::size_t i = 0; i < unsetFields_.size(); ++i)
        if (unsetFields_[i].first == name) return static_cast<std::uint32_t>(i + 1);
    unsetFields_.emplace_back(name, false);
    return static_cast<std::uint32_t>(unsetFields_.size());
}

void World::reachedUnsetField(std::uint32_t number) {
    if (number == 0 || number > unsetFields_.size()) return;
    auto& [name, said] = unsetFields_[number - 1];
    if (said) return;
    said = true;
    std::fprintf(stderr, "squeaky: %s is not set: the game acts on a stand-in object in its place\n",
                 name.c_str());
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
    // References nobody set still lead somewhere harmless rather than to a null world, and say
    // which field they stand for when something reaches through one.
    for (const FieldInfo& f : type->fields)
        if (f.kind == FieldKind::Object && f.set) {
            const auto ref = std::get<ObjRef>(f.get(*c));
            if (!ref.get()) f.set(*c, ObjRef(this, ref.id(), unsetField(type->name, f.name)));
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

void World::deliverToAll(GameObject& o, const std::function<void(Component&)>& hook) {
    std::vector<Component*> cs;
    for (const auto& c : o.components_)
        cs.push_back(c.get());
    for (Component* c : cs)
        if (c->enabled && c->started_) deliver(*c, hook);
}

// ---- Calls and buttons -----------------------------------------------------------------------

bool World::call(Component& c, std::string_view method, std::optional<int> arg) {
    if (c.destroyed_) return false;
    const OpInfo* op = c.type().op(method);
    if (!op) { // a misspelt name in a table or a scene must not pass unnoticed
        log("no operation '" + std::string(method) + "' on " + c.type().name);
        return false;
    }
    if (op->callWithItem) {
        log("operation '" + std::string(method) + "' on " + c.type().name + " wants an item");
        return false;
    }
    deliver(c, [&](Component& target) { op->call(target, arg.value_or(0)); });
    return true;
}

bool World::callWithItem(Component& c, std::string_view method, GameObject& item) {
    const OpInfo* op = c.destroyed_ ? nullptr : c.type().op(method);
    if (!op || !op->callWithItem) return false;
    deliver(c, [&](Component& target) { op->callWithItem(target, item); });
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
    if (b.button->guard) { // the guard decides, and runs the calls itself if it lets them through
        const Button::Listener guard = *b.button->guard;
        if (guard.owner.alive()) guard.fn();
        flush();
        return;
    }
    clickPastGuard(b);
}

void World::clickPastGuard(GameObject& b) {
    if (!b.button || !b.activeInHierarchy()) return;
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
    if (kioskLocked_) {
        log("kiosk mode is on for this run");
        return;
    }
    kiosk_ = on;
    if (!on) closeAsked_ = false;
    trace_.event("kiosk", on ? "on" : "off");
}

void World::lockKiosk() {
    setKiosk(true);
    kioskLocked_ = true;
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
    prefs_.reload(); // another window may have stored something since: the scene starts with it
    const Prefs::Batch storeOnce = prefs_.batchWrites();
    cancelPress("scene"); // a press begun on the old scene ends with it, even on what persists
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
    if (paused()) { // nothing moves; what fingers do on a paused game is not kept for later
        input_.queue_.clear();
        input_.backQueued_ = false;
        return;
    }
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

} // namespace sq
