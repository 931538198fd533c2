// grown_ups_gate.h: the guard on every button a grown-up decides with (a page, the store, the
// ads consent, classroom mode, closing the game in it). A four-year-old finds every button; only
// a grown-up answers the grown-ups' check (grown_ups_check.h). A tap on a gated button asks the
// scene's check, and what the button is wired to (its click sound, its link, its scene flow)
// runs only once the check is passed; a cancel runs nothing.
//
// Put it on the button's own object (a scene's `components: [{type: GrownUpsGate}]`, or
// addComponent for buttons made in code). A gated button that leads out of the game (`linkOut`,
// the default: a page, the store, an ad's page) is not offered at all in kiosk mode: hidden while
// the mode lasts. The gated buttons that stay inside (the classroom switch, the close panel's
// tick, the consent answers) say `linkOut: false`.
#pragma once

#include "engine/object.h"
#include "engine/registry.h"

namespace sq {

class GrownUpsGate : public Component {
  public:
    static constexpr const char* kTypeName = "GrownUpsGate";
    static void describe(ComponentInfo<GrownUpsGate>& c);

    bool linkOut = true;

    // Hides a link out in kiosk mode and shows it again after; the button is otherwise untouched.
    void followKiosk();

    void awake() override;

  private:
    void askCheck();
    bool hiddenForKiosk_ = false; // only what kiosk mode hid comes back when it ends
};

} // namespace sq
