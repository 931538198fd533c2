// prefs.cpp: the stored preferences file.
//
// Keys are written with %XX escapes for '%', '=', control characters (below 0x20 and 0x7f) and
// bytes from 0x80 up, so a key can never break a line or split at the wrong '='. A '#' or space at
// the start of a key and a space at its end are escaped too, so no line looks like a comment and a
// tool that trims lines cannot change a key. Reading accepts any %XX escape, a CRLF line end and a
// last line without its '\n' (an editor's doing); a line is good when its value is a plain decimal
// int32, its key is valid (validKey) and has not come before. A bad line is left out on its own:
// one line of a file never costs the others, so a stored "no" cannot turn into a "yes".
//
// Reading a damaged file: its good lines are the store; a key whose line was bad (the game never
// deletes a key, so the backup holds every key the file should) comes from the backup; the
// damaged text is kept as FILE.damaged for whoever wants to look, and the store is written anew
// at once, so the next launch reads a whole file. The backup is never replaced by a damaged file.
//
// Writing: under an advisory lock on FILE.lock (beside FILE, which the write replaces), FILE is
// read again and this run's changes since its last read or write go on top of what it holds, so
// a second game on the same file keeps its values (the last change of a key wins). The result is
// written whole to a temporary file of this write's own (FILE.tmp.XXXXXX, 0600) and fsynced; the
// current FILE, when it is a good copy, becomes FILE.bak through a hard link renamed into place;
// then the temporary file is renamed over FILE and the directory is fsynced. FILE is always
// either the old or the new complete file, and FILE.bak a complete older one. Where hard links
// are not possible FILE is renamed to FILE.bak instead; for that short moment only the backup
// exists, so a missing FILE beside a backup reads the backup. When FILE is a symbolic link, all
// of this happens beside its target, so the link stays.
//
// Only regular files are read or replaced: a FIFO, a device, a socket or a folder in the place of
// FILE, its backup or the damaged copy (directly or through a link) is never opened for reading
// (so nothing blocks) and never written over; the values then live in memory. A FILE its owner
// made read-only is respected the same way.
#include "engine/prefs.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace sq {

namespace {

constexpr std::string_view kHeader = "# squeaky prefs 1";
constexpr std::size_t kMaxFileBytes = 16u << 20; // far beyond any real store: larger is damage
constexpr std::size_t kMostProblemsLogged = 10;  // a file of garbage must not flood the log
constexpr int kMostLinkHops = 40;                // as the system's own limit: a loop ends here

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

enum class ReadResult { Ok, Missing, Unreadable };

// What is at `p`, links followed: nothing, a regular file, or something else (a folder, a FIFO,
// a device, a socket), which the store never reads or replaces.
enum class Kind { None, Regular, Other };
Kind kindOf(const std::filesystem::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return errno == ENOENT ? Kind::None : Kind::Other;
    return S_ISREG(st.st_mode) ? Kind::Regular : Kind::Other;
}

std::string whatItIs(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

// Reads a regular file, at most kMaxFileBytes of it (`cut` says there was more). Anything else
// is not opened at all, and the open never blocks, should a FIFO have taken the file's place since.
ReadResult readText(const std::filesystem::path& file, std::string& text, std::string& why,
                    bool* cut = nullptr) {
    if (cut) *cut = false;
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing; // a file on the way
        why = std::strerror(errno);
        return ReadResult::Unreadable;
    }
    if (!S_ISREG(st.st_mode)) {
        why = whatItIs(st.st_mode) + ", not a file";
        return ReadResult::Unreadable;
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        why = std::strerror(errno);
        return ReadResult::Unreadable;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = whatItIs(st.st_mode) + ", not a file";
        ::close(fd);
        return ReadResult::Unreadable;
    }
    text.clear();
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
        if (text.size() > kMaxFileBytes) {
            // Only whole lines within the cap: a line cut in two must not read as a shorter value.
            const std::size_t nl = text.rfind('\n', kMaxFileBytes - 1);
            text.resize(nl == std::string::npos ? 0 : nl + 1);
            if (cut) *cut = true;
            break;
        }
    }
    ::close(fd);
    return ReadResult::Ok;
}

