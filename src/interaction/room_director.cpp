// room_director.cpp: the start chain, the view taps, the scene's counts and the way out.
#include "interaction/room_director.h"

#include "engine/world.h"
#include "frontend/loading.h"

namespace sq {

void RoomDirector::start() {
    std::vector<ChainStep> steps;
    appendSteps(steps, table_.start);
    runChain(*this, std::move(steps));
}

void RoomDirector::update(float dt) {
    const Input& input = world().input();
    if (input.pointerWentDown()) { // a press the settings panel took is not a tap
        const Vec3 p = input.pointerWorld();
        for (const ViewTap& v : table_.views) {
            // Germs first: the tap that opens a view must not also pop the germs it has just shown.
            if (!v.germs.empty()) tapGerms(*this, table_, v.germs, p);
            if (const ObjRef target = objectField(*this, v.target); hits(target, p))
                openView(world(), *target, *objectField(*this, v.indicator), *objectField(*this, v.view));
        }
        tapped(p);
    }
    everyFrame(dt);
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
