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

} // namespace step

namespace {

// A chain step built when it runs, from the director's fields as they are then.
ChainStep later(std::function<ChainStep(Component&)> make) {
    return {[make = std::move(make)](Component& d) { return make(d).run(d); }};
}

ChainStep onEach(std::string_view field, void (*act)(GameObject&)) {
    return {[field, act](Component& d) {
        for (const ObjRef& o : objectsField(d, field))
            if (GameObject* g = o.get()) act(*g);
        return StepEnd{};
    }};
}

} // namespace

ChainStep chainStep(const Step& s) {
    switch (s.kind) {
    case StepKind::Show:
        return onEach(s.field, [](GameObject& o) { o.setActive(true); });
    case StepKind::Hide:
        return onEach(s.field, [](GameObject& o) { o.setActive(false); });
    case StepKind::ColliderOn:
        return onEach(s.field, [](GameObject& o) {
            if (o.collider) o.collider->enabled = true;
        });
    case StepKind::Hint:
        return later([s](Component& d) { return chain::hint(objectsField(d, s.field), s.look); });
    case StepKind::Wake:
        return later([s](Component& d) { return chain::wake(objectsField(d, s.field), s.look); });
    case StepKind::BringIn:
        return later([s](Component& d) { return chain::bringIn(objectField(d, s.field), s.to, s.motion); });
    case StepKind::Move:
        return later([s](Component& d) { return chain::move(objectField(d, s.field), s.to, s.motion); });
    case StepKind::StopLoop:
        return chain::stopLoop();
    case StepKind::Cheer:
        return chain::cheer();
    case StepKind::Celebrate:
        return chain::celebrate();
    case StepKind::Call:
        return {[op = s.name](Component& d) {
            if (const OpInfo* info = d.type().op(op)) info->call(d, 0);
            return StepEnd{};
        }};
    case StepKind::AddComponent:
        return {[s](Component& d) {
            const ObjRef o = objectField(d, s.field);
            if (GameObject* g = o.get(); g && !g->get(s.name)) d.world().addComponent(*g, s.name);
            return StepEnd{};
        }};
    }
    return chain::then([] {});
}

void appendSteps(std::vector<ChainStep>& chain, const Steps& steps) {
    for (const Step& s : steps)
        chain.push_back(chainStep(s));
}

} // namespace sq
