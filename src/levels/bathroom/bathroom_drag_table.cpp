// bathroom_drag_table.cpp: the bathroom's tools: what pressing and letting go of each one shows,
// and the four spots on the shelf where the items go.
#include "interaction/level_director.h"
#include "levels/bathroom/bathroom_tools.h"

namespace sq {
namespace {

// A sprayer's fan comes on with the press; its droplets must be started as well.
void sprayFrom(const ToolContext& c, std::string_view field) {
    if (!c.director) return;
    for (GameObject* o : directorObjects(*c.director, field))
        if (o->particles) o->particles->play();
}
void startSpray(const ToolContext& c) {
    sprayFrom(c, "Particles");
}
void startSeatSpray(const ToolContext& c) {
    sprayFrom(c, "BathParticles");
}

// An item shows where it goes while it is held, and the shelf hint comes back when it misses.
ToolExtras item(std::string_view tool, std::string_view outline) {
    return {.tool = tool,
            .press = {{ToolAction::ShowSprite, outline}, {ToolAction::Deactivate, "LowerTowlIndicator"}},
            .release = {{ToolAction::HideSprite, outline}, {ToolAction::Activate, "LowerTowlIndicator"}}};
}

} // namespace

const DragTable& bathRoomDragTable() {
    static const DragTable table{
        .director = "BathRoomMain",
        .extras =
            {
                // The vacuum cleans only while it is held: its nozzle is child 0.
                {.tool = "VaccumMain",
                 .press = {{ToolAction::EnableChildCollider, {}, 0}},
                 .release = {{ToolAction::DisableChildCollider, {}, 0}}},
                {.tool = "Brush",
                 .press = {{ToolAction::Activate, "SpiderIndicator"}},
                 .release = {{ToolAction::Deactivate, "SpiderIndicator"}}},
                {.tool = "Roller",
                 .press = {{ToolAction::Activate, "ScrachIndicator"}},
                 .release = {{ToolAction::Deactivate, "ScrachIndicator"}}},
                item("LowerTowel", "LowerTowel1"),
                item("ShelfTowal", "ShelfTowal1"),
                item("BathCleaner", "BathCleaner1"),
                item("SeatCleaner", "SeatCleaner1"),
                // The let-go has already stopped the spray loop.
                {.tool = "Sprayer",
                 .press = {{ToolAction::Activate, "Particles"},
                           {ToolAction::Custom, {}, 0, startSpray},
                           {ToolAction::PlayLoop, "SpraySound"}},
                 .release = {{ToolAction::Deactivate, "Particles"}}},
                {.tool = "BathSprayer",
                 .press = {{ToolAction::Activate, "BathParticles"},
                           {ToolAction::Custom, {}, 0, startSeatSpray},
                           {ToolAction::PlayLoop, "SpraySound"}},
                 .release = {{ToolAction::Deactivate, "BathParticles"}}},
            },
        .zones =
            {
                {.tool = "LowerTowel",
                 .xMin = -5.43f,
                 .xMax = -5.09f,
                 .yMin = 1.18f,
                 .yMax = 3.09f,
                 .method = "LowerTowelPlaced"},
                {.tool = "ShelfTowal",
                 .xMin = -5.53f,
                 .xMax = -5.01f,
                 .yMin = 1.57f,
                 .yMax = 2.85f,
                 .method = "ShelfTowalPlaced"},
                {.tool = "BathCleaner",
                 .xMin = -6.12f,
                 .xMax = -5.72f,
                 .yMin = 1.64f,
                 .yMax = 2.84f,
                 .method = "BathCleanerPlaced"},
                {.tool = "SeatCleaner",
                 .xMin = -6.719f,
                 .xMax = -6.285f,
                 .yMin = 1.703f,
                 .yMax = 2.709f,
                 .method = "SeatCleanerPlaced"},
            },
    };
    return table;
}

} // namespace sq
