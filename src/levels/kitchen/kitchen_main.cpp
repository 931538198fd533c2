// kitchen_main.cpp: the kitchen's director: its fields and the garbage. Most tasks are rows of
// its table (kitchen_tasks.cpp).
//
// The bin comes first and the garbage wakes. Each piece dropped on the bin rises over it and falls
// in on a chain of its own; the piece that lands fifth sends the bin away with all five inside,
// and the first cloth comes.
#include "levels/kitchen/kitchen_main.h"

#include "engine/world.h"

namespace sq {

namespace {

constexpr float kBinTime = 1; // the bin rolls out slowly, as it came in
constexpr Vec3 kBinOut{15.88f, -3.25f, 0};
constexpr Vec3 kAboveBin{-1.69f, -2.15f, 0}, kIntoBin{-1.99f, -4.13f, 0};
constexpr Vec3 kClothIn{5.24f, -2.56f, 0};

} // namespace

bool KitchenMain::SpoonDoneWithBowl = false;

// A scene names each of the director's fields and operations by its member's name, written once.
#define KITCHEN(member) #member, &KitchenMain::member

void KitchenMain::describe(ComponentInfo<KitchenMain>& c) {
    c.field(KITCHEN(SpoonDoneWithBowl))
        .field(KITCHEN(StartFilling))
        .field(KITCHEN(dustBin))
        .field(KITCHEN(DustCleaner))
        .field(KITCHEN(SprayerCleaner))
        .field(KITCHEN(DustCleaner1))
        .field(KITCHEN(wiper))
        .field(KITCHEN(Mop))
        .field(KITCHEN(Brush))
        .field(KITCHEN(Coffee))
        .field(KITCHEN(garbage))
        .field(KITCHEN(ClothDustRemove))
        .field(KITCHEN(SprayerDustRemove))
        .field(KITCHEN(water))
        .field(KITCHEN(FlorDustItem))
        .field(KITCHEN(SpiderDustItem))
        .field(KITCHEN(DustBinIndicator))
        .field(KITCHEN(SprayIndicator))
        .field(KITCHEN(Particles))
        .field(KITCHEN(WiperIndicator))
        .field(KITCHEN(MopIndicator))
        .field(KITCHEN(SpiderIndicator))
        .field(KITCHEN(garbagcount))
        .field(KITCHEN(DustCleanCounter))
        .field(KITCHEN(SprayerCleanCounter))
        .field(KITCHEN(Cleaner1Count))
        .field(KITCHEN(MopCounter))
        .field(KITCHEN(BrushCounter))
        .clip(KITCHEN(GarbagSound))
        .clip(KITCHEN(CleaningSound))
        .clip(KITCHEN(MoppingSound))
        .clip(KITCHEN(SpraySound))
        .clip(KITCHEN(DustCleanSound))
        .clip(KITCHEN(MopSound))
        .field(KITCHEN(Owen))
        .field(KITCHEN(Mixer))
        .field(KITCHEN(Juicer))
        .field(KITCHEN(Coffee1))
        .field(KITCHEN(Owen1))
        .field(KITCHEN(Mixer1))
        .field(KITCHEN(Juicer1))
        .field(KITCHEN(Table))
        .field(KITCHEN(Chair))
        .field(KITCHEN(Chair1))
        .field(KITCHEN(Fridge))
        .field(KITCHEN(FridgeIndicators))
        .field(KITCHEN(KitchenBGMiniGame))
        .field(KITCHEN(ClothCleaner3))
        .field(KITCHEN(ClothCleaner4))
        .field(KITCHEN(PizzaBox))
        .field(KITCHEN(FridgeGerms))
        .field(KITCHEN(FridgeDust))
        .field(KITCHEN(FridgeStainGerms))
        .field(KITCHEN(FridgeGermsCount))
        .field(KITCHEN(FridgeDustCount))
        .field(KITCHEN(FridgeStainCount))
        .clip(KITCHEN(GermSound))
        .field(KITCHEN(SendWitchBox))
        .field(KITCHEN(Tomato1))
        .field(KITCHEN(Tomato2))
        .field(KITCHEN(Tomato3))
        .field(KITCHEN(Juice1))
        .field(KITCHEN(Juice2))
        .field(KITCHEN(FishCan))
        .field(KITCHEN(Bread))
        .field(KITCHEN(Jam))
        .field(KITCHEN(Milk1))
        .field(KITCHEN(Milk2))
        .field(KITCHEN(IceCream1))
        .field(KITCHEN(IceCream2))
        .field(KITCHEN(Cake1))
        .field(KITCHEN(Cake2))
        .field(KITCHEN(Soda1))
        .field(KITCHEN(Soda2))
        .field(KITCHEN(PizzaBoxIndicator))
        .field(KITCHEN(SendWitchBoxIndicator))
        .field(KITCHEN(Tomato1Indicator))
        .field(KITCHEN(Tomato2Indicator))
        .field(KITCHEN(Tomato3Indicator))
        .field(KITCHEN(Juice1Indicator))
        .field(KITCHEN(Juice2Indicator))
        .field(KITCHEN(FishCanIndicator))
        .field(KITCHEN(BreadIndicator))
        .field(KITCHEN(JamIndicator))
        .field(KITCHEN(Milk1Indicator))
        .field(KITCHEN(Milk2Indicator))
        .field(KITCHEN(IceCream1Indicator))
        .field(KITCHEN(IceCream2Indicator))
        .field(KITCHEN(Cake1Indicator))
        .field(KITCHEN(Cake2Indicator))
        .field(KITCHEN(Soda1Indicator))
        .field(KITCHEN(Soda2Indicator))
        .field(KITCHEN(counterForTomato))
        .field(KITCHEN(OvenBGMiniGame))
        .field(KITCHEN(Spoon))
        .field(KITCHEN(Bowldough))
        .field(KITCHEN(SpoonParicles))
        .field(KITCHEN(Bowl))
        .field(KITCHEN(OpenDoor))
        .field(KITCHEN(CloseDoor))
        .field(KITCHEN(OvenButten))
        .field(KITCHEN(DoughCoocking))
        .field(KITCHEN(OvenLight))
        .field(KITCHEN(BowlIndicator))
        .field(KITCHEN(DoughIndicator))
        .clip(KITCHEN(SpoonFillingSound))
        .clip(KITCHEN(OvenSound))
        .clip(KITCHEN(OvenDingSound))
        .op(KITCHEN(PizzaBoxPlace))
        .op(KITCHEN(SendWitchBoxPlaced))
        .op(KITCHEN(AllTomatoPlaced))
        .op(KITCHEN(AllJuicePlaced))
        .op(KITCHEN(FishCanPlaced))
        .op(KITCHEN(BreadPlaced))
        .op(KITCHEN(JamPlaced))
        .op(KITCHEN(AllMilkPlaced))
        .op(KITCHEN(AllIceCreamPlaced))
        .op(KITCHEN(AllCakePlaced))
        .op(KITCHEN(AllSodaPlaced))
        .op(KITCHEN(SpoonPlaced))
        .op(KITCHEN(doughAppearInBowal))
        .op(KITCHEN(doughMoveInOven))
        .itemOp("GarbageInCan", std::function<void(KitchenMain&, GameObject&)>(&KitchenMain::GarbageInCan));
    describeRoom(c, kitchenTasks());
}

#undef KITCHEN

// ---- The bin and the garbage ---------------------------------------------------------------------

void KitchenMain::start() {
    SpoonDoneWithBowl = false; // a kitchen played before in this run may have left it set
    StartFilling = false;
    RoomDirector::start();
}

void KitchenMain::GarbageInCan(GameObject& temp) {
    const ObjRef item(&temp);
    runChain(*this, {chain::move(item, kAboveBin), chain::effect(GarbagSound), chain::settle(item),
                     chain::move(item, kIntoBin), chain::then([this, item] { garbageLanded(*item); })});
}

void KitchenMain::garbageLanded(GameObject& item) {
    item.setParent(dustBin.get());
    if (!countUp(*this, "garbagcount", kitchenTasks().countOf("garbage"))) return;
    runChain(*this,
             {chain::note("retire " + dustBin->name()), chain::move(dustBin, kBinOut, {.seconds = kBinTime}),
              chain::cheer(), chain::bringIn(DustCleaner, kClothIn), chain::wake(DustCleaner),
              chain::wake(ClothDustRemove, Hint::pulse(1.1f))});
}

} // namespace sq
