// test_level_main.cpp: the test level's task chain.
#include "interaction/test_level_main.h"

#include "core/sound_manager.h"
#include "engine/world.h"
#include "interaction/level_director.h"

namespace sq {
namespace {

constexpr float kMove = 0.5f;
const Vec3 kSpongeOut{-11, -3, 0};
const Vec3 kDuckIn{3.5f, -3, 0};

void blink(World& w, GameObject& o) {
    w.tweens().color(o, {0.5f, 0.5f, 0.5f, 1}, 0.5f).setLoops(-1, LoopType::Yoyo);
}

void cheer() {
    if (SoundManager::instance) SoundManager::instance->PlayCherUp();
}

void effect(const std::string& clip) {
    if (SoundManager::instance) SoundManager::instance->PlayEffect(clip);
}

void setLayer(GameObject& o, const std::string& layer) {
    if (o.sprite) o.sprite->layer = layer;
    for (GameObject* c : o.children())
        if (c->activeSelf()) setLayer(*c, layer);
}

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
    World& w = world();
    blink(w, *Sponge);
    if (Sponge->collider) Sponge->collider->enabled = true;
    for (const ObjRef& d : Dirt) {
        if (d->collider) d->collider->enabled = true;
        w.tweens().scale(*d, 1.1f, 0.6f).setLoops(-1, LoopType::Yoyo);
    }
}

void TestLevelMain::update(float /*dt*/) {
    const Input& in = world().input();
    if (!in.pointerWentDown()) return;
    const Vec3 p = in.pointerWorld();
    if (GameObject* g = Germ.get(); g && tapHits(*g, p.x, p.y)) germTapped();
}

void TestLevelMain::SmudgeCleaned() {
    if (++CleanedCount != static_cast<int>(Dirt.size())) return;
    World& w = world();
    removeDragAndCollider(w, *Sponge);
    w.tweens().move(*Sponge, kSpongeOut, kMove).onComplete(guarded([](TestLevelMain& self) {
        cheer();
        self.Germ->setActive(true);
    }));
}

void TestLevelMain::germTapped() {
    World& w = world();
    GameObject& g = *Germ;
    effect(GermSound);
    ++GermCount;
    if (g.collider) g.collider->enabled = false; // counted once
    w.tweens().scale(g, 0.0f, kMove).onComplete(guarded([](TestLevelMain& self) {
        World& w = self.world();
        self.Germ->setActive(false);
        w.tweens().move(*self.Duck, kDuckIn, kMove).onComplete(self.guarded([](TestLevelMain& self) {
            blink(self.world(), *self.Duck);
            if (self.Duck->collider) self.Duck->collider->enabled = true;
        }));
    }));
}

void TestLevelMain::DuckPlaced() {
    ++PlacedCount;
    World& w = world();
    removeDragAndCollider(w, *Duck); // already gone: the duck removed them as it was placed
    w.tweens().kill(Duck->id(), TweenTarget::Sprite);
    w.tweens().move(*Duck, Basket->position(), kMove).onComplete(guarded([](TestLevelMain& self) {
        setLayer(*self.Duck, "Default");
        cheer();
        self.NextBtn();
    }));
}

void TestLevelMain::NextBtn() {
    effect(NextArrowSound);
    NextArrow->setActive(true);
}

void TestLevelMain::NextSceneLoading() {
    ++NextPressed;
    NextArrow->setActive(false);
}

} // namespace sq
