// rate_prompt.cpp: counting, the display conditions and the popup's three answers.
#include "ads/rate_prompt.h"

#include "core/sound_manager.h"
#include "engine/world.h"

#include <chrono>

namespace sq {
namespace {
std::int32_t daysNow() {
    if (RatePrompt::today) return RatePrompt::today();
    using namespace std::chrono;
    return static_cast<std::int32_t>(duration_cast<days>(system_clock::now().time_since_epoch()).count());
}
} // namespace

void RatePrompt::describe(ComponentInfo<RatePrompt>& c) {
    c.field("Panel", &RatePrompt::Panel)
        .field("PackageName", &RatePrompt::PackageName)
        .field("minEvents", &RatePrompt::minEvents)
        .field("minDays", &RatePrompt::minDays)
        .op("RateNow", &RatePrompt::RateNow)
        .op("Later", &RatePrompt::Later)
        .op("Never", &RatePrompt::Never);
}

void RatePrompt::start() { Panel->setActive(false); }

void RatePrompt::LogEvent(World& world) {
    Prefs& prefs = world.prefs();
    if (!prefs.hasKey(kFirstDayKey)) prefs.setInt(kFirstDayKey, daysNow());
    const std::int32_t events = prefs.getInt(kEventsKey);
    if (events < 1000000) prefs.setInt(kEventsKey, events + 1); // enough to decide; never overflows
}

void RatePrompt::ShowIfConditionsMet(World& world) {
    GameObject* holder = nullptr;
    world.forEachObject([&](GameObject& o) {
        if (!holder && o.get<RatePrompt>()) holder = &o;
    });
    RatePrompt* prompt = holder ? holder->get<RatePrompt>() : nullptr;
    if (!prompt) return;
    const Prefs& prefs = world.prefs();
    if (prefs.getInt(kAnsweredKey) != 0) return;
    if (prefs.getInt(kEventsKey) < prompt->minEvents) return;
    if (daysNow() - prefs.getInt(kFirstDayKey) < prompt->minDays) return;
    prompt->Panel->setActive(true);
    world.trace().event("rate", "prompt");
}

void RatePrompt::close() {
    if (SoundManager* s = SoundManager::instance) s->PlayEffect(s->buttonClick);
    Panel->setActive(false);
}

void RatePrompt::RateNow() {
    close();
    world().prefs().setInt(kAnsweredKey, 1);
    world().openLink("market://details?id=" + PackageName);
}

void RatePrompt::Later() {
    close();
    // Ask again after as many events and days once more.
    world().prefs().setInt(kEventsKey, 0);
    world().prefs().setInt(kFirstDayKey, daysNow());
}

void RatePrompt::Never() {
    close();
    world().prefs().setInt(kAnsweredKey, 2);
}

} // namespace sq
