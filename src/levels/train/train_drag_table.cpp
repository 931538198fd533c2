// train_drag_table.cpp: the train's tools and items: what pressing and letting go of each one
// shows, and the two places the items go: garbage into the bin, tools into the tool box.
#include "interaction/level_director.h"
#include "levels/train/train_main.h"
#include "levels/train/train_main.h"

namespace sq {
namespace {

// The sprayer's fan comes on with the press; its droplets must be started as well.
void startSpray(const ToolContext& c) {
    if (!c.director) return;
    for (GameObject* o : directorObjects(*c.director, "Particles"))
        if (o->particles) o->particles->play();
}

// Every garbage item and every tool item shares its name: the director is told which one landed.
void garbageIn(Component& director, GameObject& item) {
    if (auto* train = dynamic_cast<TrainMain*>(&director)) train->GarbageInCan(item);
}
void toolIn(Component& director, GameObject& item) {
    if (auto* train = dynamic_cast<TrainMain*>(&director)) train->ToolsInCan(item);
}

} // namespace

const DragTable& trainDragTable() {
    static const DragTable table{
        .director = "TrainMain",
        .extras =
            {
                // Once picked up, the wiper's own hint is gone for good; the mud shows its hints.
                {.tool = "Wiper",
                 .press = {{ToolAction::Deactivate, "WiperIndicator"},
                           {ToolAction::Activate, "MudIndicator"}},
                 .release = {{ToolAction::Deactivate, "MudIndicator"}}},
                {.tool = "Tools",
                 .press = {{ToolAction::Activate, "BoxIndicator"}},
                 .release = {{ToolAction::Deactivate, "BoxIndicator"}}},
                {.tool = "Garbage",
                 .press = {{ToolAction::Activate, "DustBinIndicator"}},
                 .release = {{ToolAction::Deactivate, "DustBinIndicator"}}},
                {.tool = "Roller",
                 .press = {{ToolAction::Activate, "ScrachIndicator"}},
                 .release = {{ToolAction::Deactivate, "ScrachIndicator"}}},
                // The let-go has already stopped the spray loop.
                {.tool = "Sprayer",
                 .press = {{ToolAction::PlayLoop, "SpraySound"},
                           {ToolAction::Activate, "Particles"},
                           {ToolAction::Custom, {}, 0, startSpray}},
                 .release = {{ToolAction::Deactivate, "Particles"}}},
            },
        .zones =
            {
                // Anything let go on the bin or the box, or near it, goes in.
                {.tool = "Garbage",
                 .xMin = 0.54f,
                 .xMax = 3.26f,
                 .yMin = -5.26f,
                 .yMax = -1.9f, // the arrow over the bin points into it
                 .method = "GarbageInCan",
                 .callWithItem = garbageIn,
                 .target = "DustBin",
                 .targetAt = Vec2{TrainMain::kBinIn.x, TrainMain::kBinIn.y}},
                {.tool = "Tools",
                 .xMin = -3.55f,
                 .xMax = 0.07f,
                 .yMin = -5.16f,
                 .yMax = -1.43f,
                 .method = "ToolsInCan",
                 .callWithItem = toolIn,
                 .target = "ToolBox"},
            },
    };
    return table;
}

} // namespace sq
