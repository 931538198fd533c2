// A room's level file read into its tables: what each key becomes, the usual rubbed dirt as the
// starting point of a row, and every mistake told at its line.
#include "interaction/level_file.h"
#include "interaction/level_room.h"

#include <gtest/gtest.h>

namespace sq::test {
namespace {

constexpr const char* kHead = "director: RoomMain\ntools: RoomDrag\ndirt: RoomDirt\n";

std::shared_ptr<LevelFile> read(const std::string& body, std::string& why) {
    return readLevel(kHead + body, "level.yaml", why);
}

TEST(LevelFile, KeysBecomeTheRoomsTables) {
    std::string why;
    const auto level =
        read(R"(fields: {objects: [Brush, Puppy], lists: [Mud], counters: [MudCount], clips: [BrushSound]}
counts: {Mud: 3, Hints: {atLeast: 1}}
start: [{bringIn: Brush, to: [-6, -3], seconds: 0.8}, {wake: Mud, look: {pulse: 1.1, yoyo: true}}, cheer]
dirtRows:
  - {finish: objectOff, rubbed: Brush, clip: BrushSound, report: MudBrushed}
zones:
  - {tool: Ball, box: [1, 2, 3, 4], report: BallPlaced, outline: BallSpot}
tasks:
  - {report: MudBrushed, counter: MudCount, pieces: Mud, tool: Brush, out: [-12, -3], cheer: none,
     whenGone: [{to: [1, 0], move: Puppy}, nextArrow]}
)",
             why);
    ASSERT_TRUE(level) << why;
    EXPECT_EQ(level->tasks.director, "RoomMain");
    EXPECT_EQ(level->drag.director, "RoomMain");
    using K = LevelField::Kind;
    EXPECT_EQ(level->fields, (LevelFields{{K::Object, "Brush"},
                                          {K::Object, "Puppy"},
                                          {K::List, "Mud"},
                                          {K::Counter, "MudCount"},
                                          {K::Clip, "BrushSound"}}));
    ASSERT_EQ(level->tasks.counts.size(), 2u);
    EXPECT_EQ(level->tasks.countOf("Mud"), 3);
    EXPECT_TRUE(level->tasks.counts[1].atLeast);

    const Steps& start = level->tasks.start;
    ASSERT_EQ(start.size(), 3u);
    EXPECT_EQ(start[0].kind, StepKind::BringIn);
    EXPECT_EQ(start[0].to.x, -6);
    EXPECT_EQ(start[0].motion.seconds, 0.8f);
    EXPECT_EQ(start[1].look.kind, Hint::Kind::Pulse);
    EXPECT_EQ(start[1].look.loop, LoopType::Yoyo);
    EXPECT_EQ(start[2].kind, StepKind::Cheer);

    // The rubbed preset, whatever the order of the keys, with the row's own finish.
    ASSERT_EQ(level->dirt.rows.size(), 1u);
    const DirtRow& mud = level->dirt.rows[0];
    EXPECT_EQ(mud.enter, DirtEnter::LoopSound);
    EXPECT_EQ(mud.stay, DirtStay::Fade);
    EXPECT_TRUE(mud.finishStopsLoop);
    EXPECT_EQ(mud.finish, DirtFinish::ObjectOff);

