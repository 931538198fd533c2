// room_steps.cpp: the named steps, and what each does to the director's objects.
#include "interaction/room_steps.h"

#include "engine/registry.h"
#include "engine/world.h"
#include "interaction/celebration.h"
#include "interaction/task_table.h"

namespace sq {
namespace step {

Step show(std::string_view field) {
    return {.kind = StepKind::Show, .field = field};
}
Step hide(std::string_view field) {
    return {.kind = StepKind::Hide, .field = field};
}
Step colliderOn(std::string_view field) {
    return {.kind = StepKind::ColliderOn, .field = field};
}
Step hint(std::string_view field, Hint look) {
    return {.kind = StepKind::Hint, .field = field, .look = look};
}
Step wake(std::string_view field, Hint look) {
    return {.kind = StepKind::Wake, .field = field, .look = look};
}
Step bringIn(std::string_view field, Vec3 to, Motion m) {
    return {.kind = StepKind::BringIn, .field = field, .to = to, .motion = m};
}
Step move(std::string_view field, Vec3 to, Motion m) {
    return {.kind = StepKind::Move, .field = field, .to = to, .motion = m};
}
Step stopLoop() {
    return {.kind = StepKind::StopLoop};
}
Step cheer() {
    return {.kind = StepKind::Cheer};
}
Step call(std::string_view op) {
    return {.kind = StepKind::Call, .name = op};
}
Step celebrate() {
    return {.kind = StepKind::Celebrate};
}
Step nextArrow() {
    return call("NextBtn");
}
Step addComponent(std::string_view field, std::string_view type) {
    return {.kind = StepKind::AddComponent, .field = field, .name = type};
}
Step scale(std::string_view field, float to, Motion m) {
    return {.kind = StepKind::Scale, .field = field, .motion = m, .scale = to};
}
Step settle(std::string_view field) {
    return {.kind = StepKind::Settle, .field = field};
}
Step effect(std::string_view clipField) {
    return {.kind = StepKind::Effect, .field = clipField};
}
Step note(std::string_view text, std::string_view field) {
    return {.kind = StepKind::Note, .field = field, .name = text};
}
Step together(std::vector<Step> steps) {
    return {.kind = StepKind::Together, .together = std::move(steps)};
}

} // namespace step

namespace {

// What a step names: the item for kItem, else the director's field as it is then.
std::vector<ObjRef> objectsOf(const Component& d, std::string_view field, const ObjRef& item) {
    if (field == kItem) return {item};
    return objectsField(d, field);
}
ObjRef objectOf(const Component& d, std::string_view field, const ObjRef& item) {
    return field == kItem ? item : objectField(d, field);
}

// A chain step built when it runs, from the director's fields as they are then.
ChainStep later(std::function<ChainStep(Component&)> make) {
    return {[make = std::move(make)](Component& d) { return make(d).run(d); }};
}

ChainStep onEach(std::string_view field, const ObjRef& item, void (*act)(GameObject&)) {
    return {[field, item, act](Component& d) {
        for (const ObjRef& o : objectsOf(d, field, item))
            if (GameObject* g = o.get()) act(*g);
        return StepEnd{};
    }};
}

} // namespace

ChainStep chainStep(const Step& s, const ObjRef& item) {
    switch (s.kind) {
    case StepKind::Show:
        return onEach(s.field, item, [](GameObject& o) { o.setActive(true); });
    case StepKind::Hide:
        return onEach(s.field, item, [](GameObject& o) { o.setActive(false); });
    case StepKind::ColliderOn:
        return onEach(s.field, item, [](GameObject& o) {
            if (o.collider) o.collider->enabled = true;
        });
    case StepKind::Settle:
        return onEach(s.field, item, [](GameObject& o) { changeSortingLayer(o, "Default"); });
    case StepKind::Hint:
        return later([s, item](Component& d) { return chain::hint(objectsOf(d, s.field, item), s.look); });
    case StepKind::Wake:
        return later([s, item](Component& d) { return chain::wake(objectsOf(d, s.field, item), s.look); });
    case StepKind::BringIn:
        return later(
            [s, item](Component& d) { return chain::bringIn(objectOf(d, s.field, item), s.to, s.motion); });
    case StepKind::Move:
        return later(
            [s, item](Component& d) { return chain::move(objectOf(d, s.field, item), s.to, s.motion); });
    case StepKind::Scale:
        return later(
            [s, item](Component& d) { return chain::scale(objectOf(d, s.field, item), s.scale, s.motion); });
    case StepKind::Effect:
        return {[clip = s.field](Component& d) {
            playEffect(directorText(d, clip));
            return StepEnd{};
        }};
    case StepKind::Note:
        return {[s, item](Component& d) {
            std::string text(s.name);
            if (!s.field.empty())
                if (const GameObject* o = objectOf(d, s.field, item).get()) text += " " + o->name();
            traceStep(d.world(), text);
            return StepEnd{};
        }};
    case StepKind::Together: {
        std::vector<ChainStep> all;
        appendSteps(all, s.together, item);
        return chain::together(std::move(all));
    }
    case StepKind::StopLoop:
        return chain::stopLoop();
    case StepKind::Cheer:
        return chain::cheer();
    case StepKind::Celebrate:
        return chain::celebrate();
    case StepKind::Call:
        return {[op = s.name](Component& d) {
            if (const OpInfo* info = d.type().op(op); info && info->call) info->call(d, 0);
            return StepEnd{};
        }};
    case StepKind::AddComponent:
        return {[s, item](Component& d) {
            const ObjRef o = objectOf(d, s.field, item);
            if (GameObject* g = o.get(); g && !g->get(s.name)) d.world().addComponent(*g, s.name);
            return StepEnd{};
        }};
    }
    return chain::then([] {});
}

void appendSteps(std::vector<ChainStep>& chain, const Steps& steps, const ObjRef& item) {
    for (const Step& s : steps)
        chain.push_back(chainStep(s, item));
}

} // namespace sq
