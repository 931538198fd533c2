// room_steps.h: the small vocabulary a room's tables write what happens in with: show or hide,
// a collider on, a hint, wake, bring in, move or scale, settle an item in its place, a sound,
// a note in the trace, steps at once, stop the working loop, cheer, celebrate the level's end,
// the next arrow, add a component, or an operation of the director's own. A step names the director's fields
// (the objects it acts on) and operations, so a table row is plain data that the table check
// reads whole (table_check.h); each step becomes a step of the task chain when it runs.
//
//   .whenGone = {step::hide("Particles"), step::colliderOn("BathSeat"), step::show("BathSeatIndicator")}
//
// A mechanic that needs code of its own is an operation of its director, reached by name:
// `step::call("CallingSpoon")`.
#pragma once

#include "interaction/task_chain.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace sq {

enum class StepKind : std::uint8_t {
    Show,         // activate the objects of the field (an object or a list)
    Hide,         // deactivate them
    ColliderOn,   // enable their colliders
    Hint,         // only their hint; the colliders stay as they are
    Wake,         // collider on, then the hint
    BringIn,      // move the object into the room, traced as `level bring-in NAME`
    Move,         // move the object
    StopLoop,     // stop the working loop sound
    Cheer,        // one of the cheers
    Celebrate,    // the level's end: confetti, the fanfare and the smile; the chain waits for it
    Call,         // the director's operation `name`
    AddComponent, // a component of type `name` on the object, unless it has one
    Scale,        // scale the object to `scale` on every axis
    Settle,       // its sprites back on "Default": an item that has reached its place
    Effect,       // play the clip the director's text field names
    Note,         // `level NAME` in the trace, followed by the object's name if it names one
    Together,     // the steps of `together` at once; the chain waits for the last that waits
};

// The field name that stands for the item a container's steps are about (task_table.h's
// ContainerRow): the one on its way in, or the one whose landing filled the container.
inline constexpr std::string_view kItem = "item";

struct Step {
    StepKind kind = StepKind::Call;
    std::string_view field;     // the director field it acts on, for the kinds that name one
    std::string_view name;      // Call: the operation; AddComponent: the component type; Note: its text
    Vec3 to{};                  // BringIn, Move
    Motion motion{};            // BringIn, Move, Scale
    Hint look{};                // Hint, Wake
    float scale = 1;            // Scale
    std::vector<Step> together; // Together
};

using Steps = std::vector<Step>;

namespace step {

[[nodiscard]] Step show(std::string_view field);
[[nodiscard]] Step hide(std::string_view field);
[[nodiscard]] Step colliderOn(std::string_view field);
[[nodiscard]] Step hint(std::string_view field, Hint look);
[[nodiscard]] Step wake(std::string_view field, Hint look = Hint::blink());
[[nodiscard]] Step bringIn(std::string_view field, Vec3 to, Motion m = {});
[[nodiscard]] Step move(std::string_view field, Vec3 to, Motion m = {});
[[nodiscard]] Step stopLoop();
[[nodiscard]] Step cheer();
[[nodiscard]] Step call(std::string_view op);
[[nodiscard]] Step celebrate();
[[nodiscard]] Step nextArrow(); // the room director's NextBtn
[[nodiscard]] Step addComponent(std::string_view field, std::string_view type);
[[nodiscard]] Step scale(std::string_view field, float to, Motion m = {});
[[nodiscard]] Step settle(std::string_view field);
[[nodiscard]] Step effect(std::string_view clipField);
[[nodiscard]] Step note(std::string_view text, std::string_view field = {});
[[nodiscard]] Step together(std::vector<Step> steps);

} // namespace step

// The chain step that does it; the director's fields are read when it runs. A step on `kItem`
// acts on `item`.
[[nodiscard]] ChainStep chainStep(const Step& s, const ObjRef& item = {});
void appendSteps(std::vector<ChainStep>& chain, const Steps& steps, const ObjRef& item = {});

} // namespace sq
