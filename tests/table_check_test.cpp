// The level tables fit their directors, and the check names what does not fit.
#include "interaction/table_check.h"
#include "interaction_fixture.h"
#include "level_room_fixture.h"
#include "levels/kitchen/kitchen_main.h"
#include "levels/test_level/test_level_main.h"

namespace sq::test {
namespace {

TEST(TableCheck, EveryLevelTableFitsItsDirector) {
    Registry registry;
    registerGameComponents(registry);
    const std::pair<const char*, const DragTable*> drags[] = {
        {"test", &testDragTable()},
        {"bathroom", &levelFile("bathroom").drag},
        {"train", &levelFile("train").drag},
        {"kitchen", &kitchenDragTable()},
    };
    const std::pair<const char*, const DirtTable*> dirts[] = {
        {"test", &testDirtTable()},
        {"bathroom", &levelFile("bathroom").dirt},
        {"train", &levelFile("train").dirt},
        {"kitchen", &kitchenDirtTable()},
    };
    for (const auto& [level, table] : drags)
        EXPECT_EQ(tableProblems(registry, *table), std::vector<std::string>{}) << level << " tools";
    for (const auto& [level, table] : dirts)
        EXPECT_EQ(tableProblems(registry, *table), std::vector<std::string>{}) << level << " dirt";
    EXPECT_EQ(tableProblems(registry, levelFile("bathroom").tasks), std::vector<std::string>{}) << "bathroom tasks";
    EXPECT_EQ(tableProblems(registry, levelFile("train").tasks), std::vector<std::string>{}) << "train tasks";
    EXPECT_EQ(tableProblems(registry, kitchenTasks()), std::vector<std::string>{}) << "kitchen tasks";
}

TEST(TableCheck, ATableOfADirectorThatDoesNotExistFailsEvenWhenEmpty) {
    Registry registry;
    registerGameComponents(registry);
    const std::vector<std::string> missing{"director 'KitchenMian' is not registered"};
    EXPECT_EQ(tableProblems(registry, DragTable{.director = "KitchenMian"}), missing);
    EXPECT_EQ(tableProblems(registry, DirtTable{.director = "KitchenMian"}), missing);
    EXPECT_EQ(tableProblems(registry, DragTable{.director = "BathRoomMain"}), std::vector<std::string>{});
}

TEST(TableCheck, NamesWhatDoesNotFit) {
    Registry registry;
    registry.add<ProbeMain>();
    const DragTable drag{
        .director = "ProbeMain",
        .extras = {{.tool = "Item",
                    .press = {{ToolAction::Activate, "Hnit"}, {ToolAction::PlayLoop, "Hint"}},
                    .release = {{ToolAction::ShowSprite, "LoopClip"}}}},
        .zones = {{.tool = "Item", .xMin = 1, .xMax = 2, .yMin = 1, .yMax = 2, .method = "Plcaed"},
                  {.tool = "Item", .xMin = 1, .xMax = 2, .yMin = 1, .yMax = 2, .method = "Placed", .arg = 1},
                  {.tool = "Pair", .xMin = 1, .xMax = 2, .yMin = 1, .yMax = 2, .method = "PlacedWith"},
                  {.tool = "Flat", .xMin = 2, .xMax = 1, .yMin = 1, .yMax = 2, .method = "Placed"}},
    };
    const std::vector<std::string> dragProblems{
        "'Item' press: ProbeMain has no object field 'Hnit'",
        "'Item' press: ProbeMain has no text field 'Hint'",
        "'Item' release: ProbeMain has no object field 'LoopClip'",
        "zone 1 'Item': ProbeMain has no operation 'Plcaed'",
        "zone 2 'Item': 'Placed' takes no argument",
        "zone 3 'Pair': 'PlacedWith' needs argument",
        "zone 4 'Flat': an empty zone",
    };
    EXPECT_EQ(tableProblems(registry, drag), dragProblems);

    const DirtTable dirt{
        .director = "ProbeMain",
        .rows = {{.tool = "Loop", .enter = DirtEnter::LoopSound, .clip = "Hint", .method = "Cleaned"},
                 {.tool = "Rag", .method = "PlacedWith"}}};
    const std::vector<std::string> dirtProblems{
        "dirt of 'Loop': ProbeMain has no text field 'Hint'",
        "dirt of 'Rag': ProbeMain has no operation 'PlacedWith'",
    };
    EXPECT_EQ(tableProblems(registry, dirt), dirtProblems);
    EXPECT_EQ(tableProblems(registry, DirtTable{.director = "Nobody", .rows = {{.tool = "x"}}}),
              std::vector<std::string>{"director 'Nobody' is not registered"});

    const TaskTable tasks{
        .director = "ProbeMain",
        .counts = {{"Hnits", 2}},
        .start = {step::bringIn("Hints", {}), step::show("Hnit")},
        .views = {{.target = "Hint", .indicator = "Outline", .view = "LoopClip", .germs = "Hnits"}},
        .rows = {{.report = "Cleaned",
                  .counter = "Placed",
                  .pieces = "Hint",
                  .tool = "Hints",
                  .dirt = "LoopClip",
                  .atReport = {step::hide("Hint"), step::call("Plcaed"), step::call("PlacedWith")},
                  .whenGone = {step::hint("Outlnie", Hint::none())},
                  .whenArrived = {step::addComponent("Outline", "ProbeDarg"), step::move("LoopClip", {})}},
                 {.taps = "Hints", .counter = "count", .pieces = "Hnits", .clip = "Hint"},
                 {.tool = "Hint"}}};
    const std::vector<std::string> taskProblems{
        "counts: ProbeMain has no list field 'Hnits'",
        "start: ProbeMain has no object field 'Hints'",
        "start: ProbeMain has no object or list field 'Hnit'",
        "view 'LoopClip': ProbeMain has no object field 'LoopClip'",
        "task 'Cleaned': ProbeMain has no int field 'Placed'",
        "task 'Cleaned': ProbeMain has no object field 'Hints'",
        "task 'Cleaned': ProbeMain has no object or list field 'LoopClip'",
        "task 'Cleaned': ProbeMain has no object or list field 'Outlnie'",
        "task 'Cleaned': ProbeMain has no object field 'LoopClip'",
        "task 'Hints': ProbeMain has no text field 'Hint'",
        "task 'Hints': ProbeMain has no int field 'count'",
        "task 'Cleaned': ProbeMain has no operation 'Plcaed' without an argument",
        "task 'Cleaned': ProbeMain has no operation 'PlacedWith' without an argument",
        "task 'Cleaned': component 'ProbeDarg' is not registered",
        "view 'LoopClip': no tap row for 'Hnits'",
        "task 'Cleaned': its counter counts to no size in the table's counts",
        "task '': a row is either a report or taps",
    };
    EXPECT_EQ(tableProblems(registry, tasks), taskProblems);
}

} // namespace
} // namespace sq::test
