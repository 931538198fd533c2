// Stored preferences: keys that must never read as another key, damaged files, and a store that
// survives being killed in the middle of a write.
#include "engine/prefs.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "temp_dir.h"

#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sq {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;

struct LogLines {
    std::vector<std::string> lines;
    Prefs::LogFn fn() {
        return [this](const std::string& l) { lines.push_back(l); };
    }
};

TEST(Prefs, AbsentKeyReadsZeroAndMemoryStoreWritesNothing) {
    TempDir dir;
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    Prefs p;
    EXPECT_EQ(p.getInt("IsFirst"), 0);
    EXPECT_FALSE(p.hasKey("IsFirst"));
    p.setInt("IsFirst", 0);
    EXPECT_TRUE(p.hasKey("IsFirst"));
    p.setInt("Stars", -7);
    EXPECT_EQ(p.getInt("Stars"), -7);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    std::filesystem::current_path(cwd);
}

TEST(Prefs, TrickyKeysRoundTripAsThemselves) {
    const std::vector<std::string> keys = {"",
                                           "=",
                                           "a=b",
                                           "==",
                                           "%41",
                                           "A",
                                           "%",
                                           "%%",
                                           "é",
                                           "#comment",
                                           " lead",
                                           "trail ",
                                           "mid dle",
                                           "\xff\xfe",
                                           std::string(Prefs::kMaxKeyBytes, 'k'),
                                           "# squeaky prefs 1"};
    TempDir dir;
    const auto file = dir / "prefs.txt";
    {
        Prefs p(file);
        for (std::size_t i = 0; i < keys.size(); ++i)
            p.setInt(keys[i], static_cast<std::int32_t>(i) + 100);
    }
    LogLines log;
    Prefs again(file, log.fn());
    EXPECT_TRUE(log.lines.empty());
    ASSERT_EQ(again.all().size(), keys.size()) << "two keys collapsed into one";
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(again.getInt(keys[i]), static_cast<std::int32_t>(i) + 100) << "key #" << i;

    // One line per key, and no escaped key holds a byte that could break or split a line.
    const std::string text = readFile(file);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(keys.size()) + 1);
    for (const auto& k : keys) {
        const std::string e = Prefs::escapeKey(k);
        for (const char c : e) {
            const auto u = static_cast<unsigned char>(c);
            EXPECT_TRUE(u >= 0x20 && u < 0x7f && c != '=') << "escaped key of #" << k;
        }
        if (!e.empty()) {
            EXPECT_FALSE(e.front() == '#' || e.front() == ' ' || e.back() == ' ') << e;
        }
    }
}

TEST(Prefs, KeysWithControlCharactersOrOver256BytesAreRefused) {
    const std::string refused[] = {"line\nbreak", "cr\rlf",
                                   "tab\there",   std::string("nul\0byte", 8),
                                   "del\x7f",     std::string(Prefs::kMaxKeyBytes + 1, 'k')};
    TempDir dir;
    LogLines log;
    Prefs p(dir / "prefs.txt", log.fn());
    int writes = 0;
    p.onWrite = [&](const std::string&, std::int32_t) { ++writes; };
    for (const auto& key : refused) {
        p.setInt(key, 1);
        EXPECT_FALSE(p.hasKey(key)) << testing::PrintToString(key);
    }
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(log.lines.size(), std::size(refused));
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.txt")) << "nothing was stored";
    // Read from a file they are bad lines, left out like any other.
    const auto d =
        Prefs::decode("# squeaky prefs 1\nline%0Abreak=1\n" + std::string(300, 'k') + "=2\nok=3\n");
    EXPECT_EQ(d.values, (std::map<std::string, std::int32_t>{{"ok", 3}}));
    EXPECT_EQ(d.problems.size(), 2u);
}

