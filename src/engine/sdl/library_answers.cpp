// library_answers.cpp: one "NAME VALUE" line per answer, written whole or not at all.
#include "engine/sdl/library_answers.h"

#include <fstream>
#include <sstream>

namespace sq::sdl {

namespace {
constexpr const char* kFile = "library-answers.txt";
} // namespace

std::optional<LibraryAnswers> readLibraryAnswers(const std::filesystem::path& cacheDir) {
    if (cacheDir.empty()) return std::nullopt;
    std::ifstream in(cacheDir / kFile);
    LibraryAnswers a;
    for (std::string line; std::getline(in, line);) {
        const std::size_t space = line.find(' ');
        if (space == std::string::npos) continue;
        const std::string name = line.substr(0, space), value = line.substr(space + 1);
        if (name == "font-family")
            a.fontFamily = value;
        else if (name == "font-file")
            a.fontFile = value;
        else if (name == "pictures")
            a.picturesVersion = value;
    }
    std::error_code ec;
    if (a.fontFamily.empty() || a.fontFile.empty() || a.picturesVersion.empty() ||
        !std::filesystem::is_regular_file(a.fontFile, ec))
        return std::nullopt;
    return a;
}

bool writeLibraryAnswers(const std::filesystem::path& cacheDir, const LibraryAnswers& answers) {
    if (cacheDir.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(cacheDir, ec);
    const std::filesystem::path file = cacheDir / kFile, part = cacheDir / (std::string(kFile) + ".part");
    {
        std::ofstream out(part, std::ios::trunc);
        out << "font-family " << answers.fontFamily << "\nfont-file " << answers.fontFile << "\npictures "
            << answers.picturesVersion << "\n";
        if (!out.flush()) return false;
    }
    std::filesystem::rename(part, file, ec);
    return !ec;
}

} // namespace sq::sdl