    ASSERT_EQ(level->drag.zones.size(), 1u);
    EXPECT_TRUE(level->drag.zones[0].contains(1.5f, 3.5f));
    ASSERT_EQ(level->tasks.rows.size(), 1u);
    const TaskRow& row = level->tasks.rows[0];
    EXPECT_EQ(row.cheer, Cheer::None);
    ASSERT_EQ(row.whenGone.size(), 2u);
    EXPECT_EQ(row.whenGone[0].field, "Puppy");
    EXPECT_EQ(row.whenGone[0].to.x, 1); // a place given before the step's kind
    EXPECT_EQ(level->where("task 'MudBrushed': whatever"), "level.yaml:12: ");
    EXPECT_EQ(level->where("zone 1 'Ball' after: whatever"), "level.yaml:10: ");
}

TEST(LevelFile, MistakesAreToldAtTheirLine) {
    const struct {
        const char* body;
        const char* said; // from "level.yaml:LINE: " on
    } cases[] = {
        {"tasks:\n  - {report: A, tool: B, nxt: C}\n",
         "level.yaml:5: unknown task key 'nxt' (did you mean next"},
        {"start: [chear]\n", "level.yaml:4: step 'chear' is not one of stopLoop, cheer, celebrate, nextArrow "
                             "(did you mean cheer?)"},
        {"start: [{bringIn: Brush}]\n", "level.yaml:4: 'bringIn' wants 'to', the place it goes"},
        {"counts: {Mud: 0}\n", "level.yaml:4: the size of 'Mud' wants 1 or more"},
        {"tasks:\n  - {tool: B}\n", "level.yaml:5: a task has either a 'report' or 'taps'"},
        {"tasks:\n  - {report: A, counter: N}\n",
         "level.yaml:5: a counted task names the 'pieces' it counts"},
        {"dirtRows:\n  - {rubbed: Brush, report: A}\n", "level.yaml:5: rubbed dirt names the 'clip'"},
        {"zones:\n  - {tool: Ball, box: [1, 2, 3], report: A}\n",
         "level.yaml:5: 'box' wants [xMin, xMax, yMin, yMax]"},
        {"fields: {objects: [A, A]}\n", "level.yaml:4: 'objects' names 'A' twice"},
        {"fields:\n  - objects: [A]\n  - lists: [A]\n", "level.yaml:6: 'lists' names 'A' twice"},
        {"dirt_rows: []\n", "level.yaml:4: unknown level key 'dirt_rows' (did you mean dirtRows?)"},
        {"start: [{scale: Box}]\n", "level.yaml:4: 'scale' wants 'to', its new scale"},
        {"start: [{show: Box, of: Lid}]\n", "level.yaml:4: only a 'note' names an object 'of'"},
        {"fields: {objects: [Bin, item]}\n", "level.yaml:4: 'item' is what a container's steps call"},
        {"taps:\n  - {target: Dog, steps: [{show: Tail}, {wake: Dog}]}\n",
         "level.yaml:5: a tap answers with show, hide, move, scale, effect, note and together"},
        {"taps:\n  - {target: Dog, steps: [{together: [{effect: Yip}, {call: Fetch}]}]}\n",
         "level.yaml:5: a tap answers with"},
        {"taps:\n  - {target: Dog}\n", "level.yaml:5: a tap names its 'target' and its 'steps'"},
        {"taps:\n  - {target: Dog, steps: [{effect: Yip}], cooldown: -1}\n",
         "level.yaml:5: 'cooldown' wants 0 or more seconds"},
        {"containers:\n  - {report: InBin, container: Bin, pieces: Litter}\n",
         "level.yaml:5: a container names its 'report', 'container', 'counter' and 'pieces'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        std::string why;
        EXPECT_FALSE(read(c.body, why));
        EXPECT_EQ(why.rfind(c.said, 0), 0u) << why;
    }
    std::string why;
    EXPECT_FALSE(readLevel("tasks: []\n", "level.yaml", why));
    EXPECT_NE(why.find("names its 'director', 'tools' and 'dirt'"), std::string::npos) << why;
}

// The director's fields are the file's, in its order, kinds taking turns as the groups do, and
// then the ones every room has: what dumps and the scene check go through.
TEST(LevelFile, TheDirectorsFieldsKeepTheFilesOrderBeforeTheRoomsOwn) {
    std::string why;
    auto level = read("fields:\n  - objects: [Brush]\n  - counters: [MudCount]\n  - objects: [Puppy]\n"
                      "  - clips: [BrushSound]\n",
                      why);
    ASSERT_TRUE(level) << why;
    Registry registry;
    ASSERT_EQ(LevelRoom::registerTypes(registry, level), std::nullopt);
    std::vector<std::string> names;
    for (const FieldInfo& f : registry.find("RoomMain")->fields)
        names.push_back(f.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"Brush", "MudCount", "Puppy", "BrushSound", "NextScene", "NextArrowSound"}));
    EXPECT_TRUE(registry.find("RoomMain")->field("BrushSound")->clip);

    auto clash = read("fields: {objects: [NextScene]}\n", why);
    ASSERT_TRUE(clash) << why;
    Registry other;
    EXPECT_EQ(LevelRoom::registerTypes(other, clash), "level.yaml: the field 'NextScene' is declared twice");
}

} // namespace
} // namespace sq::test