TEST(Prefs, DecodeKeepsEveryGoodLineAndNamesEachBadOne) {
    const std::string h = "# squeaky prefs 1\n";
    using Values = std::map<std::string, std::int32_t>;
    struct Case {
        std::string text;
        Values values;
        std::size_t problems;
    };
    const Case cases[] = {
        {h, {}, 0},
        {h + "A=1\n", {{"A", 1}}, 0},
        {h + "A=-2147483648\nB=2147483647\n", {{"A", INT32_MIN}, {"B", INT32_MAX}}, 0},
        {h + "%61=1\n", {{"a", 1}}, 0}, // lower-case hex and plain letters decode alike
        {"# squeaky prefs 1\r\nA=1\r\nB=2\r\n", {{"A", 1}, {"B", 2}}, 0}, // CRLF line ends
        {h + "A=1\nB=2", {{"A", 1}, {"B", 2}}, 0},                        // no newline at the end
        {h + "A=1\nB=", {{"A", 1}}, 1},                                   // cut in its value
        {h + "A=2147483648\nB=1\n", {{"B", 1}}, 1},                       // overflow
        {h + "A=-2147483649\n", {}, 1},
        {h + "A=99999999999999999999\n", {}, 1},
        {h + "A=1\nA=2\n", {{"A", 1}}, 1},   // a key twice: the first is kept
        {h + "A=1\n%41=2\n", {{"A", 1}}, 1}, // the same key spelt twice
        {h + "A=+1\nB= 1\nC=1 \nD=0x10\nE=1.5\nF=3\n", {{"F", 3}}, 5},
        {h + "A\n\nB=2\n", {{"B", 2}}, 2},
        {h + "%4=1\n%zz=2\n", {}, 2}, // broken escapes
        {"# squeaky prefs 2\nA=1\n", {{"A", 1}}, 1},
        {"A=1\nB=2\n", {{"A", 1}, {"B", 2}}, 1}, // the header lost: the lines still count
        {"", {}, 1},
        {std::string("\0\xff\x13garbage\n", 12), {}, 2}, // and a stray NUL after its newline
    };
    for (const auto& c : cases) {
        const Prefs::Decoded d = Prefs::decode(c.text);
        EXPECT_EQ(d.values, c.values) << testing::PrintToString(c.text);
        EXPECT_EQ(d.problems.size(), c.problems) << testing::PrintToString(c.text);
    }
}

