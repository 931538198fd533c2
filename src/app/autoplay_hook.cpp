// autoplay_hook.cpp: the player behind --autoplay. None yet: the player that finishes scenes the
// way a child would comes with the draggable tool; return it from here.
#include "app/autoplay_hook.h"

namespace sq {

std::unique_ptr<Autoplayer> makeAutoplayer() {
    return nullptr;
}

} // namespace sq
