// table_check.cpp: every name a table gives must be a field or an operation of its director.
#include "interaction/table_check.h"

#include "engine/registry.h"
#include "engine/world.h"
#include "interaction/level_director.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace sq {
namespace {

std::string quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}

void checkSteps(const ComponentType& d, const ToolSteps& steps, const std::string& where,
                std::vector<std::string>& out) {
    for (const ToolStep& s : steps) {
        switch (s.action) {
        case ToolAction::EnableChildCollider:
        case ToolAction::DisableChildCollider:
            continue;
        case ToolAction::Custom:
            if (!s.custom) out.push_back(where + ": a custom step without a function");
            continue;
        default:
            break;
        }
        const FieldInfo* f = d.field(s.field);
        const bool wantsText = s.action == ToolAction::PlayLoop;
        const bool fits = f && (wantsText ? f->kind == FieldKind::String
                                          : f->kind == FieldKind::Object || f->kind == FieldKind::ObjectList);
        if (!fits)
            out.push_back(where + ": " + d.name + " has no " + (wantsText ? "text" : "object") + " field " +
                          quoted(s.field));
    }
}

const ComponentType* director(const Registry& r, std::string_view name, std::vector<std::string>& out) {
    const ComponentType* d = r.find(name);
    if (!d) out.push_back("director " + quoted(name) + " is not registered");
    return d;
}

// What each use of a name in a task table accepts, in the order of FieldUse.
struct Use {
    FieldKind kind, orKind;
    const char* what;
};
constexpr Use kUses[] = {
    {FieldKind::Object, FieldKind::Object, "object"},
    {FieldKind::Object, FieldKind::ObjectList, "object or list"},
    {FieldKind::ObjectList, FieldKind::ObjectList, "list"},
    {FieldKind::Int, FieldKind::Int, "int"},
    {FieldKind::String, FieldKind::String, "text"},
};

std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// A zone without an outline names what is drawn where the item goes; it must hold that drawing
// with kZoneReach to spare on every side, so a drop anywhere on the bin or box places the item.
std::optional<std::string> targetProblem(const World& world, const DropZone& z) {
    if (z.target.empty()) return "names neither an outline nor the target drawn there";
    const GameObject* t = world.findByName(z.target, false);
    if (!t || !t->sprite) return "no target " + quoted(z.target) + " in the scene";
    Bounds b = t->spriteBounds();
    if (z.targetAt) {
        const Vec3 at = t->position();
        const float dx = z.targetAt->x - at.x, dy = z.targetAt->y - at.y;
        b = {b.minX + dx, b.minY + dy, b.maxX + dx, b.maxY + dy};
    }
    const float reach = std::min({b.minX - z.xMin, z.xMax - b.maxX, b.minY - z.yMin, z.yMax - b.maxY});
    if (reach >= kZoneReach) return std::nullopt;
    return "reaches only " + number(reach) + " beyond its target " + quoted(z.target) + " (drawn " +
           number(b.minX) + ".." + number(b.maxX) + " x " + number(b.minY) + ".." + number(b.maxY) + ")";
}

float area(const Bounds& b) {
    return b.width() * b.height();
}

// The grab boxes of the small tap targets beside it that lie on the object's drawing (the oven's
// button on the oven): its own box stops where such a button begins.
std::vector<Bounds> buttonsOn(const GameObject& o) {
    const Bounds d = o.spriteBounds();
    const auto& beside = o.parent() ? o.parent()->children() : o.world().roots();
    std::vector<Bounds> out;
    for (const GameObject* b : beside) {
        if (b == &o || !b->get("TapTarget") || !b->collider) continue;
        if (b->sprite && area(b->spriteBounds()) >= area(d) / 4) continue; // another door, not a button
        const Bounds g = b->colliderBounds();
        if (d.minX <= g.minX && g.maxX <= d.maxX && d.minY <= g.minY && g.maxY <= d.maxY) out.push_back(g);
    }
    return out;
}

