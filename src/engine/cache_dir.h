// cache_dir.h: where the game keeps what it can make again (rasterized art), by the desktop's
// rules for caches.
#pragma once

#include <filesystem>

namespace sq {

// $XDG_CACHE_HOME/squeaky, else ~/.cache/squeaky; empty when neither can be found. A relative
// value of either is ignored, so the folder never depends on where the game was started.
[[nodiscard]] std::filesystem::path userCacheDir();

} // namespace sq
