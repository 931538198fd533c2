// bathroom_drag_table.cpp: the bathroom's tools: what pressing and letting go of each one shows,
// and the four spots on the shelf where the items go.
#include "interaction/level_director.h"
#include "levels/bathroom/bathroom_main.h"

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
        // Each spot takes its item from well around its outline: anywhere a small hand lets go on
        // or near the outline places it. The items come one at a time, so the zones may overlap.
        .zones =
            {
                {.tool = "LowerTowel",
                 .xMin = -5.89f,
                 .xMax = -3.01f,
                 .yMin = 1.18f,
                 .yMax = 3.61f,
                 .method = "LowerTowelPlaced",
                 .outline = "LowerTowel1"},
                {.tool = "ShelfTowal",
                 .xMin = -5.79f,
                 .xMax = -3.11f,
                 .yMin = 1.57f,
                 .yMax = 4.71f,
                 .method = "ShelfTowalPlaced",
                 .outline = "ShelfTowal1"},
                {.tool = "BathCleaner",
                 .xMin = -7.25f,
                 .xMax = -4.85f,
                 .yMin = 1.175f,
                 .yMax = 4.025f,
                 .method = "BathCleanerPlaced",
                 .outline = "BathCleaner1"},
                {.tool = "SeatCleaner",
                 .xMin = -8.5f,
                 .xMax = -5.2f, // under the shelf arrow too
                 .yMin = 1.17f,
                 .yMax = 3.81f,
                 .method = "SeatCleanerPlaced",
                 .outline = "SeatCleaner1"},
            },
    };
    return table;
}

} // namespace sq
