// kitchen_stocking.cpp: stocking the fridge, group after group of food, each item onto its shelf
// spot. The groups come in order, each only when the one before is all in: a pizza box, a
// sandwich box, three tomatoes, two juices, a fish tin, the bread, the jam, two milks, two ice
// creams, two cakes, two sodas. The items of a group go in in any order; one shared counter
// tells when the whole group is in. After the sodas the fridge closes and the baking begins.
#include "engine/world.h"
#include "interaction/level_director.h"
#include "levels/kitchen/kitchen_main.h"

#include <array>

namespace sq {

namespace {

constexpr float kFoodBlink = 0.5f;
constexpr float kJamPulse = 0.98f;

// Where groups come in: a single item, the two of a pair, and the tomatoes' three points.
constexpr Vec3 kSingleIn{-5.878f, -2.04f, 0};
constexpr Vec3 kPairIn1{-6.169f, -1.79f, 0}, kPairIn2{-5.179f, -1.79f, 0};

} // namespace

// One group of food: its items, their shelf spots and where they come in. The jam pulses where
// the others blink; the arrivals that follow a counted group set the shared counter back.
struct KitchenMain::FoodGroup {
    std::array<ObjRef KitchenMain::*, 3> items;
    int size;
    std::array<Vec3, 3> spots;
    std::array<Vec3, 3> entries;
    bool pulses;
    bool resetsCounter;
};

using K = KitchenMain;

const std::array<KitchenMain::FoodGroup, 11> KitchenMain::kFoodGroups{{
    {{&K::PizzaBox}, 1, {{{-2.5f, -3.04f, 0}}}, {{kSingleIn}}, false, false},
    {{&K::SendWitchBox}, 1, {{{-1.69f, -3.19f, 0}}}, {{kSingleIn}}, false, false},
    {{&K::Tomato1, &K::Tomato2, &K::Tomato3},
     3,
     {{{-0.19f, -3.51f, 0}, {0.156f, -3.41f, 0}, {0.47f, -3.36f, 0}}},
     {{{-6.103f, -2.35f, 0}, {-5.756999f, -2.25f, 0}, {-5.443f, -2.2f, 0}}},
     false,
     false},
    {{&K::Juice1, &K::Juice2},
     2,
     {{{-2.41f, -1.73f, 0}, {-1.42f, -1.73f, 0}}},
     {{kPairIn1, kPairIn2}},
     false,
     true},
    {{&K::FishCan}, 1, {{{0.18f, -2.019f, 0}}}, {{kSingleIn}}, false, true},
    {{&K::Bread}, 1, {{{-2.258f, -0.532f, 0}}}, {{kSingleIn}}, false, false},
    {{&K::Jam}, 1, {{{0.26f, -0.33f, 0}}}, {{kSingleIn}}, true, false},
    {{&K::Milk1, &K::Milk2},
     2,
     {{{-2.54f, 1.08f, 0}, {-1.98f, 1.08f, 0}}},
     {{kPairIn1, kPairIn2}},
     false,
     false},
    {{&K::IceCream1, &K::IceCream2},
     2,
     {{{-2.53f, 2.484f, 0}, {-1.51f, 2.484f, 0}}},
     {{kPairIn1, kPairIn2}},
     false,
     true},
    {{&K::Cake1, &K::Cake2},
     2,
     {{{-0.55f, 2.377f, 0}, {0.365f, 2.377f, 0}}},
     {{kPairIn1, kPairIn2}},
     false,
     true},
    {{&K::Soda1, &K::Soda2},
     2,
     {{{-0.764f, 0.982f, 0}, {0.078f, 0.982f, 0}}},
     {{kPairIn1, kPairIn2}},
     false,
     true},
}};

namespace {
enum Group : std::size_t {
    kPizza,
    kSandwich,
    kTomatoes,
    kJuices,
    kFish,
    kBread,
    kJam,
    kMilks,
    kIceCreams,
    kCakes,
    kSodas
};
} // namespace

void KitchenMain::PizzaBoxPlace() {
    putAway(kPizza, 1, true);
}
void KitchenMain::SendWitchBoxPlaced() {
    putAway(kSandwich, 1, true);
}
void KitchenMain::FishCanPlaced() {
    putAway(kFish, 1, true);
}
void KitchenMain::BreadPlaced() {
    putAway(kBread, 1, true);
}
void KitchenMain::JamPlaced() {
    putAway(kJam, 1, true);
}
void KitchenMain::AllTomatoPlaced(int tomtaoIndex) {
    countIn(kTomatoes, tomtaoIndex);
}
void KitchenMain::AllJuicePlaced(int juiceIndex) {
    countIn(kJuices, juiceIndex);
}
void KitchenMain::AllMilkPlaced(int MilkIndex) {
    countIn(kMilks, MilkIndex);
}
void KitchenMain::AllIceCreamPlaced(int creamIndex) {
    countIn(kIceCreams, creamIndex);
}
void KitchenMain::AllCakePlaced(int cakeIndex) {
    countIn(kCakes, cakeIndex);
}
void KitchenMain::AllSodaPlaced(int SodaIndex) {
    countIn(kSodas, SodaIndex);
}

// Decided at the drop: only the drop that makes the group whole leads on, once its item has
// settled. Two drops close together would otherwise both find the group whole and bring the next
// group twice, the second arrival wiping out the drops made in between.
void KitchenMain::countIn(std::size_t group, int index) {
    const bool whole = ++counterForTomato == kFoodGroups[group].size;
    if (index < 1 || index > kFoodGroups[group].size) return; // no such item: only counted
    putAway(group, index, whole);
}

void KitchenMain::putAway(std::size_t group, int index, bool leadsOn) {
    const FoodGroup& g = kFoodGroups[group];
    const auto k = static_cast<std::size_t>(index - 1);
    const ObjRef& item = this->*g.items[k];
    removeDragAndCollider(world(), *item);
    moveTo(item, g.spots[k], [this, item, group, leadsOn] {
        changeMySortingLayer("Default", *item);
        if (leadsOn) groupIn(group);
    });
}

void KitchenMain::groupIn(std::size_t group) {
    if (group + 1 < kFoodGroups.size()) {
        bringGroupIn(group + 1);
        return;
    }
    cheer();
    note("close " + KitchenBGMiniGame->name());
    show(KitchenBGMiniGame, false);
    CallingSpoon();
}

// The items come in together; the group wakes when its last item has arrived.
void KitchenMain::bringGroupIn(std::size_t group) {
    const FoodGroup& g = kFoodGroups[group];
    for (std::size_t k = 0; k < static_cast<std::size_t>(g.size); ++k) {
        const bool last = k + 1 == static_cast<std::size_t>(g.size);
        bringIn(this->*g.items[k], g.entries[k],
                last ? Step([this, group] { groupArrived(group); }) : Step([] {}));
    }
}

void KitchenMain::groupArrived(std::size_t group) {
    const FoodGroup& g = kFoodGroups[group];
    for (std::size_t k = 0; k < static_cast<std::size_t>(g.size); ++k) {
        const ObjRef& item = this->*g.items[k];
        if (!item->collider) continue; // put away already: left alone
        setCollider(item, true);
        if (g.pulses)
            pulse(item, kJamPulse);
        else
            blink(item, kFoodBlink);
    }
    if (g.resetsCounter) counterForTomato = 0;
}

} // namespace sq