// Where the store really is: a symbolic link is followed to its target (which may not exist yet),
// relative links from the link's own folder.
std::filesystem::path followLinks(std::filesystem::path p) {
    std::error_code ec;
    for (int hops = 0; hops < kMostLinkHops && std::filesystem::is_symlink(p, ec); ++hops) {
        const std::filesystem::path to = std::filesystem::read_symlink(p, ec);
        if (ec) break;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p;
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

// Writes `text` whole to a new file of its own beside `file` (FILE.tmp.XXXXXX, 0600, made
// exclusively, so two games never share one and nothing else is ever opened) and syncs it.
// Returns its name, or nothing (and no file left behind) on failure.
std::optional<std::filesystem::path> writeSynced(const std::filesystem::path& file, const std::string& text) {
    std::string name = withSuffix(file, ".tmp.XXXXXX").string();
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(name.c_str());
        errno = error;
        return std::nullopt;
    }
    return std::filesystem::path(name);
}

// Temporary files a killed game left beside the store (a running one renames its own within
// moments, so only old ones go).
void removeLeftovers(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".tmp.";
    std::error_code ec;
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& e :
         std::filesystem::directory_iterator(file.parent_path().empty() ? "." : file.parent_path(), ec)) {
        std::error_code fileEc;
        if (e.path().filename().string().rfind(prefix, 0) != 0 || !e.is_regular_file(fileEc)) continue;
        if (e.last_write_time(fileEc) < old && !fileEc) std::filesystem::remove(e.path(), fileEc);
    }
}

// The advisory lock that lets one game at a time write the store (and re-read it first). Its
// file sits beside the store, never the store itself, which each write replaces. It is held for
// one write, a few milliseconds; a game killed while holding it lets it go with its open file.
// Without a lock file (one that is not a regular file, a folder that cannot hold one) the write
// goes ahead unlocked, still whole.
class StoreLock {
  public:
    explicit StoreLock(const std::filesystem::path& store) {
#ifndef __EMSCRIPTEN__ // one page is one process
        const std::filesystem::path file = withSuffix(store, ".lock");
        fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        struct stat st {};
        if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) release();
        while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0)
            if (errno != EINTR) release();
#else
        (void)store;
#endif
    }
    ~StoreLock() {
        release();
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

  private:
    void release() {
        if (fd_ >= 0) ::close(fd_); // closing lets the lock go
        fd_ = -1;
    }
    int fd_ = -1;
};

// "line 4: ..." for the log: the key as it is written in the file, never its raw bytes.
std::string lineProblem(std::size_t number, const std::string& why) {
    return "line " + std::to_string(number) + ": " + why;
}

} // namespace

Prefs::Prefs(std::filesystem::path file, LogFn log)
    : file_(std::move(file)), target_(followLinks(file_)), log_(std::move(log)) {
    if (file_.empty()) return;
    removeLeftovers(target_);
    load();
}

bool Prefs::validKey(std::string_view key) {
    if (key.size() > kMaxKeyBytes) return false;
    return std::none_of(key.begin(), key.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c < 0x20 || c == 0x7f;
    });
}

