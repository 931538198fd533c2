// output_files.cpp: temporary file, rename.
#include "app/output_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace sq {

std::optional<std::string> checkWritable(const std::filesystem::path& file) {
    std::filesystem::path dir = file.parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        return "no folder '" + dir.string() + "' for " + file.string();
    if (std::filesystem::is_directory(file, ec)) return file.string() + " is a folder";
    return std::nullopt;
}

std::optional<std::string> writeFileAtomically(const std::filesystem::path& file, const std::string& text) {
    const std::string temp = file.string() + ".part" + std::to_string(getpid());
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return file.string() + ": " + std::strerror(errno);
    const bool wrote = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    const bool closed = std::fclose(f) == 0;
    if (!wrote || !closed || std::rename(temp.c_str(), file.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        std::remove(temp.c_str());
        return file.string() + ": " + why;
    }
    return std::nullopt;
}

std::optional<std::string> readTextFile(const std::filesystem::path& file, std::string& text) {
    std::error_code ec;
    // A folder opens and reads as nothing: it would pass for an empty file.
    if (std::filesystem::is_directory(file, ec)) return file.string() + " is a folder, not a file";
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot read " + file.string();
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return std::nullopt;
}

} // namespace sq
