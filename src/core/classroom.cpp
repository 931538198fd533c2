// classroom.cpp: the links out kept hidden while classroom mode lasts, and the grown-ups' panel a
// close request opens.
#include "core/classroom.h"

#include "core/grown_ups_gate.h"
#include "core/sound_manager.h"
#include "engine/world.h"

namespace sq {

void Classroom::describe(ComponentInfo<Classroom>& c) {
    c.field("ClosePanel", &Classroom::ClosePanel)
        .op("QuitGame", &Classroom::QuitGame)
        .op("StayInGame", &Classroom::StayInGame);
}

bool Classroom::stored(const World& world) {
    return world.prefs().getInt(kStoredKey) == 1; // anything else, damaged or missing, is off
}

void Classroom::set(World& world, bool on) {
    if (world.kioskLocked()) return;
    world.prefs().setInt(kStoredKey, on ? 1 : 0);
    world.setKiosk(on);
}

void Classroom::start() {
    update(0); // before the first frame is drawn
}

// Every frame, not only when the mode changes: a scene may show a panel holding a link, or the ad
// service put up its banner, at any time.
void Classroom::update(float) {
    hideLinksOut();
    if (!ClosePanel) return;
    const bool asked = world().closeAsked();
    if (asked && !ClosePanel->activeSelf()) {
        ClosePanel->setActive(true);
        // Over everything, the settings panel and a full-screen ad included.
        for (GameObject* o = &*ClosePanel; o; o = o->parent())
            world().bringToFront(*o);
    } else if (!asked && ClosePanel->activeSelf()) {
        ClosePanel->setActive(false);
    }
}

void Classroom::hideLinksOut() const {
    world().forEachObject([](GameObject& o) {
        if (auto* gate = o.get<GrownUpsGate>()) gate->followKiosk();
    });
}

void Classroom::QuitGame() {
    world().quit();
}

void Classroom::StayInGame() {
    SoundManager::Click();
    world().dismissClose();
    if (ClosePanel) ClosePanel->setActive(false);
}

} // namespace sq
