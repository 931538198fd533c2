// script_player.h: plays an input script into a running world. Before each frame it delivers the
// actions that have come due on the unscaled clock, and keeps multi-frame gestures (drag, scrub)
// going, as pointer events through the camera — the same path a finger takes. Targets are looked
// up at the moment their action starts.
#pragma once

#include "app/input_script.h"
#include "engine/input.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sq {

class World;

// The world point an action aims at: the centre of the object's collider, else of its sprite,
// else of its UI rectangle. Nothing when the object is not there (or has none of them).
[[nodiscard]] std::optional<Vec2> targetPoint(const World& world, const ScriptTarget& target);

struct ScriptOutput {
    ActionKind kind; // Dump or Screenshot
    std::string file;
};

class ScriptPlayer {
  public:
    explicit ScriptPlayer(InputScript script) : script_(std::move(script)) {}

    // Delivers what is due at world.time().unscaledTime. Returns "FILE:LINE: message" when an
    // action cannot be played (its target is not there).
    [[nodiscard]] std::optional<std::string> beforeFrame(World& world);
    // Dumps and screenshots asked for by the actions delivered for this frame.
    [[nodiscard]] std::vector<ScriptOutput> takeOutputs() { return std::exchange(outputs_, {}); }
    // Every action delivered and no gesture under way.
    [[nodiscard]] bool finished() const { return next_ >= script_.actions.size() && !gesture_; }

    static constexpr int kPointer = 1;       // the script's finger
    static constexpr double kApproach = 0.2; // scrub: seconds to reach the target from the tool

  private:
    struct Gesture {
        const ScriptAction* action;
        double start;
        Vec2 from, to;
        float amplitude; // scrub: half the rub stroke
        bool tap;        // a tap lifts on the frame after it went down
        bool lifting;    // at its end point: lifts on the next frame
    };
    std::optional<std::string> start(World& world, const ScriptAction& a, double now);
    void continueGesture(World& world, double now);
    void pointer(World& world, PointerAction action, Vec2 at);
    std::string where(const ScriptAction& a) const;

    InputScript script_;
    std::size_t next_ = 0;
    std::optional<Gesture> gesture_;
    bool down_ = false; // pressed by a `press` line and not yet released
    int downLine_ = 0;
    Vec2 last_;
    std::vector<ScriptOutput> outputs_;
};

} // namespace sq
