// train_main.cpp: the train's director: its fields, the garbage and the tools that land one by
// one, and the door that opens for the full box.
//
// Garbage and tools are counted when they have landed in the bin or the box, each on a chain of
// its own, so however quickly they are dropped, exactly one landing fills the bin or the box and
// runs what follows. The cleaning tasks are rows of the task table (train_tasks.cpp).
#include "levels/train/train_main.h"

#include "engine/world.h"

namespace sq {

namespace {

constexpr Vec3 kBinOut{15.45f, -3.893f, 0};
constexpr Vec3 kAboveBin{1.94f, -2.07f, 0}, kIntoBin{1.77f, -3.97f, 0};
constexpr Vec3 kAboveBox{-1.74f, -1.88f, 0}, kIntoBox{-1.74f, -3.08f, 0};

// Carried into the wagon, they shrink to fit beside the closed box; the cap's shrink outlasts
// its move, so the door closes while it still shrinks.
constexpr Vec3 kBoxInTrain{-5.06f, -0.76f, 0};
constexpr Vec3 kCylinderInTrain{-3.744f, -0.955f, 0};
constexpr Vec3 kCapInTrain{-4.281f, -0.94f, 0};
constexpr float kCarriedScale = 0.5f;
constexpr float kCylinderShrink = 0.48f;
constexpr float kCapShrink = 0.6f;
constexpr Vec3 kClothIn{-4.81f, -3.67f, 0};

} // namespace

void TrainMain::describe(ComponentInfo<TrainMain>& c) {
    c.field("Wiper", &TrainMain::Wiper)
        .field("DustBin", &TrainMain::DustBin)
        .field("ToolBox", &TrainMain::ToolBox)
        .field("BoxClose", &TrainMain::BoxClose)
        .field("BoxFrontLayer", &TrainMain::BoxFrontLayer)
        .field("FireCylender", &TrainMain::FireCylender)
        .field("Cap", &TrainMain::Cap)
        .field("DustCleaner", &TrainMain::DustCleaner)
        .field("DustCleaner1", &TrainMain::DustCleaner1)
        .field("SprayerCleaner", &TrainMain::SprayerCleaner)
        .field("Roller", &TrainMain::Roller)
        .field("TrainOpenDoor", &TrainMain::TrainOpenDoor)
        .field("TrainCloseDoor", &TrainMain::TrainCloseDoor)
        .field("Particles", &TrainMain::Particles)
        .field("DustBinIndicator", &TrainMain::DustBinIndicator)
        .field("WiperIndicator", &TrainMain::WiperIndicator)
        .field("BoxIndicator", &TrainMain::BoxIndicator)
        .field("Mud", &TrainMain::Mud)
        .field("garbage", &TrainMain::garbage)
        .field("BoxTools", &TrainMain::BoxTools)
        .field("ClothDustRemove", &TrainMain::ClothDustRemove)
        .field("SprayerDustRemove", &TrainMain::SprayerDustRemove)
        .field("ScrachDust", &TrainMain::ScrachDust)
        .field("ScrachIndicator", &TrainMain::ScrachIndicator)
        .field("MudIndicator", &TrainMain::MudIndicator)
        .field("garbagcount", &TrainMain::garbagcount)
        .field("DustCounter", &TrainMain::DustCounter)
        .field("ToolsCount", &TrainMain::ToolsCount)
        .field("DustCleanCounter", &TrainMain::DustCleanCounter)
        .field("SprayerCleanCounter", &TrainMain::SprayerCleanCounter)
        .field("DustCleanCounter1", &TrainMain::DustCleanCounter1)
        .field("ScretchCount", &TrainMain::ScretchCount)
        .clip("GarbagSound", &TrainMain::GarbagSound)
        .clip("CleaningSound", &TrainMain::CleaningSound)
        .clip("MoppingSound", &TrainMain::MoppingSound)
        .clip("RollerSound", &TrainMain::RollerSound)
        .clip("SpraySound", &TrainMain::SpraySound);
    describeRoom(c, trainTasks());
}

// ---- The garbage and the tools, one landing at a time -------------------------------------------

std::vector<ChainStep> TrainMain::landing(GameObject& item, const Vec3& above, const Vec3& into,
                                          const ObjRef& container, std::string_view counter,
                                          std::string_view pieces, std::string sound) {
    const ObjRef it(&item);
    std::vector<ChainStep> steps{chain::move(it, above)};
    if (!sound.empty()) steps.push_back(chain::effect(std::move(sound)));
    steps.insert(steps.end(), {chain::settle(it), chain::move(it, into), chain::note("land " + item.name()),
                               chain::then([it, container] { it->setParent(&*container); }),
                               chain::onlyIf([this, counter, pieces] {
                                   return countUp(*this, counter, trainTasks().countOf(pieces));
                               })});
    return steps;
}

// Each piece of garbage has a trip of its own; the one whose landing fills the bin sends it away,
// the garbage in it.
void TrainMain::GarbageInCan(GameObject& temp) {
    std::vector<ChainStep> steps =
        landing(temp, kAboveBin, kIntoBin, DustBin, "garbagcount", "garbage", GarbagSound);
    steps.insert(steps.end(),
                 {chain::show(DustBinIndicator, false), chain::note("leave " + DustBin->name()),
                  chain::move(DustBin, kBinOut), chain::cheer(), chain::wake(ToolBox, Hint::none()),
                  chain::wake(BoxTools, Hint::blink(kItemBlink))});
    runChain(*this, std::move(steps));
}

// The tool that fills the box shuts it; the wagon's door opens, the box, the extinguisher and its
// cap are carried in and the door closes behind them.
void TrainMain::ToolsInCan(GameObject& tempo) {
    std::vector<ChainStep> steps = landing(tempo, kAboveBox, kIntoBox, ToolBox, "ToolsCount", "BoxTools", {});
    steps.insert(steps.end(),
                 {chain::show(ToolBox, false), // and the tools packed in it
                  chain::show(BoxFrontLayer, false), chain::show(BoxClose, true),
                  chain::show(TrainCloseDoor, false), chain::show(TrainOpenDoor, true),
                  chain::note("door open"), chain::move(BoxClose, kBoxInTrain),
                  chain::show(BoxIndicator, false), chain::wake(FireCylender, Hint::none()),
                  chain::together({chain::scale(FireCylender, kCarriedScale, {.seconds = kCylinderShrink}),
                                   chain::move(FireCylender, kCylinderInTrain)}),
                  chain::wake(Cap, Hint::none()),
                  chain::together({chain::scale(Cap, kCarriedScale, {.seconds = kCapShrink}),
                                   chain::move(Cap, kCapInTrain)}),
                  chain::show(TrainOpenDoor, false), chain::show(TrainCloseDoor, true),
                  chain::note("door close"), chain::cheer(), chain::bringIn(DustCleaner, kClothIn),
                  chain::wake(DustCleaner), chain::wake(ClothDustRemove, Hint::pulse(1.1f))});
    runChain(*this, std::move(steps));
}

} // namespace sq
