// pixel_store_test.cpp: art kept on disk comes back as it went in, a damaged or foreign file is
// ignored and written anew, the folder is private, writes leave no half files, and the folder
// stays under its cap with the least recently used files going first.
#include "engine/cache_dir.h"
#include "engine/sdl/pixel_store.h"
#include "temp_dir.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace sq::test {
namespace {

sdl::RunArt someArt(Uint32 colour, int w = 30, int h = 20) {
    sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr, colour);
    const SDL_Rect dot{3, 4, 5, 6};
    SDL_FillRect(s.get(), &dot, 0x80102030u);
    return sdl::encodeArt(*s, false);
}

std::size_t filesIn(const std::filesystem::path& dir) {
    std::size_t n = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        (void)e;
        ++n;
    }
    return n;
}

TEST(PixelStore, ArtComesBackAsSavedInAPrivateFolder) {
    TempDir tmp;
    const std::filesystem::path dir = tmp / "cache/squeaky/pixels";
    const sdl::PixelKey key = sdl::pixelKey("a picture"), other = sdl::pixelKey("another picture");
    EXPECT_NE(key, other);
    EXPECT_EQ(key, sdl::pixelKey("a picture"));
    {
        sdl::PixelStore store(dir);
        EXPECT_FALSE(store.load(key)) << "nothing saved yet";
        store.save(key, someArt(0xFF00FF00u));
    } // the store writes what it was given before it goes
    sdl::PixelStore store(dir);
    const auto back = store.load(key);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->code, someArt(0xFF00FF00u).code);
    EXPECT_EQ(back->w, 30);
    EXPECT_FALSE(store.load(other));
    struct stat st {};
    for (const auto& d : {tmp / "cache", tmp / "cache/squeaky", dir}) {
        ASSERT_EQ(::stat(d.c_str(), &st), 0) << d;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << d;
    }
    EXPECT_EQ(filesIn(dir), 1u) << "no temporary file left behind";
}

TEST(PixelStore, ADamagedOrForeignFileIsIgnoredAndWrittenAnew) {
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path& file, sdl::PixelStore& store)> damage;
    } cases[] = {
        {"cut short",
         [](const auto& f, auto&) { std::filesystem::resize_file(f, std::filesystem::file_size(f) - 8); }},
        {"cut inside the header", [](const auto& f, auto&) { std::filesystem::resize_file(f, 20); }},
        {"empty", [](const auto& f, auto&) { std::filesystem::resize_file(f, 0); }},
        {"a pixel changed",
         [](const auto& f, auto&) {
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(-3, std::ios::end);
             io.put('\x5a');
         }},
        {"a width changed",
         [](const auto& f, auto&) {
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(24);
             io.put('\x1f');
         }},
        {"another picture's file under this name",
         [](const auto& f, auto& store) {
             const sdl::PixelKey other = sdl::pixelKey("other");
             store.save(other, someArt(0xFF0000FFu));
             store.flush();
             std::filesystem::rename(store.fileOf(other), f);
         }},
    };
    for (const auto& c : cases) {
        TempDir tmp;
        sdl::PixelStore store(tmp / "pixels");
        const sdl::PixelKey key = sdl::pixelKey("room at 1280x720");
        store.save(key, someArt(0xFFAA5500u));
        store.flush();
        ASSERT_TRUE(store.load(key)) << c.what;
        c.damage(store.fileOf(key), store);
        EXPECT_FALSE(store.load(key)) << c.what;
        store.save(key, someArt(0xFFAA5500u));
        store.flush();
        const auto again = store.load(key);
        ASSERT_TRUE(again) << c.what;
        EXPECT_EQ(again->code, someArt(0xFFAA5500u).code) << c.what;
    }
}

