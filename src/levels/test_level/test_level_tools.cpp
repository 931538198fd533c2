// test_level_tools.cpp: the test level's tables.
#include "levels/test_level/test_level_main.h"

namespace sq {

const DragTable& testDragTable() {
    static const DragTable table{
        .director = "TestLevelMain",
        .extras = {{.tool = "Duck",
                    .press = {{ToolAction::ShowSprite, "BasketGlow"}},
                    .release = {{ToolAction::HideSprite, "BasketGlow"}}}},
        .zones = {{.tool = "Duck",
                   .xMin = 4.3f,
                   .xMax = 5.7f,
                   .yMin = 1.3f,
                   .yMax = 2.7f,
                   .method = "DuckPlaced",
                   .after = {{ToolAction::HideSprite, "BasketGlow"}}}},
    };
    return table;
}

const DirtTable& testDirtTable() {
    static const DirtTable table{
        .director = "TestLevelMain",
        .rows = {rubbed("Sponge", "SpongeSound", "SmudgeCleaned")},
    };
    return table;
}

} // namespace sq
