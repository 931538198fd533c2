// demo_show.h: the demo scene's pieces. DemoShow walks a sprite along a loop of tweens that goes
// through every family of easing curves, and cheers when its button is pressed. DemoDrag is a box
// the finger can carry; let go outside a zone, it flies home. DemoZone lights up and cheers while
// something is inside it.
#pragma once

#include "engine/object.h"
#include "engine/registry.h"

#include <string>

namespace sq {

class DemoShow : public Component {
  public:
    static constexpr const char* kTypeName = "DemoShow";
    static void describe(ComponentInfo<DemoShow>& c);

    ObjRef Walker; // the sprite that walks the tween loop
    ObjRef Burst;  // particles played by Celebrate
    ObjRef Label;  // text that counts the presses
    int Step = 0;  // the leg of the loop under way
    int Presses = 0;

    void start() override;
    void Celebrate();

  private:
    void nextLeg();
};

class DemoDrag : public Component {
  public:
    static constexpr const char* kTypeName = "DemoDrag";
    static void describe(ComponentInfo<DemoDrag>& c);

    Vec3 Home;
    bool Held = false;
    bool InZone = false;

    void start() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    [[nodiscard]] bool carriesPress() const override { return Held; }
    void onTriggerEnter(GameObject& other) override;
    void onTriggerExit(GameObject& other) override;

  private:
    Vec3 grab_; // from the finger to the box's pivot
};

class DemoZone : public Component {
  public:
    static constexpr const char* kTypeName = "DemoZone";
    static void describe(ComponentInfo<DemoZone>& c);

    std::string Cheer = "cheer_yay";
    int Visits = 0;
    bool Occupied = false;

    void onTriggerEnter(GameObject& other) override;
    void onTriggerExit(GameObject& other) override;
};

} // namespace sq
