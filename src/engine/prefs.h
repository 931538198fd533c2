// prefs.h: the stored preferences, a map from text keys to 32-bit integers that survives launches.
// An absent key reads 0. A write reaches the disk at once and atomically (temporary file, fsync,
// rename; the previous copy is kept as a backup), so a crash leaves the old or the new state, never
// a broken file. Inside a batch (batchWrites(), the world holds one for each frame and scene
// start) the changes are written once, together, when the batch ends or at flush(). A file damaged by hand or
// by the disk loses only its bad lines: every line that reads well is kept, a key lost with a bad line comes
// from the backup, each bad line is logged, and the damaged file is kept beside the store as FILE.damaged. A
// store that is a symbolic link stays one: its target is written.
//
// Two games may share the file (two windows): each write takes a lock, reads the file again and
// puts on it only the keys this game changed, so neither loses the other's; reload() (at every
// scene start) takes up what the other stored. Only regular files are read or written over; a
// read-only store is left as it is, its values kept in memory.
//
// File format: "# squeaky prefs 1", then one KEY=VALUE a line; the key percent-encoded so that no
// key can break a line or read as another key. Keys are at most 256 bytes with no control
// characters; others are refused.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sq {

class Prefs {
  public:
    using LogFn = std::function<void(const std::string&)>;
    // An empty path keeps everything in memory (tests, or a machine with nowhere to write).
    explicit Prefs(std::filesystem::path file = {}, LogFn log = {});

    [[nodiscard]] std::int32_t getInt(const std::string& key) const;
    [[nodiscard]] bool hasKey(const std::string& key) const;
    void setInt(const std::string& key, std::int32_t value);
    [[nodiscard]] const std::map<std::string, std::int32_t>& all() const { return values_; }
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }
    // Changes made while the returned batch lives are stored by one write when it ends (batches
    // nest: the outermost one writes). A start-up setting six keys costs one write, not six.
    class [[nodiscard]] Batch {
      public:
        explicit Batch(Prefs& prefs) : prefs_(&prefs) { ++prefs.batchDepth_; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        Prefs* prefs_;
    };
    Batch batchWrites() { return Batch(*this); }
    // Writes the changes a batch holds now (a scene change or a quit must not wait for its end).
    void flush();
    // Takes up what another game stored since this one last read or wrote the file (a second
    // window): its values, with this one's changes not yet written kept on top.
    void reload();
    ~Prefs();
    Prefs(const Prefs&) = default;
    Prefs(Prefs&&) = default;
    Prefs& operator=(const Prefs&) = default;
    Prefs& operator=(Prefs&&) = default;
    // Called after every change, for the trace.
    std::function<void(const std::string&, std::int32_t)> onWrite;

    static constexpr std::size_t kMaxKeyBytes = 256;
    // At most kMaxKeyBytes, and no control character (below 0x20, or 0x7f).
    [[nodiscard]] static bool validKey(std::string_view key);

    // What a file's text holds: the values of every line that reads well, and why each other
    // line was left out ("line 3: ..."). A file is whole when nothing was left out.
    struct Decoded {
        std::map<std::string, std::int32_t> values;
        std::vector<std::string> problems;
        [[nodiscard]] bool whole() const { return problems.empty(); }
    };
    // Text form used on disk; exposed for tests and the fuzzer.
    [[nodiscard]] static std::string encode(const std::map<std::string, std::int32_t>& values);
    [[nodiscard]] static Decoded decode(std::string_view text);
    [[nodiscard]] static std::string escapeKey(const std::string& key);

  private:
    void load();
    void recover(const std::string& damagedText, Decoded&& readable);
    bool save(std::string& why);
    void persist(); // save, and say so once when it fails
    // `stored` (what the file holds now) with this run's changes on top.
    void adopt(std::map<std::string, std::int32_t> stored);
    std::filesystem::path file_;   // as given: what the log names
    std::filesystem::path target_; // file_ with its symbolic links followed: what is written
    LogFn log_;
    std::map<std::string, std::int32_t> values_;
    bool fileGood_ = false;      // FILE holds a complete copy, fit to become the backup
    bool writeFailed_ = false;   // the last write failed and was logged
    bool backupRefused_ = false; // the backup's place holds something else, and that was said
    int batchDepth_ = 0;
    bool unsaved_ = false;          // changed inside a batch since the last write
    std::set<std::string> changed_; // keys set since the last write: what this run adds
};

} // namespace sq
