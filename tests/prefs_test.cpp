// Stored preferences: keys that must never read as another key, damaged files, and a store that
// survives being killed in the middle of a write.
#include "engine/prefs.h"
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
                                           "line\nbreak",
                                           "cr\rlf",
                                           "tab\there",
                                           "é",
                                           std::string("nul\0byte", 8),
                                           "#comment",
                                           " lead",
                                           "trail ",
                                           "mid dle",
                                           "\xff\xfe",
                                           std::string(5000, 'k'),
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

TEST(Prefs, DecodeAcceptsOnlyWholeValidFiles) {
    const std::string h = "# squeaky prefs 1\n";
    struct Case {
        std::string text;
        bool ok;
    };
    const Case cases[] = {
        {h, true},
        {h + "A=1\n", true},
        {h + "A=-2147483648\nB=2147483647\n", true},
        {h + "%61=1\n", true}, // lower-case hex and plain letters decode alike
        {"", false},
        {h + "A=1\nB=2", false}, // cut mid-line
        {h + "A=1\nB=", false},
        {h + "A=2147483648\n", false}, // overflow
        {h + "A=-2147483649\n", false},
        {h + "A=99999999999999999999\n", false},
        {h + "A=1\nA=2\n", false},   // duplicate
        {h + "A=1\n%41=2\n", false}, // the same key spelt twice
        {h + "A=+1\n", false},
        {h + "A= 1\n", false},
        {h + "A=1 \n", false},
        {h + "A=0x10\n", false},
        {h + "A=1.5\n", false},
        {h + "A\n", false},
        {h + "\n", false},
        {h + "%4=1\n", false}, // broken escape
        {h + "%zz=1\n", false},
        {"# squeaky prefs 2\nA=1\n", false},
        {"A=1\n", false},
        {std::string("\0\xff\x13garbage\n", 12), false},
    };
    for (const auto& c : cases) {
        std::map<std::string, std::int32_t> out{{"untouched", 5}};
        EXPECT_EQ(Prefs::decode(c.text, out), c.ok) << testing::PrintToString(c.text);
        if (!c.ok) {
            EXPECT_EQ(out.count("untouched"), 1u) << "a failed decode must leave the output alone";
        }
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
    std::map<std::string, std::int32_t> now, before;
    ASSERT_TRUE(Prefs::decode(readFile(file), now));
    ASSERT_TRUE(Prefs::decode(readFile(dir / "prefs.txt.bak"), before));
    EXPECT_EQ(now.at("Level"), 2);
    EXPECT_EQ(before.at("Level"), 1);
    EXPECT_EQ(written, (std::vector<std::pair<std::string, std::int32_t>>{{"Level", 1}, {"Level", 2}}));
}

TEST(Prefs, DamagedFileFallsBackToBackupElseEmpty) {
    const std::string h = "# squeaky prefs 1\n";
    const std::string damaged[] = {h + "A=1\nB=2",       "garbage\x01\x02", "# squeaky prefs 9\nA=1\n",
                                   h + "A=4294967296\n", h + "A=1\nA=1\n",  ""};
    for (const auto& text : damaged) {
        for (const bool withBackup : {true, false}) {
            SCOPED_TRACE(testing::PrintToString(text) + (withBackup ? " with backup" : " alone"));
            TempDir dir;
            const auto file = dir / "prefs.txt";
            writeFile(file, text);
            if (withBackup) writeFile(dir / "prefs.txt.bak", h + "Saved=7\n");
            LogLines log;
            Prefs p(file, log.fn());
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].find("damaged"), std::string::npos) << log.lines[0];
            EXPECT_NE(log.lines[0].find(withBackup ? "using the backup" : "starting empty"),
                      std::string::npos)
                << log.lines[0];
            EXPECT_EQ(p.all().size(), withBackup ? 1u : 0u);
            EXPECT_EQ(p.getInt("Saved"), withBackup ? 7 : 0);

            // The next write repairs the file and must not replace the good backup with the damage.
            p.setInt("New", 3);
            std::map<std::string, std::int32_t> now;
            ASSERT_TRUE(Prefs::decode(readFile(file), now));
            EXPECT_EQ(now.size(), withBackup ? 2u : 1u);
            if (withBackup) {
                std::map<std::string, std::int32_t> bak;
                ASSERT_TRUE(Prefs::decode(readFile(dir / "prefs.txt.bak"), bak));
                EXPECT_EQ(bak, (std::map<std::string, std::int32_t>{{"Saved", 7}}));
            }
            EXPECT_EQ(log.lines.size(), 1u);
        }
    }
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
            for (std::int32_t v = p.getInt(key(0));; ++v) {
                for (int k = 0; k < kKeys; ++k) {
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
