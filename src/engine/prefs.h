// prefs.h: the stored preferences, a map from text keys to 32-bit integers that survives launches.
// An absent key reads 0. Every write reaches the disk at once and atomically (temporary file,
// fsync, rename; the previous copy is kept as a backup), so a crash leaves the old or the new
// state, never a broken file. A damaged file falls back to the backup, else to an empty store.
//
// File format: "# squeaky prefs 1", then one KEY=VALUE a line; the key percent-encoded so that no
// key can break a line or read as another key.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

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
    // Called after every write, for the trace.
    std::function<void(const std::string&, std::int32_t)> onWrite;

    // Text form used on disk; exposed for tests and the fuzzer.
    [[nodiscard]] static std::string encode(const std::map<std::string, std::int32_t>& values);
    // Returns false when the text is not a whole, valid prefs file.
    [[nodiscard]] static bool decode(const std::string& text, std::map<std::string, std::int32_t>& out);
    [[nodiscard]] static std::string escapeKey(const std::string& key);

private:
    void load();
    bool save();
    std::filesystem::path file_;
    LogFn log_;
    std::map<std::string, std::int32_t> values_;
    bool fileGood_ = false;    // FILE holds a complete copy, fit to become the backup
    bool writeFailed_ = false; // the last write failed and was logged
};

} // namespace sq
