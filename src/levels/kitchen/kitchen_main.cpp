// kitchen_main.cpp: the kitchen from its start to the open fridge, in the order the child meets it.
//
// The bin comes first and the garbage wakes; five pieces into the bin send it away. Then each
// cleaning tool flies in (kitchen_tasks.cpp holds the tasks' rows): it retires when its last piece
// of dirt is gone, the child hears a cheer and the next one comes. The four appliances go onto the
// counter one after the other, the table and chairs slide in, and the fridge opens to a close-up
// whose germs are tapped away and whose dust and stains are wiped with two cloths.
#include "levels/kitchen/kitchen_main.h"

#include "core/sound_manager.h"
#include "engine/world.h"
#include "interaction/level_director.h"
#include "levels/kitchen/kitchen_tools.h"

namespace sq {

namespace {

constexpr float kTweenTime = 0.5f;
constexpr float kBinTime = 1; // the bin rolls in and out slowly
constexpr Color kBlinkGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kGarbageBlink = 1;
constexpr float kClothBlink = 0.5f;

constexpr std::int32_t kGarbage = 5;
constexpr std::int32_t kFridgeGerms = 6;

constexpr Vec3 kBinIn{-1.84f, -3.99f, 0}, kBinOut{15.88f, -3.25f, 0};
constexpr Vec3 kAboveBin{-1.69f, -2.15f, 0}, kIntoBin{-1.99f, -4.13f, 0};
constexpr Vec3 kClothIn{5.24f, -2.56f, 0};
constexpr float kClothDustPulse = 1.1f;

// The appliances wait by the table for the child, one at a time, and go onto the counter.
constexpr Vec3 kApplianceWait{-0.75f, -3.79f, 0};
constexpr Vec3 kCoffeeSpot{2.25f, -0.61f, 0};
constexpr Vec3 kOvenSpot{-4.82f, -1.398f, 0};
constexpr Vec3 kMixerSpot{-3.33f, -0.9f, 0};
constexpr Vec3 kJuicerSpot{-6.22f, -1.482f, 0};
constexpr Vec3 kTableSpot{2.98f, -3.57f, 0};
constexpr Vec3 kChairSpot{-0.46f, -3.82f, 0};
constexpr Vec3 kChair1Spot{-0.86f, -3.23f, 0};
constexpr float kFridgeDustPulse = 0.9f;
constexpr float kFridgeDustLivePulse = 0.98f;

bool hits(const ObjRef& target, const Vec3& p) {
    const GameObject* o = target.get();
    return o && tapHits(*o, p.x, p.y);
}

} // namespace

bool KitchenMain::SpoonDoneWithBowl = false;

void KitchenMain::describe(ComponentInfo<KitchenMain>& c) {
    c.field("SpoonDoneWithBowl", &KitchenMain::SpoonDoneWithBowl)
        .field("StartFilling", &KitchenMain::StartFilling)
        .field("dustBin", &KitchenMain::dustBin)
        .field("DustCleaner", &KitchenMain::DustCleaner)
        .field("SprayerCleaner", &KitchenMain::SprayerCleaner)
        .field("DustCleaner1", &KitchenMain::DustCleaner1)
        .field("wiper", &KitchenMain::wiper)
        .field("Mop", &KitchenMain::Mop)
        .field("Brush", &KitchenMain::Brush)
        .field("Coffee", &KitchenMain::Coffee)
        .field("garbage", &KitchenMain::garbage)
        .field("ClothDustRemove", &KitchenMain::ClothDustRemove)
        .field("SprayerDustRemove", &KitchenMain::SprayerDustRemove)
        .field("water", &KitchenMain::water)
        .field("FlorDustItem", &KitchenMain::FlorDustItem)
        .field("SpiderDustItem", &KitchenMain::SpiderDustItem)
        .field("DustBinIndicator", &KitchenMain::DustBinIndicator)
        .field("SprayIndicator", &KitchenMain::SprayIndicator)
        .field("Particles", &KitchenMain::Particles)
        .field("WiperIndicator", &KitchenMain::WiperIndicator)
        .field("MopIndicator", &KitchenMain::MopIndicator)
        .field("SpiderIndicator", &KitchenMain::SpiderIndicator)
        .field("garbagcount", &KitchenMain::garbagcount)
        .field("DustCleanCounter", &KitchenMain::DustCleanCounter)
        .field("SprayerCleanCounter", &KitchenMain::SprayerCleanCounter)
        .field("Cleaner1Count", &KitchenMain::Cleaner1Count)
        .field("MopCounter", &KitchenMain::MopCounter)
        .field("BrushCounter", &KitchenMain::BrushCounter)
        .field("GarbagSound", &KitchenMain::GarbagSound)
        .field("CleaningSound", &KitchenMain::CleaningSound)
        .field("MoppingSound", &KitchenMain::MoppingSound)
        .field("SpraySound", &KitchenMain::SpraySound)
        .field("DustCleanSound", &KitchenMain::DustCleanSound)
        .field("Owen", &KitchenMain::Owen)
        .field("Mixer", &KitchenMain::Mixer)
        .field("Juicer", &KitchenMain::Juicer)
        .field("Coffee1", &KitchenMain::Coffee1)
        .field("Owen1", &KitchenMain::Owen1)
        .field("Mixer1", &KitchenMain::Mixer1)
        .field("Juicer1", &KitchenMain::Juicer1)
        .field("Table", &KitchenMain::Table)
        .field("Chair", &KitchenMain::Chair)
        .field("Chair1", &KitchenMain::Chair1)
        .field("Fridge", &KitchenMain::Fridge)
        .field("FridgeIndicators", &KitchenMain::FridgeIndicators)
        .field("KitchenBGMiniGame", &KitchenMain::KitchenBGMiniGame)
        .field("ClothCleaner3", &KitchenMain::ClothCleaner3)
        .field("ClothCleaner4", &KitchenMain::ClothCleaner4)
        .field("PizzaBox", &KitchenMain::PizzaBox)
        .field("FridgeGerms", &KitchenMain::FridgeGerms)
        .field("FridgeDust", &KitchenMain::FridgeDust)
        .field("FridgeStainGerms", &KitchenMain::FridgeStainGerms)
        .field("FridgeGermsCount", &KitchenMain::FridgeGermsCount)
        .field("FridgeDustCount", &KitchenMain::FridgeDustCount)
        .field("FridgeStainCount", &KitchenMain::FridgeStainCount)
        .field("GermSound", &KitchenMain::GermSound)
        .field("SendWitchBox", &KitchenMain::SendWitchBox)
        .field("Tomato1", &KitchenMain::Tomato1)
        .field("Tomato2", &KitchenMain::Tomato2)
        .field("Tomato3", &KitchenMain::Tomato3)
        .field("Juice1", &KitchenMain::Juice1)
        .field("Juice2", &KitchenMain::Juice2)
        .field("FishCan", &KitchenMain::FishCan)
        .field("Bread", &KitchenMain::Bread)
        .field("Jam", &KitchenMain::Jam)
        .field("Milk1", &KitchenMain::Milk1)
        .field("Milk2", &KitchenMain::Milk2)
        .field("IceCream1", &KitchenMain::IceCream1)
        .field("IceCream2", &KitchenMain::IceCream2)
        .field("Cake1", &KitchenMain::Cake1)
        .field("Cake2", &KitchenMain::Cake2)
        .field("Soda1", &KitchenMain::Soda1)
        .field("Soda2", &KitchenMain::Soda2)
        .field("PizzaBoxIndicator", &KitchenMain::PizzaBoxIndicator)
        .field("SendWitchBoxIndicator", &KitchenMain::SendWitchBoxIndicator)
        .field("Tomato1Indicator", &KitchenMain::Tomato1Indicator)
        .field("Tomato2Indicator", &KitchenMain::Tomato2Indicator)
        .field("Tomato3Indicator", &KitchenMain::Tomato3Indicator)
        .field("Juice1Indicator", &KitchenMain::Juice1Indicator)
        .field("Juice2Indicator", &KitchenMain::Juice2Indicator)
        .field("FishCanIndicator", &KitchenMain::FishCanIndicator)
        .field("BreadIndicator", &KitchenMain::BreadIndicator)
        .field("JamIndicator", &KitchenMain::JamIndicator)
        .field("Milk1Indicator", &KitchenMain::Milk1Indicator)
        .field("Milk2Indicator", &KitchenMain::Milk2Indicator)
        .field("IceCream1Indicator", &KitchenMain::IceCream1Indicator)
        .field("IceCream2Indicator", &KitchenMain::IceCream2Indicator)
        .field("Cake1Indicator", &KitchenMain::Cake1Indicator)
        .field("Cake2Indicator", &KitchenMain::Cake2Indicator)
        .field("Soda1Indicator", &KitchenMain::Soda1Indicator)
        .field("Soda2Indicator", &KitchenMain::Soda2Indicator)
        .field("counterForTomato", &KitchenMain::counterForTomato)
        .field("OvenBGMiniGame", &KitchenMain::OvenBGMiniGame)
        .field("Spoon", &KitchenMain::Spoon)
        .field("Bowldough", &KitchenMain::Bowldough)
        .field("SpoonParicles", &KitchenMain::SpoonParicles)
        .field("Bowl", &KitchenMain::Bowl)
        .field("OpenDoor", &KitchenMain::OpenDoor)
        .field("CloseDoor", &KitchenMain::CloseDoor)
        .field("OvenButten", &KitchenMain::OvenButten)
        .field("DoughCoocking", &KitchenMain::DoughCoocking)
        .field("OvenLight", &KitchenMain::OvenLight)
        .field("NextScene", &KitchenMain::NextScene)
        .field("BowlIndicator", &KitchenMain::BowlIndicator)
        .field("DoughIndicator", &KitchenMain::DoughIndicator)
        .field("SpoonFillingSound", &KitchenMain::SpoonFillingSound)
        .field("OvenSound", &KitchenMain::OvenSound)
        .field("NextArrowSound", &KitchenMain::NextArrowSound)
        .op("DustCleanWithCleaner", &KitchenMain::DustCleanWithCleaner)
        .op("DustCleanWithSprayer", &KitchenMain::DustCleanWithSprayer)
        .op("Cleaner1CleanComplete", &KitchenMain::Cleaner1CleanComplete)
        .op("WiperCleanComplete", &KitchenMain::WiperCleanComplete)
        .op("MopCleanComplete", &KitchenMain::MopCleanComplete)
        .op("BrushCleanComplete", &KitchenMain::BrushCleanComplete)
        .op("CoffeePlaced", &KitchenMain::CoffeePlaced)
        .op("OwenPlaced", &KitchenMain::OwenPlaced)
        .op("MixerPlaced", &KitchenMain::MixerPlaced)
        .op("JuicerPlaced", &KitchenMain::JuicerPlaced)
        .op("FridgeDustcleanComplete", &KitchenMain::FridgeDustcleanComplete)
        .op("FridgeStainCleanComplete", &KitchenMain::FridgeStainCleanComplete)
        .op("PizzaBoxPlace", &KitchenMain::PizzaBoxPlace)
        .op("SendWitchBoxPlaced", &KitchenMain::SendWitchBoxPlaced)
        .op("AllTomatoPlaced", &KitchenMain::AllTomatoPlaced)
        .op("AllJuicePlaced", &KitchenMain::AllJuicePlaced)
        .op("FishCanPlaced", &KitchenMain::FishCanPlaced)
        .op("BreadPlaced", &KitchenMain::BreadPlaced)
        .op("JamPlaced", &KitchenMain::JamPlaced)
        .op("AllMilkPlaced", &KitchenMain::AllMilkPlaced)
        .op("AllIceCreamPlaced", &KitchenMain::AllIceCreamPlaced)
        .op("AllCakePlaced", &KitchenMain::AllCakePlaced)
        .op("AllSodaPlaced", &KitchenMain::AllSodaPlaced)
        .op("SpoonPlaced", &KitchenMain::SpoonPlaced)
        .op("doughAppearInBowal", &KitchenMain::doughAppearInBowal)
        .op("doughMoveInOven", &KitchenMain::doughMoveInOven)
        .op("NextBtn", &KitchenMain::NextBtn)
        .op("NextSceneLoading", &KitchenMain::NextSceneLoading);
}

std::string KitchenMain::validate() const {
    if (FridgeGerms.size() != static_cast<std::size_t>(kFridgeGerms))
        return "FridgeGerms holds " + std::to_string(FridgeGerms.size()) +
               " germs; the fridge needs exactly " + std::to_string(kFridgeGerms);
    return bakingFault();
}

// ---- The bin and the garbage ---------------------------------------------------------------------

void KitchenMain::start() {
    SpoonDoneWithBowl = false; // a kitchen played before in this run may have left it set
    StartFilling = false;
    moveTo(
        dustBin, kBinIn,
        [this] {
            for (const ObjRef& item : garbage) {
                setCollider(item, true);
                blink(item, kGarbageBlink);
            }
        },
        kBinTime);
}

// Each item drops into the bin on its own; only the one that lands fifth sends the bin away.
void KitchenMain::GarbageInCan(GameObject& temp) {
    const ObjRef item(&temp);
    moveTo(item, kAboveBin, [this, item] {
        playEffect(GarbagSound);
        changeMySortingLayer("Default", *item);
        moveTo(item, kIntoBin, [this, item] { garbageInBin(*item); });
    });
}

void KitchenMain::garbageInBin(GameObject& item) {
    item.setParent(dustBin.get());
    if (++garbagcount != kGarbage) return;
    note("retire " + dustBin->name());
    moveTo(
        dustBin, kBinOut,
        [this] {
            cheer();
            bringIn(DustCleaner, kClothIn, [this] { clothReady(); });
        },
        kBinTime);
}

void KitchenMain::clothReady() {
    blink(DustCleaner, kClothBlink);
    for (const ObjRef& dust : ClothDustRemove)
        pulse(dust, kClothDustPulse);
    setCollider(DustCleaner, true);
}

// ---- The appliances, one after the other ---------------------------------------------------------

void KitchenMain::coffeeReady() {
    setCollider(Coffee, true);
}

void KitchenMain::placeAppliance(const ObjRef& appliance, const Vec3& spot, Step then) {
    moveTo(appliance, spot, [this, appliance, then = std::move(then)] {
        changeMySortingLayer("Default", *appliance);
        removeDragAndCollider(world(), *appliance);
        then();
    });
}

void KitchenMain::CoffeePlaced() {
    placeAppliance(Coffee, kCoffeeSpot,
                   [this] { bringIn(Owen, kApplianceWait, [this] { setCollider(Owen, true); }); });
}

void KitchenMain::OwenPlaced() {
    placeAppliance(Owen, kOvenSpot,
                   [this] { bringIn(Mixer, kApplianceWait, [this] { setCollider(Mixer, true); }); });
}

void KitchenMain::MixerPlaced() {
    placeAppliance(Mixer, kMixerSpot,
                   [this] { bringIn(Juicer, kApplianceWait, [this] { setCollider(Juicer, true); }); });
}

void KitchenMain::JuicerPlaced() {
    placeAppliance(Juicer, kJuicerSpot, [this] { furnitureIn(); });
}

// The table and its two chairs slide in one after the other; then the fridge waits for a tap.
void KitchenMain::furnitureIn() {
    bringIn(Table, kTableSpot, [this] {
        bringIn(Chair, kChairSpot, [this] {
            bringIn(Chair1, kChair1Spot, [this] {
                cheer();
                setCollider(Fridge, true);
                show(FridgeIndicators, true);
                for (const ObjRef& dust : FridgeDust)
                    pulse(dust, kFridgeDustPulse);
            });
        });
    });
}

// ---- The fridge: taps on its door and on its germs -----------------------------------------------

void KitchenMain::update(float dt) {
    const Input& input = world().input();
    if (input.pointerWentDown()) { // a press the settings panel took is not a tap
        const Vec3 p = input.pointerWorld();
        // Germs first: the tap that opens the fridge must not also pop a germ it has just shown.
        tapGerms(p);
        tapFridge(p);
        tapOven(p);
    }
    pour(dt);
}

void KitchenMain::tapFridge(const Vec3& p) {
    if (!hits(Fridge, p)) return;
    note("open " + KitchenBGMiniGame->name());
    setCollider(Fridge, false);
    show(FridgeIndicators, false);
    show(KitchenBGMiniGame, true);
}

void KitchenMain::tapGerms(const Vec3& p) {
    for (const ObjRef& germ : FridgeGerms) {
        if (!hits(germ, p)) continue;
        // Decided at the tap: only the germ that completes the six leads on, once its pop is over.
        const bool last = ++FridgeGermsCount == kFridgeGerms;
        playEffect(GermSound);
        if (germ->animation) germ->animation->enabled = false;
        setCollider(germ, false); // a germ counts once
        Tween& shrink = world().tweens().scale(*germ, 0, kTweenTime);
        if (last) shrink.onComplete(guarded([this] { fridgeGermsGone(); }));
    }
}

void KitchenMain::fridgeGermsGone() {
    bringIn(ClothCleaner3, kClothIn, [this] { fridgeClothReady(); });
}

void KitchenMain::fridgeClothReady() {
    blink(ClothCleaner3, kClothBlink);
    setCollider(ClothCleaner3, true);
    for (const ObjRef& dust : FridgeDust) {
        setCollider(dust, true);
        pulse(dust, kFridgeDustLivePulse);
    }
}

// ---- Vocabulary ----------------------------------------------------------------------------------

void KitchenMain::retire(const ObjRef& tool, const Vec3& to, Step then) {
    note("retire " + tool->name());
    removeDragAndCollider(world(), *tool); // it neither comes off the finger again nor touches dirt
    moveTo(tool, to, std::move(then));
}

void KitchenMain::bringIn(const ObjRef& item, const Vec3& to, Step then) {
    world()
        .tweens()
        .move(*item, to, kTweenTime)
        .onStart(guarded([this, name = item->name()] { note("bring-in " + name); }))
        .onComplete(guarded(std::move(then)));
}

void KitchenMain::moveTo(const ObjRef& item, const Vec3& to, Step then, float seconds) {
    world().tweens().move(*item, to, seconds).onComplete(guarded(std::move(then)));
}

// The trace tells which step of the level ran last, for tests and for finding where a run stalled.
void KitchenMain::note(const std::string& step) {
    world().trace().event("level", step);
}

void KitchenMain::blink(const ObjRef& item, float seconds) {
    world().tweens().color(*item, kBlinkGrey, seconds).setLoops(-1, LoopType::Restart);
}

void KitchenMain::pulse(const ObjRef& dirt, float scale) {
    world().tweens().scale(*dirt, scale, kTweenTime).setLoops(-1, LoopType::Restart);
}

void KitchenMain::cheer() const {
    if (SoundManager* s = SoundManager::instance) s->PlayCherUp();
}

void KitchenMain::stopLoop() const {
    if (SoundManager* s = SoundManager::instance) s->StopLoop();
}

void KitchenMain::playEffect(const std::string& clip) const {
    if (SoundManager* s = SoundManager::instance) s->PlayEffect(clip);
}

void KitchenMain::show(const ObjRef& o, bool shown) {
    o->setActive(shown);
}

void KitchenMain::setCollider(const ObjRef& o, bool enabled) {
    if (o->collider) o->collider->enabled = enabled;
}

void KitchenMain::changeMySortingLayer(const std::string& myLayer, GameObject& o) {
    if (o.sprite) o.sprite->layer = myLayer;
    for (GameObject* child : o.children())
        if (child->activeSelf()) changeMySortingLayer(myLayer, *child);
}

// Steps run from tweens of other objects; they do nothing once the director itself is gone.
KitchenMain::Step KitchenMain::guarded(Step step) const {
    return [self = ObjRef(&gameObject()), me = this, step = std::move(step)] {
        const GameObject* o = self.get();
        if (o && o->get(kTypeName) == me) step();
    };
}

} // namespace sq
