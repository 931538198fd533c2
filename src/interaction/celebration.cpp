// celebration.cpp: confetti, fanfare and the smile, as one step of a director's chain.
#include "interaction/celebration.h"

#include "core/sound_manager.h"
#include "engine/world.h"

#include <algorithm>
#include <utility>

namespace sq {
namespace {

constexpr float kPopSeconds = 0.5f;   // the smile grows in with a little overshoot
constexpr float kBobSeconds = 0.25f;  // then swells and settles, over and over, until the end
constexpr float kAwaySeconds = 0.3f;  // and shrinks away as the level goes on

Celebration* findCelebration(const World& w) {
    GameObject* o = w.findByName(Celebration::kTypeName);
    return o ? static_cast<Celebration*>(o->get(Celebration::kTypeName)) : nullptr;
}

} // namespace

void Celebration::describe(ComponentInfo<Celebration>& c) {
    c.field("Confetti", &Celebration::Confetti)
        .field("Smile", &Celebration::Smile)
        .field("Seconds", &Celebration::Seconds)
        .field("SmileScale", &Celebration::SmileScale);
}

void celebrate(Component& director, std::function<void()> then) {
    runChain(director, {chain::celebrate(), chain::then(std::move(then))});
}

void Celebration::smileAway() {
    GameObject* smile = Smile.get();
    if (!smile || !smile->activeSelf()) return;
    world().tweens().scale(*smile, 0, kAwaySeconds).setEase(Ease::InBack).onComplete(guarded([this] {
        if (GameObject* s = Smile.get()) s->setActive(false);
    }));
}

namespace chain {

ChainStep celebrate() {
    return {[](Component& d) -> StepEnd {
        World& w = d.world();
        traceStep(w, "celebrate");
        if (SoundManager* s = SoundManager::current()) s->PlayEffect(s->fanfare);
        Celebration* c = findCelebration(w);
        if (!c) return {};
        if (GameObject* confetti = c->Confetti.get(); confetti && confetti->particles) confetti->particles->play();
        GameObject* smile = c->Smile.get();
        if (!smile) return {};
        smile->setActive(true);
        smile->localScale = {0, 0, 1};
        const float size = c->SmileScale;
        w.tweens().scale(*smile, size, kPopSeconds).setEase(Ease::OutBack);
        // The wait is the bob: it ends when the celebration's time is up.
        const float bobbing = std::max(c->Seconds - kPopSeconds, kBobSeconds * 2);
        const int loops = std::max(2, static_cast<int>(bobbing / kBobSeconds) / 2 * 2);
        Tween& bob = w.tweens()
                         .scale(*smile, size * Celebration::kBobScale, bobbing / static_cast<float>(loops))
                         .setDelay(kPopSeconds)
                         .setEase(Ease::InOutSine)
                         .setLoops(loops, LoopType::Yoyo);
        bob.onComplete(c->guarded([c] { c->smileAway(); }));
        return {.waitFor = &bob};
    }};
}

} // namespace chain
} // namespace sq
