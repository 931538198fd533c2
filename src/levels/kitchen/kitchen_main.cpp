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
        .clip("GarbagSound", &KitchenMain::GarbagSound)
        .clip("CleaningSound", &KitchenMain::CleaningSound)
        .clip("MoppingSound", &KitchenMain::MoppingSound)
        .clip("SpraySound", &KitchenMain::SpraySound)
        .clip("DustCleanSound", &KitchenMain::DustCleanSound)
        .clip("MopSound", &KitchenMain::MopSound)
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
        .clip("GermSound", &KitchenMain::GermSound)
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
        .field("BowlIndicator", &KitchenMain::BowlIndicator)
        .field("DoughIndicator", &KitchenMain::DoughIndicator)
        .clip("SpoonFillingSound", &KitchenMain::SpoonFillingSound)
        .clip("OvenSound", &KitchenMain::OvenSound)
        .clip("OvenDingSound", &KitchenMain::OvenDingSound)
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
        .op("doughMoveInOven", &KitchenMain::doughMoveInOven);
    describeRoom(c, kitchenTasks());
}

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
