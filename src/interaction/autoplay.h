// autoplay.h: a player that finishes a level the way a child would, for playthrough tests and
// demos. It knows no level: it reads only what the scene shows and what components expose, and
// it plays through the same pointer input as a finger (screen-space events into Input).
//
// What it reads, in order of preference, each time it is free to act:
//   0. A full-screen ad's close button (an active "AdClose"): tapped, so no ad stalls the run.
//      The grown-ups' questions (the policy gate, the ads consent, a held link) it never answers.
//   1. A tool to use: an object with a draggable-tool component (not placed) whose collider is
//      live. Blinking tools (a running colour tween on the sprite) come first. A tool has work
//      when one of its drop zones is open (DraggableTool::openZones: it is dragged to the zone's
//      centre) or when live dirt names it (a CleaningContact whose MyObjectName is the tool's name
//      or the name of one of its descendants, with a row in its table): it is pressed, dragged
//      over the nearest piece so that the named part covers it, rubbed back and forth until the
//      piece is clean, then on to the next piece, and released when none is left.
//   2. A tap: an object with a TapTarget that is active with a live collider (or an interactable
//      UI button), not yet tapped as often as its Taps in this scene.
//   3. The way on: a TapTarget with Next set, tapped once, when nothing else is left to do. Of
//      several (the level cards), the first whose path it has not taken before in this run: a
//      player that comes back to the level choice goes on to the next level.
// So a level makes itself playable through data only: its tools carry their level's draggable
// component with their zones in its table, its dirt names its tool, and whatever is tapped
// carries a TapTarget.
#pragma once

#include "engine/ids.h"
#include "engine/input.h"
#include "engine/math.h"

#include <cstdint>
#include <functional>
#include <map>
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
    // What it did, in order: "press Sponge", "release Sponge", "tap Germ", "next NextArrow", "close-ad".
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
    std::set<ObjectId> skippedDirt_;         // given up on during this hold
    std::map<ObjectId, int> fruitlessHolds_; // per tool, this scene
    std::map<ObjectId, int> taps_;           // per tap target, this scene
    std::set<std::string> waysTaken_;        // path of each way on tapped, in any scene of this run
    ObjectId tapped_;                        // the tap under way
    std::string newWay_;                     // ...the path of a way on not taken before it
    bool finished_ = false;
    std::vector<std::string> actions_;
    Hand hand_;
};

} // namespace sq
