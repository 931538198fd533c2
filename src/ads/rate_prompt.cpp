// rate_prompt.cpp: counting, the display conditions and the popup's three answers.
#include "ads/rate_prompt.h"

#include "core/grown_ups_gate.h"
#include "core/sound_manager.h"
#include "engine/world.h"

namespace sq {
namespace {
constexpr std::int32_t kEventsCap = 1000000; // plenty to decide on; the count never overflows
} // namespace

void RatePrompt::describe(ComponentInfo<RatePrompt>& c) {
    c.field("Panel", &RatePrompt::Panel)
        .field("RateButton", &RatePrompt::RateButton)
        .field("PackageName", &RatePrompt::PackageName)
        .field("minEvents", &RatePrompt::minEvents)
        .field("minDays", &RatePrompt::minDays)
        .op("RateNow", &RatePrompt::RateNow)
        .op("Later", &RatePrompt::Later)
        .op("Never", &RatePrompt::Never);
}

// Hidden before any start hook runs: the screen asks to show it from its own start.
void RatePrompt::awake() {
    Panel->setActive(false);
    world().addClickListener(*RateButton, *this, [this] { RateNow(); }); // once its gate's check is passed
}

std::string RatePrompt::validate() const {
    if (RateButton && !RateButton->get<GrownUpsGate>())
        return "RateButton needs a GrownUpsGate: the store page leaves the game, a tap must not open it";
    return {};
}

void RatePrompt::LogEvent(World& world) {
    Prefs& prefs = world.prefs();
    if (!prefs.hasKey(kFirstDayKey)) prefs.setInt(kFirstDayKey, world.platform().today());
    const std::int32_t events = prefs.getInt(kEventsKey);
    if (events < kEventsCap) prefs.setInt(kEventsKey, events + 1);
}

void RatePrompt::ShowIfConditionsMet(World& world) {
    RatePrompt* prompt = nullptr;
    world.forEachObject([&](GameObject& o) {
        if (!prompt) prompt = o.get<RatePrompt>();
    });
    // In kiosk mode nothing leads out of the game, the store least of all: the question waits.
    if (!prompt || world.kiosk()) return;
    const Prefs& prefs = world.prefs();
    if (prefs.getInt(kAnsweredKey) != 0) return;
    if (prefs.getInt(kEventsKey) < prompt->minEvents) return;
    // A clock set back makes the difference negative: no prompt until it is right again.
    const std::int64_t days = std::int64_t{world.platform().today()} - prefs.getInt(kFirstDayKey);
    if (days < prompt->minDays) return;
    prompt->Panel->setActive(true); // the screen keeps it last, under an ad that is still open
    world.trace().event("rate", "prompt");
}

void RatePrompt::close() {
    SoundManager::Click();
    Panel->setActive(false);
}

void RatePrompt::RateNow() {
    close();
    world().prefs().setInt(kAnsweredKey, 1);
    world().openLink(storePageLink(PackageName));
}

void RatePrompt::Later() {
    close();
    // Ask again after as many events and days once more.
    world().prefs().setInt(kEventsKey, 0);
    world().prefs().setInt(kFirstDayKey, world().platform().today());
}

void RatePrompt::Never() {
    close();
    world().prefs().setInt(kAnsweredKey, 2);
}

} // namespace sq
