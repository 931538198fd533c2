// Trace lines: the stamp, the one-line rule, and that each line reaches the file at once.
#include "engine/trace.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace sq {
namespace {

// Feeds events to a Trace whose clock is a lambda, so the tests set the time themselves, and
// checks the resulting lines in memory and in a file.
TEST(Trace, LineFormat) {
    struct Case {
        double t;
        std::string kind, detail, line;
    };
    // Times are rounded to three decimals, so 3599.9999 becomes 3600.000. Each control character
    // turns into one space, hence two for "\r\t", and an empty detail leaves no space at the end.
    const Case cases[] = {
        {1.25, "sound", "effect hit", "1.250 sound effect hit"},
        {0, "quit", "", "0.000 quit"},
        {12.3456, "prefs", "IsFirst 1", "12.346 prefs IsFirst 1"},
        {3599.9999, "scene", "3 Bathroom", "3600.000 scene 3 Bathroom"},
        {2, "log",
         "two\nlines\r\tand\x7f"
         "more",
         "2.000 log two lines  and more"},
        {2, "bad\nkind", "x", "2.000 bad kind x"},
    };
    for (const auto& c : cases) {
        Trace trace([&] { return c.t; });
        trace.event(c.kind, c.detail);
        ASSERT_EQ(trace.lines().size(), 1u);
        EXPECT_EQ(trace.lines()[0], c.line);
    }
}

TEST(Trace, EachLineIsOnDiskBeforeTheNextEvent) {
    test::TempDir dir;
    const auto file = dir / "trace.txt";
    double now = 0.5;
    Trace trace([&] { return now; });
    trace.setOutput(std::fopen(file.c_str(), "w"), true);
    trace.event("sound", "effect hit");
    EXPECT_EQ(test::readFile(file), "0.500 sound effect hit\n"); // still open: only a flush puts it there
    // From here events go to the file alone: the second one reaches it, while the count in memory
    // stays at 1.
    trace.keepInMemory(false);
    now = 1;
    trace.event("link", "https://example.org/a\nb");
    EXPECT_EQ(test::readFile(file), "0.500 sound effect hit\n1.000 link https://example.org/a b\n");
    EXPECT_EQ(trace.lines().size(), 1u) << "lines kept after keepInMemory(false)";
}

} // namespace
} // namespace sq