// Whether the grab box holds the drawing, but where it stops at a button lying on it.
bool holdsDrawing(const Bounds& g, const Bounds& d, const std::vector<Bounds>& buttons) {
    constexpr float kSlack = 0.01f; // the drawing's own rounding
    const auto stopsAt = [&](float edge, float Bounds::*side) { // just short of the button's edge
        return std::any_of(buttons.begin(), buttons.end(),
                           [&](const Bounds& b) { return std::abs(b.*side - edge) <= 3 * kSlack; });
    };
    return (d.minX >= g.minX - kSlack || stopsAt(g.minX, &Bounds::maxX)) &&
           (d.maxX <= g.maxX + kSlack || stopsAt(g.maxX, &Bounds::minX)) &&
           (d.minY >= g.minY - kSlack || stopsAt(g.minY, &Bounds::maxY)) &&
           (d.maxY <= g.maxY + kSlack || stopsAt(g.maxY, &Bounds::minY));
}

} // namespace

std::vector<std::string> tableProblems(const Registry& registry, const DragTable& table) {
    std::vector<std::string> out;
    const ComponentType* d = director(registry, table.director, out);
    if (!d) return out;
    for (const ToolExtras& e : table.extras) {
        checkSteps(*d, e.press, quoted(e.tool) + " press", out);
        checkSteps(*d, e.release, quoted(e.tool) + " release", out);
    }
    for (std::size_t i = 0; i < table.zones.size(); ++i) {
        const DropZone& z = table.zones[i];
        const std::string where = "zone " + std::to_string(i + 1) + " " + quoted(z.tool);
        if (!(z.xMin < z.xMax && z.yMin < z.yMax)) out.push_back(where + ": an empty zone");
        checkSteps(*d, z.after, where + " after", out);
        if (const FieldInfo* f = z.outline.empty() ? nullptr : d->field(z.outline);
            !z.outline.empty() && (!f || f->kind != FieldKind::Object))
            out.push_back(where + ": " + d->name + " has no object field " + quoted(z.outline));
        const OpInfo* op = d->op(z.method);
        if (!op)
            out.push_back(where + ": " + d->name + " has no operation " + quoted(z.method));
        else if (op->takesInt != z.arg.has_value())
            out.push_back(where + ": " + quoted(z.method) + (op->takesInt ? " needs" : " takes no") +
                          " argument");
    }
    return out;
}

std::vector<std::string> zoneProblems(const World& world, const DragTable& table) {
    std::vector<std::string> out;
    const Component* d = findDirector(world, table.director);
    if (!d) return {"no director " + quoted(table.director) + " in the scene"};
    for (std::size_t i = 0; i < table.zones.size(); ++i) {
        const DropZone& z = table.zones[i];
        const std::string where = "zone " + std::to_string(i + 1) + " " + quoted(z.tool);
        if (z.outline.empty()) {
            if (auto problem = targetProblem(world, z)) out.push_back(where + ": " + *problem);
            continue;
        }
        const auto outlines = directorObjects(*d, z.outline);
        if (outlines.empty() || !outlines.front()->sprite) {
            out.push_back(where + ": no outline " + quoted(z.outline) + " in the scene");
            continue;
        }
        const GameObject& o = *outlines.front();
        const Bounds b = o.spriteBounds();
        if (!(z.xMin < b.minX && b.maxX < z.xMax && z.yMin < b.minY && b.maxY < z.yMax))
            out.push_back(where + ": does not hold its outline " + quoted(std::string_view(o.name())));
        const Vec3 spot = o.position();
        const float reach = std::min({spot.x - z.xMin, z.xMax - spot.x, spot.y - z.yMin, z.yMax - spot.y});
        if (reach < kZoneReach) out.push_back(where + ": reaches only " + number(reach) + " from its spot");
    }
    return out;
}

