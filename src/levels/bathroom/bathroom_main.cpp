// bathroom_main.cpp: the bathroom's director. The tasks themselves are rows of its table
// (bathroom_tasks.cpp); here are the wiper's arrival, the taps that open the close-up views and
// pop their germs, the next arrow and the way out.
#include "levels/bathroom/bathroom_main.h"

#include "engine/world.h"
#include "frontend/loading.h"

namespace sq {

namespace {

constexpr Vec3 kWiperIn{5.62f, -1.64f, 0};

bool hits(const ObjRef& target, const Vec3& p) {
    const GameObject* o = target.get();
    return o && tapHits(*o, p.x, p.y);
}

} // namespace

void BathRoomMain::describe(ComponentInfo<BathRoomMain>& c) {
    c.field("Wiper", &BathRoomMain::Wiper)
        .field("Vaccum", &BathRoomMain::Vaccum)
        .field("ClothCleaner", &BathRoomMain::ClothCleaner)
        .field("ClothCleaner1", &BathRoomMain::ClothCleaner1)
        .field("Sprayer", &BathRoomMain::Sprayer)
        .field("Brush", &BathRoomMain::Brush)
        .field("Roller", &BathRoomMain::Roller)
        .field("LowerTowel", &BathRoomMain::LowerTowel)
        .field("ShelfTowal", &BathRoomMain::ShelfTowal)
        .field("SeatCleaner", &BathRoomMain::SeatCleaner)
        .field("BathCleaner", &BathRoomMain::BathCleaner)
        .field("LowerTowel1", &BathRoomMain::LowerTowel1)
        .field("ShelfTowal1", &BathRoomMain::ShelfTowal1)
        .field("SeatCleaner1", &BathRoomMain::SeatCleaner1)
        .field("BathCleaner1", &BathRoomMain::BathCleaner1)
        .field("BathSprayer", &BathRoomMain::BathSprayer)
        .field("BathDust", &BathRoomMain::BathDust)
        .field("BathBrush", &BathRoomMain::BathBrush)
        .field("BathClothClean", &BathRoomMain::BathClothClean)
        .field("BathTubBrush", &BathRoomMain::BathTubBrush)
        .field("VeccumeCount", &BathRoomMain::VeccumeCount)
        .field("ClothDustCount", &BathRoomMain::ClothDustCount)
        .field("StainCounter", &BathRoomMain::StainCounter)
        .field("Cloth1DustCount", &BathRoomMain::Cloth1DustCount)
        .field("SpiderCount", &BathRoomMain::SpiderCount)
        .field("ScretchCount", &BathRoomMain::ScretchCount)
        .field("BathGermCount", &BathRoomMain::BathGermCount)
        .field("BathTubGermCount", &BathRoomMain::BathTubGermCount)
        .field("VeccumeDustRemove", &BathRoomMain::VeccumeDustRemove)
        .field("ClothDust", &BathRoomMain::ClothDust)
        .field("SprayerDust", &BathRoomMain::SprayerDust)
        .field("SpiderDust", &BathRoomMain::SpiderDust)
        .field("SpiderIndicator", &BathRoomMain::SpiderIndicator)
        .field("ScrachDust", &BathRoomMain::ScrachDust)
        .field("ScrachIndicator", &BathRoomMain::ScrachIndicator)
        .field("BathSeatGerms", &BathRoomMain::BathSeatGerms)
        .field("BathTubGerms", &BathRoomMain::BathTubGerms)
        .field("BathStainGerms", &BathRoomMain::BathStainGerms)
        .field("BathSeat", &BathRoomMain::BathSeat)
        .field("BathSeatIndicator", &BathRoomMain::BathSeatIndicator)
        .field("BGMiniGame", &BathRoomMain::BGMiniGame)
        .field("BathPinkLayer", &BathRoomMain::BathPinkLayer)
        .field("BathStain", &BathRoomMain::BathStain)
        .field("BathTubMiniGame", &BathRoomMain::BathTubMiniGame)
        .field("BathTubIndicator", &BathRoomMain::BathTubIndicator)
        .field("BathTub", &BathRoomMain::BathTub)
        .field("LowerTowlIndicator", &BathRoomMain::LowerTowlIndicator)
        .field("NextScene", &BathRoomMain::NextScene)
        .field("Particles", &BathRoomMain::Particles)
        .field("BathParticles", &BathRoomMain::BathParticles)
        .field("Mate", &BathRoomMain::Mate)
        .clip("VaccumSound", &BathRoomMain::VaccumSound)
        .clip("CleaningSound", &BathRoomMain::CleaningSound)
        .clip("MoppingSound", &BathRoomMain::MoppingSound)
        .clip("SpraySound", &BathRoomMain::SpraySound)
        .clip("DustCleanSound", &BathRoomMain::DustCleanSound)
        .clip("RollerSound", &BathRoomMain::RollerSound)
        .clip("NextArrowSound", &BathRoomMain::NextArrowSound)
        .clip("GermSound", &BathRoomMain::GermSound)
        .op("NextBtn", &BathRoomMain::NextBtn)
        .op("NextSceneLoading", &BathRoomMain::NextSceneLoading);
    describeTasks(c, bathRoomTasks());
}

// ---- The level: the wiper comes in, the table does the rest -------------------------------------

void BathRoomMain::start() {
    runChain(*this, {chain::bringIn(Wiper, kWiperIn), chain::wake(Wiper)});
}

std::string BathRoomMain::validate() const {
    return taskCountProblems(*this, bathRoomTasks().counts);
}

void BathRoomMain::NextBtn() {
    traceStep(world(), "next-arrow");
    playEffect(NextArrowSound);
    NextScene->setActive(true);
}

void BathRoomMain::NextSceneLoading() {
    world().tweens().killAll(); // no completion step may run after the request
    Loading::LoadingScene(world(), 2);
}

// ---- Taps ----------------------------------------------------------------------------------------

void BathRoomMain::update(float /*dt*/) {
    const Input& input = world().input();
    if (!input.pointerWentDown()) return; // a press the settings panel took is not a tap
    const Vec3 p = input.pointerWorld();
    // Germs first: the tap that opens a view must not also pop the germs it has just shown.
    tapGerms(*this, bathRoomTasks(), "BathSeatGerms", p);
    if (hits(BathSeat, p)) openSeatView();
    tapGerms(*this, bathRoomTasks(), "BathTubGerms", p);
    if (hits(BathTub, p)) openTubView();
}

void BathRoomMain::openSeatView() {
    openView(world(), *BathSeat, *BathSeatIndicator, *BGMiniGame);
}

void BathRoomMain::openTubView() {
    openView(world(), *BathTub, *BathTubIndicator, *BathTubMiniGame);
}

} // namespace sq
