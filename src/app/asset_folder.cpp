// asset_folder.cpp: the environment, then the binary's own place, then the build tree.
#include "app/asset_folder.h"

#include <cstdlib>

namespace sq {

namespace {

// The installed data folders relative to the installed binary's: a game installed under a prefix
// of its own, and the system's own game (binary in /usr/games, data in /usr/share/games).
constexpr const char* kInstalledData[] = {"../share/squeaky", "../share/games/squeaky"};

std::filesystem::path installedData() {
    std::error_code ec;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    for (const char* data : kInstalledData) {
        const std::filesystem::path installed = binary.parent_path() / data;
        if (std::filesystem::is_regular_file(installed / "scenes/index.yaml", ec))
            return installed.lexically_normal();
    }
    return {};
}

} // namespace

std::filesystem::path assetFolder() {
    if (const char* assets = std::getenv("SQUEAKY_ASSETS"); assets && *assets) return assets;
    if (std::filesystem::path installed = installedData(); !installed.empty()) return installed;
    return SQUEAKY_ASSET_DIR;
}

std::filesystem::path localeFolder() {
    std::error_code ec;
    if (!installedData().empty())
        return (std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "../share/locale")
            .lexically_normal();
    return SQUEAKY_LOCALE_DIR;
}

} // namespace sq
