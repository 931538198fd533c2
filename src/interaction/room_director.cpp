// room_director.cpp: the start chain, the view taps, the answers to taps, the scene's counts and
// the way out.
#include "interaction/room_director.h"

#include "engine/world.h"
#include "frontend/loading.h"

#include <algorithm>

namespace sq {

namespace {

// Whether the press is the target's: it lies in the target's box, and it went down on nothing else
// or on a part of the target (the mud on the puppy's coat), never on something lying over it
// that takes presses of its own (a tool, or a tool's forgiving reach). The box takes no part in
// routing the press, so what tools and players do is the same with or without it.
bool pressIsFor(const World& world, const GameObject& target, const Vec3& at) {
    if (!target.activeInHierarchy() || !target.collider || !target.colliderBounds().contains(at.x, at.y))
        return false;
    const ObjectId took = world.input().wentDownOn();
    if (took.null()) return true;
    for (const GameObject* o = world.find(took); o; o = o->parent())
        if (o == &target) return true;
    return false;
}

// How long an answer plays: its moves and scales one after another, those side by side at once.
float playSeconds(const Steps& steps) {
    float total = 0;
    for (const Step& s : steps) {
        if (s.kind == StepKind::Move || s.kind == StepKind::Scale) total += s.motion.delay + s.motion.seconds;
        if (s.kind == StepKind::Together) {
            float longest = 0;
            for (const Step& t : s.together)
                longest = std::max(longest, playSeconds({t}));
            total += longest;
        }
    }
    return total;
}

bool shows(const Component& director, std::string_view field) {
    const std::vector<ObjRef> objects = objectsField(director, field);
    return std::any_of(objects.begin(), objects.end(),
                       [](const ObjRef& o) { return o && o->activeInHierarchy(); });
}

// A move or a scale of the room's own (a task bringing it in, a hint's pulse, the ending's shake)
// is not to be fought by an answer.
bool beingMoved(World& world, const GameObject& o) {
    const auto tweens = world.tweens().of(o.id());
    return std::any_of(tweens.begin(), tweens.end(), [](const Tween* t) {
        return t->alive() && t->targetKind() == TweenTarget::Transform;
    });
}

} // namespace

void RoomDirector::start() {
    answerRest_.assign(table_.answers.size(), 0);
    std::vector<ChainStep> steps;
    appendSteps(steps, table_.start);
    runChain(*this, std::move(steps));
}

void RoomDirector::update(float dt) {
    for (float& rest : answerRest_)
        rest -= dt;
    const Input& input = world().input();
    if (input.pointerWentDown()) { // a press the settings panel took is not a tap
        const Vec3 p = input.pointerWorld();
        for (const ViewTap& v : table_.views) {
            // Germs first: the tap that opens a view must not also pop the germs it has just shown.
            if (!v.germs.empty()) tapGerms(*this, table_, v.germs, p);
            if (const ObjRef target = objectField(*this, v.target); hits(target, p))
                openView(world(), *target, *objectField(*this, v.indicator), *objectField(*this, v.view));
        }
        answerTap();
        tapped(p);
    }
    everyFrame(dt);
}

void RoomDirector::answerTap() {
    for (std::size_t i = 0; i < table_.answers.size() && i < answerRest_.size(); ++i) {
        const TapAnswer& a = table_.answers[i];
        const ObjRef target = objectField(*this, a.target);
        if (!target || !pressIsFor(world(), *target, world().input().pointerWorld())) continue;
        if (!a.when.empty() && !shows(*this, a.when)) continue;
        // The first answer that holds is the answer, even when it is still resting: where boxes
        // overlap (the puppy in front of the tub), the earlier row's target keeps the tap.
        if (answerRest_[i] > 0 || beingMoved(world(), *target)) return;
        // Counted from the answer's own length rather than from its end, so an answer whose tween
        // something else stopped cannot leave its thing mute.
        answerRest_[i] = playSeconds(a.steps) + a.cooldown;
        std::vector<ChainStep> steps{chain::note("tap " + target->name())};
        appendSteps(steps, a.steps);
        runChain(*this, std::move(steps));
        return;
    }
}

std::string RoomDirector::validate() const {
    std::string problems = taskCountProblems(*this, table_.counts);
    for (const std::string& more : {childProblems(*this, table_), roomProblems()})
        if (!more.empty()) problems += (problems.empty() ? "" : "; ") + more;
    return problems;
}

void RoomDirector::NextBtn() {
    traceStep(world(), "next-arrow");
    playEffect(NextArrowSound);
    NextScene->setActive(true);
}

void RoomDirector::NextSceneLoading() {
    world().tweens().killAll(); // no completion step may run after the request
    Loading::LoadingScene(world(), 2);
}

bool RoomDirector::hits(const ObjRef& target, const Vec3& at) {
    const GameObject* o = target.get();
    return o && tapHits(*o, at.x, at.y);
}

} // namespace sq