std::vector<std::string> grabProblems(const World& world) {
    std::vector<std::string> out;
    world.forEachObject([&](GameObject& o) {
        float reach = 0; // items, tools and tap targets forgive a press beside them: those are the targets
        for (const auto& c : o.components())
            reach = std::max(reach, c->grabReach());
        if (reach <= 0 || o.ui) return; // a button keeps its own rectangle
        const std::string where = quoted(std::string_view(o.path()));
        if (!o.collider || o.collider->shape != ColliderShape::Box) {
            out.push_back(where + ": no grab box");
            return;
        }
        const Bounds g = o.colliderBounds();
        const auto drawn = [](const Bounds& b) {
            return number(b.minX) + ".." + number(b.maxX) + " x " + number(b.minY) + ".." + number(b.maxY);
        };
        Bounds all = g;
        if (o.sprite) {
            const Bounds d = o.spriteBounds();
            if (!holdsDrawing(g, d, buttonsOn(o)))
                out.push_back(where + ": grab box " + drawn(g) + " does not hold its drawing " + drawn(d));
            all = {std::min(g.minX, d.minX), std::min(g.minY, d.minY), std::max(g.maxX, d.maxX),
                   std::max(g.maxY, d.maxY)};
        }
        const float across = std::min(all.width(), all.height()) + 2 * reach;
        if (across < kTargetAcross - 1e-3f)
            out.push_back(where + ": only " + number(across) + " across with its reach (grab box " +
                          drawn(g) + ")");
    });
    return out;
}

std::vector<std::string> tableProblems(const Registry& registry, const DirtTable& table) {
    std::vector<std::string> out;
    const ComponentType* d = director(registry, table.director, out);
    if (!d) return out;
    for (const DirtRow& r : table.rows) {
        const std::string where = "dirt of " + quoted(r.tool);
        const OpInfo* op = d->op(r.method);
        if (!op || op->takesInt || op->callWithItem)
            out.push_back(where + ": " + d->name + " has no operation " + quoted(r.method));
        const bool sound = r.enter == DirtEnter::LoopSound || r.enter == DirtEnter::OneShotSound;
        const FieldInfo* clip = sound ? d->field(r.clip) : nullptr;
        if (sound && (!clip || clip->kind != FieldKind::String))
            out.push_back(where + ": " + d->name + " has no text field " + quoted(r.clip));
    }
    return out;
}

std::vector<std::string> fieldProblems(const Registry& registry, std::string_view directorName,
                                       const std::vector<NamedField>& names) {
    std::vector<std::string> out;
    const ComponentType* d = director(registry, directorName, out);
    if (!d) return out;
    for (const NamedField& n : names) {
        const FieldInfo* f = d->field(n.name);
        const Use& use = kUses[static_cast<std::size_t>(n.use)];
        if (!f || (f->kind != use.kind && f->kind != use.orKind))
            out.push_back(n.where + ": " + d->name + " has no " + use.what + " field " + quoted(n.name));
    }
    return out;
}

namespace {

// What the steps of a table name, to be checked against its director at the end.
struct StepNames {
    std::vector<NamedField> fields, ops, types;
    std::vector<std::string> problems;
};

// The names a named step gives, with what each must be; an operation it calls must exist. Only
// a container's steps have an item to act on.
void stepNames(const Steps& steps, const std::string& where, bool hasItem, StepNames& out) {
    for (const Step& s : steps) {
        if (s.field == kItem) {
            if (!hasItem)
                out.problems.push_back(where + ": only a container's steps have an " + quoted(kItem));
            if (s.kind != StepKind::AddComponent) continue;
        }
        const auto field = [&](FieldUse use) {
            if (s.field != kItem) out.fields.push_back({where, s.field, use});
        };
        switch (s.kind) {
        case StepKind::StopLoop:
        case StepKind::Cheer:
        case StepKind::Celebrate:
            break;
        case StepKind::Call:
            out.ops.push_back({where, s.name, FieldUse::Object});
            break;
        case StepKind::AddComponent:
            out.types.push_back({where, s.name, FieldUse::Object});
            field(FieldUse::Object);
            break;
        case StepKind::BringIn:
        case StepKind::Move:
        case StepKind::Scale:
            field(FieldUse::Object);
            break;
        case StepKind::Effect:
            field(FieldUse::Text);
            break;
        case StepKind::Note:
            if (!s.field.empty()) field(FieldUse::Object);
            break;
        case StepKind::Together:
            stepNames(s.together, where, hasItem, out);
            break;
        default:
            field(FieldUse::ObjectOrList);
        }
    }
}

} // namespace

