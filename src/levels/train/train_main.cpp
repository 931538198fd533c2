// train_main.cpp: the train, task by task, in the order the child meets it.
//
// A cleaning task ends with its last piece of dirt: the tool leaves, the child hears a cheer and
// the next tool flies in; only once it has arrived does it blink and do it and its dirt come
// alive, so nothing can be picked up while it flies. Garbage and tools are counted when they have
// landed in the bin or the box, so however quickly they are dropped, exactly one landing fills it.
#include "levels/train/train_main.h"

#include "core/sound_manager.h"
#include "engine/world.h"
#include "frontend/loading.h"
#include "levels/train/train_tools.h"

namespace sq {

namespace {

constexpr Color kBlinkGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kMove = 0.5f;  // every move but the wiper's and the bin's
constexpr float kSlowMove = 1; // the wiper and the bin
constexpr float kToolBlink = 0.5f;
constexpr float kItemBlink = 1; // garbage and tool items blink slower than tools
constexpr float kPulseTime = 0.5f;

// How many pieces each counted task has.
constexpr std::int32_t kMud = 3;
constexpr std::int32_t kGarbage = 3;
constexpr std::int32_t kTools = 4;
constexpr std::int32_t kClothDust = 3;
constexpr std::int32_t kStains = 3;
constexpr std::int32_t kStainSpots = 3;
constexpr std::int32_t kScratches = 3;

// Where things work, land and leave to.
constexpr Vec3 kWiperIn{5.389999f, -1.97f, 0}, kWiperOut{12.88f, 0, 0};
constexpr Vec3 kBinIn{1.9f, -3.75f, 0}, kBinOut{15.45f, -3.893f, 0};
constexpr Vec3 kAboveBin{1.94f, -2.07f, 0}, kIntoBin{1.77f, -3.97f, 0};
constexpr Vec3 kAboveBox{-1.74f, -1.88f, 0}, kIntoBox{-1.74f, -3.08f, 0};
constexpr Vec3 kBoxInTrain{-5.06f, -0.76f, 0};
constexpr Vec3 kCylinderInTrain{-3.744f, -0.955f, 0};
constexpr Vec3 kCapInTrain{-4.281f, -0.94f, 0};
constexpr Vec3 kClothIn{-4.81f, -3.67f, 0}, kClothOut{-12.84f, 0.31f, 0};
constexpr Vec3 kSprayerIn{-5.49f, -3.61f, 0}, kSprayerOut{-12.66f, -2.12f, 0};
constexpr Vec3 kSecondClothIn{-4.81f, -3.67f, 0}, kSecondClothOut{-15.06f, 0.31f, 0};
constexpr Vec3 kRollerIn{-4.81f, -3.67f, 0}, kRollerOut{-14.86f, -2.59f, 0};

// Carried into the wagon, they shrink to fit beside the closed box; the cap's shrink outlasts
// its move, so the door closes while it still shrinks.
constexpr float kCarriedScale = 0.5f;
constexpr float kCylinderShrink = 0.48f;
constexpr float kCapShrink = 0.6f;

constexpr float kDirtPulse = 1.1f;
constexpr float kSprayerPulse = 1.1f;
constexpr float kSpotPulse = 0.95f;

std::string countProblem(const char* field, std::size_t has, std::int32_t needs, const char* what) {
    return std::string(field) + " holds " + std::to_string(has) + " objects; " + what + " needs exactly " +
           std::to_string(needs);
}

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
        .field("NextScene", &TrainMain::NextScene)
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
        .field("GarbagSound", &TrainMain::GarbagSound)
        .field("CleaningSound", &TrainMain::CleaningSound)
        .field("MoppingSound", &TrainMain::MoppingSound)
        .field("SpraySound", &TrainMain::SpraySound)
        .field("NextArrowSound", &TrainMain::NextArrowSound)
        .op("WiperCleanComplete", &TrainMain::WiperCleanComplete)
        .op("DustCleanWithCleaner", &TrainMain::DustCleanWithCleaner)
        .op("DustCleanWithSprayer", &TrainMain::DustCleanWithSprayer)
        .op("Cleaner1CleanComplete", &TrainMain::Cleaner1CleanComplete)
        .op("ScretchRemoveComplete", &TrainMain::ScretchRemoveComplete)
        .op("NextBtn", &TrainMain::NextBtn)
        .op("NextSceneLoading", &TrainMain::NextSceneLoading);
}

// A scene with fewer pieces than a task counts would stop the level at that task; one with more
// would leave dirt behind once the tool has gone.
std::string TrainMain::validate() const {
    const struct {
        const char* field;
        const std::vector<ObjRef>& list;
        std::int32_t needs;
        const char* what;
    } counts[] = {
        {"Mud", Mud, kMud, "the wiper's task"},
        {"garbage", garbage, kGarbage, "the bin"},
        {"BoxTools", BoxTools, kTools, "the tool box"},
        {"ClothDustRemove", ClothDustRemove, kClothDust, "the cloth's task"},
        {"SprayerDustRemove", SprayerDustRemove, kStains, "the sprayer's task"},
        {"ScrachDust", ScrachDust, kScratches, "the roller's task"},
    };
    for (const auto& c : counts)
        if (c.list.size() != static_cast<std::size_t>(c.needs))
            return countProblem(c.field, c.list.size(), c.needs, c.what);
    for (std::size_t i = 0; i < SprayerDustRemove.size(); ++i)
        if (!SprayerDustRemove[i]->child(0))
            return "SprayerDustRemove[" + std::to_string(i) + "] '" + SprayerDustRemove[i]->name() +
                   "' has no child: the second cloth's task needs the spot under each stain";
    return {};
}

// ---- The level, from the wiper to the arrow ----------------------------------------------------

void TrainMain::start() {
    bringIn(Wiper, kWiperIn, kSlowMove, [this] { mudReady(); });
}

void TrainMain::mudReady() {
    show(WiperIndicator, true);
    blink(Wiper, kToolBlink);
    enableCollider(Wiper);
    for (const ObjRef& mud : Mud)
        enableCollider(mud);
}

void TrainMain::WiperCleanComplete() {
    if (++DustCounter != kMud) return;
    show(WiperIndicator, false);
    for (const ObjRef& hint : MudIndicator)
        show(hint, false); // the wiper leaves still held: its release never comes
    retire(Wiper, kWiperOut, kSlowMove, [this] {
        cheer();
        bringIn(DustBin, kBinIn, kSlowMove, [this] { garbageReady(); });
    });
}

void TrainMain::garbageReady() {
    enableCollider(DustBin);
    for (const ObjRef& item : garbage) {
        enableCollider(item);
        blink(item, kItemBlink);
    }
}

// Each piece of garbage has a trip of its own; the one whose landing fills the bin sends it away.
void TrainMain::GarbageInCan(GameObject& temp) {
    land(
        {ObjRef(&temp), kAboveBin, kIntoBin}, [this] { playEffect(GarbagSound); },
        [this, item = ObjRef(&temp)] {
            item->setParent(&*DustBin); // it leaves with the bin
            if (++garbagcount != kGarbage) return;
            show(DustBinIndicator, false);
            note("leave " + DustBin->name());
            world().tweens().move(*DustBin, kBinOut, kMove).onComplete(guarded([this] {
                cheer();
                boxReady();
            }));
        });
}

void TrainMain::boxReady() {
    enableCollider(ToolBox);
    for (const ObjRef& item : BoxTools) {
        enableCollider(item);
        blink(item, kItemBlink);
    }
}

void TrainMain::ToolsInCan(GameObject& tempo) {
    land(
        {ObjRef(&tempo), kAboveBox, kIntoBox}, [] {},
        [this, item = ObjRef(&tempo)] {
            item->setParent(&*ToolBox);
            if (++ToolsCount == kTools) boxFull();
        });
}

// The box shuts, the wagon's door opens and the box, the extinguisher and its cap are carried in.
void TrainMain::boxFull() {
    show(ToolBox, false); // and the tools packed in it
    show(BoxFrontLayer, false);
    show(BoxClose, true);
    show(TrainCloseDoor, false);
    show(TrainOpenDoor, true);
    note("door open");
    world().tweens().move(*BoxClose, kBoxInTrain, kMove).onComplete(guarded([this] {
        show(BoxIndicator, false);
        enableCollider(FireCylender);
        world().tweens().scale(*FireCylender, kCarriedScale, kCylinderShrink);
        world().tweens().move(*FireCylender, kCylinderInTrain, kMove).onComplete(guarded([this] {
            enableCollider(Cap);
            world().tweens().scale(*Cap, kCarriedScale, kCapShrink);
            world().tweens().move(*Cap, kCapInTrain, kMove).onComplete(guarded([this] {
                show(TrainOpenDoor, false);
                show(TrainCloseDoor, true);
                note("door close");
                cheer();
                bringIn(DustCleaner, kClothIn, kMove, [this] { clothReady(); });
            }));
        }));
    }));
}

void TrainMain::clothReady() {
    blink(DustCleaner, kToolBlink);
    for (const ObjRef& dust : ClothDustRemove) {
        pulse(dust, kDirtPulse);
        enableCollider(dust);
    }
    enableCollider(DustCleaner);
}

void TrainMain::DustCleanWithCleaner() {
    if (++DustCleanCounter != kClothDust) return;
    retire(DustCleaner, kClothOut, kMove, [this] {
        cheer();
        bringIn(SprayerCleaner, kSprayerIn, kMove, [this] { sprayerReady(); });
    });
}

void TrainMain::sprayerReady() {
    pulse(SprayerCleaner, kSprayerPulse); // the sprayer pulses instead of blinking
    enableCollider(SprayerCleaner);
    for (const ObjRef& stain : SprayerDustRemove) {
        enableCollider(stain);
        pulse(stain, kDirtPulse);
    }
}

void TrainMain::DustCleanWithSprayer() {
    if (++SprayerCleanCounter != kStains) return;
    // The sprayer is still in the child's hand: its release, which would stop both, never comes.
    if (SoundManager* s = SoundManager::instance) s->StopLoop();
    retire(SprayerCleaner, kSprayerOut, kMove, [this] {
        show(Particles, false);
        cheer();
        bringIn(DustCleaner1, kSecondClothIn, kMove, [this] { secondClothReady(); });
    });
}

void TrainMain::secondClothReady() {
    blink(DustCleaner1, kToolBlink);
    enableCollider(DustCleaner1);
    for (const ObjRef& stain : SprayerDustRemove)
        if (GameObject* spot = stain->child(0)) {
            pulse(ObjRef(spot), kSpotPulse);
            enableCollider(ObjRef(spot));
        }
}

void TrainMain::Cleaner1CleanComplete() {
    if (++DustCleanCounter1 != kStainSpots) return;
    retire(DustCleaner1, kSecondClothOut, kMove, [this] {
        cheer();
        bringIn(Roller, kRollerIn, kMove, [this] { rollerReady(); });
    });
}

void TrainMain::rollerReady() {
    blink(Roller, kToolBlink);
    enableCollider(Roller);
    for (const ObjRef& scratch : ScrachDust)
        enableCollider(scratch);
}

void TrainMain::ScretchRemoveComplete() {
    if (++ScretchCount != kScratches) return;
    for (const ObjRef& hint : ScrachIndicator)
        show(hint, false); // the roller leaves still held
    retire(Roller, kRollerOut, kMove, [this] {
        cheer();
        NextBtn();
    });
}

void TrainMain::NextBtn() {
    note("next-arrow");
    playEffect(NextArrowSound);
    show(NextScene, true);
}

void TrainMain::NextSceneLoading() {
    world().tweens().killAll(); // no completion step may run after the request
    Loading::LoadingScene(world(), 2);
}

// ---- Vocabulary ----------------------------------------------------------------------------------

// Above the bin or the box, then down into it on the room's own layer; `landed` runs once it is in.
void TrainMain::land(const Landing& landing, Step sound, Step landed) {
    world()
        .tweens()
        .move(*landing.item, landing.above, kMove)
        .onComplete(guarded([this, landing, sound = std::move(sound), landed = std::move(landed)] {
            sound();
            changeMySortingLayer("Default", *landing.item);
            world()
                .tweens()
                .move(*landing.item, landing.into, kMove)
                .onComplete(guarded([this, landing, landed] {
                    note("land " + landing.item->name());
                    landed();
                }));
        }));
}

void TrainMain::retire(const ObjRef& tool, const Vec3& to, float seconds, Step then) {
    GameObject& t = *tool;
    note("retire " + t.name());
    if (Component* drag = t.get(TrainDrag::kTypeName)) world().destroy(*drag);
    world().removeCollider(t); // it neither comes off the finger again nor touches dirt
    world().tweens().move(t, to, seconds).onComplete(guarded(std::move(then)));
}

void TrainMain::bringIn(const ObjRef& what, const Vec3& to, float seconds, Step then) {
    GameObject& o = *what;
    note("bring-in " + o.name());
    world().tweens().move(o, to, seconds).onComplete(guarded(std::move(then)));
}

// The trace tells which step of the level ran last, for tests and for finding where a run stalled.
void TrainMain::note(const std::string& step) {
    world().trace().event("level", step);
}

void TrainMain::blink(const ObjRef& what, float seconds) {
    world().tweens().color(*what, kBlinkGrey, seconds).setLoops(-1, LoopType::Restart);
}

void TrainMain::pulse(const ObjRef& what, float scale) {
    world().tweens().scale(*what, scale, kPulseTime).setLoops(-1, LoopType::Restart);
}

void TrainMain::cheer() const {
    if (SoundManager* s = SoundManager::instance) s->PlayCherUp();
}

void TrainMain::playEffect(const std::string& clip) const {
    if (SoundManager* s = SoundManager::instance) s->PlayEffect(clip);
}

void TrainMain::show(const ObjRef& o, bool shown) {
    o->setActive(shown);
}

void TrainMain::enableCollider(const ObjRef& o) {
    if (o->collider) o->collider->enabled = true;
}

void TrainMain::changeMySortingLayer(const std::string& layer, GameObject& o) {
    if (o.sprite) o.sprite->layer = layer;
    for (GameObject* child : o.children())
        if (child->activeSelf()) changeMySortingLayer(layer, *child);
}

// Steps run from tweens of other objects; they do nothing once the director itself is gone.
TrainMain::Step TrainMain::guarded(Step step) const {
    return [self = ObjRef(&gameObject()), me = this, step = std::move(step)] {
        const GameObject* o = self.get();
        if (o && o->get(kTypeName) == me) step();
    };
}

} // namespace sq
