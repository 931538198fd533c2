// network_state.cpp: the network as the game sees it, forced by the command line or asked of the
// machine (the desktop's interfaces, the browser's own state), the same way in both builds.
#include "engine/sdl/machine_platform.h"

namespace sq::sdl {

bool MachinePlatform::networkReachable(double t) const {
    if (onlineAfter >= 0) return t >= onlineAfter;
    if (network != Network::Machine) return network == Network::Online;
    // Asked every frame by some callers: ask the machine once a second at most.
    if (checkedAt_ < 0 || t - checkedAt_ >= 1.0 || t < checkedAt_) {
        checkedAt_ = t;
        lastAnswer_ = machineHasNetwork();
    }
    return lastAnswer_;
}

} // namespace sq::sdl
