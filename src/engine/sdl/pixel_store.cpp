// pixel_store.cpp: the file format, atomic writes on a writer thread, the size cap.
#include "engine/sdl/pixel_store.h"

#include "engine/threads.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sq::sdl {

namespace {

// Header words: magic (2), key (4), width, height, flags, payload words, payload digest (2).
constexpr std::uint32_t kMagic0 = 0x58505153u; // "SQPX"
constexpr std::uint32_t kMagic1 = 2;           // format version
constexpr std::size_t kHeaderWords = 12;
constexpr std::uint32_t kOpaque = 1;

// The longest code a picture can have: a run word and its pixel for every pixel, a word more a row.
std::uint64_t mostCodeWords(std::uint32_t w, std::uint32_t h) {
    return std::uint64_t{w} * h * 2 + h;
}

std::uint64_t mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

// Takes eight bytes a round, then the 0 to 7 left over padded with zeros: 20 bytes make two rounds
// and a tail of 4. The length goes into the start value, so inputs that differ only in trailing
// zeros start apart. File names and header checks both rest on this, so a change here orphans the
// pictures already stored.
std::uint64_t digest(const void* data, std::size_t n, std::uint64_t seed) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::uint64_t h = mix(seed ^ (n * 0x9E3779B97F4A7C15ULL));
    for (; n >= 8; n -= 8, p += 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, p, 8);
        h = (h ^ mix(w)) * 0x9E3779B97F4A7C15ULL;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, p, n);
    return mix(h ^ mix(tail + n));
}

// Low word first, and wide() reads it back the same way: 0x0000000100000002 is stored as 2, 1.
void putWide(std::uint32_t* at, std::uint64_t v) {
    at[0] = static_cast<std::uint32_t>(v);
    at[1] = static_cast<std::uint32_t>(v >> 32);
}

std::uint64_t wide(const std::uint32_t* at) {
    return at[0] | (std::uint64_t{at[1]} << 32);
}

// Every missing folder on the way, private to the user (existing ones are left as they are).
bool makeFolders(const std::filesystem::path& dir) {
    std::filesystem::path at;
    std::error_code ec; // a folder that cannot even be looked at is no folder, not a fault
    for (const auto& part : dir) {
        at /= part;
        // Some file systems (the browser's) say something other than EEXIST for the root.
        if (::mkdir(at.c_str(), 0700) != 0 && errno != EEXIST && !std::filesystem::is_directory(at, ec))
            return false;
    }
    // EEXIST is also what mkdir says when a plain file has the name, so the last word is whether a
    // folder stands there.
    return std::filesystem::is_directory(dir, ec);
}

bool writeAll(int fd, const void* data, std::size_t n) {
    const auto* p = static_cast<const char*>(data);
    while (n > 0) {
        // A write may take only part of the data, so the loop goes on from where it stopped. Zero
        // counts as failure, or the loop might never end.
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

} // namespace

// Two digests of the same bytes from different seeds make up the 128 bits.
PixelKey pixelKey(std::string_view description) {
    return {digest(description.data(), description.size(), 0x5155454159ULL),
            digest(description.data(), description.size(), 0xA7F2C3B1D5E9ULL)};
}

std::string hexOf(const PixelKey& key) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string s;
    for (const std::uint64_t part : {key.hi, key.lo})
        for (int shift = 60; shift >= 0; shift -= 4)
            s += digits[(part >> shift) & 0xF];
    return s;
}

PixelStore::PixelStore(std::filesystem::path dir, std::uintmax_t capBytes)
    : dir_(std::move(dir)), cap_(capBytes) {}

