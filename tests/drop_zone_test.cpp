// The drop spots of the real levels: each holds its outline, or the bin, box or pot it names, with
// room all round, and still takes every drop the first, narrow spots took.
#include "bathroom_scene_fixture.h"
#include "interaction/table_check.h"
#include "levels/bathroom/bathroom_main.h"
#include "levels/kitchen/kitchen_main.h"
#include "levels/train/train_main.h"

#include <tuple>

namespace sq::test {
namespace {

TEST(DropZones, EveryZoneHoldsItsOutlineOrItsTargetWithRoomAllRound) {
    const std::tuple<const char*, const char*, const DragTable*> levels[] = {
        {"Bathroom", "BathRoomMain", &bathRoomDragTable()},
        {"Kitchen", "KitchenMain", &kitchenDragTable()},
        {"Train", "TrainMain", &trainDragTable()},
    };
    for (const auto& [scene, director, table] : levels) {
        const LoadedLevel level(scene, director);
        EXPECT_EQ(zoneProblems(level.world, *table), std::vector<std::string>{}) << scene;
    }
    for (const DropZone& z : bathRoomDragTable().zones)
        EXPECT_FALSE(z.outline.empty()) << z.tool << " shows no outline";
}

TEST_F(BathroomScene, TheZoneCheckNamesAZoneThatMissesItsOutline) {
    // The towel's first zone: a sliver beside its outline.
    const DragTable narrow{.director = "BathRoomMain",
                           .zones = {{.tool = "LowerTowel",
                                      .xMin = -5.43f,
                                      .xMax = -5.09f,
                                      .yMin = 1.18f,
                                      .yMax = 3.09f,
                                      .method = "LowerTowelPlaced",
                                      .outline = "LowerTowel1"},
                                     {.tool = "ShelfTowal",
                                      .xMin = -6,
                                      .xMax = -4,
                                      .yMin = 1,
                                      .yMax = 3,
                                      .method = "ShelfTowalPlaced",
                                      .outline = "Mate"}}};
    EXPECT_EQ(zoneProblems(world, narrow),
              (std::vector<std::string>{"zone 1 'LowerTowel': does not hold its outline 'LowerTowel1'",
                                        "zone 1 'LowerTowel': reaches only -0.64 from its spot",
                                        "zone 2 'ShelfTowal': does not hold its outline 'Mate'",
                                        "zone 2 'ShelfTowal': reaches only -7.60 from its spot"}));
}

TEST(DropZones, TheZoneCheckNamesABinZoneCutBackToItsMouth) {
    const LoadedLevel level("Kitchen", "KitchenMain");
    DragTable cut = kitchenDragTable();
    ASSERT_EQ(cut.zones.front().target, "DustBin");
    cut.zones.front().yMin = -3.94f; // only the bin's upper part
    cut.zones.push_back({.tool = "Garbage", .xMin = -3, .xMax = 0, .yMin = -5, .yMax = -2, .method = "GarbageInCan"});
    cut.zones.push_back({.tool = "Garbage",
                         .xMin = -3,
                         .xMax = 0,
                         .yMin = -5,
                         .yMax = -2,
                         .method = "GarbageInCan",
                         .target = "NoSuchBin"});
    const auto problems = zoneProblems(level.world, cut);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].rfind("zone 1 'Garbage': reaches only -0.95 beyond its target 'DustBin'", 0), 0u)
        << problems[0];
    const std::size_t n = cut.zones.size();
    EXPECT_EQ(problems[1], "zone " + std::to_string(n - 1) +
                               " 'Garbage': names neither an outline nor the target drawn there");
    EXPECT_EQ(problems[2], "zone " + std::to_string(n) + " 'Garbage': no target 'NoSuchBin' in the scene");
}

TEST(DropZones, EveryDropTheFirstBathroomSpotsTookIsStillTaken) {
    const std::pair<std::string_view, Bounds> first[] = {
        {"LowerTowel", {-5.43f, 1.18f, -5.09f, 3.09f}},
        {"ShelfTowal", {-5.53f, 1.57f, -5.01f, 2.85f}},
        {"BathCleaner", {-6.12f, 1.64f, -5.72f, 2.84f}},
        {"SeatCleaner", {-6.719f, 1.703f, -6.285f, 2.709f}},
    };
    for (const auto& [tool, was] : first) {
        const auto& zones = bathRoomDragTable().zones;
        const std::string_view name = tool;
        const auto z =
            std::find_if(zones.begin(), zones.end(), [&](const DropZone& d) { return d.tool == name; });
        ASSERT_NE(z, zones.end()) << tool;
        EXPECT_TRUE(z->xMin <= was.minX && was.maxX <= z->xMax && z->yMin <= was.minY && was.maxY <= z->yMax)
            << tool;
    }
}

} // namespace
} // namespace sq::test
