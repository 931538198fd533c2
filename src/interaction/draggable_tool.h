// draggable_tool.h: a tool the child picks up, drags and lets go. While held it follows the
// finger with the grab offset, drawn on "DragLayer"; on every drag it is tested against the
// level's drop zones and placed at once when it enters its own (a soft "placed" and a small
// squash); let go anywhere else it flies home in a straight line in 0.5 s (an item that has a
// place of its own says "not there" as it goes). Each level derives its own class with its own
// table. From the moment it can be used it hops once and the outlines of its open zones show,
// pulsing. A press on it while it cannot be taken (its turn has not come, or it flies home) gets
// a small "not yet" wiggle and a soft click, at most once in kNotYetRestSeconds; nothing else
// changes.
#pragma once

#include "engine/registry.h"
#include "interaction/drag_table.h"

#include <optional>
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
    void update(float dt) override;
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
    [[nodiscard]] bool usable() const;
    void showSpots(bool held);
    void hideSpots();
    void hop();
    [[nodiscard]] bool pressedWhileNotUsable() const;
    void notYet();
    void wiggle(float dt);

    Vec3 offset;
    bool placed = false;
    Vec3 previousPosition;
    const DragTable& table_;
    bool carried_ = false; // picked up by the press in progress
    bool wasUsable_ = false, returning_ = false;
    std::optional<Vec3> hopRest_; // the scale it hops from, while it hops
    std::optional<Vec3> wiggleRest_; // the turn it wiggles from, while it wiggles
    float wiggleTime_ = 0;
    float notYetRest_ = 0;           // seconds until a press on it may be answered again
    std::vector<ObjectId> spots_; // the outlines this tool shows
};

// How a usable item's spot shows: its outline's alpha pulses slowly between these, full while the
// item is held, so a child sees where it goes before picking it up. Even at its faintest the
// outline's dashed plum edge keeps 3:1 against the walls, tiles and shelves it lies on.
constexpr float kSpotPulseSeconds = 1.6f;
constexpr float kSpotAlphaLow = 0.75f, kSpotAlphaHigh = 0.95f, kSpotAlphaHeld = 1.0f;
// An item or appliance that becomes usable hops once: it grows by this share and back.
constexpr float kHopGrowth = 0.15f, kHopSeconds = 0.16f;
// The "not yet" wiggle: two swings each way, at most this far, in this long; and the least time
// between two answers, so a hammering hand hears one soft click, not a pile of them.
constexpr float kWiggleDegrees = 8, kWiggleSeconds = 0.25f, kNotYetRestSeconds = 0.8f;

} // namespace sq
