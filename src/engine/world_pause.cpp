// world_pause.cpp: the game's one pause (the page hidden, the window minimised, a phone held
// upright). Time, input and sound stop together and go on together.
#include "engine/world.h"

namespace sq {

namespace {
const char* nameOf(PauseReason why) {
    switch (why) {
    case PauseReason::Hidden:
        return "hidden";
    case PauseReason::Portrait:
        return "portrait";
    }
    return "?";
}
} // namespace

void World::pause(PauseReason why) {
    if (pausedFor(why)) return;
    const bool was = paused();
    pauses_ |= bitOf(why);
    trace_.event("pause", nameOf(why));
    if (was) return;
    cancelPress("pause"); // its finger's lift may never reach a paused game
    input_.queue_.clear();
    audio_.setPaused(true);
}

void World::resume(PauseReason why) {
    if (!pausedFor(why)) return;
    pauses_ &= ~bitOf(why);
    if (paused()) return;
    trace_.event("resume");
    audio_.setPaused(false);
}

} // namespace sq
