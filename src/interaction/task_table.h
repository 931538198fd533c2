// task_table.h: a room's tasks as rows of a table, beside its tool and dirt tables. A row is the
// usual shape of a task: the report that ends it (at every call, or once its counter reaches the
// size of its list), the tool that leaves and where to, the cheer, the next tool and where it
// comes in, how that one and the dirt it brings to life draw the eye, and the named steps
// (room_steps.h) of the row's own. Each row becomes a chain of steps (task_chain.h). Names are
// the director's registered fields, as in the other tables, so the table check catches a
// misspelt one. The table also holds what the room director (room_director.h) plays for every
// room: the chain at the start, the taps that open close-up views and the answers to taps on the
// things that are no tools.
//
// The sizes the scene's lists must have are stated once, in `counts`: the counters fire at them,
// and the director's validate() holds the scene to them (taskCountProblems below).
//
//   const TaskTable table{
//       .director = "TrainMain",
//       .counts = {{"ClothDustRemove", 3}, {"SprayerDustRemove", 3}},
//       .rows = {{.report = "DustCleanWithCleaner", .counter = "DustCleanCounter",
//                 .pieces = "ClothDustRemove", .tool = "DustCleaner", .out = {-12.84f, 0.31f, 0},
//                 .next = "SprayerCleaner", .in = {-5.49f, -3.61f, 0}, .nextHint = Hint::pulse(1.1f),
//                 .dirt = "SprayerDustRemove", .dirtHint = Hint::pulse(1.1f)}},
//   };
#pragma once

#include "engine/registry.h"
#include "interaction/level_director.h"
#include "interaction/room_steps.h"
#include "interaction/task_chain.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sq {

enum class Cheer : std::uint8_t {
    WhenGone,    // once the tool has left the room
    WhenArrived, // once the next one has arrived
    None,
};

// A list of the scene whose length the level relies on: exactly `count`, or at least `count`.
struct PieceCount {
    std::string_view list;
    std::int32_t count = 0;
    bool atLeast = false;
};

struct TaskRow {
    std::string_view report;  // the operation the tools and dirt call; it is registered for the row
    std::string_view taps;    // or: the list of germs the child taps away (see ViewTap)
    std::string_view counter; // int field raised per report or tap; empty: every report ends the task
    std::string_view pieces;  // the list in `counts` whose size the counter must reach
    std::string_view clip;    // tap rows: the text field with the sound of each germ
    std::string_view tool;    // object field: the tool that leaves, or the item that goes to its spot
    Vec3 out;
    bool settles = false; // an item put in its place: its sprites go back on "Default" once there
    Cheer cheer = Cheer::WhenGone;
    std::string_view next; // object field: what comes in next; empty: nothing does
    Vec3 in;
    float delay = 0;               // before it sets off
    float seconds = kStepSeconds;  // each move of the row: the tool's way out, the next one's way in
    bool nextUsable = true;        // its collider comes on when it has arrived
    Hint nextHint = Hint::blink(); // how it draws the eye once it has arrived
    std::string_view dirt;         // object or list field: the dirt that comes alive with it
    Part part = Part::Self;        // the pieces themselves or their child 0
    Hint dirtHint = Hint::none();
    Steps atReport;    // before the tool leaves
    Steps whenGone;    // once it has left, before the cheer and the next one
    Steps whenArrived; // once the next one has come alive
};

// A tap on `target` opens a close-up view: the target's collider goes off, its `indicator` hides
// and the `view` shows. The view's `germs` (a tap row's list) are tested first, so the tap that
// opens the view does not also pop a germ it has just shown.
struct ViewTap {
    std::string_view target, indicator, view, germs;
};

