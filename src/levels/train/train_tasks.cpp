// train_tasks.cpp: the train's cleaning tasks, in the order the child meets them. The wiper flies
// in slowly, its hint and the mud show. Each used tool
// leaves, a cheer plays and the next tool flies in; only once it has arrived does it blink (the
// sprayer pulses) and do it and its dirt come alive, so nothing can be taken while it flies. The
// garbage and the tools, which land one by one, have chains of their own (train_main.cpp).
#include "levels/train/train_main.h"


namespace sq {
namespace {

constexpr float kSlowMove = 1; // the wiper comes and leaves and the bin comes in slower than the rest
constexpr Vec3 kWiperIn{5.389999f, -1.97f, 0};
constexpr Vec3 kToolsIn{-4.81f, -3.67f, 0}; // where the cloths and the roller wait to be taken

} // namespace

const TaskTable& trainTasks() {
    static const TaskTable table{
        .director = TrainMain::kTypeName,
        .counts =
            {
                {"Mud", 3},
                {"garbage", 3},
                {"BoxTools", 4},
                {"ClothDustRemove", 3},
                {"SprayerDustRemove", 3}, // each stain's child 0 is the spot the second cloth wipes
                {"ScrachDust", 3},
            },
        .start = {step::bringIn("Wiper", kWiperIn, {.seconds = kSlowMove}), step::show("WiperIndicator"),
                  step::wake("Wiper"), step::wake("Mud", Hint::none())},
        .rows =
            {
                // The last splat is wiped while the wiper is held: its let-go, which would hide
                // the mud's hints, never comes. The bin comes for the garbage.
                {.report = "WiperCleanComplete",
                 .counter = "DustCounter",
                 .pieces = "Mud",
                 .tool = "Wiper",
                 .out = {12.88f, 0, 0},
                 .next = "DustBin",
                 .in = TrainMain::kBinIn,
                 .seconds = kSlowMove,
                 .nextHint = Hint::none(),
                 .dirt = "garbage",
                 .dirtHint = Hint::blink(TrainMain::kItemBlink),
                 .atReport = {step::hide("WiperIndicator"), step::hide("MudIndicator")}},
                {.report = "DustCleanWithCleaner",
                 .counter = "DustCleanCounter",
                 .pieces = "ClothDustRemove",
                 .tool = "DustCleaner",
                 .out = {-12.84f, 0.31f, 0},
                 .next = "SprayerCleaner",
                 .in = {-5.49f, -3.61f, 0},
                 .nextHint = Hint::pulse(1.1f), // the sprayer pulses instead of blinking
                 .dirt = "SprayerDustRemove",
                 .dirtHint = Hint::pulse(1.1f)},
                // The sprayer is still in the child's hand: its let-go, which would stop the spray
                // and its fan, never comes.
                {.report = "DustCleanWithSprayer",
                 .counter = "SprayerCleanCounter",
                 .pieces = "SprayerDustRemove",
                 .tool = "SprayerCleaner",
                 .out = {-12.66f, -2.12f, 0},
                 .next = "DustCleaner1",
                 .in = kToolsIn,
                 .dirt = "SprayerDustRemove",
                 .part = Part::FirstChild,
                 .dirtHint = Hint::pulse(0.95f),
                 .atReport = {step::stopLoop()},
                 .whenGone = {step::hide("Particles")}},
                {.report = "Cleaner1CleanComplete",
                 .counter = "DustCleanCounter1",
                 .pieces = "SprayerDustRemove",
                 .tool = "DustCleaner1",
                 .out = {-15.06f, 0.31f, 0},
                 .next = "Roller",
                 .in = kToolsIn,
                 .dirt = "ScrachDust"},
                // The roller leaves still held: its hints go with it. The arrow follows the cheer.
                {.report = "ScretchRemoveComplete",
                 .counter = "ScretchCount",
                 .pieces = "ScrachDust",
                 .tool = "Roller",
                 .out = {-14.86f, -2.59f, 0},
                 .cheer = Cheer::None,
                 .atReport = {step::hide("ScrachIndicator")},
                 .whenGone = {step::cheer(), step::celebrate(), step::nextArrow()}},
            },
    };
    return table;
}

} // namespace sq
