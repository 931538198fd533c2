// task_table.h: a level's tasks as rows of a table, beside its tool and dirt tables. A row is the
// usual shape of a task: the report that ends it (at every call, or once its counter reaches the
// size of its list), the tool that leaves and where to, the cheer, the next tool and where it
// comes in, how that one and the dirt it brings to life draw the eye, and hooks for what the row
// does of its own. Each row becomes a chain of steps (task_chain.h). Names are the director's
// registered fields, as in the other tables, so the table check catches a misspelt one.
//
// The sizes the scene's lists must have are stated once, in `counts`: the counters fire at them,
// and the director's validate() holds the scene to them (taskCountProblems below).
//
//   const TaskTable<TrainMain> table{
//       .counts = {{"ClothDustRemove", 3}, {"SprayerDustRemove", 3}},
//       .rows = {{.report = "DustCleanWithCleaner", .counter = "DustCleanCounter",
//                 .pieces = "ClothDustRemove", .tool = "DustCleaner", .out = {-12.84f, 0.31f, 0},
//                 .next = "SprayerCleaner", .in = {-5.49f, -3.61f, 0}, .nextHint = Hint::pulse(1.1f),
//                 .dirt = "SprayerDustRemove", .dirtHint = Hint::pulse(1.1f)}},
//   };
//   void TrainMain::describe(ComponentInfo<TrainMain>& c) { ...fields...; describeTasks(c, trainTasks()); }
#pragma once

#include "engine/registry.h"
#include "interaction/level_director.h"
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

template <class D> struct TaskRow {
    std::string_view report;  // the operation the tools and dirt call; it is registered for the row
    std::string_view taps;    // or: the list of germs the child taps away (the director tests taps)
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
    void (*atReport)(D&) = nullptr;    // before the tool leaves
    void (*whenGone)(D&) = nullptr;    // once it has left, before the cheer and the next one
    void (*whenArrived)(D&) = nullptr; // once the next one has come alive
};

template <class D> struct TaskTable {
    std::vector<PieceCount> counts;
    std::vector<TaskRow<D>> rows;

    // The size the level needs of a list, 0 for a list it does not count.
    [[nodiscard]] std::int32_t countOf(std::string_view list) const {
        for (const PieceCount& c : counts)
            if (c.list == list) return c.count;
        return 0;
    }
    [[nodiscard]] const TaskRow<D>* tapRow(std::string_view taps) const {
        for (const TaskRow<D>& r : rows)
            if (!r.taps.empty() && r.taps == taps) return &r;
        return nullptr;
    }
};

// What the director's fields hold, by name: the object (a dead reference when there is no such
// field), the object or each one of a list.
[[nodiscard]] ObjRef objectField(const Component& director, std::string_view field);
[[nodiscard]] std::vector<ObjRef> objectsField(const Component& director, std::string_view field);
// Raises the int field by one; true when it then equals `threshold`.
bool countUp(Component& director, std::string_view counter, std::int32_t threshold);
// The lists of the scene whose length does not fit, one clause each, joined; empty when all fit.
[[nodiscard]] std::string taskCountProblems(const Component& director, const std::vector<PieceCount>& counts);

// The chain of a row that has fired.
template <class D> std::vector<ChainStep> taskSteps(D& d, const TaskRow<D>& row) {
    std::vector<ChainStep> steps;
    const auto hook = [&d](void (*fn)(D&)) { return chain::then([&d, fn] { fn(d); }); };
    if (row.atReport) steps.push_back(hook(row.atReport));
    if (!row.tool.empty()) {
        const ObjRef tool = objectField(d, row.tool);
        steps.push_back(chain::retire(tool, row.out, {.seconds = row.seconds}));
        if (row.settles) steps.push_back(chain::settle(tool));
    }
    if (row.whenGone) steps.push_back(hook(row.whenGone));
    if (row.cheer == Cheer::WhenGone) steps.push_back(chain::cheer());
    if (row.next.empty()) return steps;
    const ObjRef next = objectField(d, row.next);
    steps.push_back(chain::bringIn(next, row.in, {.seconds = row.seconds, .delay = row.delay}));
    steps.push_back(row.nextUsable ? chain::wake(next, row.nextHint) : chain::hint({next}, row.nextHint));
    if (!row.dirt.empty()) steps.push_back(chain::wake(objectsField(d, row.dirt), row.dirtHint, row.part));
    if (row.cheer == Cheer::WhenArrived) steps.push_back(chain::cheer());
    if (row.whenArrived) steps.push_back(hook(row.whenArrived));
    return steps;
}

// A report: counted when the row counts, and its chain once the task is done.
template <class D> void reportTask(D& d, const TaskTable<D>& table, const TaskRow<D>& row) {
    if (!row.counter.empty() && !countUp(d, row.counter, table.countOf(row.pieces))) return;
    runChain(d, taskSteps(d, row));
}

// The director's operations, one per row that has a report: the names the tools and dirt call.
template <class D> void describeTasks(ComponentInfo<D>& c, const TaskTable<D>& table) {
    for (const TaskRow<D>& row : table.rows)
        if (!row.report.empty())
            c.op(std::string(row.report),
                 std::function<void(D&)>([&table, &row](D& d) { reportTask(d, table, row); }));
}

// A press at `at` over the germs of the tap row for `taps`: each germ under it squeaks, counts,
// stops wiggling, loses its collider (it counts once) and shrinks away; the germ that completes
// the count leads on with the row's chain once its own shrink has ended.
template <class D> void tapGerms(D& d, const TaskTable<D>& table, std::string_view taps, const Vec3& at) {
    const TaskRow<D>* row = table.tapRow(taps);
    if (!row) return;
    for (const ObjRef& germ : objectsField(d, row->taps)) {
        GameObject* g = germ.get();
        if (!g || !tapHits(*g, at.x, at.y)) continue;
        playEffect(directorText(d, row->clip));
        const bool last = countUp(d, row->counter, table.countOf(row->pieces));
        if (g->animation) g->animation->enabled = false;
        if (g->collider) g->collider->enabled = false;
        std::vector<ChainStep> steps{chain::scale(germ, 0), chain::onlyIf([last] { return last; })};
        for (ChainStep& s : taskSteps(d, *row))
            steps.push_back(std::move(s));
        runChain(d, std::move(steps));
    }
}

} // namespace sq