// How a thing that is no tool answers a tap on it (the puppy giggles, the water splashes): its
// steps, played when the press lies in `target`'s box and went down on nothing else or on a part
// of it, never when a tool lying over it (or reaching out to a press beside it) took the press.
// The box is best left off, so it takes no part in routing presses. The first answer whose target
// holds the press and whose `when` (an object or list field) is showing plays; an empty `when`
// always holds. While an answer plays, and for `cooldown` seconds after, it does not play again,
// nor while its target is being moved or scaled by anything else, so a child hammering it gets
// one whole answer after another and a task's own moves are never disturbed.
struct TapAnswer {
    std::string_view target; // object field with a box collider, on or off: where it is tapped
    std::string_view when;
    Steps steps;
    float cooldown = 0;
};

// Items the child drops into a container (the bin, the tool box). The drop zone's report is an
// operation told of the item (OpInfo::callWithItem). Each item then makes its `trip` on a chain
// of its own (steps on `item`, room_steps.h's kItem: over the container, down into it), becomes
// the container's child as it lands and is counted then. So exactly one landing fills the
// container, however quickly the items come, and only that one goes on with `whenFull` (whose
// `item` is the one that filled it).
struct ContainerRow {
    std::string_view report;    // the operation the drop zones of its items name
    std::string_view container; // object field: the landed items become its children
    std::string_view counter;   // int field raised per landing
    std::string_view pieces;    // the list in `counts` whose size fills the container
    Steps trip;                 // each item's way in
    Steps whenFull;
};

struct TaskTable {
    std::string_view director; // the director's type name
    std::vector<PieceCount> counts;
    Steps start; // what the room does as it opens
    std::vector<ViewTap> views;
    std::vector<TapAnswer> answers;
    std::vector<TaskRow> rows;
    std::vector<ContainerRow> containers;

    // The size the level needs of a list, 0 for a list it does not count.
    [[nodiscard]] std::int32_t countOf(std::string_view list) const;
    [[nodiscard]] const TaskRow* tapRow(std::string_view taps) const;
};

// What the director's fields hold, by name: the object (a dead reference when there is no such
// field), the object or each one of a list.
[[nodiscard]] ObjRef objectField(const Component& director, std::string_view field);
[[nodiscard]] std::vector<ObjRef> objectsField(const Component& director, std::string_view field);
// Raises the int field by one; true when it then equals `threshold`.
bool countUp(Component& director, std::string_view counter, std::int32_t threshold);
// The lists of the scene whose length does not fit, one clause each, joined; empty when all fit.
[[nodiscard]] std::string taskCountProblems(const Component& director, const std::vector<PieceCount>& counts);

// The pieces without the child 0 a row brings to life (`part: FirstChild`, a stain's spot), one
// clause each, joined; empty when every such piece has one.
[[nodiscard]] std::string childProblems(const Component& director, const TaskTable& table);

// The chain of a row that has fired.
[[nodiscard]] std::vector<ChainStep> taskSteps(Component& d, const TaskRow& row);

// A report: counted when the row counts, and its chain once the task is done.
void reportTask(Component& d, const TaskTable& table, const TaskRow& row);

// An item dropped into the row's container: its trip, its landing, and what follows the one
// that fills it.
void landInContainer(Component& d, const TaskTable& table, const ContainerRow& row, GameObject& item);

// The director's operations, one per row that has a report: the names the tools and dirt call;
// and one per container, told of the item dropped into it.
template <class D> void describeTasks(ComponentInfo<D>& c, const TaskTable& table) {
    for (const TaskRow& row : table.rows)
        if (!row.report.empty())
            c.op(std::string(row.report),
                 std::function<void(D&)>([&table, &row](D& d) { reportTask(d, table, row); }));
    for (const ContainerRow& row : table.containers)
        c.itemOp(std::string(row.report),
                 std::function<void(D&, GameObject&)>(
                     [&table, &row](D& d, GameObject& item) { landInContainer(d, table, row, item); }));
}

// A press at `at` over the germs of the tap row for `taps`: each germ under it squeaks, counts,
// stops wiggling, loses its collider (it counts once) and shrinks away; the germ that completes
// the count leads on with the row's chain once its own shrink has ended.
void tapGerms(Component& d, const TaskTable& table, std::string_view taps, const Vec3& at);

} // namespace sq
