// drag_table.h: what a level tells its draggable tools, as plain data: per tool name the steps of
// a press and of a release, and the ordered drop zones. Tool names are scene-object names,
// compared exactly.
//
//   const DragTable table{
//       .director = "KitchenMain",
//       .extras = {{.tool = "Mop", .press = {{ToolAction::Activate, "MopIndicator"}},
//                   .release = {{ToolAction::Deactivate, "MopIndicator"}}}},
//       .zones = {{.tool = "Tomato2", .xMin = -0.81f, .xMax = 0.51f, .yMin = -4.15f, .yMax = -2.87f,
//                  .method = "AllTomatoPlaced", .arg = 2}},
//   };
#pragma once

#include "engine/math.h"
#include "interaction/tool_steps.h"

#include <optional>
#include <string_view>
#include <vector>

namespace sq {

struct ToolExtras {
    std::string_view tool;
    ToolSteps press;   // run at the end of a press
    ToolSteps release; // run when a release is handled (not after a placing, not under ForUI)
};

struct DropZone {
    std::string_view tool;
    // Open intervals on the tool's position: a position on an edge is outside.
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    std::string_view method; // the director operation told of the placing, or of the item itself
    std::optional<int> arg;                          // its argument, for operations that take one
    bool (*condition)(const ToolContext&) = nullptr; // a further test, if any
    ToolSteps after; // run after the director has been told
    // The director field of the outline that shows where the item goes (it lies inside the zone).
    std::string_view outline;
    // For a container or a place without an outline (a bin, a box, a pot): the scene object drawn
    // there, and where it stands while the zone is open when it comes in from elsewhere.
    std::string_view target;
    std::optional<Vec2> targetAt;

    [[nodiscard]] bool contains(float x, float y) const {
        return xMin < x && x < xMax && yMin < y && y < yMax;
    }
    [[nodiscard]] bool open(const ToolContext& c) const { return !condition || condition(c); }
};

struct DragTable {
    std::string_view director; // type name of the level's director component
    std::vector<ToolExtras> extras;
    std::vector<DropZone> zones; // tested in this order
    [[nodiscard]] const ToolExtras* extrasFor(std::string_view tool) const {
        for (const ToolExtras& e : extras)
            if (e.tool == tool) return &e;
        return nullptr;
    }
};

} // namespace sq
