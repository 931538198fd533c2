// demo_show.cpp: the demo scene's show, draggable box and zone.
#include "app/demo_show.h"

#include "engine/world.h"

#include <array>

namespace sq {

namespace {

// One tween of the walk. What decides how to is read: a position for Move, factors for Scale,
// angles for Rotate.
struct Leg {
    TweenProperty what;
    Vec3 to;
    Ease ease;
    float seconds;
};

// One leg per family of curves: the loop ends where it began.
constexpr std::array<Leg, 11> kLegs{{
    {TweenProperty::Move, {-2, 2.6f, 0}, Ease::Linear, 1.2f},
    {TweenProperty::Move, {1, 3.2f, 0}, Ease::InOutQuad, 1.0f},
    {TweenProperty::Scale, {1.4f, 1.4f, 1}, Ease::OutCubic, 0.6f},
    {TweenProperty::Scale, {1, 1, 1}, Ease::InQuart, 0.6f},
    {TweenProperty::Move, {4, 2.4f, 0}, Ease::InOutQuint, 1.2f},
    {TweenProperty::Rotate, {0, 0, 360}, Ease::InOutSine, 1.0f},
    {TweenProperty::Move, {1, 1.6f, 0}, Ease::OutExpo, 1.0f},
    {TweenProperty::Rotate, {0, 0, 0}, Ease::InOutCirc, 0.8f},
    {TweenProperty::Move, {-3, 2.0f, 0}, Ease::OutBack, 1.0f},
    {TweenProperty::Scale, {1.25f, 0.8f, 1}, Ease::OutElastic, 1.0f},
    {TweenProperty::Move, {-6, 2.6f, 0}, Ease::OutBounce, 1.2f},
}};

// Leaving a zone fades it to this fixed white, not to the colour it had before. The lit colour
// lowers red and blue to 0.75 and keeps green full.
constexpr Color kZoneIdle{1, 1, 1, 1};
constexpr Color kZoneLit{0.75f, 1, 0.75f, 1};

} // namespace

void DemoShow::describe(ComponentInfo<DemoShow>& c) {
    c.field("Walker", &DemoShow::Walker)
        .field("Burst", &DemoShow::Burst)
        .field("Label", &DemoShow::Label)
        .field("Step", &DemoShow::Step)
        .field("Presses", &DemoShow::Presses)
        .op("Celebrate", &DemoShow::Celebrate);
}

// Step is not reset, so the walk begins at whatever leg it holds.
void DemoShow::start() {
    nextLeg();
}

// Starts one tween, whose completion advances Step and calls this again, so the walk drives itself
// with no per-frame code. If Walker refers to nothing, the chain ends, as only start() and that
// completion call this.
void DemoShow::nextLeg() {
    GameObject* w = Walker.get();
    if (!w) return;
    // The remainder keeps the index inside the table whatever Step holds: 14 picks leg 3 of the
    // 11.
    const Leg& leg = kLegs[static_cast<std::size_t>(Step) % kLegs.size()];
    Tweens& tw = world().tweens();
    // Whatever is neither Move nor Scale falls through to rotate, so a leg with another property
    // needs its own branch here.
    Tween& t = leg.what == TweenProperty::Move    ? tw.move(*w, leg.to, leg.seconds)
               : leg.what == TweenProperty::Scale ? tw.scale(*w, leg.to, leg.seconds)
                                                  : tw.rotate(*w, leg.to, leg.seconds);
    t.setEase(leg.ease).onComplete(guarded([this] {
        Step = (Step + 1) % static_cast<int>(kLegs.size());
        nextLeg();
    }));
    if (Step == 0) { // once round the loop: a colour pulse, yoyo, on the sprite's own track
        w->sprite->color = {1, 1, 1, 1};
        // Two loops of 0.6 s, out and back, last exactly the 1.2 s of leg 0.
        tw.color(*w, {1, 0.8f, 0.6f, 1}, 0.6f).setEase(Ease::InOutSine).setLoops(2, LoopType::Yoyo);
    }
}

// The count goes up first, so the first press already reads "Pressed 1 time". The sound is played
// on the Burst object and needs no particles there, but without a Burst there is no sound.
void DemoShow::Celebrate() {
    ++Presses;
    if (GameObject* b = Burst.get()) {
        if (b->particles) b->particles->play();
        world().audio().playOneShot(*b, "pop");
    }
    if (GameObject* l = Label.get(); l && l->text)
        l->text->text = "Pressed " + std::to_string(Presses) + (Presses == 1 ? " time" : " times");
}

void DemoDrag::describe(ComponentInfo<DemoDrag>& c) {
    c.field("Home", &DemoDrag::Home).field("Held", &DemoDrag::Held).field("InZone", &DemoDrag::InZone);
}

void DemoDrag::start() {
    Home = gameObject().position();
}

void DemoDrag::onPointerDown() {
    GameObject& o = gameObject();
    Held = true;
    // Stops a flight home still under way, which would pull against the finger. It has to come
    // before the scale tween below, which also works on the transform.
    world().tweens().kill(o.id(), TweenTarget::Transform);
    // Keeps the box from jumping to the finger: a box at (2, 1) grabbed at (2.3, 1.2) gives (-0.3,
    // -0.2), so a finger at (3, 2) puts it at (2.7, 1.8).
    grab_ = o.position() - world().input().pointerWorld();
    grab_.z = 0;
    if (o.sprite) o.sprite->layer = "DragLayer";
    world().tweens().scale(o, 1.1f, 0.15f);
}

void DemoDrag::onPointerDrag() {
    GameObject& o = gameObject();
    Vec3 p = world().input().pointerWorld() + grab_;
    p.z = o.position().z;
    o.setPosition(p);
}

void DemoDrag::onPointerUp() {
    GameObject& o = gameObject();
    Held = false;
    if (o.sprite) o.sprite->layer = "Default";
    world().tweens().scale(o, 1.0f, 0.15f);
    // InZone is kept up to date by the trigger handlers during the drag, so a box let go inside a
    // zone stays where it was dropped.
    if (!InZone) world().tweens().move(o, Home, 0.5f).setEase(Ease::OutBack);
}

void DemoDrag::onTriggerEnter(GameObject& other) {
    if (other.get<DemoZone>()) InZone = true;
}

void DemoDrag::onTriggerExit(GameObject& other) {
    if (other.get<DemoZone>()) InZone = false;
}

void DemoZone::describe(ComponentInfo<DemoZone>& c) {
    // Registered as a clip rather than a plain field, so that collectClips in check_scenes.cpp
    // finds the name and --check-scenes decodes the sound.
    c.clip("Cheer", &DemoZone::Cheer)
        .field("Visits", &DemoZone::Visits)
        .field("Occupied", &DemoZone::Occupied);
}

// Counts entries, not drops: a box carried through without being let go is a visit too. Objects
// without a DemoDrag are ignored.
void DemoZone::onTriggerEnter(GameObject& other) {
    if (!other.get<DemoDrag>()) return;
    GameObject& o = gameObject();
    ++Visits;
    Occupied = true;
    world().tweens().color(o, kZoneLit, 0.3f);
    if (o.particles) o.particles->play();
    world().audio().playOneShot(o, Cheer);
}

void DemoZone::onTriggerExit(GameObject& other) {
    if (!other.get<DemoDrag>()) return;
    Occupied = false;
    world().tweens().color(gameObject(), kZoneIdle, 0.3f);
}

} // namespace sq
