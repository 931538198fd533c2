// zone_overlay.h: the picture of what the numbers say. Fills the world's overlay with every drop
// zone open for a tool still to place (orange), every grab box of a tool (blue) and every tap target
// (purple), each labelled with its item, so a screenshot shows where a drop, a press or a tap
// counts. Called once a frame while it is asked for (--show-zones).
#pragma once

namespace sq {

class World;

void showZones(World& world);

} // namespace sq
