// autoplay.h: a player that finishes a level the way a child would, for playthrough tests and
// demos. It knows no level: it reads only what the scene shows and what components expose, and
// it plays through the same pointer input as a finger (screen-space events into Input).
//
// What to do next it asks the planner (planner.h), telling it what it has tried: a tool pressed
// three times for nothing is left alone, a target tapped Taps times is not tapped again, and a way
// on taken before in this run is taken last (once all of a screen's were taken, it goes round
// them again in order, so a long run plays every level in turn). A rub presses the tool, drags it over the nearest
// piece so that the named part covers it, rubs back and forth until the piece is clean, goes on to
// the next piece, and lets go when none is left; a carry drags the item to its spot.
#pragma once

#include "engine/ids.h"
#include "engine/input.h"
#include "engine/math.h"
#include "interaction/planner.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace sq {

class World;
class GameObject;

class Autoplay {
  public:
    // Where its pointer actions go (world units): straight into world.input() unless a hand is set,
    // which may pass them on, change them or keep them back (the clumsy player's).
    using Hand = std::function<void(World&, PointerAction, Vec2)>;
    void setHand(Hand hand) { hand_ = std::move(hand); }

    // Called once per frame, before World::frame.
    void step(World& world);
    // In the middle of a press, a hold or a tap.
    [[nodiscard]] bool busy() const { return phase_ != Phase::Idle; }
    // The hand let go, or missed, on its own: the press, hold or tap under way is over and counts
    // for nothing (no try used up on the tool, the tap target still to tap). The hand has lifted
    // the finger already.
    void letGo();
    // The next arrow of the current scene has been tapped.
    [[nodiscard]] bool finished() const { return finished_; }
    // What it did lately, in order (recent_moves.h): "press Sponge", "release Sponge", "tap Germ",
    // "next NextArrow", "close-ad".
    [[nodiscard]] const std::vector<std::string>& actions() const { return actions_; }

  private:
    enum class Phase : std::uint8_t { Idle, Pressing, Holding, Tapping };

    void reset(std::uint64_t epoch);
    void decide(World& w);
    void checkPress(World& w);
    void hold(World& w);
    void release(World& w, float cooldown);
    void push(World& w, PointerAction action, Vec2 at);

    std::uint64_t epoch_ = ~std::uint64_t{0};
    Phase phase_ = Phase::Idle;
    float clock_ = 0, cooldown_ = 0;
    Vec2 pointer_;
    ObjectId tool_, dirt_;
    float holdStart_ = 0, dirtStart_ = 0, rubStart_ = 0;
    bool rubbing_ = false, progress_ = false;
    std::set<ObjectId> skippedDirt_; // given up on during this hold
    PlanMemory memory_;
    ObjectId tapped_;    // the tap under way
    std::string newWay_; // ...the path of a way on not taken before it
    bool finished_ = false;
    std::vector<std::string> actions_;
    Hand hand_;
};

} // namespace sq
