// planner.h: the next move in a level, read only from what the scene shows and what components
// expose: the tools and their drop zones, the dirt that names them, and the tap targets. Two users
// ask it: the built-in player (autoplay.h), which then plays the move with the pointer, and the
// hint hand (hint_hand.h), which shows it to a child who is stuck.
//
// The moves, in order of preference:
//   0. CloseAd: a full-screen ad's active "AdClose".
//   1. Rub or Carry: a tool with a draggable-tool component, not placed, with a live collider,
//      blinking ones first. It is carried when one of its drop zones is open (to the zone's outline,
//      or the zone's centre when it names none); it is rubbed when live dirt names it or one of its
//      parts (the vacuum's nozzle), over the piece nearest to it.
//   2. Tap: an active TapTarget with a live collider (or an interactable UI button), in scene order.
//   3. Next: a TapTarget with Next set, when nothing else is left; of several, the first whose path
//      was not taken before.
// What a player has already tried (the memory) steers it away from tools that will not come and
// targets tapped often enough; a hint asks with an empty memory.
#pragma once

#include "engine/ids.h"
#include "engine/math.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sq {

class World;
class GameObject;
class DraggableTool;

enum class MoveKind : std::uint8_t { None, CloseAd, Rub, Carry, Tap, Next };

struct Move {
    MoveKind kind = MoveKind::None;
    GameObject* tool = nullptr;   // Rub, Carry: what is pressed
    GameObject* target = nullptr; // Rub: the nearest piece; Carry: the outline, if any; taps: what is tapped
    Vec2 to;                      // where the finger goes last: the piece, the spot, the tap
};

struct PlanMemory {
    static constexpr int kMostFruitlessHolds = 3; // a tool held this often for nothing is left alone
    std::map<ObjectId, int> fruitlessHolds;       // per tool, this scene
    std::map<ObjectId, int> taps;                 // per tap target, this scene
    std::set<std::string> waysTaken;              // path of each way on tapped, in any scene of a run
};

[[nodiscard]] Move nextMove(World& world, const PlanMemory& memory = {});

// What a move is made of, for a player that goes on with it frame by frame.
[[nodiscard]] Vec2 centreOf(const GameObject& o);
[[nodiscard]] GameObject* partNamed(GameObject& tool, const std::string& name);
[[nodiscard]] std::vector<GameObject*> dirtFor(const World& world, GameObject& tool);
// The live piece of the tool's dirt nearest to `from`, leaving out `skipped`.
[[nodiscard]] GameObject* nearestDirt(const World& world, GameObject& tool, Vec2 from,
                                      const std::set<ObjectId>& skipped = {});
// The object waits for a tap: active, with a live collider or an interactable UI button.
[[nodiscard]] bool waitsForTap(const GameObject& o);
// Where a carried item goes while one of its zones is open: its outline, or the zone's centre.
struct DropSpot {
    Vec2 at;
    GameObject* outline = nullptr;
};
[[nodiscard]] std::optional<DropSpot> dropSpot(const DraggableTool& tool);

} // namespace sq