PixelStore::~PixelStore() {
    {
        // Set under the mutex so that the writer cannot check its condition, miss the change and
        // then sleep through the wake-up. The writer empties the queue before it returns, and
        // without a save there is no thread to join.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (writer_.joinable()) writer_.join();
}

std::filesystem::path PixelStore::fileOf(const PixelKey& key) const {
    return dir_ / (hexOf(key) + ".px");
}

std::optional<RunArt> PixelStore::load(const PixelKey& key) const {
    if (!enabled()) return std::nullopt;
    // Only a regular file is read: a FIFO or a device in its place (or behind a link) would block
    // or never end. Looked at before it is opened, and again once open, in case it was swapped.
    const std::filesystem::path file = fileOf(key);
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return std::nullopt;
    if (!S_ISREG(st.st_mode)) {
        refuse(file, "is not a regular file");
        return std::nullopt;
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::uint32_t h[kHeaderWords]{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        refuse(file, "is not a regular file");
        return std::nullopt;
    }
    bool read = ::pread(fd, h, sizeof h, 0) == static_cast<ssize_t>(sizeof h);
    // The header says how large the file must be, and the picture must be one the store takes:
    // an outsized file is never read, let alone whole.
    const std::uint32_t w = h[6], ht = h[7], payload = h[9];
    read = read && h[0] == kMagic0 && h[1] == kMagic1 && wide(h + 2) == key.lo && wide(h + 4) == key.hi &&
           w > 0 && ht > 0;
    if (read && (!holds(w, ht) || payload > mostCodeWords(w, ht))) {
        ::close(fd);
        refuse(file, "claims a picture larger than the window can show");
        return std::nullopt;
    }
    read = read && static_cast<std::uint64_t>(st.st_size) == (std::uint64_t{payload} + kHeaderWords) * 4;
    std::vector<std::uint32_t> words;
    if (read) {
        words.resize(payload);
        const auto bytes = static_cast<ssize_t>(std::size_t{payload} * 4);
        read = ::pread(fd, words.data(), static_cast<std::size_t>(bytes), kHeaderWords * 4) == bytes;
    }
    if (read) ::futimens(fd, nullptr); // recently used: trimmed last
    ::close(fd);
    if (!read || digest(words.data(), std::size_t{payload} * 4, key.lo) != wide(h + 10)) return std::nullopt;
    return artFromCode(static_cast<int>(w), static_cast<int>(ht), (h[8] & kOpaque) != 0, std::move(words));
}

void PixelStore::refuse(const std::filesystem::path& file, const char* why) const {
    if (log_) log_("art store: " + file.string() + " " + why + ", left alone; the picture is drawn anew");
}

bool PixelStore::holds(std::uint32_t w, std::uint32_t h) const {
    const std::uint32_t side = largestSide_.load();
    return w > 0 && h > 0 && w <= side && h <= side && std::uint64_t{w} * h <= kMaxPixels;
}

void PixelStore::setWindowPixels(int w, int h) {
    // Art is drawn at most about the window's size; a zoomed piece may be larger, so the store
    // holds pictures up to twice the window's longer side both ways.
    largestSide_ = std::min(2 * static_cast<std::uint32_t>(std::max({w, h, 1})), kMaxSide);
}

void PixelStore::save(const PixelKey& key, const RunArt& art) {
    if (!enabled() || art.w <= 0 || art.h <= 0) return;
    if (!holds(static_cast<std::uint32_t>(art.w), static_cast<std::uint32_t>(art.h)))
        return; // never read back
    Pending p{key, std::vector<std::uint32_t>(kHeaderWords)};
    p.bytes.insert(p.bytes.end(), art.code.begin(), art.code.end());
    std::uint32_t* h = p.bytes.data();
    h[0] = kMagic0;
    h[1] = kMagic1;
    putWide(h + 2, key.lo);
    putWide(h + 4, key.hi);
    h[6] = static_cast<std::uint32_t>(art.w);
    h[7] = static_cast<std::uint32_t>(art.h);
    h[8] = art.opaque ? kOpaque : 0;
    h[9] = static_cast<std::uint32_t>(art.code.size());
    putWide(h + 10, digest(art.code.data(), art.code.size() * 4, key.lo));
    if constexpr (!kHaveThreads) { // the page's folder is in memory: written in place, then trimmed
        write(p);
        ++written_;
        if (!trimmed_) trim();
        trimmed_ = true;
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(p));
        if (!writer_.joinable()) writer_ = std::thread([this] { writerLoop(); });
    }
    wake_.notify_one();
}

// An empty queue is not enough, since the picture being written has already left it; busy_ covers
// that one. A failed write ends the wait too.
void PixelStore::flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

// Holds the mutex except while it writes or trims, so save() never waits for the disk. busy_ stays
// true through the trim, which makes flush() wait for that as well.
void PixelStore::writerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return; // stopping, with everything written
        busy_ = true;
        const Pending p = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        write(p);
        ++written_;
        // Saves may have arrived during the write. With three pictures waiting, the trim comes
        // after the third, not between them.
        const bool last = [&] {
            const std::lock_guard relock(mutex_);
            return queue_.empty();
        }();
        if (last && !trimmed_) { // once a run, after its first batch
            trim();
            trimmed_ = true;
        }
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

void PixelStore::write(const Pending& p) const {
    static_assert(sizeof(std::uint32_t) == 4);
    if (!makeFolders(dir_)) return;
    const std::filesystem::path file = fileOf(p.key);
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return; // not ours to replace
    const std::filesystem::path temp = file.string() + ".part" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const bool ok = writeAll(fd, p.bytes.data(), p.bytes.size() * 4);
    if (::close(fd) == 0 && ok && ::rename(temp.c_str(), file.c_str()) == 0) return;
    ::unlink(temp.c_str()); // the old file, if any, stays whole
}

void PixelStore::trim() const {
    struct File {
        std::filesystem::path path;
        std::uintmax_t size;
        std::filesystem::file_time_type used;
    };
    std::vector<File> files;
    std::uintmax_t total = 0;
    std::error_code ec;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const auto& e : std::filesystem::directory_iterator(dir_, ec)) {
        std::error_code fileEc;
        const auto used = e.last_write_time(fileEc);
        const auto size = e.file_size(fileEc);
        if (fileEc) continue;
        const std::string name = e.path().filename().string();
        // Tested before the extension, which for these names is .part and the process id. The hour
        // spares a file that another running game is still writing.
        if (name.find(".part") != std::string::npos) { // left by a run that was killed
            if (now - used > std::chrono::hours(1)) std::filesystem::remove(e.path(), fileEc);
            continue;
        }
        if (e.path().extension() != ".px") continue;
        files.push_back({e.path(), size, used});
        total += size;
    }
    if (total <= cap_) return;
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.used < b.used; });
    for (const File& f : files) { // down to three quarters, so not every run has to trim
        // With the default cap of 32 MiB, 40 MiB of pictures are cut, oldest first, to 24 MiB or
        // less. Dividing first keeps the product from overflowing.
        if (total <= cap_ / 4 * 3) break;
        std::error_code rmEc;
        // A file that could not be removed still counts, so the loop goes on to the next one.
        if (std::filesystem::remove(f.path, rmEc)) total -= f.size;
    }
}

} // namespace sq::sdl
