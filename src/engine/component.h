// component.h: the base of every behaviour on a scene object. The world calls the hooks;
// a component reaches its object and the world through gameObject() and world().
#pragma once

#include <memory>
#include <string>

namespace sq {

class GameObject;
class World;
struct ComponentType;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void awake() {}            // once, when the object is first active in its scene
    virtual void start() {}            // once, before the first update
    virtual void update(float /*dt*/) {}
    virtual void onPointerDown() {}    // the pointer went down on this object's collider
    virtual void onPointerDrag() {}    // every frame while that press lasts
    virtual void onPointerUp() {}      // that press ended, wherever the pointer is
    // How far beside its object's drawing a press that meets no collider still reaches it, in world
    // units (0: only a press on the collider does). The nearest such object takes that press.
    [[nodiscard]] virtual float grabReach() const { return 0; }
    // True while the press on this object carries it (a tool being dragged): the finger keeps
    // the input until it lifts. A press that carries nothing gives way to the next finger down.
    [[nodiscard]] virtual bool carriesPress() const { return false; }
    virtual void onTriggerEnter(GameObject& /*other*/) {}
    virtual void onTriggerStay(GameObject& /*other*/) {}
    virtual void onTriggerExit(GameObject& /*other*/) {}
    // What is wrong with the values the scene gave this component, or empty; the scene checker reports it.
    [[nodiscard]] virtual std::string validate() const { return {}; }

    [[nodiscard]] GameObject& gameObject() const { return *object_; }
    [[nodiscard]] World& world() const;
    [[nodiscard]] const ComponentType& type() const { return *type_; }
    [[nodiscard]] bool destroyed() const { return destroyed_; }
    // Active and enabled: the hooks run.
    [[nodiscard]] bool isActiveAndEnabled() const;

    // fn, kept to run later (a tween's completion, a click listener, a delayed call), runs only while
    // this component is still in its scene: once it is destroyed, or freed with its scene, the call
    // does nothing. The one way anything that outlives a call reaches back to its component.
    template <class F> [[nodiscard]] auto guarded(F fn) const;

    bool enabled = true;

private:
    friend class World;
    friend class ComponentWatch;
    // Points at this component for as long as it exists; watchers hold it weakly.
    std::shared_ptr<Component*> life_ = std::make_shared<Component*>(this);
    GameObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

// Watches a component from something that may outlive it: get() is the component while it is in
// its scene, nullptr once it has been destroyed or freed. An empty watch never holds.
class ComponentWatch {
public:
    ComponentWatch() = default;
    explicit ComponentWatch(const Component& c) : life_(c.life_) {}
    [[nodiscard]] Component* get() const {
        const std::shared_ptr<Component*> c = life_.lock();
        return c && !(*c)->destroyed() ? *c : nullptr;
    }
    [[nodiscard]] bool alive() const { return get() != nullptr; }

private:
    std::weak_ptr<Component*> life_;
};

template <class F> auto Component::guarded(F fn) const {
    return [watch = ComponentWatch(*this), fn = std::move(fn)]() mutable {
        if (watch.alive()) fn();
    };
}

} // namespace sq
