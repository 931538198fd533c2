// kitchen_tasks.cpp: the kitchen's tasks from the bin's arrival to the pizza box, in the order the
// child meets them. Each used tool leaves the room, a cheer plays and the next one flies in; only
// once it has arrived does it and its dirt come alive, so nothing can be taken or cleaned while it
// flies. The appliances go onto their spots one after the other, each bringing the next; the
// table and chairs slide in and the fridge waits for a tap; its germs are tapped away, and its two
// cloths work inside the open fridge without a cheer.
#include "levels/kitchen/kitchen_main.h"

namespace sq {
namespace {

// The oven, the mixer and the juicer wait by the table for the child, one at a time.
constexpr Vec3 kApplianceWait{-0.75f, -3.79f, 0};
constexpr Vec3 kFridgeClothIn{5.24f, -2.56f, 0};
constexpr float kBinTime = 1; // the bin rolls in slowly
constexpr Vec3 kTableSpot{2.98f, -3.57f, 0};
constexpr Vec3 kChairSpot{-0.46f, -3.82f, 0};
constexpr Vec3 kChair1Spot{-0.86f, -3.23f, 0};

// An appliance goes onto its spot; the next one comes to wait and is usable when it is there.
// Appliances do not blink.
TaskRow appliance(std::string_view report, std::string_view item, Vec3 spot, std::string_view next) {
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

const TaskTable& kitchenTasks() {
    static const TaskTable table{
        .director = KitchenMain::kTypeName,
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
        .start = {step::move("dustBin", KitchenMain::kBinIn, {.seconds = kBinTime}),
                  step::wake("garbage", Hint::blink(1))},
        // The fridge's door: its germs are tapped before it, so the tap that opens it pops none.
        .views = {{.target = "Fridge",
                   .indicator = "FridgeIndicators",
                   .view = "KitchenBGMiniGame",
                   .germs = "FridgeGerms"}},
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
                 .atReport = {step::stopLoop()},
                 .whenGone = {step::hide("Particles"), step::hide("SprayIndicator")}},
                // The wiper waits standing on the floor by the fridge, blinking: blue on blue, it
                // would not be seen otherwise.
                {.report = "Cleaner1CleanComplete",
                 .counter = "Cleaner1Count",
                 .pieces = "SprayerDustRemove",
                 .tool = "DustCleaner1",
                 .out = {17.15f, 0.15f, 0},
                 .next = "wiper",
                 .in = {5.24f, -2.9f, 0},
                 .dirt = "water"},
                // One puddle: its report ends the task.
                {.report = "WiperCleanComplete",
                 .tool = "wiper",
                 .out = {13, -1.81f, 0},
                 .next = "Mop",
                 .in = {-2.49f, -2.3f, 0}, // its strands on the floor
                 .nextHint = Hint::none(),
                 .dirt = "FlorDustItem",
                 .whenGone = {step::hide("WiperIndicator")}},
                {.report = "MopCleanComplete",
                 .counter = "MopCounter",
                 .pieces = "FlorDustItem",
                 .tool = "Mop",
                 .out = {-12.78f, -2, 0},
                 .next = "Brush",
                 .in = {-5.87f, -3.58f, 0},
                 .nextHint = Hint::none(),
                 .dirt = "SpiderDustItem",
                 .whenGone = {step::hide("MopIndicator")}},
                // The brush leaves still held: its arrows go with it.
                {.report = "BrushCleanComplete",
                 .counter = "BrushCounter",
                 .pieces = "SpiderDustItem",
                 .tool = "Brush",
                 .out = {-14.35f, -0.31f, 0},
                 .next = "Coffee",
                 .in = {2.5f, -3.26f, 0},
                 .nextHint = Hint::none(),
                 .atReport = {step::hide("SpiderIndicator")}},

                // The appliances onto the counters; after the juicer the table and chairs come,
                // and the fridge waits for a tap.
                appliance("CoffeePlaced", "Coffee", {2.25f, -0.61f, 0}, "Owen"),
                appliance("OwenPlaced", "Owen", {-4.82f, -1.398f, 0}, "Mixer"),
                appliance("MixerPlaced", "Mixer", {-3.33f, -0.9f, 0}, "Juicer"),
                {.report = "JuicerPlaced",
                 .tool = "Juicer",
                 .out = {-6.22f, -1.482f, 0},
                 .settles = true,
                 .cheer = Cheer::None,
                 .whenGone = {step::bringIn("Table", kTableSpot), step::bringIn("Chair", kChairSpot),
                              step::bringIn("Chair1", kChair1Spot), step::cheer(),
                              step::wake("Fridge", Hint::none()), step::show("FridgeIndicators"),
                              step::hint("FridgeDust", Hint::pulse(0.9f))}},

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
                 // It has no drag component of its own in the scene: it gets one on arrival.
                 .whenArrived = {step::addComponent("ClothCleaner4", kKitchendrag)}},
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
    return table;
}

} // namespace sq
