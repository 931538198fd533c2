// kitchen_baking.cpp: the baking at the level's end: the spoon, the bowl, the oven's door and
// button, the next arrow. The spoon's two drop zones are in kitchen_drag_table.cpp already; the
// baking lands here with the second half of the level.
#include "engine/world.h"
#include "frontend/loading.h"
#include "levels/kitchen/kitchen_main.h"

namespace sq {

void KitchenMain::CallingSpoon() {}
void KitchenMain::SpoonPlaced() {}
void KitchenMain::doughAppearInBowal() {}
void KitchenMain::doughMoveInOven() {}
void KitchenMain::tapOven(const Vec3& /*p*/) {}
void KitchenMain::pour(float /*dt*/) {}

std::vector<TaskRow<KitchenMain>> kitchenBakingTasks() {
    return {};
}

void KitchenMain::NextBtn() {
    traceStep(world(), "next-arrow");
    playEffect(NextArrowSound);
    NextScene->setActive(true);
}

void KitchenMain::NextSceneLoading() {
    world().tweens().killAll(); // no completion step may run after the request
    Loading::LoadingScene(world(), 2);
}

} // namespace sq
