// task_chain.h: what a level's director does when a task ends, as steps run one after another:
// retire the used tool, cheer, bring the next one in, wake it (it blinks, its collider and its
// dirt's come on, the dirt pulses), and any step a level has of its own. A step that starts a
// tween waits for it to end, and the next step starts at that very instant (the tween manager
// carries the time left over in the frame). Steps after the first run only while the director is
// still there: a scene that has gone takes its chains with it. The steps that say where a level got
// to are named in the trace: `level retire NAME` and `level bring-in NAME` (as it sets off).
//
//   runChain(*this, {
//       chain::retire(Wiper, {12.93f, -1.64f, 0}),
//       chain::cheer(),
//       chain::bringIn(Vaccum, {4.67f, -1.64f, 0}),
//       chain::wake(Vaccum),
//       chain::wake(VeccumeDustRemove, Hint::pulse(1.1f)),
//   });
//
// A level's usual tasks are rows of a table that make such chains (task_table.h).
#pragma once

#include "engine/easing.h"
#include "engine/object.h"
#include "engine/tween.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sq {

class World;

constexpr float kStepSeconds = 0.5f; // a director's moves and hints, unless a level says otherwise
constexpr Color kBlinkGrey{0.5f, 0.5f, 0.5f, 1};

// How something that waits for the child draws the eye: an endless grey blink of its sprite (which
// the draggable tool pauses while it is held), an endless pulse of its scale, or nothing.
struct Hint {
    enum class Kind : std::uint8_t { None, Blink, Pulse, Grow };
    Kind kind = Kind::None;
    float scale = 0;              // Pulse: the scale it swells to; Grow: what it adds to its own
    float seconds = kStepSeconds; // one loop
    LoopType loop = LoopType::Restart;

    static constexpr Hint none() { return {}; }
    static constexpr Hint blink(float seconds = kStepSeconds) { return {Kind::Blink, 0, seconds}; }
    static constexpr Hint pulse(float to, float seconds = kStepSeconds) { return {Kind::Pulse, to, seconds}; }
    static constexpr Hint grow(float by, float seconds = kStepSeconds) { return {Kind::Grow, by, seconds}; }
    [[nodiscard]] constexpr Hint yoyo() const {
        Hint h = *this;
        h.loop = LoopType::Yoyo;
        return h;
    }
};

// Which object of each piece of dirt comes alive: the piece itself, or its child 0 (a stain's spot).
enum class Part : std::uint8_t { Self, FirstChild };

// How a move of the chain goes.
struct Motion {
    float seconds = kStepSeconds;
    float delay = 0;
    Ease ease = Ease::OutQuad;
};

// What a step leaves to the chain: go on at once, go on when a tween completes, or stop here.
struct StepEnd {
    Tween* waitFor = nullptr;
    bool stop = false;
};

// One step; the functions of `chain::` below make them.
struct ChainStep {
    std::function<StepEnd(Component& director)> run;
};

// Runs the steps in order: those before the first wait at once, the rest as the waits end, each only
// while `director` is still there.
void runChain(Component& director, std::vector<ChainStep> steps);

namespace chain {

// Removes the tool's draggable component and collider (it can be neither taken nor clean on its
// way), then moves it. Traced as `level retire NAME`.
ChainStep retire(ObjRef tool, Vec3 to, Motion m = {});
// Moves something into the room; traced as `level bring-in NAME` when it sets off (after the delay).
ChainStep bringIn(ObjRef o, Vec3 to, Motion m = {});
ChainStep move(ObjRef o, Vec3 to, Motion m = {});
ChainStep scale(ObjRef o, float to, Motion m = {});
ChainStep rotate(ObjRef o, Vec3 euler, Motion m = {});
// A tween of a level's own; its completion belongs to the chain (steps set with onComplete stay).
ChainStep tween(std::function<Tween&(World&)> start);
// The steps at once; the chain waits for the last of them that waits (moves in parallel, a group
// of items arriving together).
ChainStep together(std::vector<ChainStep> steps);

// Collider on, then the hint. A tool blinks unless told otherwise; Hint::none() only makes it usable.
ChainStep wake(ObjRef o, Hint hint = Hint::blink());
// Each piece (or its child 0): collider on, then the hint.
ChainStep wake(std::vector<ObjRef> pieces, Hint hint = Hint::none(), Part part = Part::Self);
// Only the hint, the colliders stay as they are.
ChainStep hint(std::vector<ObjRef> objects, Hint look, Part part = Part::Self);
// Its sprites and those of its active children back on "Default": an item that is in its place.
ChainStep settle(ObjRef item);
ChainStep show(ObjRef o, bool shown);
ChainStep show(std::vector<ObjRef> objects, bool shown);

ChainStep cheer();
ChainStep stopLoop();
ChainStep effect(std::string clip);
ChainStep note(std::string step); // `level STEP` in the trace

// A step of a level's own.
ChainStep then(std::function<void()> fn);
// The chain goes on only when the test holds (a count that has reached its task's size).
ChainStep onlyIf(std::function<bool()> test);

} // namespace chain

// The same vocabulary for a director's own code (taps, the next arrow).
void playCheer();
void playEffect(const std::string& clip);
void stopLoopSound();
void traceStep(World& world, const std::string& step);
void showHint(World& world, GameObject& o, const Hint& hint);
// A tap that opens a close-up view: a whoosh, the tapped object's collider goes off (it opens
// once), its hint goes, the view shows. Traced as `level open VIEW`.
void openView(World& world, GameObject& tapped, GameObject& hint, GameObject& view);

} // namespace sq
