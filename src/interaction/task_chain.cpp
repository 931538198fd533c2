// task_chain.cpp: running a director's steps, and the steps themselves.
#include "interaction/task_chain.h"

#include "core/sound_manager.h"
#include "engine/world.h"
#include "interaction/level_director.h"

#include <memory>
#include <utility>

namespace sq {
namespace {

struct Run {
    std::vector<ChainStep> steps;
    std::size_t next = 0;
};

void advance(Component& director, const std::shared_ptr<Run>& run) {
    while (run->next < run->steps.size()) {
        const StepEnd end = run->steps[run->next++].run(director);
        if (end.stop) return;
        if (end.waitFor) {
            // `director` is reached only through the guard, which finds it still there.
            end.waitFor->alsoOnComplete(director.guarded([&director, run] { advance(director, run); }));
            return;
        }
    }
}

StepEnd goOn() {
    return {};
}

StepEnd waitFor(Tween& t) {
    return {.waitFor = &t};
}

void setCollider(GameObject& o, bool enabled) {
    if (o.collider) o.collider->enabled = enabled;
}

GameObject* partOf(const ObjRef& piece, Part part) {
    GameObject* o = piece.get();
    return o && part == Part::FirstChild ? o->child(0) : o;
}

// Each object's part gets the hint, and its collider comes on when `usable`.
ChainStep lookAt(std::vector<ObjRef> objects, Hint hint, Part part, bool usable) {
    return {[objects = std::move(objects), hint, part, usable](Component& d) {
        for (const ObjRef& o : objects)
            if (GameObject* p = partOf(o, part)) {
                if (usable) setCollider(*p, true);
                showHint(d.world(), *p, hint);
            }
        return goOn();
    }};
}

Tween& moveOf(World& w, GameObject& o, const Vec3& to, const Motion& m) {
    return w.tweens().move(o, to, m.seconds).setDelay(m.delay).setEase(m.ease);
}

} // namespace

void runChain(Component& director, std::vector<ChainStep> steps) {
    advance(director, std::make_shared<Run>(Run{std::move(steps)}));
}

void playCheer() {
    if (SoundManager* s = SoundManager::current()) s->PlayCherUp();
}

void playEffect(const std::string& clip) {
    if (SoundManager* s = SoundManager::current()) s->PlayEffect(clip);
}

void stopLoopSound() {
    if (SoundManager* s = SoundManager::current()) s->StopLoop();
}

// The trace tells which step of the level ran last, for tests and for finding where a run stalled.
void traceStep(World& world, const std::string& step) {
    world.trace().event("level", step);
}

void showHint(World& world, GameObject& o, const Hint& hint) {
    Tweens& tweens = world.tweens();
    switch (hint.kind) {
    case Hint::Kind::None:
        return;
    case Hint::Kind::Blink:
        tweens.color(o, kBlinkGrey, hint.seconds).setLoops(-1, hint.loop);
        return;
    case Hint::Kind::Pulse:
        tweens.scale(o, hint.scale, hint.seconds).setLoops(-1, hint.loop);
        return;
    case Hint::Kind::Grow:
        tweens.scale(o, o.localScale.x + hint.scale, hint.seconds).setLoops(-1, hint.loop);
        return;
    }
}

void openView(World& world, GameObject& tapped, GameObject& hint, GameObject& view) {
    traceStep(world, "open " + view.name());
    if (SoundManager* s = SoundManager::current()) s->PlayEffect(s->whoosh);
    setCollider(tapped, false);
    hint.setActive(false);
    view.setActive(true);
}

namespace chain {

ChainStep retire(ObjRef tool, Vec3 to, Motion m) {
    return {[tool, to, m](Component& d) {
        World& w = d.world();
        GameObject& t = *tool;
        traceStep(w, "retire " + t.name());
        removeDragAndCollider(w, t);
        return waitFor(moveOf(w, t, to, m));
    }};
}

ChainStep bringIn(ObjRef o, Vec3 to, Motion m) {
    return {[o, to, m](Component& d) {
        World& w = d.world();
        GameObject& t = *o;
        Tween& move = moveOf(w, t, to, m);
        move.onStart(d.guarded([&w, name = t.name()] { traceStep(w, "bring-in " + name); }));
        return waitFor(move);
    }};
}

ChainStep move(ObjRef o, Vec3 to, Motion m) {
    return {[o, to, m](Component& d) { return waitFor(moveOf(d.world(), *o, to, m)); }};
}

ChainStep scale(ObjRef o, float to, Motion m) {
    return {[o, to, m](Component& d) {
        return waitFor(d.world().tweens().scale(*o, to, m.seconds).setDelay(m.delay).setEase(m.ease));
    }};
}

ChainStep rotate(ObjRef o, Vec3 euler, Motion m) {
    return {[o, euler, m](Component& d) {
        return waitFor(d.world().tweens().rotate(*o, euler, m.seconds).setDelay(m.delay).setEase(m.ease));
    }};
}

ChainStep tween(std::function<Tween&(World&)> start) {
    return {[start = std::move(start)](Component& d) { return waitFor(start(d.world())); }};
}

ChainStep together(std::vector<ChainStep> steps) {
    return {[steps = std::move(steps)](Component& d) {
        StepEnd all;
        for (const ChainStep& s : steps) {
            const StepEnd one = s.run(d);
            if (one.waitFor) all.waitFor = one.waitFor;
            all.stop = all.stop || one.stop;
        }
        return all;
    }};
}

ChainStep wake(ObjRef o, Hint hint) {
    return wake(std::vector<ObjRef>{o}, hint);
}

ChainStep wake(std::vector<ObjRef> pieces, Hint hint, Part part) {
    return lookAt(std::move(pieces), hint, part, true);
}

ChainStep hint(std::vector<ObjRef> objects, Hint look, Part part) {
    return lookAt(std::move(objects), look, part, false);
}

ChainStep settle(ObjRef item) {
    return {[item](Component&) {
        if (GameObject* o = item.get()) changeSortingLayer(*o, "Default");
        return goOn();
    }};
}

ChainStep show(ObjRef o, bool shown) {
    return show(std::vector<ObjRef>{o}, shown);
}

ChainStep show(std::vector<ObjRef> objects, bool shown) {
    return {[objects = std::move(objects), shown](Component&) {
        for (const ObjRef& o : objects)
            if (GameObject* g = o.get()) g->setActive(shown);
        return goOn();
    }};
}

ChainStep cheer() {
    return then(playCheer);
}

ChainStep stopLoop() {
    return then(stopLoopSound);
}

ChainStep effect(std::string clip) {
    return then([clip = std::move(clip)] { playEffect(clip); });
}

ChainStep note(std::string step) {
    return {[step = std::move(step)](Component& d) {
        traceStep(d.world(), step);
        return goOn();
    }};
}

ChainStep then(std::function<void()> fn) {
    return {[fn = std::move(fn)](Component&) {
        fn();
        return goOn();
    }};
}

ChainStep onlyIf(std::function<bool()> test) {
    return {[test = std::move(test)](Component&) { return StepEnd{.stop = !test()}; }};
}

} // namespace chain
} // namespace sq
