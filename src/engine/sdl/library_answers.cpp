// library_answers.cpp: one "NAME VALUE" line per answer, written whole or not at all.
#include "engine/sdl/library_answers.h"

#include "engine/sdl/late_libraries.h"
#include "engine/sdl/text_cache.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace sq::sdl {

namespace {
constexpr const char* kFile = "library-answers.txt";

std::string stampOf(const std::string& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return {};
    return std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}
} // namespace

LibraryAnswers askLibraries(const std::string& fontFamily, const std::string& fontFile) {
    return {fontFamily, fontFile, picturesVersion(), textVersionOf(fontFile), stampOf(fontFile)};
}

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
        else if (name == "text")
            a.textVersion = value;
        else if (name == "font-stamp")
            a.fontStamp = value;
    }
    if (a.fontFamily.empty() || a.fontFile.empty() || a.picturesVersion.empty() || a.textVersion.empty() ||
        a.fontStamp.empty() || stampOf(a.fontFile) != a.fontStamp)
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
            << answers.picturesVersion << "\ntext " << answers.textVersion << "\nfont-stamp "
            << answers.fontStamp << "\n";
        if (!out.flush()) return false;
    }
    std::filesystem::rename(part, file, ec);
    return !ec;
}

} // namespace sq::sdl