std::int32_t Prefs::getInt(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

bool Prefs::hasKey(const std::string& key) const {
    return values_.contains(key);
}

void Prefs::setInt(const std::string& key, std::int32_t value) {
    if (!validKey(key)) {
        // No key of the game is like this; storing it would only make a file that reads it back badly.
        if (log_)
            log_("prefs: refused the key \"" + escapeKey(key.substr(0, 64)) +
                 "\": keys are at most 256 bytes, without control characters");
        return;
    }
    values_[key] = value;
    changed_.insert(key);
    if (!file_.empty()) {
        if (batchDepth_ > 0)
            unsaved_ = true;
        else
            persist();
    }
    if (onWrite) onWrite(key, value);
}

Prefs::Batch::~Batch() {
    if (--prefs_->batchDepth_ == 0) prefs_->flush();
}

void Prefs::flush() {
    if (!std::exchange(unsaved_, false)) return;
    persist();
}

Prefs::~Prefs() {
    flush(); // nothing changed is ever left unwritten
}

void Prefs::persist() {
    std::string why;
    const bool ok = save(why);
    // Once per run of failures: a read-only disk must not flood the log on every write.
    if (!ok && !writeFailed_ && log_) log_("prefs: " + why + ", keeping the values in memory");
    writeFailed_ = !ok;
}

void Prefs::reload() {
    if (file_.empty()) return;
    std::string text, why;
    bool cut = false;
    if (readText(target_, text, why, &cut) != ReadResult::Ok || cut) return;
    Decoded d = decode(text);
    if (d.whole()) adopt(std::move(d.values)); // a damaged file is dealt with by the next write
}

void Prefs::adopt(std::map<std::string, std::int32_t> stored) {
    for (const std::string& key : changed_)
        stored[key] = values_.at(key);
    // The game never deletes a key: one this run knows and the file lacks was lost, not removed.
    for (const auto& [key, value] : values_)
        stored.try_emplace(key, value);
    values_ = std::move(stored);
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
    std::string out(kHeader);
    out += '\n';
    for (const auto& [key, value] : values) {
        out += escapeKey(key);
        out += '=';
        out += std::to_string(value);
        out += '\n';
    }
    return out;
}

Prefs::Decoded Prefs::decode(std::string_view text) {
    Decoded out;
    std::string key;
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        ++number;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (number == 1) {
            if (line == kHeader) continue;
            out.problems.push_back(lineProblem(1, "not the prefs file's first line"));
            if (line.find('=') == std::string_view::npos) continue; // else the header was lost: read on
        }
        const std::size_t eq = line.find('=');
        std::int32_t value = 0;
        if (eq == std::string_view::npos)
            out.problems.push_back(lineProblem(number, "no KEY=VALUE"));
        else if (!unescapeKey(line.substr(0, eq), key))
            out.problems.push_back(lineProblem(number, "a broken %XX escape in the key"));
        else if (!validKey(key))
            out.problems.push_back(
                lineProblem(number, "a key that is too long or holds a control character"));
        else if (!parseValue(line.substr(eq + 1), value))
            out.problems.push_back(lineProblem(number, "the value is not a whole number of 32 bits"));
        else if (!out.values.emplace(key, value).second) // which one is true? the first is kept
            out.problems.push_back(lineProblem(number, "\"" + escapeKey(key) + "\" again"));
    }
    if (number == 0) out.problems.emplace_back("the file is empty");
    return out;
}

void Prefs::load() {
    std::string text, why;
    bool cut = false;
    const ReadResult main = readText(target_, text, why, &cut);
    if (main == ReadResult::Ok) {
        Decoded d = decode(text);
        if (cut) // the good lines within the cap stay; what lies beyond is not read
            d.problems.push_back("the file goes on past " + std::to_string(kMaxFileBytes >> 20) +
                                 " MB, far beyond any store: the rest is left out");
        if (d.whole()) {
            values_ = std::move(d.values);
            fileGood_ = true;
            return;
        }
        recover(text, std::move(d));
        return;
    }

    // No file to read: the backup, if there is one (killed between the two renames of a write).
    std::string backupText, backupWhy;
    const ReadResult bak = readText(withSuffix(target_, ".bak"), backupText, backupWhy);
    if (main == ReadResult::Missing && bak == ReadResult::Missing) return; // a first run
    if (bak == ReadResult::Ok) values_ = decode(backupText).values;
    std::string what =
        file_.string() + (main == ReadResult::Missing ? " is missing" : " cannot be read (" + why + ")");
    if (bak == ReadResult::Ok)
        what += main == ReadResult::Missing ? ", using the backup and writing it anew" : ", using the backup";
    else if (bak == ReadResult::Missing)
        what += " and there is no backup, starting empty";
    else
        what += " and the backup cannot be read either (" + backupWhy + "), starting empty";
    if (log_) log_("prefs: " + what);
    // So the next start finds the store again. Anything else in its place is left as it is.
    if (main == ReadResult::Missing && bak == ReadResult::Ok) persist();
}

