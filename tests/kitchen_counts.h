// kitchen_counts.h: how many pieces each counted task of the kitchen's first half takes, as its
// director's counters stand once the task is done.
#pragma once

#include <utility>

namespace sq::test {

inline constexpr std::pair<const char*, int> kKitchenCleaningCounts[] = {
    {"garbagcount", 5},      {"DustCleanCounter", 7}, {"SprayerCleanCounter", 5},
    {"Cleaner1Count", 5},    {"MopCounter", 5},       {"BrushCounter", 2},
    {"FridgeGermsCount", 6}, {"FridgeDustCount", 8},  {"FridgeStainCount", 7}};

} // namespace sq::test
