// The level tables fit their directors, and the check names what does not fit.
#include "interaction/table_check.h"
#include "levels/test_level/test_level_tools.h"
#include "interaction_fixture.h"
#include "levels/bathroom/bathroom_tools.h"
#include "levels/kitchen/kitchen_tools.h"
#include "levels/train/train_tools.h"

namespace sq::test {
namespace {

TEST(TableCheck, EveryLevelTableFitsItsDirector) {
    Registry registry;
    registerGameComponents(registry);
    const std::pair<const char*, const DragTable*> drags[] = {
        {"test", &testDragTable()},
        {"bathroom", &bathRoomDragTable()},
        {"kitchen", &kitchenDragTable()},
        {"train", &trainDragTable()},
    };
    const std::pair<const char*, const DirtTable*> dirts[] = {
        {"test", &testDirtTable()},
        {"bathroom", &bathRoomDirtTable()},
        {"kitchen", &kitchenDirtTable()},
        {"train", &trainDirtTable()},
    };
    for (const auto& [level, table] : drags)
        EXPECT_EQ(tableProblems(registry, *table), std::vector<std::string>{}) << level << " tools";
    for (const auto& [level, table] : dirts)
        EXPECT_EQ(tableProblems(registry, *table), std::vector<std::string>{}) << level << " dirt";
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
}

} // namespace
} // namespace sq::test
