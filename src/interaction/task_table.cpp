// task_table.cpp: a director's fields by name, its counters, and the sizes of its lists.
#include "interaction/task_table.h"

#include "engine/world.h"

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

} // namespace sq
