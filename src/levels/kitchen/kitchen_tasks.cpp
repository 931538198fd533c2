// kitchen_tasks.cpp: the kitchen's cleaning tasks as rows: which count ends each, which tool
// leaves where to, what it hides on its way, which tool comes next to where, and what wakes when
// that one has arrived. Every row plays the same story: the tool retires, the child hears a cheer
// (the fridge cloths get none: the fridge is still being worked in), the next one flies in, and
// only once it is there does it become usable.
#include "engine/world.h"
#include "levels/kitchen/kitchen_main.h"
#include "levels/kitchen/kitchen_tools.h"

namespace sq {

namespace {

constexpr float kSprayTargetBlink = 0.3f;
constexpr float kBlink = 0.5f; // the cloths and the pizza box
constexpr float kWetSpotPulse = 0.95f;
constexpr float kStainPulse = 0.9f;

} // namespace

struct KitchenMain::CleaningTask {
    std::int32_t KitchenMain::*counter; // nullptr: every call ends the task
    std::int32_t pieces;
    ObjRef KitchenMain::*tool;
    Vec3 out;
    bool stopsLoop;                           // the tool is still held: its release never comes
    std::vector<ObjRef KitchenMain::*> hides; // hints to hide once it has left
    bool cheers;
    ObjRef KitchenMain::*next;
    Vec3 in;
    void (KitchenMain::*ready)();
};

const KitchenMain::CleaningTask KitchenMain::kDustTask{&KitchenMain::DustCleanCounter,
                                                       7,
                                                       &KitchenMain::DustCleaner,
                                                       {15.13f, 0.15f, 0},
                                                       false,
                                                       {},
                                                       true,
                                                       &KitchenMain::SprayerCleaner,
                                                       {-5.87f, -3.58f, 0},
                                                       &KitchenMain::sprayerReady};
const KitchenMain::CleaningTask KitchenMain::kSprayTask{
    &KitchenMain::SprayerCleanCounter,
    5,
    &KitchenMain::SprayerCleaner,
    {-14.94f, -3.58f, 0},
    true,
    {&KitchenMain::Particles, &KitchenMain::SprayIndicator},
    true,
    &KitchenMain::DustCleaner1,
    {5.24f, -3.74f, 0},
    &KitchenMain::secondClothReady};
const KitchenMain::CleaningTask KitchenMain::kWetSpotTask{&KitchenMain::Cleaner1Count,
                                                          5,
                                                          &KitchenMain::DustCleaner1,
                                                          {17.15f, 0.15f, 0},
                                                          false,
                                                          {},
                                                          true,
                                                          &KitchenMain::wiper,
                                                          {5.24f, -2.18f, 0},
                                                          &KitchenMain::wiperReady};
// The single puddle ends its task at its first report.
const KitchenMain::CleaningTask KitchenMain::kWaterTask{nullptr,
                                                        1,
                                                        &KitchenMain::wiper,
                                                        {13, -1.81f, 0},
                                                        false,
                                                        {&KitchenMain::WiperIndicator},
                                                        true,
                                                        &KitchenMain::Mop,
                                                        {-2.49f, -1.9f, 0},
                                                        &KitchenMain::mopReady};
const KitchenMain::CleaningTask KitchenMain::kFloorTask{
    &KitchenMain::MopCounter,     5,    &KitchenMain::Mop,   {-12.78f, -2, 0},    false,
    {&KitchenMain::MopIndicator}, true, &KitchenMain::Brush, {-5.87f, -3.58f, 0}, &KitchenMain::brushReady};
const KitchenMain::CleaningTask KitchenMain::kCobwebTask{&KitchenMain::BrushCounter,
                                                         2,
                                                         &KitchenMain::Brush,
                                                         {-14.35f, -0.31f, 0},
                                                         false,
                                                         {},
                                                         true,
                                                         &KitchenMain::Coffee,
                                                         {2.5f, -3.26f, 0},
                                                         &KitchenMain::coffeeReady};
const KitchenMain::CleaningTask KitchenMain::kFridgeDustTask{&KitchenMain::FridgeDustCount,
                                                             8,
                                                             &KitchenMain::ClothCleaner3,
                                                             {18.34f, -2.83f, 0},
                                                             false,
                                                             {},
                                                             false,
                                                             &KitchenMain::ClothCleaner4,
                                                             {5.24f, -2.56f, 0},
                                                             &KitchenMain::stainClothReady};
const KitchenMain::CleaningTask KitchenMain::kFridgeStainTask{&KitchenMain::FridgeStainCount,
                                                              7,
                                                              &KitchenMain::ClothCleaner4,
                                                              {20.9f, -3.2f, 0},
                                                              false,
                                                              {},
                                                              false,
                                                              &KitchenMain::PizzaBox,
                                                              {-5.878f, -2.04f, 0},
                                                              &KitchenMain::pizzaBoxReady};

void KitchenMain::DustCleanWithCleaner() {
    finish(kDustTask);
}
void KitchenMain::DustCleanWithSprayer() {
    finish(kSprayTask);
}
void KitchenMain::Cleaner1CleanComplete() {
    finish(kWetSpotTask);
}
void KitchenMain::WiperCleanComplete() {
    finish(kWaterTask);
}
void KitchenMain::MopCleanComplete() {
    finish(kFloorTask);
}
void KitchenMain::BrushCleanComplete() {
    for (const ObjRef& hint : SpiderIndicator)
        show(hint, false); // the brush leaves still held: its release never comes
    finish(kCobwebTask);
}
void KitchenMain::FridgeDustcleanComplete() {
    finish(kFridgeDustTask);
}
void KitchenMain::FridgeStainCleanComplete() {
    finish(kFridgeStainTask);
}

void KitchenMain::finish(const CleaningTask& task) {
    if (task.counter && ++(this->*task.counter) != task.pieces) return;
    if (task.stopsLoop) stopLoop();
    retire(this->*task.tool, task.out, [this, &task] {
        for (ObjRef KitchenMain::*hint : task.hides)
            show(this->*hint, false);
        if (task.cheers) cheer();
        bringIn(this->*task.next, task.in, [this, &task] { (this->*task.ready)(); });
    });
}

// ---- What wakes when each tool has arrived -------------------------------------------------------

void KitchenMain::sprayerReady() {
    setCollider(SprayerCleaner, true);
    for (const ObjRef& target : SprayerDustRemove) {
        setCollider(target, true);
        blink(target, kSprayTargetBlink);
    }
}

void KitchenMain::secondClothReady() {
    blink(DustCleaner1, kBlink);
    setCollider(DustCleaner1, true);
    for (const ObjRef& target : SprayerDustRemove)
        if (GameObject* spot = target->child(0)) {
            pulse(ObjRef(spot), kWetSpotPulse);
            setCollider(ObjRef(spot), true);
        }
}

void KitchenMain::wiperReady() {
    setCollider(wiper, true);
    setCollider(water, true);
}

void KitchenMain::mopReady() {
    setCollider(Mop, true);
    for (const ObjRef& dust : FlorDustItem)
        setCollider(dust, true);
}

void KitchenMain::brushReady() {
    setCollider(Brush, true);
    for (const ObjRef& web : SpiderDustItem)
        setCollider(web, true);
}

void KitchenMain::stainClothReady() {
    setCollider(ClothCleaner4, true);
    world().addComponent<Kitchendrag>(*ClothCleaner4);
    blink(ClothCleaner4, kBlink);
    for (const ObjRef& stain : FridgeStainGerms) {
        setCollider(stain, true);
        pulse(stain, kStainPulse);
    }
}

void KitchenMain::pizzaBoxReady() {
    setCollider(PizzaBox, true);
    blink(PizzaBox, kBlink);
}

} // namespace sq
