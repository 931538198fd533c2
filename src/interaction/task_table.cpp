// task_table.cpp: a director's fields by name, its counters, the sizes of its lists, and the
// chains its rows make.
#include "interaction/task_table.h"

#include "engine/world.h"

#include <algorithm>
#include <variant>

namespace sq {

ObjRef objectField(const Component& director, std::string_view field) {
    const FieldInfo* f = director.type().field(field);
    const FieldValue v = f ? f->get(director) : FieldValue{};
    if (const auto* one = std::get_if<ObjRef>(&v)) return *one;
    return ObjRef(&director.world(), ObjectId{});
}

std::vector<ObjRef> objectsField(const Component& director, std::string_view field) {
    const FieldInfo* f = director.type().field(field);
    if (!f) return {};
    FieldValue v = f->get(director);
    if (auto* many = std::get_if<std::vector<ObjRef>>(&v)) return std::move(*many);
    if (const auto* one = std::get_if<ObjRef>(&v)) return {*one};
    return {};
}

bool countUp(Component& director, std::string_view counter, std::int32_t threshold) {
    const FieldInfo* f = director.type().field(counter);
    if (!f || f->kind != FieldKind::Int) return false;
    const int count = std::get<int>(f->get(director)) + 1;
    f->set(director, count);
    return count == threshold;
}

std::string taskCountProblems(const Component& director, const std::vector<PieceCount>& counts) {
    std::string out;
    for (const PieceCount& c : counts) {
        const FieldInfo* f = director.type().field(c.list);
        const FieldValue v = f ? f->get(director) : FieldValue{};
        const auto* list = std::get_if<std::vector<ObjRef>>(&v);
        const auto n = list ? static_cast<std::int32_t>(list->size()) : 0;
        if (c.atLeast ? n >= c.count : n == c.count) continue;
        if (!out.empty()) out += "; ";
        out += std::string(c.list) + " holds " + std::to_string(n) + ", the level needs " +
               (c.atLeast ? "at least " : "") + std::to_string(c.count);
    }
    return out;
}

std::string childProblems(const Component& director, const TaskTable& table) {
    std::string out;
    std::vector<std::string_view> seen;
    for (const TaskRow& row : table.rows) {
        if (row.part != Part::FirstChild || row.dirt.empty()) continue;
        if (std::find(seen.begin(), seen.end(), row.dirt) != seen.end()) continue;
        seen.push_back(row.dirt);
        const std::vector<ObjRef> pieces = objectsField(director, row.dirt);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const GameObject* piece = pieces[i].get();
            if (!piece || piece->child(0)) continue;
            if (!out.empty()) out += "; ";
            out += std::string(row.dirt) + "[" + std::to_string(i) + "] '" + piece->name() +
                   "' has no child 0, which task '" + std::string(row.report) + "' brings to life";
        }
    }
    return out;
}

std::int32_t TaskTable::countOf(std::string_view list) const {
    for (const PieceCount& c : counts)
        if (c.list == list) return c.count;
    return 0;
}

const TaskRow* TaskTable::tapRow(std::string_view taps) const {
    for (const TaskRow& r : rows)
        if (!r.taps.empty() && r.taps == taps) return &r;
    return nullptr;
}

std::vector<ChainStep> taskSteps(Component& d, const TaskRow& row) {
    std::vector<ChainStep> steps;
    appendSteps(steps, row.atReport);
    if (!row.tool.empty()) {
        const ObjRef tool = objectField(d, row.tool);
        steps.push_back(chain::retire(tool, row.out, {.seconds = row.seconds}));
        if (row.settles) steps.push_back(chain::settle(tool));
    }
    appendSteps(steps, row.whenGone);
    if (row.cheer == Cheer::WhenGone) steps.push_back(chain::cheer());
    if (row.next.empty()) return steps;
    const ObjRef next = objectField(d, row.next);
    steps.push_back(chain::bringIn(next, row.in, {.seconds = row.seconds, .delay = row.delay}));
    steps.push_back(row.nextUsable ? chain::wake(next, row.nextHint) : chain::hint({next}, row.nextHint));
    if (!row.dirt.empty()) steps.push_back(chain::wake(objectsField(d, row.dirt), row.dirtHint, row.part));
    if (row.cheer == Cheer::WhenArrived) steps.push_back(chain::cheer());
    appendSteps(steps, row.whenArrived);
    return steps;
}

void reportTask(Component& d, const TaskTable& table, const TaskRow& row) {
    if (!row.counter.empty() && !countUp(d, row.counter, table.countOf(row.pieces))) return;
    runChain(d, taskSteps(d, row));
}

void landInContainer(Component& d, const TaskTable& table, const ContainerRow& row, GameObject& item) {
    const ObjRef it(&item);
    std::vector<ChainStep> steps;
    appendSteps(steps, row.trip, it);
    steps.push_back({[&table, &row, it](Component& director) {
        GameObject* container = objectField(director, row.container).get();
        if (GameObject* landed = it.get(); landed && container) landed->setParent(container);
        return StepEnd{.stop = !countUp(director, row.counter, table.countOf(row.pieces))};
    }});
    appendSteps(steps, row.whenFull, it);
    runChain(d, std::move(steps));
}

void tapGerms(Component& d, const TaskTable& table, std::string_view taps, const Vec3& at) {
    const TaskRow* row = table.tapRow(taps);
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
