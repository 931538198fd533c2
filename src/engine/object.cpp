// object.cpp: transforms, hierarchy and bounds of scene objects.
#include "engine/object.h"

#include "engine/registry.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>

namespace sq {

GameObject::GameObject(World& world, ObjectId id, std::string name)
    : world_(&world), id_(id), name_(std::move(name)) {}

GameObject::~GameObject() = default;

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (GameObject* c : children_)
        if (!c->destroyed_ && c->name_ == name) return c;
    return nullptr;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_ || o->destroyed_) return false;
    return true;
}

namespace {
Vec3 rotateZ(const Vec3& v, float degrees) {
    const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
} // namespace

Vec3 GameObject::transformPoint(const Vec3& local) const {
    const Vec3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    const Vec3 inParent = rotateZ(scaled, localEuler.z) + localPosition;
    return parent_ ? parent_->transformPoint(inParent) : inParent;
}

Vec3 GameObject::inverseTransformPoint(const Vec3& world) const {
    const Vec3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
    const Vec3 unrotated = rotateZ(inParent - localPosition, -localEuler.z);
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safeDiv(unrotated.x, localScale.x), safeDiv(unrotated.y, localScale.y),
            safeDiv(unrotated.z, localScale.z)};
}

Vec3 GameObject::position() const { return parent_ ? parent_->transformPoint(localPosition) : localPosition; }

void GameObject::setPosition(const Vec3& world) {
    localPosition = parent_ ? parent_->inverseTransformPoint(world) : world;
}

Vec3 GameObject::lossyScale() const {
    Vec3 s = localScale;
    for (const GameObject* p = parent_; p; p = p->parent_) s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    return s;
}

float GameObject::worldRotationZ() const {
    float z = 0;
    for (const GameObject* o = this; o; o = o->parent_) z += o->localEuler.z;
    return z;
}

void GameObject::setParent(GameObject* parent) {
    if (parent == parent_) return;
    for (const GameObject* p = parent; p; p = p->parent_)
        if (p == this) return; // would make a loop
    const Vec3 pos = position(), scale = lossyScale();
    const float rot = worldRotationZ();
    world_->removeFromParentForReparent(*this);
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    world_->addRootForReparent(*this);
    const Vec3 ps = parent ? parent->lossyScale() : Vec3{1, 1, 1};
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    localScale = {safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)};
    localEuler.z = rot - (parent ? parent->worldRotationZ() : 0.0f);
    setPosition(pos);
}

Bounds GameObject::colliderBounds() const {
    if (!collider) return {};
    const Vec3 c = transformPoint({collider->offset.x, collider->offset.y, 0});
    const Vec3 s = lossyScale();
    const float sx = std::abs(s.x), sy = std::abs(s.y);
    if (collider->shape == ColliderShape::Circle) {
        const float r = collider->radius * std::max(sx, sy);
        return {c.x - r, c.y - r, c.x + r, c.y + r};
    }
    float hw = collider->size.x * sx / 2, hh = collider->size.y * sy / 2;
    const float rot = worldRotationZ();
    if (std::fmod(std::abs(rot), 180.0f) != 0) { // axis-aligned box around the turned box
        const float r = rot * kDegToRad, cs = std::abs(std::cos(r)), sn = std::abs(std::sin(r));
        const float w = hw * cs + hh * sn, h = hw * sn + hh * cs;
        hw = w;
        hh = h;
    }
    return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

bool GameObject::colliderLive() const { return collider && collider->enabled && activeInHierarchy(); }

Bounds GameObject::spriteBounds() const {
    if (!sprite) return {};
    const Bounds& r = sprite->rect;
    const Vec3 a = transformPoint({r.minX, r.minY, 0}), b = transformPoint({r.maxX, r.maxY, 0});
    const Vec3 c = transformPoint({r.minX, r.maxY, 0}), d = transformPoint({r.maxX, r.minY, 0});
    return {std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}), std::max({a.x, b.x, c.x, d.x}),
            std::max({a.y, b.y, c.y, d.y})};
}

bool tapHits(const GameObject& o, float x, float y) {
    if (!o.colliderLive() || o.collider->shape != ColliderShape::Box) return false;
    if (o.colliderBounds().contains(x, y)) return true;
    const Input& in = o.world().input();
    const Vec3 p = in.pointerWorld();
    return in.pointerWentDown() && in.wentDownOn() == o.id() && p.x == x && p.y == y;
}

Component* GameObject::get(std::string_view typeName) const {
    for (const auto& c : components_)
        if (!c->destroyed() && c->type().name == typeName) return c.get();
    return nullptr;
}

ObjRef::ObjRef(GameObject* object) : world_(object ? &object->world() : nullptr), id_(object ? object->id() : ObjectId{}) {}

GameObject* ObjRef::get() const { return world_ ? world_->find(id_) : nullptr; }

GameObject* ObjRef::operator->() const {
    if (GameObject* o = get()) return o;
    if (!world_) return nullptr;
    if (unsetField_ != 0) world_->reachedUnsetField(unsetField_);
    return &world_->nowhere();
}

World& Component::world() const { return object_->world(); }

bool Component::isActiveAndEnabled() const {
    return enabled && !destroyed_ && object_ && object_->activeInHierarchy();
}

} // namespace sq
