// drag_to_pick.h: a picture button the child may also drag. Pressed and moved, a copy of its
// picture follows the finger; let go over `Onto` (the figure the pick dresses) the button is
// clicked, as a tap would; let go anywhere else the copy flies back to the button and the
// friendly "not there" sound plays. A tap stays a tap: the button clicks on its own release.
#pragma once

#include "engine/object.h"
#include "engine/registry.h"

#include <string>

namespace sq {

class DragToPick : public Component {
  public:
    static constexpr const char* kTypeName = "DragToPick";
    static void describe(ComponentInfo<DragToPick>& c) { c.field("Onto", &DragToPick::Onto); }

    static constexpr float kDragFrom = 0.3f;     // units the finger moves before the picture comes along
    static constexpr float kBackSeconds = 0.35f; // the copy's flight back to its button

    ObjRef Onto; // where a drop picks; its drawing is the place

    void update(float dt) override;
    [[nodiscard]] bool dragging() const { return dragging_; }

  private:
    void startDrag();
    void drop();

    bool armed_ = false, dragging_ = false;
    Vec2 from_;
    ObjRef copy_;
};

} // namespace sq
