// prefs.cpp: the stored preferences file.
//
// Keys are written with %XX escapes for '%', '=', control characters (below 0x20 and 0x7f) and
// bytes from 0x80 up, so a key can never break a line or split at the wrong '='. A '#' or space at
// the start of a key and a space at its end are escaped too, so no line looks like a comment and a
// tool that trims lines cannot change a key. Reading accepts any %XX escape, but nothing else:
// every line must end in '\n' (a file cut mid-line is damaged), the value must be a plain decimal
// int32, and a key may appear once.
//
// Writing: FILE.tmp (0600) is written whole and fsynced; the current FILE, when it is a good copy,
// becomes FILE.bak through a hard link renamed into place; then FILE.tmp is renamed over FILE and
// the directory is fsynced. FILE is always either the old or the new complete file, and FILE.bak
// a complete older one. Where hard links are not possible FILE is renamed to FILE.bak instead;
// for that short moment only the backup exists, so a missing FILE beside a backup reads the backup.
#include "engine/prefs.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sq {

namespace {

constexpr const char* kHeader = "# squeaky prefs 1";
constexpr std::size_t kMaxFileBytes = 16u << 20; // far beyond any real store: larger is damage

bool mustEscape(unsigned char c, std::size_t i, std::size_t size) {
    if (c == '%' || c == '=' || c < 0x20 || c >= 0x7f) return true;
    if (i == 0 && (c == '#' || c == ' ')) return true;
    return i + 1 == size && c == ' ';
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool unescapeKey(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '%') {
            out += c;
            continue;
        }
        if (i + 2 >= text.size()) return false;
        const int hi = hexDigit(text[i + 1]), lo = hexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

bool parseValue(std::string_view text, std::int32_t& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

enum class ReadResult { Ok, Missing, Unreadable, Damaged };

ReadResult readStore(const std::filesystem::path& file, std::map<std::string, std::int32_t>& out,
                     std::string& why) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        why = std::strerror(errno);
        return ReadResult::Unreadable;
    }
    std::string text;
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::strerror(errno);
            ::close(fd);
            return ReadResult::Unreadable;
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
        if (text.size() > kMaxFileBytes) break;
    }
    ::close(fd);
    if (text.size() > kMaxFileBytes || !Prefs::decode(text, out)) return ReadResult::Damaged;
    return ReadResult::Ok;
}

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO; // write() made no progress and said nothing
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Creates the missing directories of dir, each 0700: the store is the child's own business.
bool makeDirs(const std::filesystem::path& dir) {
    if (dir.empty()) return true;
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return true;
    if (!makeDirs(dir.parent_path() == dir ? std::filesystem::path{} : dir.parent_path())) return false;
    return ::mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST;
}

bool fsyncDir(const std::filesystem::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // Some file systems cannot sync a directory (EINVAL); the rename itself has happened.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(fd);
    errno = error;
    return ok;
}

std::filesystem::path withSuffix(const std::filesystem::path& p, const char* suffix) {
    std::filesystem::path out = p;
    out += suffix;
    return out;
}

} // namespace

Prefs::Prefs(std::filesystem::path file, LogFn log) : file_(std::move(file)), log_(std::move(log)) {
    if (!file_.empty()) load();
}

std::int32_t Prefs::getInt(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

bool Prefs::hasKey(const std::string& key) const {
    return values_.contains(key);
}

void Prefs::setInt(const std::string& key, std::int32_t value) {
    values_[key] = value;
    if (!file_.empty()) {
        const bool ok = save();
        const int error = errno;
        // Once per run of failures: a read-only disk must not flood the log on every write.
        if (!ok && !writeFailed_ && log_)
            log_("prefs: cannot write " + file_.string() + " (" + std::strerror(error) +
                 "), keeping the values in memory");
        writeFailed_ = !ok;
    }
    if (onWrite) onWrite(key, value);
}

std::string Prefs::escapeKey(const std::string& key) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(key.size());
    for (std::size_t i = 0; i < key.size(); ++i) {
        const auto c = static_cast<unsigned char>(key[i]);
        if (mustEscape(c, i, key.size())) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string Prefs::encode(const std::map<std::string, std::int32_t>& values) {
    std::string out = kHeader;
    out += '\n';
    for (const auto& [key, value] : values) {
        out += escapeKey(key);
        out += '=';
        out += std::to_string(value);
        out += '\n';
    }
    return out;
}

bool Prefs::decode(const std::string& text, std::map<std::string, std::int32_t>& out) {
    std::map<std::string, std::int32_t> values;
    std::string_view rest = text;
    bool first = true;
    std::string key;
    while (!rest.empty()) {
        const std::size_t nl = rest.find('\n');
        if (nl == std::string_view::npos) return false; // cut mid-line
        const std::string_view line = rest.substr(0, nl);
        rest.remove_prefix(nl + 1);
        if (first) {
            if (line != kHeader) return false;
            first = false;
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return false;
        std::int32_t value = 0;
        if (!unescapeKey(line.substr(0, eq), key) || !parseValue(line.substr(eq + 1), value)) return false;
        if (!values.emplace(key, value).second) return false; // a key twice: which one is true?
    }
    if (first) return false; // not even a header
    out = std::move(values);
    return true;
}

void Prefs::load() {
    const std::filesystem::path backup = withSuffix(file_, ".bak");
    std::string why;
    const ReadResult main = readStore(file_, values_, why);
    if (main == ReadResult::Ok) {
        fileGood_ = true;
        return;
    }
    values_.clear();
    std::string backupWhy;
    const ReadResult bak = readStore(backup, values_, backupWhy);
    if (bak != ReadResult::Ok) values_.clear();
    if (main == ReadResult::Missing && bak == ReadResult::Missing) return; // a first run

    std::string what = file_.string();
    switch (main) {
    case ReadResult::Missing:
        what += " is missing";
        break;
    case ReadResult::Unreadable:
        what += " cannot be read (" + why + ")";
        break;
    default:
        what += " is damaged";
        break;
    }
    if (bak == ReadResult::Ok)
        what += ", using the backup";
    else if (bak == ReadResult::Missing)
        what += " and there is no backup, starting empty";
    else
        what += " and the backup is unusable too, starting empty";
    if (log_) log_("prefs: " + what);
}

bool Prefs::save() {
    const std::filesystem::path dir = file_.parent_path();
    const std::filesystem::path tmp = withSuffix(file_, ".tmp");
    const std::filesystem::path backup = withSuffix(file_, ".bak");
    const std::filesystem::path backupTmp = withSuffix(file_, ".bak.tmp");
    if (!makeDirs(dir)) return false;

    const int fd = ::open(tmp.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // O_CREAT leaves the mode of a leftover file as it was.
    bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, encode(values_)) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        errno = error;
        return false;
    }

    // Keep the current file as the backup, but only a good one: a damaged FILE must not replace
    // the backup it was just recovered from.
    if (fileGood_) {
        ::unlink(backupTmp.c_str());
        if (::link(file_.c_str(), backupTmp.c_str()) == 0) {
            if (::rename(backupTmp.c_str(), backup.c_str()) != 0) ::unlink(backupTmp.c_str());
        } else {
            ::rename(file_.c_str(), backup.c_str());
        }
    }
    if (::rename(tmp.c_str(), file_.c_str()) != 0) {
        const int e = errno;
        ::unlink(tmp.c_str());
        errno = e;
        return false;
    }
    fileGood_ = true;
    return fsyncDir(dir);
}

} // namespace sq
