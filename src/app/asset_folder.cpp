// asset_folder.cpp: the environment, then the binary's own place, then the build tree.
#include "app/asset_folder.h"

#include <cstdlib>

namespace sq {

std::filesystem::path assetFolder() {
    if (const char* assets = std::getenv("SQUEAKY_ASSETS"); assets && *assets) return assets;
    std::error_code ec;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // SQUEAKY_DATA_FROM_BIN is the installed data folder relative to the installed binary's.
        const std::filesystem::path installed = binary.parent_path() / SQUEAKY_DATA_FROM_BIN;
        if (std::filesystem::is_regular_file(installed / "scenes/index.yaml", ec))
            return installed.lexically_normal();
    }
    return SQUEAKY_ASSET_DIR;
}

} // namespace sq
