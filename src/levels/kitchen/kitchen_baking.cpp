// kitchen_baking.cpp: the baking at the level's end. The oven view opens and the spoon comes; the
// child scoops dough with it and holds it over the glass bowl, which fills as the spoon empties;
// the bowl goes into the oven; a tap shuts the door, a tap on the big button bakes the dough
// (the button turns back, the light glows, the dough browns), a tap opens the door again, and the
// next arrow leads out of the kitchen.
#include "core/sound_manager.h"
#include "engine/world.h"
#include "interaction/celebration.h"
#include "interaction/level_director.h"
#include "levels/kitchen/kitchen_main.h"

namespace sq {

namespace {

constexpr float kSpoonDelay = 1;
constexpr float kTurnTime = 0.5f;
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

GameObject* spoonDough(const GameObject& spoon) {
    return spoon.children().empty() ? nullptr : spoon.children().front();
}

void clickSound() {
    SoundManager::Click();
}

// The blink of its sprite paused where it is and the sprite white again.
void paintWhite(World& world, GameObject& o) {
    world.tweens().pause(o.id(), TweenTarget::Sprite);
    if (o.sprite) o.sprite->color = kWhite;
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

// The oven view opens as the spoon sets off, a second after the fridge has closed.
void KitchenMain::CallingSpoon() {
    runChain(
        *this,
        {chain::tween([spoon = Spoon, view = OvenBGMiniGame](World& w) -> Tween& {
             return w.tweens().move(*spoon, kSpoonIn, kTurnTime).setDelay(kSpoonDelay).onStart([&w, view] {
                 if (!view.get()) return;
                 traceStep(w, "open " + view->name());
                 view->setActive(true);
             });
         }),
         chain::wake(Spoon)});
}

// The spoon dips into the pot, comes up with a dollop and waits to be carried to the bowl, taken
// by its second grab box.
void KitchenMain::SpoonPlaced() {
    BowlIndicator->setActive(false);
    SpoonDoneWithBowl = true;
    const ObjRef spoon = Spoon;
    runChain(*this,
             {chain::move(spoon, kAbovePot), chain::settle(spoon), chain::then([spoon] {
                  if (spoon->sprite) spoon->sprite->order = kOrderInPot;
              }),
              chain::rotate(spoon, kTipped), chain::move(spoon, kInDough), chain::then([spoon] {
                  if (GameObject* dough = spoonDough(*spoon)) dough->setActive(true);
              }),
              chain::together({chain::rotate(spoon, kLevel, {.delay = kTurnTime}),
                               chain::move(spoon, kOutOfPot, {.delay = kTurnTime})}),
              chain::then([this, spoon] { world().addComponent<Kitchendrag>(*spoon); }), chain::wake(spoon)});
}

void KitchenMain::doughAppearInBowal() {
    changeSortingLayer(*Spoon, "Default");
    if (Spoon->sprite) Spoon->sprite->order = kOrderOverBowl;
    DoughIndicator->setActive(false);
    runChain(*this, {chain::move(Spoon, kOverBowl), chain::rotate(Spoon, kTipped), chain::then([this] {
                         if (SpoonParicles->particles) SpoonParicles->particles->play();
                         if (SoundManager* s = SoundManager::instance) s->PlayLoop(SpoonFillingSound);
                         StartFilling = true;
                     })});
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
            stopLoopSound();
            doughMoveInOven();
        }
    }
    if (GameObject* dough = spoonDough(*Spoon); dough && dough->sprite) {
        const Vec2 size = drawnSize(*dough->sprite);
        if (size.y > 0) setDrawnSize(*dough->sprite, {size.x, size.y - kSpoonEmptyRate * dt});
    }
}

void KitchenMain::doughMoveInOven() {
    runChain(*this, {chain::rotate(Spoon, kLevel), chain::move(Spoon, kSpoonRest), chain::then([this] {
                         if (Bowl->collider) Bowl->collider->enabled = true;
                     }),
                     chain::move(Bowl, kBowlInOven), chain::cheer(), chain::wake(OpenDoor)});
}

// The oven's taps, after the fridge's. One tap works one part of the oven: the open door's box
// may hold the button, and the door's tap enables the button in the same frame.
void KitchenMain::tapOven(const Vec3& p) {
    if (hits(OpenDoor, p)) {
        shutDoor();
    } else if (hits(OvenButten, p)) {
        bake();
    } else if (hits(CloseDoor, p)) {
        traceStep(world(), "open " + OpenDoor->name());
        CloseDoor->collider->enabled = false;
        clickSound();
        playCheer();
        OpenDoor->setActive(true);
        CloseDoor->setActive(false);
        celebrate(*this, [this] { NextBtn(); });
    }
}

void KitchenMain::shutDoor() {
    traceStep(world(), "shut " + OpenDoor->name());
    clickSound();
    OpenDoor->collider->enabled = false;
    CloseDoor->setActive(true);
    if (OvenButten->collider) OvenButten->collider->enabled = true;
    showHint(world(), *OvenButten, Hint::blink());
    OpenDoor->setActive(false);
}

// The button turns a little, then slowly back over the baking while the dough browns.
void KitchenMain::bake() {
    traceStep(world(), "bake " + DoughCoocking->name());
    clickSound();
    if (SoundManager* s = SoundManager::instance) s->PlayLoop(OvenSound);
    paintWhite(world(), *OvenButten);
    OvenLight->setActive(true);
    OvenButten->collider->enabled = false;
    runChain(*this, {chain::rotate(OvenButten, kButtonTurned, {.seconds = kButtonTurn}),
                     chain::together({chain::tween([dough = DoughCoocking](World& w) -> Tween& {
                                          return w.tweens().color(*dough, kWhite, kBakeTime);
                                      }),
                                      chain::rotate(OvenButten, kLevel, {.seconds = kBakeTime})}),
                     chain::stopLoop(), chain::effect(OvenDingSound), chain::show(OvenLight, false),
                     chain::then([this] { paintWhite(world(), *OpenDoor); }), chain::wake(CloseDoor)});
}

} // namespace sq
