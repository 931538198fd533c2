// grown_ups_gate.h: the one check before anything that leaves the game (the store page, a web
// page, an ad's page). A four-year-old finds every button; a grown-up reads the ring. The gate
// makes its button act only after it has been held down for `holdSeconds` of real time: a ring of
// dots around the button fills while it is held, and letting go or sliding off sooner does
// nothing. It needs no reading by the child and changes nothing else about the button: what the
// button is wired to runs, as before, once the hold is through.
//
// Put it on the button's own object (a scene's `components: [{type: GrownUpsGate}]`, or
// addComponent for buttons made in code). A gated button that leads out of the game (`linkOut`,
// the default: a page, the store, an ad's page) is not offered at all in kiosk mode: hidden while
// the mode lasts. The few gated buttons that stay inside (the classroom switch, the close panel's
// tick) say `linkOut: false`.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "engine/registry.h"

#include <string>
#include <vector>

namespace sq {

class GrownUpsGate : public Component {
  public:
    static constexpr const char* kTypeName = "GrownUpsGate";
    static void describe(ComponentInfo<GrownUpsGate>& c);

    float holdSeconds = 2;
    float ringMargin = 0.18f; // the ring's distance outside the button's rectangle; below 0 inside it
    bool linkOut = true;

    // Hides a link out in kiosk mode and shows it again after; the button is otherwise untouched.
    void followKiosk();

    void awake() override;
    void update(float dt) override;

    // Share of the hold done, 0 to 1 (0 when the button is not held).
    [[nodiscard]] float progress() const;

  private:
    void buildRing();
    ObjectId ring_;
    std::vector<ObjectId> dots_;
    bool hiddenForKiosk_ = false; // only what kiosk mode hid comes back when it ends
};

} // namespace sq
