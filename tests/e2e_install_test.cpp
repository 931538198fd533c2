// e2e_install_test.cpp: the game as a packager ships it: the .deb made by cpack passes Debian's
// own checks, unpacked into a scratch root holds the desktop game's files where Debian keeps a
// game's and depends on the Debian runtime packages, and the unpacked binary plays headless from
// any folder on the assets and texts it was installed with. Installed under a prefix of one's own,
// the game finds them beside its bin/ as well.
#include "run_binary.h"

namespace sq::test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

std::string control(const std::filesystem::path& deb, const std::string& field) {
    TempDir dir;
    return runProgram({"dpkg-deb", "-f", deb.string(), field}, dir.path()).out;
}

TEST(Install, DebUnpackedIntoAScratchRootPlaysFromAnotherFolder) {
    TempDir work;
    const RunResult packed =
        runProgram({SQUEAKY_CPACK, "-G", "DEB", "--config",
                    std::string(SQUEAKY_BUILD_DIR) + "/CPackConfig.cmake", "-B", (work / "out").string()},
                   work.path());
    ASSERT_EQ(packed.status, 0) << packed.out << packed.err;
    std::filesystem::path deb;
    for (const auto& e : std::filesystem::directory_iterator(work / "out"))
        if (e.path().extension() == ".deb") deb = e.path();
    ASSERT_FALSE(deb.empty()) << packed.out;
    // The size shipped: a sanitizer build's binary is several times larger than the release one.
    if (!kSanitized) {
        EXPECT_LT(std::filesystem::file_size(deb), std::uintmax_t{4} << 20) << "the package stays small";
    }

    const std::string depends = control(deb, "Depends");
    for (const char* package : {"libsdl2-2.0-0", "libsdl2-image-2.0-0", "libsdl2-ttf-2.0-0",
                                "libsdl2-mixer-2.0-0", "libyaml-cpp", "libfontconfig1", "fonts-sil-andika"})
        EXPECT_NE(depends.find(package), std::string::npos) << package << " missing from: " << depends;

    // Debian's checks: no error or warning from lintian (its notes are fine), a valid launcher and
    // software centre entry.
    const RunResult lint =
        runProgram({"lintian", "--no-cfg", "--fail-on", "error,warning", deb.string()}, work.path());
    EXPECT_EQ(lint.status, 0) << lint.out << lint.err;
    EXPECT_EQ(lint.out.find("\nE: "), std::string::npos) << lint.out;
    EXPECT_EQ(lint.out.find("\nW: "), std::string::npos) << lint.out;

    const std::filesystem::path root = work / "root", usr = root / "usr";
    ASSERT_EQ(runProgram({"dpkg", "-x", deb.string(), root.string()}, work.path()).status, 0);
    const std::string id = "org.squeaky.Squeaky";
    for (const std::string size : {"48x48", "64x64", "128x128", "256x256", "512x512"}) {
        const Picture icon = loadPicture(usr / "share/icons/hicolor" / size / "apps" / (id + ".png"));
        ASSERT_TRUE(icon) << size;
        EXPECT_EQ(std::to_string(icon->w) + "x" + std::to_string(icon->h), size);
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(usr / "share/icons/hicolor/scalable/apps" / (id + ".svg")));
    for (const char* file :
         {"share/man/man6/squeaky.6.gz", "share/man/uk/man6/squeaky.6.gz", "share/doc/squeaky/copyright",
          "share/doc/squeaky/changelog.gz", "share/locale/pt_BR/LC_MESSAGES/squeaky.mo",
          "share/games/squeaky/baked/sizes.txt"})
        EXPECT_TRUE(std::filesystem::is_regular_file(usr / file)) << file;
    EXPECT_FALSE(std::filesystem::exists(usr / "bin")) << "a game's binary is in /usr/games";
    ASSERT_TRUE(std::filesystem::is_regular_file(usr / "share/games/squeaky/levels/puppy_bath/level.yaml"));
    for (const auto& e : std::filesystem::recursive_directory_iterator(usr / "share/games/squeaky"))
        EXPECT_NE(e.path().extension(), ".py") << e.path() << ": the scripts that make the art stay home";
    const std::filesystem::path desktopFile = usr / "share/applications" / (id + ".desktop");
    const std::string desktop = readFile(desktopFile);
    EXPECT_NE(desktop.find("\nCategories=Game;KidsGame;\n"), std::string::npos) << desktop;
    EXPECT_NE(desktop.find("\nIcon=" + id + "\n"), std::string::npos) << desktop;
    EXPECT_NE(desktop.find("\nComment[pl]=Sprzątanie"), std::string::npos) << desktop;
    const RunResult launcher = runProgram({"desktop-file-validate", desktopFile.string()}, work.path());
    EXPECT_EQ(launcher.status, 0) << launcher.out << launcher.err;
    EXPECT_EQ(launcher.out + launcher.err, "");
    const std::filesystem::path metainfo = usr / "share/metainfo" / (id + ".metainfo.xml");
    EXPECT_NE(readFile(metainfo).find("<summary xml:lang=\"uk\">"), std::string::npos);
    const RunResult valid =
        runProgram({"appstreamcli", "validate", "--no-net", metainfo.string()}, work.path());
    EXPECT_EQ(valid.status, 0) << valid.out << valid.err;

    // A scene only the installed index names: the run reads the installed assets, not the source
    // tree's, with nothing in the environment pointing at them.
    std::ofstream(usr / "share/games/squeaky/scenes/index.yaml", std::ios::app)
        << "  - {index: 77, name: InstalledMenu, file: main_menu.yaml}\n";
    std::filesystem::create_directory(work / "elsewhere");
    const RunResult run = runProgram(
        {(usr / "games/squeaky").string(), "--headless", "--scene", "InstalledMenu", "--frames", "3",
         "--prefs", "p.txt", "--trace", "t.txt", "--screenshot", "menu.png", "--dump", "d.json"},
        work / "elsewhere", {"SQUEAKY_ASSETS=", "LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=uk_UA.UTF-8"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<TraceLine> trace = readTrace(work / "elsewhere/t.txt");
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                            [](const TraceLine& l) { return l.event == "scene 77 InstalledMenu"; }),
              1);
    const Picture shot = loadPicture(work / "elsewhere/menu.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 1280);
    EXPECT_FALSE(near(pixelAt(*shot, 640, 360), 0x000000, 0)) << "the menu is drawn, not a black frame";
    EXPECT_NE(readFile(work / "elsewhere/d.json").find("Squeaky не просить"), std::string::npos)
        << "the installed Ukrainian texts";
}

// `cmake --install build --prefix DIR`: bin/squeaky beside share/squeaky and share/locale, and the
// game plays from there in the language asked for.
TEST(Install, UnderAPrefixOfItsOwnTheGameFindsItsDataAndTexts) {
    TempDir work;
    const RunResult installed = runProgram(
        {"cmake", "--install", SQUEAKY_BUILD_DIR, "--prefix", (work / "prefix").string()}, work.path());
    ASSERT_EQ(installed.status, 0) << installed.out << installed.err;
    for (const char* file : {"bin/squeaky", "share/squeaky/scenes/index.yaml",
                             "share/locale/de/LC_MESSAGES/squeaky.mo", "share/man/de/man6/squeaky.6.gz"})
        EXPECT_TRUE(std::filesystem::is_regular_file(work / "prefix" / file)) << file;
    const RunResult run =
        runProgram({(work / "prefix/bin/squeaky").string(), "--headless", "--scene", "MainMenu", "--frames",
                    "2", "--lang", "de", "--prefs", "p.txt", "--dump", "d.json"},
                   work.path(), {"SQUEAKY_ASSETS=", "LANG=pl_PL.UTF-8"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(readFile(work / "d.json").find("Squeaky fragt nicht nach Namen"), std::string::npos);
}

// Stored preferences live in squeaky/ of the user's data folder. Those an earlier version kept one
// folder deeper are moved there once, and a relative XDG_DATA_HOME counts for nothing.
TEST(Install, PrefsMoveOnceFromTheOldFolderIntoTheDataFolder) {
    TempDir dir;
    const std::filesystem::path data = dir / "home/.local/share/squeaky";
    writeFile(data / "squeaky/prefs.txt", "# squeaky prefs 1\nIsFirstTime=1\nSound=0\n");
    const std::vector<std::string> env = {"HOME=" + (dir / "home").string(), "XDG_DATA_HOME=relative/data"};
    const RunResult r = runSqueaky(
        {"--headless", "--scene", "Selection", "--frames", "3", "--dump", "d.json"}, dir.path(), env);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(readFile(dir / "d.json").find("\"Sound\": 0"), std::string::npos)
        << "the stored sound-off is kept";
    EXPECT_NE(readFile(data / "prefs.txt").find("Sound=0"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(data / "squeaky"));
    EXPECT_FALSE(std::filesystem::exists(dir / "relative"));
}

} // namespace
} // namespace sq::test
