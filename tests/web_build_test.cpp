// What the browser build relies on, checked on the desktop: seeded picks drawn as the desktop's
// library draws them, numbers read as from_chars reads them, and the page's address read into the
// desktop's command line.
#include "app/page_options.h"
#include "engine/float_chars.h"
#include "engine/random_draws.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace sq {
namespace {

#ifdef __GLIBCXX__ // the library whose draws the game's seeded runs were made with
TEST(WebBuild, SeededPicksAreTheDesktopLibrarys) {
    for (const std::uint32_t seed : {1u, 7u, 20000u}) {
        std::mt19937 ours(seed), theirs(seed);
        for (const std::size_t count : {1u, 2u, 3u, 5u, 7u, 1000u, 3000000000u}) {
            std::uniform_int_distribution<std::size_t> pick(0, count - 1);
            for (int i = 0; i < 2000; ++i)
                ASSERT_EQ(randomIndex(ours, count), pick(theirs)) << "seed " << seed << " count " << count;
        }
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        for (int i = 0; i < 5000; ++i)
            ASSERT_EQ(randomUnit(ours), unit(theirs)) << "seed " << seed;
    }
}
#endif

TEST(WebBuild, NumbersReadAsFromChars) {
    const std::vector<std::string> texts = {
        "1.5",  "-0.25",  "3",   "1e3",  "2.5E-2", ".5",   "5.",    "",     " 1",   "+1",  "-",  "\t2",
        "0x10", "-0x1p3", "inf", "-INF", "nan",    "1e40", "1e-50", "1.5s", "12,3", "abc", "1e", "0.0001"};
    for (const std::string& t : texts) {
        float want = -99, got = -99;
        const auto a = std::from_chars(t.data(), t.data() + t.size(), want);
        const auto b = floatFromCharsByStrto(t.data(), t.data() + t.size(), got);
        EXPECT_EQ(a.ec, b.ec) << "'" << t << "'";
        EXPECT_EQ(a.ptr - t.data(), b.ptr - t.data()) << "'" << t << "'";
        if (a.ec == std::errc() && want == want) {
            EXPECT_EQ(want, got) << "'" << t << "'";
        }
        double wantD = 0, gotD = 0;
        const auto c = std::from_chars(t.data(), t.data() + t.size(), wantD);
        const auto d = floatFromCharsByStrto(t.data(), t.data() + t.size(), gotD);
        EXPECT_EQ(c.ec, d.ec) << "double '" << t << "'";
        if (c.ec == std::errc() && wantD == wantD) {
            EXPECT_EQ(wantD, gotD) << "double '" << t << "'";
        }
    }
}

TEST(WebBuild, PageAddressToCommandLine) {
    struct Case {
        std::string query;
        std::string error; // a part of it; empty: the line is good
        bool fast, repeatable, autoplay;
        std::string scene, trace;
        std::optional<std::uint32_t> seed;
    };
    const Case cases[] = {
        {"", "", false, false, false, "", "", {}},
        {"?trace=1&seed=7&autoplay=1&fast=1", "", true, true, true, "", "-", 7},
        {"?scene=Bathroom", "", false, false, false, "Bathroom", "", {}},
        {"?scene=Level+Choice&x=%41", "", false, false, false, "Level Choice", "", {}},
        {"scene=%42ath%72oom&trace=0", "", false, false, false, "Bathroom", "", {}},
        {"?seed=7", "", false, true, false, "", "", 7},
        {"?seed=-1", "--seed", false, false, false, "", "", {}},
        {"?seed=7;rm", "--seed", false, false, false, "", "", {}},
        {"?scene=", "", false, false, false, "", "", {}},
        {"?scene=%zz", "", false, false, false, "%zz", "", {}},
        {"?ads=bogus", "--ads", false, false, false, "", "", {}},
    };
    for (const Case& c : cases) {
        const PageOptions p = pageOptions(c.query);
        SCOPED_TRACE(c.query);
        if (!c.error.empty()) {
            EXPECT_NE(p.parsed.error.find(c.error), std::string::npos) << p.parsed.error;
            continue;
        }
        ASSERT_EQ(p.parsed.error, "");
        const CommandLine& o = p.parsed.options;
        EXPECT_EQ(p.fast, c.fast);
        EXPECT_EQ(o.repeatable, c.repeatable);
        EXPECT_EQ(o.autoplay, c.autoplay);
        EXPECT_EQ(o.scene, c.scene);
        EXPECT_EQ(o.traceFile, c.trace);
        EXPECT_EQ(o.seed, c.seed);
        EXPECT_FALSE(o.headless);
        if (c.fast)
            EXPECT_EQ(o.fixedDt, 1.0f / 60);
        else
            EXPECT_FALSE(o.fixedDt);
    }
    EXPECT_TRUE(pageOptions("?online=0").parsed.options.network == Network::Offline);
    EXPECT_TRUE(pageOptions("?online=1").parsed.options.network == Network::Online);
}

} // namespace
} // namespace sq
