// interaction_probe_tables.cpp: the probe level's tables, one row of each shape the levels use.
#include "interaction_fixture.h"

namespace sq::test {

const DragTable& probeDragTable() {
    static const DragTable table{
        .director = "ProbeMain",
        .extras =
            {
                {.tool = "Vac",
                 .press = {{.action = ToolAction::EnableChildCollider}},
                 .release = {{.action = ToolAction::DisableChildCollider}}},
                {.tool = "Item",
                 .press = {{ToolAction::ShowSprite, "Outline"}, {ToolAction::Deactivate, "Hint"}},
                 .release = {{ToolAction::HideSprite, "Outline"}, {ToolAction::Activate, "Hint"}}},
                {.tool = "Spray",
                 .press = {{ToolAction::PlayLoop, "LoopClip"}, {ToolAction::Activate, "Hints"}},
                 .release = {{ToolAction::Deactivate, "Hints"}}},
            },
        .zones =
            {
                {.tool = "Item", .xMin = 1, .xMax = 2, .yMin = 1, .yMax = 2, .method = "Placed"},
                {.tool = "Spot", .xMin = 1, .xMax = 2, .yMin = 1, .yMax = 2, .method = "Placed", .outline = "Outline"},
                {.tool = "Pair",
                 .xMin = 1,
                 .xMax = 2,
                 .yMin = 1,
                 .yMax = 2,
                 .method = "PlacedWith",
                 .arg = 2,
                 .after = {{ToolAction::Deactivate, "Hint"}}},
                {.tool = "Gated",
                 .xMin = 1,
                 .xMax = 2,
                 .yMin = 1,
                 .yMax = 2,
                 .method = "PlacedWith",
                 .arg = 7,
                 .condition = [](const ToolContext&) { return ProbeMain::gateOpen; }},
            },
    };
    return table;
}

const DirtTable& probeDirtTable() {
    static const DirtTable table{
        .director = "ProbeMain",
        .rows =
            {
                {.tool = "Loop",
                 .enter = DirtEnter::LoopSound,
                 .clip = "LoopClip",
                 .stay = DirtStay::Fade,
                 .finishStopsLoop = true,
                 .method = "Cleaned",
                 .exitStopsLoop = true},
                {.tool = "Shot",
                 .enter = DirtEnter::OneShotSound,
                 .clip = "OneShotClip",
                 .stay = DirtStay::Fade,
                 .finish = DirtFinish::ObjectOff,
                 .method = "Cleaned"},
                {.tool = "Spray", .enter = DirtEnter::SprayClean, .method = "Cleaned"},
                {.tool = "Plain",
                 .enter = DirtEnter::PlainSprayClean,
                 .method = "Cleaned",
                 .exitStopsLoop = true},
                {.tool = "Parent", .stay = DirtStay::FadeWithParent, .method = "Cleaned"},
                {.tool = "Child", .stay = DirtStay::FadeWithChild, .method = "Cleaned"},
                {.tool = "Nozzle", .stay = DirtStay::Fade, .method = "Cleaned"},
            },
    };
    return table;
}

} // namespace sq::test
