// page_platform.cpp: the game's platform services in the browser: the network state from the
// browser, links in a new tab, the game's log lines on the console.
#include "engine/sdl/machine_platform.h"
#include "engine/web/page.h"

#include <cstdio>

namespace sq::sdl {

bool machineHasNetwork() {
    return web::browserOnline();
}

MachinePlatform::~MachinePlatform() = default;

bool MachinePlatform::networkReachable(double t) const {
    if (onlineAfter >= 0) return t >= onlineAfter;
    if (network != Network::Machine) return network == Network::Online;
    // As on the desktop, asked once a second at most, so a run sees one answer a second.
    if (checkedAt_ < 0 || t - checkedAt_ >= 1.0 || t < checkedAt_) {
        checkedAt_ = t;
        lastAnswer_ = machineHasNetwork();
    }
    return lastAnswer_;
}

void MachinePlatform::openLink(const std::string& url) {
    if (!openLinks || !isOpenableLink(url)) return;
    web::openInNewTab(url);
}

void MachinePlatform::reapChildren() {}

void MachinePlatform::setScreenSleep(bool) {} // the browser decides

void MachinePlatform::log(const std::string& line) {
    if (verbose) std::fprintf(stderr, "squeaky: %s\n", line.c_str());
}

} // namespace sq::sdl
