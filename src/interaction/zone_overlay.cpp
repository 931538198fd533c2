// zone_overlay.cpp: the zones, grab boxes and tap targets of the room as overlay boxes.
#include "interaction/zone_overlay.h"

#include "engine/world.h"
#include "interaction/draggable_tool.h"
#include "interaction/tap_target.h"

#include <algorithm>
#include <string>
#include <vector>

namespace sq {
namespace {

constexpr Color kZone{1.0f, 0.43f, 0.0f, 1}, kGrab{0.08f, 0.4f, 0.75f, 1}, kTap{0.56f, 0.14f, 0.67f, 1};

bool same(const Bounds& a, const Bounds& b) {
    return a.minX == b.minX && a.minY == b.minY && a.maxX == b.maxX && a.maxY == b.maxY;
}

} // namespace

void showZones(World& world) {
    std::vector<OverlayBox> boxes, zones;
    world.forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        if (const auto* tool = o.get<DraggableTool>(); tool && !tool->isPlaced()) {
            if (!o.colliderLive()) return; // not usable yet, or on its way home
            boxes.push_back({o.colliderBounds(), kGrab, o.name()});
            for (const DropZone* z : tool->openZones()) {
                const Bounds b{z->xMin, z->yMin, z->xMax, z->yMax};
                // Items that share a name share their zone: it is drawn once.
                if (std::none_of(zones.begin(), zones.end(), [&](const OverlayBox& d) { return same(d.box, b); }))
                    zones.push_back({b, kZone, std::string(z->tool) + " drop"});
            }
        } else if (o.get<TapTarget>() && o.colliderLive() && !o.ui) {
            boxes.push_back({o.colliderBounds(), kTap, o.name()});
        }
    });
    zones.insert(zones.end(), boxes.begin(), boxes.end());
    world.overlay() = std::move(zones);
}

} // namespace sq
