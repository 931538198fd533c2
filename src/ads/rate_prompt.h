// rate_prompt.h: our small rate-the-app layer. The game counts events; the prompt shows itself
// when its own conditions are met: at least `minEvents` events, `minDays` days since the first
// one, and never again once a grown-up has answered it. Its counters live in the stored
// preferences under keys of its own, which contain a '.' that no key of the game has.
#pragma once

#include "engine/object.h"
#include "engine/registry.h"

#include <cstdint>
#include <functional>
#include <string>

namespace sq {

class World;

// The popup in a scene: a panel for grown-ups with "rate now", "later" and "no thanks".
class RatePrompt : public Component {
public:
    static constexpr const char* kTypeName = "RatePrompt";
    static void describe(ComponentInfo<RatePrompt>& c);

    static constexpr const char* kEventsKey = "rate.events";
    static constexpr const char* kFirstDayKey = "rate.firstDay";
    static constexpr const char* kAnsweredKey = "rate.answered";

    // Days since 1970, from the wall clock; tests set their own.
    static inline std::function<std::int32_t()> today;

    ObjRef Panel;
    std::string PackageName;
    int minEvents = 3;
    int minDays = 2;

    static void LogEvent(World& world);
    static void ShowIfConditionsMet(World& world);

    void RateNow();
    void Later();
    void Never();

    void start() override;

private:
    void close();
};

} // namespace sq
