// output_files.cpp: checks on the target and its folder; temporary file, rename.
#include "app/output_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace sq {

namespace {

const char* whatItIs(mode_t mode) {
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::optional<std::string> checkWritable(const std::filesystem::path& file, OutputKind kind) {
    std::filesystem::path dir = file.parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        return "no folder '" + dir.string() + "' for " + file.string();
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0) { // follows a symbolic link to what it names
        if (S_ISDIR(st.st_mode)) return file.string() + " is a folder";
        if (kind == OutputKind::RegularFile && !S_ISREG(st.st_mode))
            return file.string() + ": " + whatItIs(st.st_mode) + ", not a file to write over";
        if (kind == OutputKind::AnyFile && !S_ISREG(st.st_mode)) return std::nullopt; // opened, not replaced
    }
    if (::access(dir.c_str(), W_OK) != 0)
        return file.string() + ": cannot write in '" + dir.string() + "': " + std::strerror(errno);
    return std::nullopt;
}

std::optional<std::string> writeFileAtomically(const std::filesystem::path& file, const std::string& bytes) {
    // Checked again: the target may have changed since the run started.
    if (auto err = checkWritable(file, OutputKind::RegularFile)) return err;
    const std::string temp = file.string() + ".part" + std::to_string(getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return file.string() + ": " + std::strerror(errno);
    bool ok = writeAll(fd, bytes);
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        std::remove(temp.c_str());
        return file.string() + ": " + std::strerror(error);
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
