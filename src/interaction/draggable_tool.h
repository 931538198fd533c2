// draggable_tool.h: a tool the child picks up, drags and lets go. While held it follows the
// finger with the grab offset, drawn on "DragLayer"; on every drag it is tested against the
// level's drop zones and placed at once when it enters its own; let go anywhere else it flies
// home in a straight line in 0.5 s. Each level derives its own class with its own table.
#pragma once

#include "engine/registry.h"
#include "interaction/drag_table.h"

#include <string>
#include <vector>

namespace sq {

constexpr float kReturnHomeSeconds = 0.5f;
// A press this far beside a usable tool's drawing, meeting no collider, still takes the tool.
constexpr float kGrabReach = 0.5f;

class DraggableTool : public Component {
public:
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    [[nodiscard]] float grabReach() const override { return placed ? 0 : kGrabReach; }
    [[nodiscard]] bool carriesPress() const override { return carried_ && !placed; }

    [[nodiscard]] const DragTable& table() const { return table_; }
    [[nodiscard]] bool isPlaced() const { return placed; }
    [[nodiscard]] const Vec3& home() const { return previousPosition; }
    // The drop zones of this tool whose further condition holds right now.
    [[nodiscard]] std::vector<const DropZone*> openZones() const;

protected:
    explicit DraggableTool(const DragTable& table) : table_(table) {}
    template <class T> static void describeFields(ComponentInfo<T>& c) {
        c.template field<Vec3>("offset", &DraggableTool::offset)
            .template field<bool>("placed", &DraggableTool::placed)
            .template field<Vec3>("previousPosition", &DraggableTool::previousPosition);
    }

private:
    [[nodiscard]] ToolContext context() const;
    void changeMySortingLayer(const std::string& myLayer);
    void place(const DropZone& zone);
    void returnHome();

    Vec3 offset;
    bool placed = false;
    Vec3 previousPosition;
    const DragTable& table_;
    bool carried_ = false; // picked up by the press in progress
};

} // namespace sq
