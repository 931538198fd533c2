// input.h: pointer and key state for one frame. The platform pushes raw events in window pixels;
// the world routes them once per frame (UI first, then colliders) and game code may ask about the
// primary pointer. A press the UI took is not a press for pointerWentDown(), so game code that
// tests taps never acts under a popup.
#pragma once

#include "engine/camera.h"
#include "engine/ids.h"
#include "engine/math.h"

#include <cstdint>
#include <vector>

namespace sq {

enum class PointerAction : std::uint8_t { Down, Move, Up };

struct PointerEvent {
    PointerAction action;
    int pointer = 0;    // finger or mouse id
    float x = 0, y = 0; // window pixels
};

class Input {
public:
    Camera camera;
    bool multiTouch = true; // off: only the first finger down counts until it lifts

    void push(const PointerEvent& e) { queue_.push_back(e); }
    void pushBack() { backQueued_ = true; }
    // What the next frame will route: the events pushed since the last, and the back key.
    [[nodiscard]] const std::vector<PointerEvent>& queued() const { return queue_; }
    [[nodiscard]] bool backQueued() const { return backQueued_; }

    // This frame's primary pointer went down outside the UI.
    [[nodiscard]] bool pointerWentDown() const { return wentDown_ && !downTakenByUi_; }
    [[nodiscard]] bool pointerHeld() const { return held_; }
    [[nodiscard]] Vec2 pointerScreen() const { return screen_; }
    [[nodiscard]] Vec3 pointerWorld() const {
        const Vec2 w = camera.screenToWorld(screen_.x, screen_.y);
        return {w.x, w.y, 0};
    }
    [[nodiscard]] bool backReleased() const { return backReleased_; }
    // The object whose collider took the current press, if any.
    [[nodiscard]] ObjectId pressedObject() const { return pressed_; }
    [[nodiscard]] ObjectId pressedButton() const { return pressedButton_; }
    // The object a press that went down this frame was given to, even if it was let go already.
    [[nodiscard]] ObjectId wentDownOn() const { return wentDownOn_; }

private:
    friend class World;
    std::vector<PointerEvent> queue_;
    bool backQueued_ = false;
    int primary_ = -1;          // the finger being followed, -1 when none is down
    bool held_ = false, wentDown_ = false, downTakenByUi_ = false, backReleased_ = false;
    Vec2 screen_;
    ObjectId pressed_, pressedButton_, wentDownOn_;
};

} // namespace sq