std::vector<std::string> tableProblems(const Registry& registry, const TaskTable& table) {
    StepNames named;
    std::vector<NamedField>& names = named.fields;
    std::vector<std::string>& out = named.problems;
    for (const PieceCount& c : table.counts)
        names.push_back({"counts", c.list, FieldUse::List});
    stepNames(table.start, "start", false, named);
    for (const ViewTap& v : table.views) {
        const std::string where = "view " + quoted(v.view);
        for (const std::string_view f : {v.target, v.indicator, v.view})
            names.push_back({where, f, FieldUse::Object});
        if (!v.germs.empty() && !table.tapRow(v.germs))
            out.push_back(where + ": no tap row for " + quoted(v.germs));
    }
    for (std::size_t i = 0; i < table.answers.size(); ++i) {
        const TapAnswer& a = table.answers[i];
        const std::string where = "tap " + std::to_string(i + 1) + " " + quoted(a.target);
        names.push_back({where, a.target, FieldUse::Object});
        if (!a.when.empty()) names.push_back({where, a.when, FieldUse::ObjectOrList});
        stepNames(a.steps, where, false, named);
    }
    for (const TaskRow& row : table.rows) {
        const std::string where = "task " + quoted(row.report.empty() ? row.taps : row.report);
        const auto name = [&](std::string_view field, FieldUse use) {
            if (!field.empty()) names.push_back({where, field, use});
        };
        name(row.taps, FieldUse::List);
        name(row.clip, FieldUse::Text);
        name(row.counter, FieldUse::Count);
        name(row.tool, FieldUse::Object);
        name(row.next, FieldUse::Object);
        name(row.dirt, FieldUse::ObjectOrList);
        for (const Steps* steps : {&row.atReport, &row.whenGone, &row.whenArrived})
            stepNames(*steps, where, false, named);
        if (!row.counter.empty() && table.countOf(row.pieces) <= 0)
            out.push_back(where + ": its counter counts to no size in the table's counts");
        if (row.report.empty() == row.taps.empty())
            out.push_back(where + ": a row is either a report or taps");
    }
    for (const ContainerRow& row : table.containers) {
        const std::string where = "container " + quoted(row.report);
        names.push_back({where, row.container, FieldUse::Object});
        names.push_back({where, row.counter, FieldUse::Count});
        for (const Steps* steps : {&row.trip, &row.whenFull})
            stepNames(*steps, where, true, named);
        if (table.countOf(row.pieces) <= 0)
            out.push_back(where + ": its counter counts to no size in the table's counts");
    }
    std::vector<std::string> fields = fieldProblems(registry, table.director, names);
    if (const ComponentType* d = registry.find(table.director)) {
        for (const NamedField& op : named.ops)
            if (const OpInfo* info = d->op(op.name); !info || info->takesInt || info->callWithItem)
                fields.push_back(op.where + ": " + d->name + " has no operation " + quoted(op.name) +
                                 " without an argument");
        for (const NamedField& type : named.types)
            if (!registry.find(type.name))
                fields.push_back(type.where + ": component " + quoted(type.name) + " is not registered");
    }
    fields.insert(fields.end(), out.begin(), out.end());
    return fields;
}

} // namespace sq
