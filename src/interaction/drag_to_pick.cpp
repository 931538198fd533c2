// drag_to_pick.cpp: following the finger with a copy of the button's picture, and the drop.
#include "interaction/drag_to_pick.h"

#include "core/sound_manager.h"
#include "engine/world.h"

#include <cmath>

namespace sq {
namespace {

constexpr float kCopyAlpha = 0.9f;

Vec2 at(const Vec3& p) {
    return {p.x, p.y};
}

bool inside(const Bounds& b, Vec2 p) {
    return b.contains(p.x, p.y);
}

// The button's own rectangle, as the world tests a release on it.
Bounds buttonRect(const GameObject& o) {
    const Vec3 c = o.position(), s = o.lossyScale();
    const float hw = o.ui->size.x * std::abs(s.x) / 2, hh = o.ui->size.y * std::abs(s.y) / 2;
    return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

} // namespace

void DragToPick::update(float /*dt*/) {
    GameObject& me = gameObject();
    const Input& in = world().input();
    const bool held = me.button && me.button->pressed && in.pressedButton() == me.id();
    const Vec2 finger = at(in.pointerWorld());
    if (dragging_) {
        if (held) {
            if (GameObject* c = copy_.get()) c->setPosition({finger.x, finger.y, 0});
            return;
        }
        drop();
        return;
    }
    if (!held) {
        armed_ = false;
        return;
    }
    if (!armed_) {
        armed_ = true;
        from_ = finger;
        return;
    }
    if (std::hypot(finger.x - from_.x, finger.y - from_.y) >= kDragFrom) startDrag();
}

void DragToPick::startDrag() {
    GameObject& me = gameObject();
    if (!me.sprite) return;
    dragging_ = true;
    GameObject& copy = world().create(me.name() + " (carried)");
    copy.sprite = Sprite{.image = me.sprite->image, .color = {1, 1, 1, kCopyAlpha}, .rect = me.sprite->rect};
    copy.ui = UiElement{.size = {0, 0}}; // drawn over the room and the buttons, never takes a press
    copy.localScale = me.lossyScale();
    copy.setPosition(world().input().pointerWorld());
    world().bringToFront(copy);
    copy_ = ObjRef(&copy);
}

void DragToPick::drop() {
    dragging_ = armed_ = false;
    GameObject& me = gameObject();
    GameObject* copy = copy_.get();
    copy_ = ObjRef{};
    const Vec2 p = at(world().input().pointerWorld());
    const bool onButton = me.ui && inside(buttonRect(me), p); // the world clicks it itself
    const GameObject* onto = Onto.get();
    if (onButton || (onto && onto->sprite && inside(onto->spriteBounds(), p))) {
        if (copy) world().destroy(*copy);
        if (!onButton) world().clickButton(me);
        return;
    }
    if (SoundManager* s = SoundManager::current()) s->PlayEffect(s->notThere); // the friendly "not there" of every misplaced item
    if (!copy) return;
    const ObjRef flying(copy);
    World& w = world();
    w.tweens().move(*copy, me.position(), kBackSeconds).setEase(Ease::OutQuad).onComplete([flying, &w] {
        if (GameObject* c = flying.get()) w.destroy(*c);
    });
}

} // namespace sq