TEST(Prefs, FileAndDirectoryAreCreatedPrivate) {
    TempDir dir;
    const auto file = dir / "a/b/prefs.txt";
    Prefs p(file);
    p.setInt("Music", 1);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((dir / "a").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_FALSE(std::filesystem::exists(dir / "a/b/prefs.txt.tmp"));
}

TEST(Prefs, BackupHoldsThePreviousCopy) {
    TempDir dir;
    const auto file = dir / "prefs.txt";
    std::vector<std::pair<std::string, std::int32_t>> written;
    Prefs p(file);
    p.onWrite = [&](const std::string& k, std::int32_t v) { written.emplace_back(k, v); };
    p.setInt("Level", 1);
    p.setInt("Level", 2);
    const auto now = Prefs::decode(readFile(file)), before = Prefs::decode(readFile(dir / "prefs.txt.bak"));
    ASSERT_TRUE(now.whole() && before.whole());
    EXPECT_EQ(now.values.at("Level"), 2);
    EXPECT_EQ(before.values.at("Level"), 1);
    EXPECT_EQ(written, (std::vector<std::pair<std::string, std::int32_t>>{{"Level", 1}, {"Level", 2}}));
}

// Sets several keys every frame, as a first launch does.
class ThreeKeys : public Component {
  public:
    static constexpr const char* kTypeName = "ThreeKeys";
    static void describe(ComponentInfo<ThreeKeys>&) {}
    void update(float) override {
        for (const char* key : {"A", "B", "C"})
            world().prefs().setInt(key, world().prefs().getInt(key) + 1);
    }
};

// The backup is the copy before the last write: after one write per frame it holds the state of
// the frame before, never a state halfway through one.
TEST(Prefs, ChangesOfOneFrameAreStoredByOneWrite) {
    TempDir dir;
    const auto file = dir / "prefs.txt";
    Prefs prefs(file);
    prefs.setInt("Before", 1);
    prefs.setInt("Before", 2);
    Registry registry;
    registry.add<ThreeKeys>();
    RecordingPlatform platform;
    World world(registry, platform, prefs);
    world.addComponent<ThreeKeys>(world.create("Keys"));
    using Values = std::map<std::string, std::int32_t>;
    world.frame(1.0f / 60);
    EXPECT_EQ(Prefs::decode(readFile(file)).values, (Values{{"A", 1}, {"B", 1}, {"Before", 2}, {"C", 1}}));
    EXPECT_EQ(Prefs::decode(readFile(dir / "prefs.txt.bak")).values, (Values{{"Before", 2}}));
    world.frame(1.0f / 60);
    EXPECT_EQ(Prefs::decode(readFile(dir / "prefs.txt.bak")).values,
              (Values{{"A", 1}, {"B", 1}, {"Before", 2}, {"C", 1}}));

    // Outside a frame a batch holds the changes until it ends; a flush writes them before that.
    {
        const Prefs::Batch outer = prefs.batchWrites();
        prefs.setInt("D", 1);
        {
            const Prefs::Batch inner = prefs.batchWrites();
            prefs.setInt("E", 1);
        }
        EXPECT_FALSE(Prefs::decode(readFile(file)).values.contains("D"));
        prefs.flush();
        EXPECT_EQ(Prefs::decode(readFile(file)).values.at("E"), 1);
        prefs.setInt("F", 1);
    }
    EXPECT_EQ(Prefs::decode(readFile(file)).values.at("F"), 1);
}

// A file spoilt by hand or by the disk: every good line stays, a key lost with a bad line comes
// from the backup, each bad line is said once, and the damaged text is kept beside the store.
TEST(Prefs, ADamagedFileLosesOnlyItsBadLinesAndIsKeptBeside) {
    const std::string h = "# squeaky prefs 1\n";
    using Values = std::map<std::string, std::int32_t>;
    const struct {
        const char* what;
        std::string text;
        Values kept;
    } damaged[] = {
        {"a huge number",
         h + "ConsentSet=0\nMusic=99999999999\nPolicyOff=100\n",
         {{"ConsentSet", 0}, {"PolicyOff", 100}}},
        {"a repeated key", h + "ConsentSet=0\nConsentSet=1\n", {{"ConsentSet", 0}}},
        {"a garbled line", h + "ConsentSet=0\n\x01\x02garbage\n", {{"ConsentSet", 0}}},
        {"a lost header", "ConsentSet=0\nPolicyOff=100\n", {{"ConsentSet", 0}, {"PolicyOff", 100}}},
        {"no text at all", "", {}},
    };
    for (const auto& c : damaged) {
        for (const bool withBackup : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (withBackup ? ", with a backup" : ", alone"));
            TempDir dir;
            const auto file = dir / "prefs.txt";
            writeFile(file, c.text);
            const std::string backup = h + "ConsentSet=1\nMusic=1\n";
            if (withBackup) writeFile(dir / "prefs.txt.bak", backup);
            LogLines log;
            Prefs p(file, log.fn());
            Values want = c.kept;
            if (withBackup) want.try_emplace("ConsentSet", 1), want.try_emplace("Music", 1);
            EXPECT_EQ(p.all(), want) << "what the file could say, and only the rest from the backup";
            EXPECT_EQ(log.lines.size(), Prefs::decode(c.text).problems.size() + 1);
            EXPECT_NE(log.lines.back().find("damaged"), std::string::npos) << log.lines.back();
            EXPECT_EQ(readFile(dir / "prefs.txt.damaged"), c.text);

            // Written whole at once, and the backup is not replaced by the damage.
            const auto now = Prefs::decode(readFile(file));
            EXPECT_TRUE(now.whole());
            EXPECT_EQ(now.values, want);
            if (withBackup) {
                EXPECT_EQ(readFile(dir / "prefs.txt.bak"), backup);
            }
            p.setInt("New", 3);
            EXPECT_EQ(Prefs::decode(readFile(file)).values.size(), want.size() + 1);
            LogLines again;
            Prefs next(file, again.fn());
            EXPECT_TRUE(again.lines.empty()) << "the next launch reads a whole file: " << again.lines.front();
        }
    }
}

TEST(Prefs, CrlfAndAMissingLastNewlineReadAsGood) {
    for (const std::string text : {"# squeaky prefs 1\r\nMusic=0\r\n", "# squeaky prefs 1\nMusic=0"}) {
        TempDir dir;
        writeFile(dir / "prefs.txt", text);
        LogLines log;
        Prefs p(dir / "prefs.txt", log.fn());
        EXPECT_EQ(p.all(), (std::map<std::string, std::int32_t>{{"Music", 0}}))
            << testing::PrintToString(text);
        EXPECT_TRUE(log.lines.empty());
        EXPECT_FALSE(std::filesystem::exists(dir / "prefs.txt.damaged"));
    }
}

