// object.h: a named node of the scene tree with its transform, active flag, plain-data parts and
// behaviour components. Objects are created and destroyed only through the World.
#pragma once

#include "engine/component.h"
#include "engine/ids.h"
#include "engine/math.h"
#include "engine/parts.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sq {

class World;

class GameObject {
  public:
    GameObject(World& world, ObjectId id, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] ObjectId id() const { return id_; }
    [[nodiscard]] World& world() const { return *world_; }
    [[nodiscard]] std::string path() const; // "Parent/Child" from the root

    // Hierarchy.
    [[nodiscard]] GameObject* parent() const { return parent_; }
    [[nodiscard]] const std::vector<GameObject*>& children() const { return children_; }
    [[nodiscard]] GameObject* child(std::size_t i) const {
        return i < children_.size() ? children_[i] : nullptr;
    }
    [[nodiscard]] GameObject* findChild(std::string_view name) const;
    // Re-parents keeping the world position, rotation and scale (nullptr: make it a root).
    void setParent(GameObject* parent);

    // Active flag.
    [[nodiscard]] bool activeSelf() const { return active_; }
    [[nodiscard]] bool activeInHierarchy() const;
    void setActive(bool active) { active_ = active; }

    // Transform. Rotation is Euler degrees; only z turns a 2D object.
    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    Vec3 localEuler;
    [[nodiscard]] Vec3 position() const;
    void setPosition(const Vec3& world);
    [[nodiscard]] Vec3 lossyScale() const;
    [[nodiscard]] float worldRotationZ() const;
    [[nodiscard]] Vec3 transformPoint(const Vec3& local) const; // local point -> world
    [[nodiscard]] Vec3 inverseTransformPoint(const Vec3& world) const;

    // Parts.
    std::optional<Sprite> sprite;
    std::optional<Collider> collider;
    std::vector<Collider> spareColliders; // in turn take the place of a removed collider
    std::optional<AudioSource> audio;
    std::optional<Particles> particles;
    std::optional<UiElement> ui;
    std::optional<Button> button;
    std::optional<TextLabel> text;
    std::optional<SpriteAnimation> animation;

    // World bounds of the collider (box or circle), following transform and scale.
    [[nodiscard]] Bounds colliderBounds() const;
    // The collider is there, enabled, and the object active in the hierarchy.
    [[nodiscard]] bool colliderLive() const;
    // World rectangle of the sprite.
    [[nodiscard]] Bounds spriteBounds() const;

    // Behaviour components.
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T> [[nodiscard]] T* get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
        return nullptr;
    }
    [[nodiscard]] Component* get(std::string_view typeName) const;

    [[nodiscard]] bool persistent() const { return persistent_; }
    [[nodiscard]] bool destroyed() const { return destroyed_; }

  private:
    friend class World;
    World* world_;
    ObjectId id_;
    std::string name_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool persistent_ = false;
    bool destroyed_ = false;
};

// The tap test of the directors: the object is active in the hierarchy, its box collider is
// enabled and the collider's world box holds the point, edges included. A press the world gave to
// the object from just beside it (Component::grabReach) hits it at the pointer's place too.
[[nodiscard]] bool tapHits(const GameObject& o, float x, float y);

// A reference to an object that outlives it safely: get() is nullptr once the object is gone.
// Scene files set these by path. Through -> a dead reference reaches a detached stand-in object,
// so a fault in a scene never crashes the game (the scene checker reports such faults). A field
// no scene set carries its name (World::unsetField), said on stderr the first time it is reached.
class ObjRef {
  public:
    ObjRef() = default;
    ObjRef(World* world, ObjectId id, std::uint32_t unsetField = 0)
        : world_(world), id_(id), unsetField_(unsetField) {}
    explicit ObjRef(GameObject* object);
    [[nodiscard]] GameObject* get() const;
    [[nodiscard]] explicit operator bool() const { return get() != nullptr; }
    GameObject* operator->() const;
    GameObject& operator*() const { return *operator->(); }
    [[nodiscard]] ObjectId id() const { return id_; }
    friend bool operator==(const ObjRef& a, const ObjRef& b) { return a.id_ == b.id_; }

  private:
    World* world_ = nullptr;
    ObjectId id_;
    std::uint32_t unsetField_ = 0; // World::unsetField's number of the field it stands for, or 0
};

} // namespace sq
