// component.h: the base of every behaviour on a scene object. The world calls the hooks;
// a component reaches its object and the world through gameObject() and world().
#pragma once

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

    bool enabled = true;

private:
    friend class World;
    GameObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

} // namespace sq