TEST(Prefs, ASymlinkedStoreStaysALinkAndItsTargetIsWritten) {
    TempDir dir;
    std::filesystem::create_directories(dir / "real");
    writeFile(dir / "real/prefs.txt", "# squeaky prefs 1\nMusic=0\n");
    std::filesystem::create_symlink("real/prefs.txt", dir / "prefs.txt"); // relative, as people make them
    {
        Prefs p(dir / "prefs.txt");
        EXPECT_EQ(p.getInt("Music"), 0);
        p.setInt("Volume", 1);
        p.setInt("Music", 1);
    }
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "prefs.txt"));
    EXPECT_EQ(Prefs::decode(readFile(dir / "real/prefs.txt")).values,
              (std::map<std::string, std::int32_t>{{"Music", 1}, {"Volume", 1}}));
    EXPECT_TRUE(std::filesystem::exists(dir / "real/prefs.txt.bak")) << "the backup sits beside the target";
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.txt.bak"));

    // A link whose target is not there yet makes the target.
    std::filesystem::create_symlink("real/new.txt", dir / "fresh.txt");
    Prefs fresh(dir / "fresh.txt");
    fresh.setInt("IsFirst", 1);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "fresh.txt"));
    EXPECT_EQ(Prefs::decode(readFile(dir / "real/new.txt")).values.at("IsFirst"), 1);
}

TEST(Prefs, MissingOrUnreadableFileUsesBackup) {
    const std::string h = "# squeaky prefs 1\n";
    {
        TempDir dir; // killed between the two renames where hard links are not available
        writeFile(dir / "prefs.txt.bak", h + "Saved=7\n");
        LogLines log;
        Prefs p(dir / "prefs.txt", log.fn());
        EXPECT_EQ(p.getInt("Saved"), 7);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("missing, using the backup"), std::string::npos) << log.lines[0];
        // Written again at once, so the next start finds the store and has nothing to say.
        EXPECT_EQ(Prefs::decode(readFile(dir / "prefs.txt")).values.at("Saved"), 7);
        LogLines next;
        Prefs again(dir / "prefs.txt", next.fn());
        EXPECT_TRUE(next.lines.empty()) << next.lines.front();
    }
    {
        TempDir dir; // a directory where the file should be: cannot be read
        std::filesystem::create_directories(dir / "prefs.txt");
        writeFile(dir / "prefs.txt.bak", h + "Saved=7\n");
        LogLines log;
        Prefs p(dir / "prefs.txt", log.fn());
        EXPECT_EQ(p.getInt("Saved"), 7);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("cannot be read"), std::string::npos) << log.lines[0];
    }
    {
        TempDir dir; // plain first run: nothing to say
        LogLines log;
        Prefs p(dir / "prefs.txt", log.fn());
        EXPECT_TRUE(p.all().empty());
        EXPECT_TRUE(log.lines.empty());
    }
}

// A file far larger than any store (a disk fault, a copy gone wrong) keeps its good lines up to
// the cap; nothing past it is read.
TEST(Prefs, AnOversizedFileKeepsItsGoodLinesWithinTheCap) {
    TempDir dir;
    std::string text = "# squeaky prefs 1\nclassroom.on=1\nConsentSet=0\nPolicyOff=100\n";
    text += std::string(17u << 20, 'x') + "\nLate=1\n";
    writeFile(dir / "prefs.txt", text);
    LogLines log;
    Prefs p(dir / "prefs.txt", log.fn());
    EXPECT_EQ(p.all(), (std::map<std::string, std::int32_t>{
                           {"ConsentSet", 0}, {"PolicyOff", 100}, {"classroom.on", 1}}));
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.front().find("goes on past 16 MB"), std::string::npos) << log.lines.front();
    EXPECT_EQ(Prefs::decode(readFile(dir / "prefs.txt")).values, p.all()) << "written anew, whole";
}

