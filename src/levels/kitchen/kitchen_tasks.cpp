// kitchen_tasks.cpp: the kitchen's tasks from the first cloth to the pizza box, in the order the
// child meets them. Each used tool leaves the room, a cheer plays and the next one flies in; only
// once it has arrived does it and its dirt come alive, so nothing can be taken or cleaned while it
// flies. The appliances go onto their spots one after the other, each bringing the next; the
// fridge's germs are tapped away, and its two cloths work inside the open fridge without a cheer.
#include "levels/kitchen/kitchen_main.h"

namespace sq {
namespace {

// The oven, the mixer and the juicer wait by the table for the child, one at a time.
constexpr Vec3 kApplianceWait{-0.75f, -3.79f, 0};
constexpr Vec3 kFridgeClothIn{5.24f, -2.56f, 0};

void hide(const ObjRef& o) {
    o->setActive(false);
}

// An appliance goes onto its spot; the next one comes to wait and is usable when it is there.
// Appliances do not blink.
TaskRow<KitchenMain> appliance(std::string_view report, std::string_view item, Vec3 spot,
                               std::string_view next) {
    return {.report = report,
            .tool = item,
            .out = spot,
            .settles = true,
            .cheer = Cheer::None,
            .next = next,
            .in = kApplianceWait,
            .nextHint = Hint::none()};
}

} // namespace

const TaskTable<KitchenMain>& kitchenTasks() {
    static const TaskTable<KitchenMain> table = [] {
        TaskTable<KitchenMain> t{
            .counts =
                {
                    {"garbage", 5},
                    {"ClothDustRemove", 7},
                    {"SprayerDustRemove", 5}, // each target's child 0 is the wet spot the second cloth wipes
                    {"FlorDustItem", 5},
                    {"SpiderDustItem", 2},
                    {"FridgeGerms", 6},
                    {"FridgeDust", 8},
                    {"FridgeStainGerms", 7},
                },
            .rows =
                {
                    // The sprayer does not blink; its targets do, quickly.
                    {.report = "DustCleanWithCleaner",
                     .counter = "DustCleanCounter",
                     .pieces = "ClothDustRemove",
                     .tool = "DustCleaner",
                     .out = {15.13f, 0.15f, 0},
                     .next = "SprayerCleaner",
                     .in = {-5.87f, -3.58f, 0},
                     .nextHint = Hint::none(),
                     .dirt = "SprayerDustRemove",
                     .dirtHint = Hint::blink(0.3f)},
                    // The sprayer is still in the child's hand: its let-go, which would stop the
                    // spray, its fan and its hint, never comes.
                    {.report = "DustCleanWithSprayer",
                     .counter = "SprayerCleanCounter",
                     .pieces = "SprayerDustRemove",
                     .tool = "SprayerCleaner",
                     .out = {-14.94f, -3.58f, 0},
                     .next = "DustCleaner1",
                     .in = {5.24f, -3.74f, 0},
                     .dirt = "SprayerDustRemove",
                     .part = Part::FirstChild,
                     .dirtHint = Hint::pulse(0.95f),
                     .atReport = [](KitchenMain&) { stopLoopSound(); },
                     .whenGone =
                         [](KitchenMain& m) {
                             hide(m.Particles);
                             hide(m.SprayIndicator);
                         }},
                    {.report = "Cleaner1CleanComplete",
                     .counter = "Cleaner1Count",
                     .pieces = "SprayerDustRemove",
                     .tool = "DustCleaner1",
                     .out = {17.15f, 0.15f, 0},
                     .next = "wiper",
                     .in = {5.24f, -2.18f, 0},
                     .nextHint = Hint::none(),
                     .dirt = "water"},
                    // One puddle: its report ends the task.
                    {.report = "WiperCleanComplete",
                     .tool = "wiper",
                     .out = {13, -1.81f, 0},
                     .next = "Mop",
                     .in = {-2.49f, -1.9f, 0},
                     .nextHint = Hint::none(),
                     .dirt = "FlorDustItem",
                     .whenGone = [](KitchenMain& m) { hide(m.WiperIndicator); }},
                    {.report = "MopCleanComplete",
                     .counter = "MopCounter",
                     .pieces = "FlorDustItem",
                     .tool = "Mop",
                     .out = {-12.78f, -2, 0},
                     .next = "Brush",
                     .in = {-5.87f, -3.58f, 0},
                     .nextHint = Hint::none(),
                     .dirt = "SpiderDustItem",
                     .whenGone = [](KitchenMain& m) { hide(m.MopIndicator); }},
                    // The brush leaves still held: its arrows go with it.
                    {.report = "BrushCleanComplete",
                     .counter = "BrushCounter",
                     .pieces = "SpiderDustItem",
                     .tool = "Brush",
                     .out = {-14.35f, -0.31f, 0},
                     .next = "Coffee",
                     .in = {2.5f, -3.26f, 0},
                     .nextHint = Hint::none(),
                     .atReport =
                         [](KitchenMain& m) {
                             for (const ObjRef& h : m.SpiderIndicator)
                                 hide(h);
                         }},

                    // The appliances onto the counters; after the juicer the table and chairs come.
                    appliance("CoffeePlaced", "Coffee", {2.25f, -0.61f, 0}, "Owen"),
                    appliance("OwenPlaced", "Owen", {-4.82f, -1.398f, 0}, "Mixer"),
                    appliance("MixerPlaced", "Mixer", {-3.33f, -0.9f, 0}, "Juicer"),
                    {.report = "JuicerPlaced",
                     .tool = "Juicer",
                     .out = {-6.22f, -1.482f, 0},
                     .settles = true,
                     .cheer = Cheer::None,
                     .whenGone = [](KitchenMain& m) { m.furnitureIn(); }},

                    // The open fridge: six germs to tap away, then its dust and its stains.
                    {.taps = "FridgeGerms",
                     .counter = "FridgeGermsCount",
                     .pieces = "FridgeGerms",
                     .clip = "GermSound",
                     .cheer = Cheer::None,
                     .next = "ClothCleaner3",
                     .in = kFridgeClothIn,
                     .dirt = "FridgeDust",
                     .dirtHint = Hint::pulse(0.98f)},
                    {.report = "FridgeDustcleanComplete",
                     .counter = "FridgeDustCount",
                     .pieces = "FridgeDust",
                     .tool = "ClothCleaner3",
                     .out = {18.34f, -2.83f, 0},
                     .cheer = Cheer::None,
                     .next = "ClothCleaner4",
                     .in = kFridgeClothIn,
                     .dirt = "FridgeStainGerms",
                     .dirtHint = Hint::pulse(0.9f),
                     .whenArrived = [](KitchenMain& m) { m.fridgeClothArrived(); }},
                    {.report = "FridgeStainCleanComplete",
                     .counter = "FridgeStainCount",
                     .pieces = "FridgeStainGerms",
                     .tool = "ClothCleaner4",
                     .out = {20.9f, -3.2f, 0},
                     .cheer = Cheer::None,
                     .next = "PizzaBox",
                     .in = {-5.878f, -2.04f, 0}},
                },
        };
        for (std::vector<TaskRow<KitchenMain>> more : {kitchenStockingTasks(), kitchenBakingTasks()})
            t.rows.insert(t.rows.end(), more.begin(), more.end());
        return t;
    }();
    return table;
}

} // namespace sq
