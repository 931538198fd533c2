// kitchen_baking.cpp: the baking at the level's end. The oven view opens and the spoon comes; the
// child scoops dough with it and holds it over the glass bowl, which fills as the spoon empties;
// the bowl goes into the oven; a tap shuts the door, a tap on the big button bakes the dough
// (the button turns back, the light glows, the dough browns), a tap opens the door again, and the
// next arrow leads out of the kitchen.
#include "core/sound_manager.h"
#include "engine/world.h"
#include "frontend/loading.h"
#include "levels/kitchen/kitchen_main.h"
#include "levels/kitchen/kitchen_tools.h"

namespace sq {

namespace {

constexpr float kSpoonDelay = 1;
constexpr float kTurnTime = 0.5f;
constexpr float kBlinkTime = 0.5f;
constexpr Color kWhite{1, 1, 1, 1};

constexpr Vec3 kSpoonIn{4.4f, -2.98f, 0};
constexpr Vec3 kAbovePot{6.08f, 1.28f, 0}, kInDough{5.171f, 0.697f, 0}, kOutOfPot{5.376f, 1.2f, 0};
constexpr Vec3 kOverBowl{0.8f, -0.7f, 0};
constexpr Vec3 kSpoonRest{3.2f, -2.41f, 0};
constexpr Vec3 kBowlInOven{-1.01f, 1.08f, 0};
constexpr Vec3 kTipped{0, 0, 16.84f}, kLevel{0, 0, 0};
constexpr int kOrderInPot = 73, kOrderOverBowl = 76;

// The bowl is full at this height of its dough; the dough pours in and leaves the spoon at
// these rates, in world units per second of game time.
constexpr float kFullBowl = 1.15f;
constexpr float kPourRate = 0.25f, kSpoonEmptyRate = 0.1f;

constexpr Vec3 kButtonTurned{0, 0, -33.64f};
constexpr float kButtonTurn = 0.1f, kBakeTime = 3;

bool hits(const ObjRef& target, const Vec3& p) {
    const GameObject* o = target.get();
    return o && tapHits(*o, p.x, p.y);
}

GameObject* spoonDough(const GameObject& spoon) {
    return spoon.children().empty() ? nullptr : spoon.children().front();
}

void clickSound() {
    if (SoundManager* s = SoundManager::instance) s->PlayEffect(s->buttonClick);
}

bool overlap(const Bounds& a, const Bounds& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

} // namespace

// The spoon needs a second grab box for its second drag: its first drop takes one away. And one
// tap must never reach two oven parts, so the button lies apart from the open oven's box.
std::string KitchenMain::bakingFault() const {
    const GameObject& spoon = *Spoon;
    const bool twoBoxes = spoon.collider && spoon.collider->shape == ColliderShape::Box &&
                          spoon.spareColliders.size() == 1 &&
                          spoon.spareColliders.front().shape == ColliderShape::Box;
    if (!twoBoxes) return "the spoon needs two box colliders, one for each of its drops";
    if (OpenDoor->collider && OvenButten->collider &&
        overlap(OpenDoor->colliderBounds(), OvenButten->colliderBounds()))
        return "OvenButten's collider overlaps OpenDoor's: one tap would close the door and bake at once";
    return {};
}

void KitchenMain::CallingSpoon() {
    world()
        .tweens()
        .move(*Spoon, kSpoonIn, kTurnTime)
        .setDelay(kSpoonDelay)
        .onStart(guarded([this] {
            note("open " + OvenBGMiniGame->name());
            show(OvenBGMiniGame, true);
        }))
        .onComplete(guarded([this] {
            blink(Spoon, kBlinkTime);
            setCollider(Spoon, true);
        }));
}

void KitchenMain::turn(const ObjRef& o, const Vec3& euler, float seconds, Step then) {
    world().tweens().rotate(*o, euler, seconds).onComplete(guarded(std::move(then)));
}

// The spoon dips into the pot, comes up with a dollop and waits to be carried to the bowl.
void KitchenMain::SpoonPlaced() {
    show(BowlIndicator, false);
    SpoonDoneWithBowl = true;
    moveTo(Spoon, kAbovePot, [this] {
        changeMySortingLayer("Default", *Spoon);
        if (Spoon->sprite) Spoon->sprite->order = kOrderInPot;
        turn(Spoon, kTipped, kTurnTime, [this] {
            moveTo(Spoon, kInDough, [this] {
                if (GameObject* dough = spoonDough(*Spoon)) dough->setActive(true);
                world().tweens().rotate(*Spoon, kLevel, kTurnTime).setDelay(kTurnTime);
                world()
                    .tweens()
                    .move(*Spoon, kOutOfPot, kTurnTime)
                    .setDelay(kTurnTime)
                    .onComplete(guarded([this] {
                        world().addComponent<Kitchendrag>(*Spoon);
                        setCollider(Spoon, true); // the spoon's second grab box
                        blink(Spoon, kBlinkTime);
                    }));
            });
        });
    });
}

void KitchenMain::doughAppearInBowal() {
    changeMySortingLayer("Default", *Spoon);
    if (Spoon->sprite) Spoon->sprite->order = kOrderOverBowl;
    show(DoughIndicator, false);
    moveTo(Spoon, kOverBowl, [this] {
        turn(Spoon, kTipped, kTurnTime, [this] {
            if (SpoonParicles->particles) SpoonParicles->particles->play();
            if (SoundManager* s = SoundManager::instance) s->PlayLoop(SpoonFillingSound);
            StartFilling = true;
        });
    });
}

// Every frame while it pours: the bowl's dough rises until the bowl is full, and the spoon's
// dough goes down, once more in the frame that finds the bowl full.
void KitchenMain::pour(float dt) {
    if (!StartFilling) return;
    if (Sprite* bowl = Bowldough->sprite ? &*Bowldough->sprite : nullptr) {
        const Vec2 size = drawnSize(*bowl);
        if (size.y < kFullBowl) {
            setDrawnSize(*bowl, {size.x, size.y + kPourRate * dt});
        } else {
            StartFilling = false;
            if (SpoonParicles->particles) SpoonParicles->particles->stop();
            stopLoop();
            doughMoveInOven();
        }
    }
    if (GameObject* dough = spoonDough(*Spoon); dough && dough->sprite) {
        const Vec2 size = drawnSize(*dough->sprite);
        if (size.y > 0) setDrawnSize(*dough->sprite, {size.x, size.y - kSpoonEmptyRate * dt});
    }
}

void KitchenMain::doughMoveInOven() {
    turn(Spoon, kLevel, kTurnTime, [this] {
        moveTo(Spoon, kSpoonRest, [this] {
            setCollider(Bowl, true);
            moveTo(Bowl, kBowlInOven, [this] {
                cheer();
                setCollider(OpenDoor, true);
                blink(OpenDoor, kBlinkTime);
            });
        });
    });
}

// The oven's taps, after the fridge's. One tap works one part of the oven: the open door's box
// may hold the button, and the door's tap enables the button in the same frame.
void KitchenMain::tapOven(const Vec3& p) {
    if (hits(OpenDoor, p)) {
        shutDoor();
    } else if (hits(OvenButten, p)) {
        bake();
    } else if (hits(CloseDoor, p)) {
        note("open " + OpenDoor->name());
        setCollider(CloseDoor, false);
        clickSound();
        cheer();
        show(OpenDoor, true);
        show(CloseDoor, false);
        NextBtn();
    }
}

void KitchenMain::shutDoor() {
    note("shut " + OpenDoor->name());
    clickSound();
    setCollider(OpenDoor, false);
    show(CloseDoor, true);
    setCollider(OvenButten, true);
    blink(OvenButten, kBlinkTime);
    show(OpenDoor, false);
}

void KitchenMain::paintWhite(const ObjRef& o) {
    world().tweens().pause(o->id(), TweenTarget::Sprite);
    if (o->sprite) o->sprite->color = kWhite;
}

// The button turns a little, then slowly back over the baking while the dough browns.
void KitchenMain::bake() {
    note("bake " + DoughCoocking->name());
    clickSound();
    if (SoundManager* s = SoundManager::instance) s->PlayLoop(OvenSound);
    paintWhite(OvenButten);
    show(OvenLight, true);
    setCollider(OvenButten, false);
    turn(OvenButten, kButtonTurned, kButtonTurn, [this] {
        world().tweens().color(*DoughCoocking, kWhite, kBakeTime);
        turn(OvenButten, kLevel, kBakeTime, [this] {
            stopLoop();
            show(OvenLight, false);
            paintWhite(OpenDoor);
            setCollider(CloseDoor, true);
            blink(CloseDoor, kBlinkTime);
        });
    });
}

void KitchenMain::NextBtn() {
    note("next-arrow");
    playEffect(NextArrowSound);
    show(NextScene, true);
}

void KitchenMain::NextSceneLoading() {
    world().tweens().killAll(); // no completion step may run after the request
    Loading::LoadingScene(world(), 2);
}

} // namespace sq
