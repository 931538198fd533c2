// e2e_room_test.cpp: a room that covers the whole screen is drawn, alone or under other art,
// in a screenshot of the real binary at both window sizes the art is checked at.
#include "run_binary.h"

namespace sq::test {
namespace {

// The viewBox runs from -950 to 950 and -550 to 550, which puts the drawing's origin at its
// centre. One flat colour fills it, so the tests can sample the room at whichever point they like.
const char* kRoom = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1900" height="1100" viewBox="-950 -550 1900 1100">
<rect x="-950" y="-550" width="1900" height="1100" fill="#3060C0"/></svg>
)";

TEST(RoomPicture, AFullScreenRoomIsDrawnAtEveryWindowSize) {
    TempDir dir;
    writeFile(dir / "assets/art/room.svg", kRoom);
    writeFile(dir / "assets/scenes/index.yaml", "scenes:\n  - {index: 0, name: Room, file: room.yaml}\n");
    writeFile(dir / "assets/scenes/room.yaml", "objects:\n  - name: Main Camera\n    position: [0, 0, -10]\n"
                                               "  - name: Room\n    sprite: {image: room.svg, layer: Background}\n");
    for (const char* size : {"1280x720", "640x360"}) {
        const RunResult r = runSqueaky({"--headless", "--frames", "2", "--window", size, "--screenshot", "shot.png"},
                                       dir.path(), {"SQUEAKY_ASSETS=" + (dir / "assets").string()});
        ASSERT_EQ(r.status, 0) << r.err;
        const Picture shot = loadPicture(dir / "shot.png");
        // A fatal check, because the pixel reads below dereference the picture.
        ASSERT_TRUE(shot) << size;
        // Fractions of the picture keep the points in place at both sizes: 0.05 is (64, 36) at
        // 1280x720 and (32, 18) at 640x360. The first pair is spelled out to give the list its
        // element type.
        for (const auto& [fx, fy] : {std::pair{0.5, 0.5}, {0.05, 0.05}, {0.95, 0.9}})
            EXPECT_TRUE(near(pixelAt(*shot, static_cast<int>(shot->w * fx), static_cast<int>(shot->h * fy)), 0x3060C0))
                << size << " at " << fx << "," << fy;
    }
}

TEST(RoomPicture, ShowZonesOutlinesWhatATapCovers) {
    TempDir dir;
    writeFile(dir / "assets/art/room.svg", kRoom);
    writeFile(dir / "assets/scenes/index.yaml", "scenes:\n  - {index: 0, name: Room, file: room.yaml}\n");
    // The seat has a collider but no sprite, so its outline can come only from the zones display.
    writeFile(dir / "assets/scenes/room.yaml", "objects:\n  - name: Main Camera\n    position: [0, 0, -10]\n"
                                               "  - name: Room\n    sprite: {image: room.svg, layer: Background}\n"
                                               "  - name: Seat\n    collider: {box: [2, 2]}\n"
                                               "    components:\n      - type: TapTarget\n");
    // The run without the flag is the control: the same pixel must lack the outline colour there.
    for (const bool show : {false, true}) {
        std::vector<std::string> args{"--headless", "--frames", "2", "--screenshot", "shot.png"};
        if (show) args.push_back("--show-zones");
        const RunResult r = runSqueaky(args, dir.path(), {"SQUEAKY_ASSETS=" + (dir / "assets").string()});
        ASSERT_EQ(r.status, 0) << r.err;
        const Picture shot = loadPicture(dir / "shot.png");
        ASSERT_TRUE(shot);
        // The seat's box spans 72 px either side of the middle at 72 px a unit.
        const Rgb edge = pixelAt(*shot, 640 - 72, 400), inside = pixelAt(*shot, 640, 400);
        EXPECT_EQ(near(edge, 0x8F24AB), show) << "its left edge, shown " << show;
        // Checked in both runs, so a zone drawn filled instead of outlined would fail.
        EXPECT_TRUE(near(inside, 0x3060C0)) << "inside, the room shows through";
    }
}

} // namespace
} // namespace sq::test