// Two games on one file (two windows): a write puts only its own changes over what the file
// holds, and a reload takes up the other's values while keeping its own unwritten ones.
TEST(Prefs, TwoStoresOnOneFileKeepEachOthersValues) {
    TempDir dir;
    const auto file = dir / "prefs.txt";
    Prefs a(file), b(file);
    a.setInt("sticker.Bathroom", 1);
    b.setInt("Music", 0); // b never saw the sticker
    EXPECT_EQ(Prefs::decode(readFile(file)).values,
              (std::map<std::string, std::int32_t>{{"Music", 0}, {"sticker.Bathroom", 1}}));
    EXPECT_EQ(b.getInt("sticker.Bathroom"), 1) << "taken up with the write";
    EXPECT_FALSE(a.hasKey("Music")) << "not before a reload";
    {
        const Prefs::Batch held = a.batchWrites();
        a.setInt("Volume", 0); // not written yet
        b.setInt("Volume", 1);
        b.setInt("Music", 1);
        a.reload();
        EXPECT_EQ(a.getInt("Music"), 1) << "the other's value";
        EXPECT_EQ(a.getInt("Volume"), 0) << "its own unwritten change stays";
    }
    EXPECT_EQ(Prefs::decode(readFile(file)).values.at("Volume"), 0) << "the last change wins";
    EXPECT_EQ(Prefs::decode(readFile(file)).values.at("Music"), 1);
}

TEST(Prefs, WriteFailureIsLoggedOnceAndValuesStayInMemory) {
    TempDir dir;
    writeFile(dir / "blocker", "a file, not a directory");
    LogLines log;
    Prefs p(dir / "blocker/prefs.txt", log.fn());
    int writes = 0;
    p.onWrite = [&](const std::string&, std::int32_t) { ++writes; };
    for (int i = 1; i <= 3; ++i)
        p.setInt("Stars", i);
    EXPECT_EQ(p.getInt("Stars"), 3);
    EXPECT_EQ(writes, 3);
    // Reading said its piece already; writing says one line however often it fails.
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.find("cannot write") != std::string::npos; }),
              1);
}

// A child process writes rounds of keys k0..k5 (each round sets all six to the round number, in
// order) and is killed at random moments. After every kill a fresh store must read a state the
// child actually passed through: k0 >= k1 >= ... >= k5 >= k0 - 1, never older than the last one.
TEST(Prefs, SurvivesBeingKilledMidWrite) {
    TempDir dir;
    const auto file = dir / "store/prefs.txt";
    constexpr int kKeys = 6;
    const auto key = [](int k) { return "k" + std::to_string(k); };
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> delayUs(0, 15000);
    std::vector<std::int32_t> last(kKeys, 0);
    for (int round = 0; round < 50; ++round) {
        // The child says when it has written once, so a slow disk cannot leave a round idle.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[0]);
            Prefs p(file);
            // Go on from where the last child was killed, so the first write moves the store on.
            std::int32_t v = p.getInt(key(0));
            int k = 0;
            while (k < kKeys && p.getInt(key(k)) == v)
                ++k;
            if (k == kKeys) {
                ++v;
                k = 0;
            }
            for (;; ++v, k = 0) {
                for (; k < kKeys; ++k) {
                    p.setInt(key(k), v);
                    if (ready[1] >= 0) {
                        const char one = 1;
                        (void)!::write(ready[1], &one, 1);
                        ::close(ready[1]);
                        ready[1] = -1;
                    }
                }
            }
        }
        ::close(ready[1]);
        char got = 0;
        ASSERT_EQ(::read(ready[0], &got, 1), 1);
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(delayUs(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);

        LogLines log;
        Prefs p(file, log.fn());
        EXPECT_TRUE(log.lines.empty()) << "round " << round << ": " << log.lines.front();
        const std::int32_t first = p.getInt(key(0));
        for (int k = 0; k < kKeys; ++k) {
            const std::int32_t v = p.getInt(key(k));
            EXPECT_TRUE(v == first || v == first - 1)
                << "round " << round << " " << key(k) << "=" << v << " k0=" << first;
            if (k > 0) {
                EXPECT_LE(v, p.getInt(key(k - 1))) << "round " << round;
            }
            EXPECT_GE(v, last[k]) << "round " << round << ": " << key(k) << " went back";
            last[k] = v;
        }
    }
    EXPECT_GT(last[0], 0) << "the writer never got to write";
}

} // namespace
} // namespace sq
