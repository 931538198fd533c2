// celebration.h: the end of a level. Confetti falls over the whole room, the fanfare plays and
// the room's sun pops up smiling; about two seconds later the level goes on (its next arrow)
// and the sun shrinks away.
// Every level holds the one piece (pieces/celebration.yaml): an object "Celebration" with this
// component, its confetti and its smile. In a scene without it the level goes on at once.
//
//   celebrate(director, [&director] { director.NextBtn(); });
//
// Traced as `level celebrate`.
#pragma once

#include "engine/registry.h"
#include "interaction/task_chain.h"

#include <functional>

namespace sq {

class Celebration : public Component {
  public:
    static constexpr const char* kTypeName = "Celebration";
    static void describe(ComponentInfo<Celebration>& c);
    static constexpr float kBobScale = 1.08f; // the sun swells to this much of SmileScale as it bobs

    ObjRef Confetti;    // particles born along the top of the room
    ObjRef Smile;       // the smiling sun, hidden until the end
    float Seconds = 2;  // from the first confetti to the way on
    float SmileScale = 1;

    // The sun shrinks away and hides.
    void smileAway();
};

// Plays the scene's celebration, then runs `then` while `director` is still there.
void celebrate(Component& director, std::function<void()> then);

namespace chain {
// The celebration as a step: the chain goes on when it is over.
ChainStep celebrate();
} // namespace chain

} // namespace sq
