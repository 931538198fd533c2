// tap_target.h: marks an object the child taps (a seat that opens a close-up, a germ, the next
// arrow). It does nothing by itself: the level's director tests the taps. The autoplay player
// reads it to know what to tap: a marked object is waiting for a tap while it is active and its
// collider is enabled (or, for a UI object, its button is interactable). `Next` marks the arrow
// that leaves the level: it is tapped only when nothing else is left to do.
#pragma once

#include "engine/registry.h"
#include "interaction/draggable_tool.h"

namespace sq {

class TapTarget : public Component {
public:
    static constexpr const char* kTypeName = "TapTarget";
    static void describe(ComponentInfo<TapTarget>& c) {
        c.field("Next", &TapTarget::Next).field("Taps", &TapTarget::Taps);
    }

    bool Next = false;
    int Taps = 3;

    // A tap just beside the drawing still counts: small targets are hard to hit for a small finger.
    [[nodiscard]] float grabReach() const override { return kGrabReach; }
};

} // namespace sq
