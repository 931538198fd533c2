// rate_prompt.h: our small rate-the-app layer. The game counts events; the prompt shows itself
// when its own conditions are met: at least `minEvents` events, `minDays` days since the first
// one, and never again once a grown-up has answered it. Its counters live in the stored
// preferences under keys of its own, which contain a '.' that no key of the game has.
//
// The prompt is for grown-ups, but a child sees it first. Closing it is harmless; going to the
// store leaves the game, so that button carries the grown-ups' gate (GrownUpsGate): a tap only
// brings up the grown-ups' check, and the store opens once it is passed.
#pragma once

#include "engine/object.h"
#include "engine/registry.h"

#include <string>

namespace sq {

class World;

class RatePrompt : public Component {
  public:
    static constexpr const char* kTypeName = "RatePrompt";
    static void describe(ComponentInfo<RatePrompt>& c);

    static constexpr const char* kEventsKey = "rate.events";
    static constexpr const char* kFirstDayKey = "rate.firstDay";
    static constexpr const char* kAnsweredKey = "rate.answered"; // 1 rated, 2 declined

    ObjRef Panel;      // the modal panel, hidden until the conditions are met
    ObjRef RateButton; // goes to the store after the grown-ups' check: it must carry a GrownUpsGate
    std::string PackageName;
    int minEvents = 3;
    int minDays = 2;

    // One custom event happened (a visit of the level choice).
    static void LogEvent(World& world);
    // Shows the scene's prompt if its conditions are met now; no call back when it closes.
    static void ShowIfConditionsMet(World& world);

    void RateNow();
    void Later();
    void Never();

    void awake() override;
    [[nodiscard]] std::string validate() const override;

  private:
    void close();
};

} // namespace sq
