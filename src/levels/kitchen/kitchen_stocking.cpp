// kitchen_stocking.cpp: stocking the fridge, group after group of food, each item onto its shelf
// spot. The food's drop zones and outlines are in kitchen_drag_table.cpp already; the groups'
// arrivals land here with the second half of the level (its rows, or handlers of their own), so
// until then a placed item stays put.
#include "levels/kitchen/kitchen_main.h"

namespace sq {

std::vector<TaskRow<KitchenMain>> kitchenStockingTasks() {
    return {};
}

void KitchenMain::PizzaBoxPlace() {}
void KitchenMain::SendWitchBoxPlaced() {}
void KitchenMain::AllTomatoPlaced(int /*tomtaoIndex*/) {}
void KitchenMain::AllJuicePlaced(int /*juiceIndex*/) {}
void KitchenMain::FishCanPlaced() {}
void KitchenMain::BreadPlaced() {}
void KitchenMain::JamPlaced() {}
void KitchenMain::AllMilkPlaced(int /*MilkIndex*/) {}
void KitchenMain::AllIceCreamPlaced(int /*creamIndex*/) {}
void KitchenMain::AllCakePlaced(int /*cakeIndex*/) {}
void KitchenMain::AllSodaPlaced(int /*SodaIndex*/) {}

} // namespace sq
