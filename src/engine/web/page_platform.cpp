// page_platform.cpp: the game's platform services in the browser: the network state from the
// browser, links in a new tab, the game's log lines on the console, whether the files the page
// fetches after its first screen are in.
#include "engine/sdl/machine_platform.h"
#include "engine/web/page.h"

#include <cstdio>

namespace sq::sdl {

bool machineHasNetwork() {
    return web::browserOnline();
}

MachinePlatform::~MachinePlatform() = default;

void MachinePlatform::openLink(const std::string& url) {
    if (!openLinks || !isOpenableLink(url)) return;
    web::openInNewTab(url);
}

void MachinePlatform::reapChildren() {}

void MachinePlatform::setScreenSleep(bool) {} // the browser decides

bool MachinePlatform::filesIn() const {
    return web::laterFilesIn();
}

void MachinePlatform::log(const std::string& line) {
    if (verbose) std::fprintf(stderr, "squeaky: %s\n", line.c_str());
}

} // namespace sq::sdl
