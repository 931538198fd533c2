// machine_platform.cpp: getifaddrs, posix_spawnp of xdg-open, the screensaver and stderr.
#include "engine/sdl/machine_platform.h"

#include <SDL.h>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

// Answers the game's platform calls through POSIX and SDL. openLink starts the opener as a child
// process without waiting for it and keeps its pid in children_; reapChildren collects the
// finished ones at the next openLink and on destruction. The environ declared here gives the child
// the game's own environment.
extern char** environ;

namespace sq::sdl {

bool machineHasNetwork() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (const ifaddrs* a = list; a && !up; a = a->ifa_next) {
        const unsigned flags = a->ifa_flags;
        // Up alone only says the interface is enabled; running also asks that it is operational.
        // The loop ends at the first interface that passes.
        up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}

MachinePlatform::~MachinePlatform() {
    reapChildren();
}

void MachinePlatform::openLink(const std::string& url) {
    reapChildren();
    if (!openLinks || !isOpenableLink(url)) return;
    // The URL is one argument of the opener, never a shell command line.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::string program = "xdg-open", arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so the message is made from err and not from
    // errno.
    if (err != 0) {
        std::fprintf(stderr, "squeaky: cannot open link: xdg-open: %s\n", std::strerror(err));
        return;
    }
    children_.push_back(pid);
}

void MachinePlatform::reapChildren() {
    // With WNOHANG, waitpid gives 0 for a child still running, which stays listed. A pid (now
    // collected) or -1 (nothing to wait for) drops the entry, so this never blocks.
    std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void MachinePlatform::setScreenSleep(bool allowed) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (allowed)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

void MachinePlatform::log(const std::string& line) {
    if (verbose) std::fprintf(stderr, "squeaky: %s\n", line.c_str());
}

} // namespace sq::sdl