void Prefs::recover(const std::string& damagedText, Decoded&& readable) {
    const std::string name = file_.string();
    if (log_) {
        for (std::size_t i = 0; i < readable.problems.size() && i < kMostProblemsLogged; ++i)
            log_("prefs: " + name + ": " + readable.problems[i] + " (left out)");
        if (readable.problems.size() > kMostProblemsLogged)
            log_("prefs: " + name + ": " + std::to_string(readable.problems.size() - kMostProblemsLogged) +
                 " more bad lines left out");
    }
    values_ = std::move(readable.values);
    const std::size_t kept = values_.size();

    // Keys the bad lines took with them, as the last good copy has them.
    std::string backupText, unused;
    if (readText(withSuffix(target_, ".bak"), backupText, unused) == ReadResult::Ok)
        for (auto& [key, value] : decode(backupText).values)
            values_.try_emplace(key, value);
    const std::size_t fromBackup = values_.size() - kept;

    // The damaged file stays for whoever wants to look at it; the store is then written whole.
    const std::filesystem::path damaged = withSuffix(target_, ".damaged");
    bool keptCopy = false;
    if (kindOf(damaged) != Kind::Other)
        if (const auto tmp = writeSynced(damaged, damagedText)) {
            keptCopy = ::rename(tmp->c_str(), damaged.c_str()) == 0;
            if (!keptCopy) ::unlink(tmp->c_str());
        }
    if (log_)
        log_("prefs: " + name + " is damaged: kept its " + std::to_string(kept) + " good values" +
             (fromBackup ? " and " + std::to_string(fromBackup) + " from the backup" : "") +
             (keptCopy ? "; the damaged file is kept as " + damaged.string()
                       : "; the damaged file could not be kept"));
    fileGood_ = false; // the damaged file must never become the backup
    if (keptCopy) persist();
}

bool Prefs::save(std::string& why) {
    const std::filesystem::path& file = target_;
    const std::filesystem::path dir = file.parent_path();
    const std::filesystem::path backup = withSuffix(file, ".bak");
    const auto failed = [&](const std::string& what) {
        why = "cannot write " + file_.string() + " (" + what + ")";
        return false;
    };
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0) {
        // Only a regular file is ever replaced; one its owner made read-only stays as it is.
        if (!S_ISREG(st.st_mode)) return failed(whatItIs(st.st_mode) + ", not a file to write over");
        if ((st.st_mode & S_IWUSR) == 0 || ::access(file.c_str(), W_OK) != 0) {
            why = file_.string() + " is read-only: left as it is";
            return false;
        }
    }
    if (!makeDirs(dir)) return failed(std::strerror(errno));

    // Another game may have stored something since this one last looked: its values stay, and
    // only what this game changed goes on top. The lock keeps two games from doing this at once.
    const StoreLock lock(file);
    std::string text, unused;
    bool cut = false;
    fileGood_ = false;
    if (readText(file, text, unused, &cut) == ReadResult::Ok) {
        Decoded d = decode(text);
        fileGood_ = d.whole() && !cut; // only a good copy may become the backup
        adopt(std::move(d.values));
    }
    const auto tmp = writeSynced(file, encode(values_));
    if (!tmp) return failed(std::strerror(errno));

    // Keep the current file as the backup, but only a good one: a damaged FILE must not replace
    // the backup it was just recovered from.
    const bool backupIsOdd = kindOf(backup) == Kind::Other;
    if (backupIsOdd && !backupRefused_ && log_)
        log_("prefs: " + backup.string() + " is not a regular file: left alone, no backup is kept");
    backupRefused_ = backupRefused_ || backupIsOdd;
    if (fileGood_ && !backupIsOdd) {
        const std::filesystem::path backupTmp =
            withSuffix(file, (".bak.tmp." + std::to_string(::getpid())).c_str());
        ::unlink(backupTmp.c_str());
        if (::link(file.c_str(), backupTmp.c_str()) == 0) {
            if (::rename(backupTmp.c_str(), backup.c_str()) != 0) ::unlink(backupTmp.c_str());
        } else {
            ::rename(file.c_str(), backup.c_str());
        }
    }
    if (::rename(tmp->c_str(), file.c_str()) != 0) {
        const int e = errno;
        ::unlink(tmp->c_str());
        return failed(std::strerror(e));
    }
    fileGood_ = true;
    changed_.clear();
    if (!fsyncDir(dir)) return failed(std::strerror(errno));
    return true;
}

} // namespace sq
