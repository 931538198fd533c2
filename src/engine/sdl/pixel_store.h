// pixel_store.h: rasterized art and text kept on disk between runs, so a start with the same art at
// the same size skips the rasterizer. One file per picture, named by a digest of everything the
// pixels depend on (the source file's bytes, the size, the library version), holding the run code
// of the prepared ARGB8888 pixels (run_art.h) behind a checked header. A file that is damaged, short or for
// another key is ignored and written anew. Files are written atomically (temporary file, rename)
// by a writer thread of the store's own, and the folder is trimmed to a size cap, least recently
// used first (a hit refreshes the file's time).
//
// load() and save() may be called from several threads at once; save() only queues the write.
// A build without threads (the browser's) writes in save() itself.
#pragma once

#include "engine/sdl/run_art.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace sq::sdl {

struct PixelKey {
    std::uint64_t lo = 0, hi = 0;
    friend bool operator==(const PixelKey&, const PixelKey&) = default;
};
// A digest of `description`: the same bytes give the same key on every machine.
[[nodiscard]] PixelKey pixelKey(std::string_view description);
// The key as 32 hex digits, the name of its file in the store and in the baked art's list.
[[nodiscard]] std::string hexOf(const PixelKey& key);

class PixelStore {
  public:
    // `dir` empty: a store that keeps nothing. The folder is made (mode 0700) on the first save.
    explicit PixelStore(std::filesystem::path dir, std::uintmax_t capBytes = kDefaultCap);
    ~PixelStore(); // waits for the writes queued so far
    PixelStore(const PixelStore&) = delete;
    PixelStore& operator=(const PixelStore&) = delete;

    [[nodiscard]] bool enabled() const { return !dir_.empty(); }
    [[nodiscard]] const std::filesystem::path& dir() const { return dir_; }

    // The art saved under `key`, or nothing (none saved, or the file does not check out).
    [[nodiscard]] std::optional<RunArt> load(const PixelKey& key) const;
    // Writes the art in the background.
    void save(const PixelKey& key, const RunArt& art);
    // Waits until everything queued is on disk (tests, and before the store goes).
    void flush();

    [[nodiscard]] std::filesystem::path fileOf(const PixelKey& key) const;
    // How many pictures have been written (or tried) so far: the page hands its folder to the
    // browser's storage after a frame that wrote some.
    [[nodiscard]] std::uint64_t written() const { return written_; }

    // Where a file that is not a regular one, or claims a picture larger than the store holds,
    // is named (once a file a run): it is left alone and the picture drawn anew.
    void setLog(std::function<void(const std::string&)> log) { log_ = std::move(log); }
    // The window's size in pixels, which bounds the pictures the store holds (see holds()).
    void setWindowPixels(int w, int h);
    // Whether a picture of w x h pixels is one the store saves and reads back: none larger is
    // ever written, so a file that claims to be is damage and is not read.
    [[nodiscard]] bool holds(std::uint32_t w, std::uint32_t h) const;

    static constexpr std::uintmax_t kDefaultCap = std::uintmax_t{32} << 20;
    static constexpr std::uint32_t kMaxSide = 16384;
    static constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 26;

  private:
    struct Pending {
        PixelKey key;
        std::vector<std::uint32_t> bytes; // header and payload, as written
    };
    void writerLoop();
    void write(const Pending& p) const;
    void trim() const;

    std::filesystem::path dir_;
    std::uintmax_t cap_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Pending> queue_;
    bool busy_ = false, stopping_ = false, trimmed_ = false;
    std::atomic<std::uint64_t> written_{0};
    std::atomic<std::uint32_t> largestSide_{kMaxSide}; // of the largest picture held, either way
    std::function<void(const std::string&)> log_;
    void refuse(const std::filesystem::path& file, const char* why) const;
    std::thread writer_; // started with the first save
};

} // namespace sq::sdl
