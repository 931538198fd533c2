// e2e_demo_test.cpp: the real binary on the demo room, headless: a scripted drag onto the mat,
// what the trace and the dump say afterwards, and the picture it takes.
#include "run_binary.h"

#include <regex>
#include <sstream>

namespace sq::test {
namespace {

// Runs the game binary headless on the Demo scene and judges it by what it leaves behind: exit
// status, trace, JSON dump and screenshots. The first three tests go through DemoRun::run, which
// plays this script in a temporary folder; the two picture tests call runSqueaky directly, with no
// input, and sample pixels. traceLines and objectJson cut the text outputs into pieces that the
// checks can search. The script's times are seconds from the start, and the expected sound and
// quit times follow from them, so change both together.
const char* const kDragScript = R"(# carry the box onto the mat, then press the button
0.5 drag @Box @Zone 1.0
2.0 tap @CheerButton
2.6 quit
)";

// The JSON of one object of a dump, from its "path" to the next object's.
std::string objectJson(const std::string& dump, const std::string& path) {
    // The closing quote makes the match exact: asking for Box does not stop at a longer path such
    // as Box/Lid.
    const std::string key = "{\"path\": \"" + path + "\"";
    const auto at = dump.find(key);
    if (at == std::string::npos) return {};
    // The search for the next object starts past this one's own key. For the last object it finds
    // npos, and substr cuts the huge count down to the end of the text.
    return dump.substr(at, dump.find("{\"path\": ", at + key.size()) - at);
}

struct TraceLine {
    double time;
    std::string event;
};

std::vector<TraceLine> traceLines(const std::string& text) {
    std::vector<TraceLine> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const auto space = line.find(' ');
        // Splits at the first space only, so "2.0 sound effect pop" gives time 2.0 and event
        // "sound effect pop". A line that does not start with a number makes stod throw, which
        // fails the test.
        out.push_back({std::stod(line.substr(0, space)), line.substr(space + 1)});
    }
    return out;
}

class DemoRun : public ::testing::Test {
  protected:
    // The tag names the trace and the dump, so two runs in one folder keep their outputs apart
    // while sharing the script and prefs.txt.
    RunResult run(const std::string& tag, std::vector<std::string> extra = {}) {
        writeFile(dir / "drag.txt", kDragScript);
        std::vector<std::string> args = {"--headless",  "--scene", "Demo",         "--input",
                                         "drag.txt",    "--trace", tag + ".trace", "--dump",
                                         tag + ".json", "--prefs", "prefs.txt",    "--offline"};
        args.insert(args.end(), extra.begin(), extra.end());
        return runSqueaky(args, dir.path());
    }
    // googletest builds a new fixture for each test, so prefs and outputs never pass from one test
    // to another.
    TempDir dir;
};

