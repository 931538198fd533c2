// page_fonts.cpp: the page brings the game's fonts with its files, one per family, named after it.
#include "engine/sdl/font_lookup.h"

#include <filesystem>

namespace sq::sdl {

std::vector<FontFile> fontFiles(const std::vector<std::string>& families) {
    std::vector<FontFile> out;
    out.reserve(families.size());
    for (const std::string& family : families) {
        const std::filesystem::path file = "/fonts/" + family + ".ttf";
        std::error_code ec;
        out.push_back({family, std::filesystem::is_regular_file(file, ec) ? file.string() : std::string()});
    }
    return out;
}

} // namespace sq::sdl
