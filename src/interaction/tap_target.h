// tap_target.h: marks an object the child taps (a seat that opens a close-up, a germ, the next
// arrow). It does nothing by itself: the level's director tests the taps. The autoplay player
// reads it to know what to tap: a marked object is waiting for a tap while it is active and its
// collider is enabled (or, for a UI object, its button is interactable), and while the component
// itself is enabled (a director turns it off when its task is done). `Shows` names what the tap
// shows (a tab's grid): while that is showing already, there is nothing to tap. `Next` marks the
// arrow that leaves the level: it is tapped only when nothing else is left to do.
#pragma once

#include "engine/registry.h"
#include "interaction/draggable_tool.h"

namespace sq {

class TapTarget : public Component {
  public:
    static constexpr const char* kTypeName = "TapTarget";
    static void describe(ComponentInfo<TapTarget>& c) {
        c.field("Next", &TapTarget::Next)
            .field("Taps", &TapTarget::Taps)
            .field("Shows", &TapTarget::Shows)
            .optional();
    }

    bool Next = false;
    int Taps = 3;
    ObjRef Shows;

    // A tap just beside the drawing still counts: small targets are hard to hit for a small finger.
    [[nodiscard]] float grabReach() const override { return kGrabReach; }
};

} // namespace sq
