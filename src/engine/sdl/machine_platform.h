// machine_platform.h: the game's platform services on a Linux desktop: network reachability from
// the machine's interfaces (unless forced on or off for tests), links handed to the desktop's
// opener, the screensaver, and, with --verbose, the game's log lines on stderr. In the browser
// build the same class is the page's (src/engine/web/page_platform.cpp): the browser's network
// state, links in a new tab.
#pragma once

#include "engine/platform.h"

#include <sys/types.h>
#include <vector>

namespace sq::sdl {

// Any interface up and running other than loopback (in the browser: navigator.onLine).
[[nodiscard]] bool machineHasNetwork();

class MachinePlatform : public Platform {
  public:
    Network network = Network::Machine;
    double onlineAfter = -1; // >= 0: offline until this many seconds of unscaled time, then online
    bool openLinks = true;   // headless runs only trace links
    bool multiTouch = true;
    std::int32_t fixedDay = -1; // >= 0: the calendar stands on this day (headless runs repeat)
    bool verbose = false;       // the game's own log lines on stderr too, not only in the trace

    ~MachinePlatform() override;
    [[nodiscard]] std::int32_t today() const override { return fixedDay >= 0 ? fixedDay : Platform::today(); }
    [[nodiscard]] bool networkReachable(double unscaledTime) const override;
    void openLink(const std::string& url) override;
    void quit() override {} // the run loop ends on World::quitRequested
    void setScreenSleep(bool allowed) override;
    void setMultiTouch(bool on) override { multiTouch = on; }
    void log(const std::string& line) override;
#ifdef __EMSCRIPTEN__
    [[nodiscard]] bool filesIn() const override; // the page's later files; on the desktop all are in
#endif

  private:
    void reapChildren();
    std::vector<pid_t> children_;
    mutable double checkedAt_ = -1;
    mutable bool lastAnswer_ = false;
};

} // namespace sq::sdl
