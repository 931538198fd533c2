// train_tasks.cpp: the train's cleaning tasks, in the order the child meets them. Each used tool
// leaves, a cheer plays and the next tool flies in; only once it has arrived does it blink (the
// sprayer pulses) and do it and its dirt come alive, so nothing can be taken while it flies. The
// garbage and the tools, which land one by one, have chains of their own (train_main.cpp).
#include "levels/train/train_main.h"

#include "interaction/celebration.h"

namespace sq {
namespace {

constexpr float kSlowMove = 1;              // the wiper leaves and the bin comes in slower than the rest
constexpr Vec3 kToolsIn{-4.81f, -3.67f, 0}; // where the cloths and the roller wait to be taken

void hideAll(const std::vector<ObjRef>& objects) {
    for (const ObjRef& o : objects)
        o->setActive(false);
}

} // namespace

const TaskTable<TrainMain>& trainTasks() {
    static const TaskTable<TrainMain> table{
        .counts =
            {
                {"Mud", 3},
                {"garbage", 3},
                {"BoxTools", 4},
                {"ClothDustRemove", 3},
                {"SprayerDustRemove", 3}, // each stain's child 0 is the spot the second cloth wipes
                {"ScrachDust", 3},
            },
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
                 .in = {1.9f, -3.75f, 0},
                 .seconds = kSlowMove,
                 .nextHint = Hint::none(),
                 .dirt = "garbage",
                 .dirtHint = Hint::blink(TrainMain::kItemBlink),
                 .atReport =
                     [](TrainMain& m) {
                         m.WiperIndicator->setActive(false);
                         hideAll(m.MudIndicator);
                     }},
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
                 .atReport = [](TrainMain&) { stopLoopSound(); },
                 .whenGone = [](TrainMain& m) { m.Particles->setActive(false); }},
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
                 .atReport = [](TrainMain& m) { hideAll(m.ScrachIndicator); },
                 .whenGone =
                     [](TrainMain& m) {
                         playCheer();
                         celebrate(m, [&m] { m.NextBtn(); });
                     }},
            },
    };
    return table;
}

} // namespace sq
