// test_level_main.cpp: the test level's task chain.
#include "levels/test_level/test_level_main.h"

#include "engine/world.h"
#include "interaction/task_chain.h"

namespace sq {
namespace {

const Vec3 kSpongeOut{-11, -3, 0};
const Vec3 kDuckIn{3.5f, -3, 0};
// The test room's hints swing back and forth rather than restart.
constexpr Hint kBlink = Hint::blink().yoyo();
constexpr Hint kPulse = Hint::pulse(1.1f, 0.6f).yoyo();

} // namespace

void TestLevelMain::describe(ComponentInfo<TestLevelMain>& c) {
    c.field("Sponge", &TestLevelMain::Sponge)
        .field("Duck", &TestLevelMain::Duck)
        .field("Dirt", &TestLevelMain::Dirt)
        .field("Germ", &TestLevelMain::Germ)
        .field("Basket", &TestLevelMain::Basket)
        .field("BasketGlow", &TestLevelMain::BasketGlow)
        .field("NextArrow", &TestLevelMain::NextArrow)
        .clip("SpongeSound", &TestLevelMain::SpongeSound)
        .clip("GermSound", &TestLevelMain::GermSound)
        .clip("NextArrowSound", &TestLevelMain::NextArrowSound)
        .field("CleanedCount", &TestLevelMain::CleanedCount)
        .field("GermCount", &TestLevelMain::GermCount)
        .field("PlacedCount", &TestLevelMain::PlacedCount)
        .field("NextPressed", &TestLevelMain::NextPressed)
        .op("SmudgeCleaned", &TestLevelMain::SmudgeCleaned)
        .op("DuckPlaced", &TestLevelMain::DuckPlaced)
        .op("NextBtn", &TestLevelMain::NextBtn)
        .op("NextSceneLoading", &TestLevelMain::NextSceneLoading);
}

void TestLevelMain::start() {
    runChain(*this, {chain::wake(Sponge, kBlink), chain::wake(Dirt, kPulse)});
}

void TestLevelMain::update(float /*dt*/) {
    const Input& in = world().input();
    if (!in.pointerWentDown()) return;
    const Vec3 p = in.pointerWorld();
    if (GameObject* g = Germ.get(); g && tapHits(*g, p.x, p.y)) germTapped();
}

void TestLevelMain::SmudgeCleaned() {
    if (++CleanedCount != static_cast<int>(Dirt.size())) return;
    runChain(*this, {chain::retire(Sponge, kSpongeOut), chain::cheer(), chain::show(Germ, true)});
}

void TestLevelMain::germTapped() {
    playEffect(GermSound);
    ++GermCount;
    if (Germ->collider) Germ->collider->enabled = false; // counted once
    runChain(*this, {chain::scale(Germ, 0), chain::show(Germ, false), chain::bringIn(Duck, kDuckIn),
                     chain::wake(Duck, kBlink)});
}

void TestLevelMain::DuckPlaced() {
    ++PlacedCount;
    world().tweens().kill(Duck->id(), TweenTarget::Sprite);
    // The duck removed its own draggable component and collider as it was placed.
    runChain(*this, {chain::retire(Duck, Basket->position()), chain::settle(Duck), chain::cheer(),
                     chain::then([this] { NextBtn(); })});
}

void TestLevelMain::NextBtn() {
    playEffect(NextArrowSound);
    NextArrow->setActive(true);
}

void TestLevelMain::NextSceneLoading() {
    ++NextPressed;
    NextArrow->setActive(false);
}

} // namespace sq
