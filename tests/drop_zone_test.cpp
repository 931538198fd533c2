// The drop spots of the real levels: each holds its outline, or the bin, box or pot it names, with
// room all round, and still takes every drop the first, narrow spots took.
#include "level_scene_fixture.h"
#include "interaction/table_check.h"
#include "level_room_fixture.h"
#include "levels/kitchen/kitchen_main.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <vector>

namespace sq::test {
namespace {

TEST(DropZones, EveryZoneHoldsItsOutlineOrItsTargetWithRoomAllRound) {
    const std::tuple<const char*, const char*, const DragTable*> levels[] = {
        {"Bathroom", "BathRoomMain", &levelFile("bathroom").drag},
        {"Kitchen", "KitchenMain", &kitchenDragTable()},
        {"Train", "TrainMain", &levelFile("train").drag},
    };
    for (const auto& [scene, director, table] : levels) {
        const LoadedLevel level(scene, director);
        EXPECT_EQ(zoneProblems(level.world, *table), std::vector<std::string>{}) << scene;
    }
    for (const DropZone& z : levelFile("bathroom").drag.zones)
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

// A child slides an item along the floor onto the bin or box (and lets go over its lower part),
// or carries it onto the middle of the bin, box or pot: the item goes in, in every level,
// wherever the finger holds it.
TEST(DropZones, AnItemLetGoOnItsContainerGoesIn) {
    enum class Way { AlongTheFloor, OntoTheMiddle };
    const struct {
        const char* scene;
        const char* director;
        const char* tool;
        Way way;
        Vec2 grip; // where the finger holds it, from the middle of its drawing
    } drops[] = {
        {"Kitchen", "KitchenMain", "Garbage", Way::AlongTheFloor, {0, 0}},
        {"Kitchen", "KitchenMain", "Garbage", Way::OntoTheMiddle, {0.4f, -0.3f}},
        {"Kitchen", "KitchenMain", "spoon", Way::OntoTheMiddle, {0, 0}},
        {"Train", "TrainMain", "Garbage", Way::AlongTheFloor, {0, 0}},
        {"Train", "TrainMain", "Garbage", Way::OntoTheMiddle, {-0.3f, 0.3f}},
        {"Train", "TrainMain", "Tools", Way::AlongTheFloor, {0, 0}},
        {"Train", "TrainMain", "Tools", Way::OntoTheMiddle, {0, 0}},
    };
    for (const auto& d : drops) {
        LoadedLevel level(d.scene, d.director);
        GameObject* item = nullptr;
        const auto usable = [&] {
            level.world.forEachObject([&](GameObject& o) {
                const auto* t = o.get<DraggableTool>();
                if (!item && o.name() == d.tool && t && !t->isPlaced() && o.colliderLive()) item = &o;
            });
            return item != nullptr && !level.world.input().pointerHeld();
        };
        ASSERT_TRUE(level.autoplayUntil(300, usable)) << d.scene << " " << d.tool;
        level.frames(40); // what the player let go of has landed
        const DraggableTool* tool = item->get<DraggableTool>();
        ASSERT_NE(tool, nullptr);
        const auto zones = tool->openZones();
        ASSERT_EQ(zones.size(), 1u) << d.tool;
        const DropZone& z = *zones.front();
        const GameObject& target = *level.world.findByName(z.target, false);
        Bounds drawn = target.spriteBounds();
        if (z.targetAt) {
            const float dx = z.targetAt->x - target.position().x, dy = z.targetAt->y - target.position().y;
            drawn = {drawn.minX + dx, drawn.minY + dy, drawn.maxX + dx, drawn.maxY + dy};
        }
        // Where the middle of the item's drawing is let go.
        const Vec2 centre = item->spriteBounds().center();
        const Vec2 onto = d.way == Way::OntoTheMiddle
                              ? drawn.center()
                              : Vec2{drawn.center().x, std::clamp(centre.y, drawn.minY + 0.1f, drawn.maxY - 0.1f)};
        const Vec2 from{centre.x + d.grip.x, centre.y + d.grip.y}, to{onto.x + d.grip.x, onto.y + d.grip.y};
        level.press(from);
        if (d.way == Way::AlongTheFloor) {
            level.dragTo(from, to, 0.8f);
        } else {
            level.dragTo(from, {from.x, to.y}, 0.4f); // up, then across
            level.dragTo({from.x, to.y}, to, 0.6f);
        }
        level.release(to);
        EXPECT_EQ(item->get<DraggableTool>(), nullptr)
            << d.scene << ": " << d.tool << (d.way == Way::AlongTheFloor ? " slid along the floor" : " carried")
            << " onto " << z.target << " did not go in";
    }
}

// An arrow that shows where items go points into the zone of every item it is shown for: a child
// who lets go at its tip places the item.
TEST(DropZones, EveryPlaceArrowPointsIntoItsZones) {
    const struct {
        const char* scene;
        const char* director;
        const DragTable* table;
        const char* arrow;
        std::vector<std::string_view> tools;
    } arrows[] = {
        {"Bathroom", "BathRoomMain", &levelFile("bathroom").drag, "Hints/LowerTowlIndicator",
         {"LowerTowel", "ShelfTowal", "BathCleaner", "SeatCleaner"}},
        {"Kitchen", "KitchenMain", &kitchenDragTable(), "Hints/DustBinIndicator", {"Garbage"}},
        {"Train", "TrainMain", &levelFile("train").drag, "Hints/DustBinIndicator", {"Garbage"}},
        {"Train", "TrainMain", &levelFile("train").drag, "Hints/BoxIndicator", {"Tools"}},
    };
    for (const auto& a : arrows) {
        const LoadedLevel level(a.scene, a.director);
        const Bounds drawn = level.world.findPath(a.arrow)->spriteBounds();
        // The arrows point down; their tip is an eighth of their height above their drawing's foot.
        const Vec2 tip{drawn.center().x, drawn.minY + drawn.height() / 8};
        for (const std::string_view tool : a.tools) {
            const auto& zones = a.table->zones;
            const auto z = std::find_if(zones.begin(), zones.end(), [&](const DropZone& d) { return d.tool == tool; });
            ASSERT_NE(z, zones.end()) << tool;
            EXPECT_TRUE(z->contains(tip.x, tip.y))
                << a.scene << ": " << a.arrow << " points at (" << tip.x << ", " << tip.y << "), outside the zone of "
                << tool;
        }
    }
}

TEST(DropZones, EveryDropTheFirstBathroomSpotsTookIsStillTaken) {
    const std::pair<std::string_view, Bounds> first[] = {
        {"LowerTowel", {-5.43f, 1.18f, -5.09f, 3.09f}},
        {"ShelfTowal", {-5.53f, 1.57f, -5.01f, 2.85f}},
        {"BathCleaner", {-6.12f, 1.64f, -5.72f, 2.84f}},
        {"SeatCleaner", {-6.719f, 1.703f, -6.285f, 2.709f}},
    };
    for (const auto& [tool, was] : first) {
        const auto& zones = levelFile("bathroom").drag.zones;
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
