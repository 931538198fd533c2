// cache_dir.cpp: the cache folder from the environment.
#include "engine/cache_dir.h"

#include <cstdlib>

namespace sq {

std::filesystem::path userCacheDir() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "squeaky";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::filesystem::path(home) / ".cache" / "squeaky";
    return {};
}

} // namespace sq
