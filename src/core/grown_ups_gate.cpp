// grown_ups_gate.cpp: a gated button's click goes to the grown-ups' check first.
#include "core/grown_ups_gate.h"

#include "core/grown_ups_check.h"
#include "engine/world.h"

namespace sq {

void GrownUpsGate::describe(ComponentInfo<GrownUpsGate>& c) {
    c.field("linkOut", &GrownUpsGate::linkOut);
}

void GrownUpsGate::awake() {
    GameObject& self = gameObject();
    if (!self.button) self.button.emplace();
    self.button->guard = Button::Listener{ComponentWatch(*this), [this] { askCheck(); }};
    followKiosk(); // a banner made while the mode is on never shows for a frame
}

void GrownUpsGate::askCheck() {
    GrownUpsCheck* check = GrownUpsCheck::in(world());
    if (!check) { // nobody to ask: the button does nothing rather than open unasked
        world().log("no grown-ups' check in this scene: " + gameObject().name() + " does nothing");
        return;
    }
    check->ask(*this, [this] { world().clickPastGuard(gameObject()); });
}

void GrownUpsGate::followKiosk() {
    if (!linkOut) return;
    GameObject& self = gameObject();
    if (world().kiosk()) {
        if (!self.activeSelf()) return;
        self.setActive(false);
        hiddenForKiosk_ = true;
    } else if (hiddenForKiosk_) {
        self.setActive(true);
        hiddenForKiosk_ = false;
    }
}

} // namespace sq