TEST_F(DemoRun, DragOntoTheMatCheersOnceAndTheButtonPops) {
    const RunResult r = run("a");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = traceLines(readFile(dir / "a.trace"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().event, "scene 90 Demo");
    EXPECT_DOUBLE_EQ(lines.front().time, 0);

    std::vector<TraceLine> sounds;
    for (const TraceLine& l : lines)
        if (l.event.rfind("sound ", 0) == 0) sounds.push_back(l);
    // An ASSERT, because the checks below index both entries and would read past the end of a
    // shorter list.
    ASSERT_EQ(sounds.size(), 2u) << readFile(dir / "a.trace");
    // The box's edge meets the mat about 0.8 s into the drag; the press lands on the button at 2 s.
    EXPECT_EQ(sounds[0].event, "sound effect cheer_yay");
    // The drag starts at 0.5 s and the edge arrives about 0.8 s later, so the cheer is due near
    // 1.3 s; the bounds leave 0.2 s on either side.
    EXPECT_GT(sounds[0].time, 1.1);
    EXPECT_LT(sounds[0].time, 1.5);
    EXPECT_EQ(sounds[1].event, "sound effect pop");
    EXPECT_NEAR(sounds[1].time, 2.0, 0.05);
    EXPECT_EQ(lines.back().event, "quit");
    EXPECT_NEAR(lines.back().time, 2.6, 0.02);
}

TEST_F(DemoRun, DumpShowsTheBoxOnTheMatAndTheCounts) {
    const RunResult r = run("a");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string dump = readFile(dir / "a.json");
    EXPECT_NE(dump.find("\"scene\": {\"index\": 90, \"name\": \"Demo\"}"), std::string::npos)
        << dump.substr(0, 200);

    const std::string zone = objectJson(dump, "Zone");
    EXPECT_NE(zone.find("\"Visits\": 1"), std::string::npos) << zone;
    EXPECT_NE(zone.find("\"Occupied\": true"), std::string::npos) << zone;

    const std::string box = objectJson(dump, "Box");
    EXPECT_NE(box.find("\"InZone\": true"), std::string::npos) << box;
    // The drag ends at 1.5 s and the run at 2.6 s, so the dump shows the box after its release.
    EXPECT_NE(box.find("\"Held\": false"), std::string::npos) << box;
    EXPECT_NE(box.find("\"layer\": \"Default\""), std::string::npos)
        << "back on its layer once let go: " << box;
    std::smatch m;
    // Captures x and y, the first two numbers of the position. It must stop the test on failure,
    // since m[1] and m[2] are converted below.
    ASSERT_TRUE(std::regex_search(box, m, std::regex(R"("position": \[([-0-9.e]+), ([-0-9.e]+), )"))) << box;
    EXPECT_NEAR(std::stod(m[1]), 4.0, 1.2) << "on the mat at x 4 (its half-width 1.2)";
    EXPECT_NEAR(std::stod(m[2]), -2.4, 0.2);

    const std::string show = objectJson(dump, "Main Camera");
    EXPECT_NE(show.find("\"Presses\": 1"), std::string::npos) << show;
    const std::string label = objectJson(dump, "Label");
    EXPECT_NE(label.find("Pressed 1 time"), std::string::npos) << label;
}

TEST_F(DemoRun, HeadlessRunsRepeatExactly) {
    // The second run starts from the prefs file as the first one left it, and still has to give
    // the same bytes in both outputs.
    ASSERT_EQ(run("a").status, 0);
    ASSERT_EQ(run("b").status, 0);
    EXPECT_EQ(readFile(dir / "a.trace"), readFile(dir / "b.trace"));
    EXPECT_EQ(readFile(dir / "a.json"), readFile(dir / "b.json"));
}

// Colours the art paints at known places of the demo room, at 640x360 (36 px per unit).
TEST_F(DemoRun, ScreenshotIsThePictureOfTheRoom) {
    const RunResult r = runSqueaky({"--headless", "--scene", "Demo", "--frames", "2", "--window", "640x360",
                                    "--screenshot", "shot.png", "--prefs", "prefs.txt"},
                                   dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const Picture p = loadPicture(dir / "shot.png");
    ASSERT_TRUE(p) << IMG_GetError();
    EXPECT_EQ(p->w, 640);
    EXPECT_EQ(p->h, 360);
    // World to pixel: the origin is the picture's centre and y is flipped, as world y grows
    // upwards. For example (4.8, -2.4) becomes 320 + 172.8 and 180 + 86.4, cut to pixel (492,
    // 266).
    auto at = [&](float wx, float wy) {
        return pixelAt(*p, static_cast<int>(320 + wx * 36), static_cast<int>(180 - wy * 36));
    };
    EXPECT_TRUE(near(at(0, 1), 0x9ED8F0)) << "sky-tile wall"
                                          << " " << at(0, 1);
    EXPECT_TRUE(near(at(0, -4.5f), 0xE8B98A)) << "wooden floor"
                                              << " " << at(0, -4.5f);
    EXPECT_TRUE(near(at(4.8f, -2.4f), 0xA8E6CF)) << "the mint mat"
                                                 << " " << at(4.8f, -2.4f);
    EXPECT_TRUE(near(at(-4.4f, -2.2f), 0xFF8A65)) << "the coral box"
                                                  << " " << at(-4.4f, -2.2f);
    EXPECT_TRUE(near(at(7.85f, -3.4f), 0x7BC96F)) << "the green button"
                                                  << " " << at(7.85f, -3.4f);
    EXPECT_TRUE(near(at(7.4f, -3.7f), 0xFFE082, 20)) << "the star on the button"
                                                     << " " << at(7.4f, -3.7f);
    // The label is plum text: some of its pixels are dark.
    int dark = 0;
    // Scans a strip of 200 by 20 pixels near the top centre and counts matches, so the check does
    // not hang on where a single letter falls.
    for (int x = 220; x < 420; ++x)
        for (int y = 20; y < 40; ++y)
            if (near(pixelAt(*p, x, y), 0x4A3B52, 40)) ++dark;
    EXPECT_GT(dark, 50) << "the label's letters";
}

// A window wider than the room: margins in the soft background colour, and nothing drawn there.
TEST_F(DemoRun, WideWindowIsLetterboxed) {
    const RunResult r = runSqueaky({"--headless", "--scene", "Demo", "--frames", "1", "--window", "800x300",
                                    "--screenshot", "wide.png", "--prefs", "prefs.txt"},
                                   dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const Picture p = loadPicture(dir / "wide.png");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->w, 800);
    // 17.78 units at 30 px make 533.4, rounded to 533; the margin is then (800 - 533) / 2 = 133
    // px, and the wall is sampled at x 136.
    const int stage = static_cast<int>(17.78f * 30 + 0.5f); // 30 px per unit
    const int margin = (800 - stage) / 2;
    EXPECT_TRUE(near(pixelAt(*p, 3, 150), 0xF2E4CF, 2));
    EXPECT_TRUE(near(pixelAt(*p, 796, 150), 0xF2E4CF, 2));
    EXPECT_TRUE(near(pixelAt(*p, margin + 3, 60), 0x9ED8F0)) << "the wall starts at the room's edge";
}

} // namespace
} // namespace sq::test
