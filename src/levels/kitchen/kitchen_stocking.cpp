// kitchen_stocking.cpp: stocking the fridge, group after group of food, each item onto its shelf
// spot. The groups come in order, each only when the one before is all in: a pizza box, a
// sandwich box, three tomatoes, two juices, a fish tin, the bread, the jam, two milks, two ice
// creams, two cakes, two sodas. The items of a group go in in any order; one shared counter
// tells when the whole group is in. After the sodas the fridge closes and the baking begins.
// The food's drop zones and outlines are in kitchen_drag_table.cpp; its handlers are the
// level's own (an item's number in its group comes with the report), on the task chain's steps.
#include "engine/world.h"
#include "interaction/level_director.h"
#include "levels/kitchen/kitchen_main.h"

namespace sq {

namespace {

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
    Hint hint;
    bool resetsCounter;
};

using K = KitchenMain;

const std::array<KitchenMain::FoodGroup, 11> KitchenMain::kFoodGroups{{
    {{&K::PizzaBox}, 1, {{{-2.5f, -3.04f, 0}}}, {{kSingleIn}}, Hint::blink(), false},
    {{&K::SendWitchBox}, 1, {{{-1.69f, -3.19f, 0}}}, {{kSingleIn}}, Hint::blink(), false},
    {{&K::Tomato1, &K::Tomato2, &K::Tomato3},
     3,
     {{{-0.19f, -3.51f, 0}, {0.156f, -3.41f, 0}, {0.47f, -3.36f, 0}}},
     {{{-6.103f, -2.35f, 0}, {-5.756999f, -2.25f, 0}, {-5.443f, -2.2f, 0}}},
     Hint::blink(),
     false},
    {{&K::Juice1, &K::Juice2},
     2,
     {{{-2.41f, -1.73f, 0}, {-1.42f, -1.73f, 0}}},
     {{kPairIn1, kPairIn2}},
     Hint::blink(),
     true},
    {{&K::FishCan}, 1, {{{0.18f, -2.019f, 0}}}, {{kSingleIn}}, Hint::blink(), true},
    {{&K::Bread}, 1, {{{-2.258f, -0.532f, 0}}}, {{kSingleIn}}, Hint::blink(), false},
    {{&K::Jam}, 1, {{{0.26f, -0.33f, 0}}}, {{kSingleIn}}, Hint::pulse(kJamPulse), false},
    {{&K::Milk1, &K::Milk2},
     2,
     {{{-2.54f, 1.08f, 0}, {-1.98f, 1.08f, 0}}},
     {{kPairIn1, kPairIn2}},
     Hint::blink(),
     false},
    {{&K::IceCream1, &K::IceCream2},
     2,
     {{{-2.53f, 2.484f, 0}, {-1.51f, 2.484f, 0}}},
     {{kPairIn1, kPairIn2}},
     Hint::blink(),
     true},
    {{&K::Cake1, &K::Cake2},
     2,
     {{{-0.55f, 2.377f, 0}, {0.365f, 2.377f, 0}}},
     {{kPairIn1, kPairIn2}},
     Hint::blink(),
     true},
    {{&K::Soda1, &K::Soda2},
     2,
     {{{-0.764f, 0.982f, 0}, {0.078f, 0.982f, 0}}},
     {{kPairIn1, kPairIn2}},
     Hint::blink(),
     true},
}};

namespace {
enum Group : std::uint8_t {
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

// The item goes to its spot and back onto "Default"; the drop that completes its group brings the
// next group in (after the sodas, the fridge closes and the spoon is called).
void KitchenMain::putAway(std::size_t group, int index, bool leadsOn) {
    const FoodGroup& g = kFoodGroups[group];
    const auto k = static_cast<std::size_t>(index - 1);
    const ObjRef item = this->*g.items[k];
    removeDragAndCollider(world(), *item);
    std::vector<ChainStep> steps{chain::move(item, g.spots[k]), chain::settle(item),
                                 chain::onlyIf([leadsOn] { return leadsOn; })};
    if (group + 1 < kFoodGroups.size()) {
        for (ChainStep& s : nextGroupIn(group + 1))
            steps.push_back(std::move(s));
    } else {
        steps.push_back(chain::cheer());
        steps.push_back(chain::note("close " + KitchenBGMiniGame->name()));
        steps.push_back(chain::show(KitchenBGMiniGame, false));
        steps.push_back(chain::then([this] { CallingSpoon(); }));
    }
    runChain(*this, std::move(steps));
}

// A group's items come in together; the group wakes when its last item has arrived.
std::vector<ChainStep> KitchenMain::nextGroupIn(std::size_t group) {
    const FoodGroup& g = kFoodGroups[group];
    std::vector<ChainStep> arrivals;
    for (std::size_t k = 0; k < static_cast<std::size_t>(g.size); ++k)
        arrivals.push_back(chain::bringIn(this->*g.items[k], g.entries[k]));
    return {chain::together(std::move(arrivals)), chain::then([this, group] { groupArrived(group); })};
}

void KitchenMain::groupArrived(std::size_t group) {
    const FoodGroup& g = kFoodGroups[group];
    for (std::size_t k = 0; k < static_cast<std::size_t>(g.size); ++k) {
        GameObject& item = *(this->*g.items[k]);
        if (!item.collider) continue; // put away already: left alone
        item.collider->enabled = true;
        showHint(world(), item, g.hint);
    }
    if (g.resetsCounter) counterForTomato = 0;
}

} // namespace sq