// A socket bound at `path`, closed again (the node stays, as a crashed program's would).
bool makeSocketNode(const std::filesystem::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (fd < 0 || path.string().size() >= sizeof addr.sun_path) return false;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    const bool ok = ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

// A FIFO, a device or a socket where a picture's file should be (a FIFO would block the start
// for good): the store reads none of them, says which, and leaves them in place.
TEST(PixelStore, OnlyRegularFilesAreRead) {
    const struct {
        const char* what;
        std::function<bool(const std::filesystem::path&)> make;
    } cases[] = {
        {"a FIFO", [](const auto& f) { return ::mkfifo(f.c_str(), 0600) == 0; }},
        {"a link to a FIFO",
         [](const auto& f) {
             const std::filesystem::path fifo = f.parent_path() / "fifo";
             return ::mkfifo(fifo.c_str(), 0600) == 0 && ::symlink(fifo.c_str(), f.c_str()) == 0;
         }},
        {"a link to a device", [](const auto& f) { return ::symlink("/dev/zero", f.c_str()) == 0; }},
        {"a socket", [](const auto& f) { return makeSocketNode(f); }},
    };
    for (const auto& c : cases) {
        TempDir tmp;
        std::vector<std::string> said;
        sdl::PixelStore store(tmp / "p");
        store.setLog([&](const std::string& line) { said.push_back(line); });
        const sdl::PixelKey key = sdl::pixelKey("menu at 1280x720");
        std::filesystem::create_directories(tmp / "p");
        ASSERT_TRUE(c.make(store.fileOf(key))) << c.what;
        EXPECT_FALSE(store.load(key)) << c.what;
        ASSERT_EQ(said.size(), 1u) << c.what;
        EXPECT_NE(said[0].find("not a regular file"), std::string::npos) << said[0];
        EXPECT_FALSE(std::filesystem::is_regular_file(store.fileOf(key))) << c.what << ": left in place";
    }
}

// A file whose header claims a picture larger than the window could show is never read: not a
// sparse giant, not a real picture saved at a larger window. The store then redraws it.
TEST(PixelStore, AFileForAPictureLargerThanTheWindowIsDropped) {
    TempDir tmp;
    const sdl::PixelKey big = sdl::pixelKey("room at 3000x2000"), giant = sdl::pixelKey("forged");
    {
        sdl::PixelStore store(tmp / "p");
        store.setWindowPixels(3000, 2000);
        store.save(big, someArt(0xFF336699u, 3000, 2000));
        store.save(giant, someArt(0xFF336699u));
        store.flush();
        ASSERT_TRUE(store.load(big));
    }
    sdl::PixelStore store(tmp / "p");
    std::vector<std::string> said;
    store.setLog([&](const std::string& line) { said.push_back(line); });
    store.setWindowPixels(1280, 720);
    EXPECT_FALSE(store.holds(3000, 2000));
    EXPECT_TRUE(store.holds(1280, 720));
    EXPECT_FALSE(store.load(big)) << "larger than twice the window's longer side both ways";

    // 16000 x 16000 pixels and a file of the size the header says (sparse: nothing on disk).
    {
        std::fstream io(store.fileOf(giant), std::ios::in | std::ios::out | std::ios::binary);
        const std::uint32_t words[] = {16000, 16000, 0, 100'000'000};
        io.seekp(24);
        io.write(reinterpret_cast<const char*>(words), sizeof words);
    }
    std::filesystem::resize_file(store.fileOf(giant), (12 + std::uintmax_t{100'000'000}) * 4);
    EXPECT_FALSE(store.load(giant));
    EXPECT_EQ(said.size(), 2u);
    for (const std::string& line : said)
        EXPECT_NE(line.find("larger than the window"), std::string::npos) << line;

    // Pictures the store does not hold are not written either.
    const sdl::PixelKey wide = sdl::pixelKey("too wide");
    store.save(wide, someArt(0xFF336699u, 2561, 4));
    store.flush();
    EXPECT_FALSE(std::filesystem::exists(store.fileOf(wide)));
}

TEST(PixelStore, StaysUnderItsCapDroppingTheLeastRecentlyUsed) {
    TempDir tmp;
    const std::filesystem::path dir = tmp / "pixels";
    const auto key = [](int i) { return sdl::pixelKey("picture " + std::to_string(i)); };
    std::uintmax_t one = 0;
    {
        sdl::PixelStore store(dir);
        for (int i = 0; i < 10; ++i)
            store.save(key(i), someArt(0xFF000000u | static_cast<Uint32>(i * 977), 64, 64));
        store.flush();
        one = std::filesystem::file_size(store.fileOf(key(0)));
        // Made long ago, oldest first; then picture 0 is used again.
        for (int i = 0; i < 10; ++i)
            std::filesystem::last_write_time(store.fileOf(key(i)),
                                             std::filesystem::file_time_type::clock::now() -
                                                 std::chrono::hours(20 - i));
        ASSERT_TRUE(store.load(key(0)));
    }
    sdl::PixelStore store(dir, one * 6); // the next run has a smaller cap
    store.save(key(10), someArt(0xFFFFFFFFu, 64, 64));
    store.flush();
    std::uintmax_t total = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        total += e.file_size();
    EXPECT_LE(total, one * 6);
    EXPECT_TRUE(store.load(key(0))) << "used a moment ago";
    EXPECT_TRUE(store.load(key(10))) << "just made";
    EXPECT_FALSE(store.load(key(1))) << "the oldest unused";
}

TEST(PixelStore, WithoutAFolderNothingIsKept) {
    sdl::PixelStore store({});
    EXPECT_FALSE(store.enabled());
    store.save(sdl::pixelKey("x"), someArt(0xFF112233u));
    store.flush();
    EXPECT_FALSE(store.load(sdl::pixelKey("x")));
}

TEST(PixelStore, TheUsersCacheFolderFollowsTheXdgRules) {
    const char* savedXdg = std::getenv("XDG_CACHE_HOME");
    const char* savedHome = std::getenv("HOME");
    const std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";
    const struct {
        const char *xdg, *home, *expected;
    } cases[] = {
        {"/x/cache", "/home/kid", "/x/cache/squeaky"},
        {nullptr, "/home/kid", "/home/kid/.cache/squeaky"},
        {"relative/cache", "/home/kid", "/home/kid/.cache/squeaky"}, // not absolute: ignored
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        c.xdg ? ::setenv("XDG_CACHE_HOME", c.xdg, 1) : ::unsetenv("XDG_CACHE_HOME");
        c.home ? ::setenv("HOME", c.home, 1) : ::unsetenv("HOME");
        EXPECT_EQ(userCacheDir().string(), c.expected) << (c.xdg ? c.xdg : "-");
    }
    savedXdg ? ::setenv("XDG_CACHE_HOME", xdg.c_str(), 1) : ::unsetenv("XDG_CACHE_HOME");
    savedHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
}

} // namespace
} // namespace sq::test
