// e2e_round_trip_test.cpp: the real binary between the menu and the levels, headless: the
// pictures of the loading screen, the level choice and its open settings panel.
#include "run_binary.h"

#include <sstream>

namespace sq::test {
namespace {

constexpr const char* kGrownUpsAnswered = "# squeaky prefs 1\nConsentSet=1\nPolicyOff=100\n";

struct Rect {
    int x0, y0, x1, y1;
};

// Pixels of `rect` within `tolerance` of the colour #RRGGBB.
int pixelsNear(const SDL_Surface& s, Rect rect, unsigned hex, int tolerance = 12) {
    int n = 0;
    for (int y = rect.y0; y < rect.y1; ++y)
        for (int x = rect.x0; x < rect.x1; ++x)
            n += near(pixelAt(s, x, y), hex, tolerance) ? 1 : 0;
    return n;
}

TEST(RoundTripPictures, LoadingScreenLevelChoiceAndTheOpenSettingsPanel) {
    TempDir dir;
    writeFile(dir / "prefs.txt", kGrownUpsAnswered);
    writeFile(dir / "input.txt", "1.2 tap @PlayBtn\n"
                                 "3.5 screenshot loading.png\n" // 1.3 s into the loading screen
                                 "7.5 screenshot selection.png\n"
                                 "7.6 tap @SettingButton\n"
                                 "7.9 screenshot settings.png\n"
                                 "8.0 quit\n");
    const RunResult r = runSqueaky({"--headless", "--input", "input.txt", "--prefs", "prefs.txt", "--online",
                                    "--window", "1280x720", "--trace", "trace.txt"},
                                   dir.path());
    ASSERT_EQ(r.status, 0) << r.err;

    const Picture loading = loadPicture(dir / "loading.png");
    ASSERT_TRUE(loading) << IMG_GetError();
    EXPECT_TRUE(near(pixelAt(*loading, 640, 150), 0xA5DAF1, 20)) << pixelAt(*loading, 640, 150); // sky
    EXPECT_GT(pixelsNear(*loading, {560, 460, 720, 500}, 0x4A3B52, 40), 100) << "the caption";
    EXPECT_GT(pixelsNear(*loading, {365, 530, 480, 560}, 0x94D689, 30), 500) << "the bar has filled a quarter";
    EXPECT_GT(pixelsNear(*loading, {700, 530, 900, 560}, 0xFFF4E0), 3000) << "and the rest is empty";
    EXPECT_GT(pixelsNear(*loading, {0, 250, 400, 400}, 0xFF8A65, 20), 2000) << "the engine on its way";

    const Picture selection = loadPicture(dir / "selection.png");
    ASSERT_TRUE(selection) << IMG_GetError();
    const Rect kitchenLock{430, 300, 540, 420};
    EXPECT_GT(pixelsNear(*selection, kitchenLock, 0xFFD166), 2000) << "a padlock on the kitchen";
    EXPECT_TRUE(near(pixelAt(*selection, 100, 520), 0xA8E6CF)) << pixelAt(*selection, 100, 520); // wall

    // The panel lies over the cards, the room dimmed behind it.
    const Picture settings = loadPicture(dir / "settings.png");
    ASSERT_TRUE(settings) << IMG_GetError();
    EXPECT_EQ(pixelsNear(*settings, kitchenLock, 0xFFD166), 0) << "the padlock is under the panel";
    EXPECT_GT(pixelsNear(*settings, kitchenLock, 0x4FA3E0), 2000) << "the sound toggle";
    const Rgb wall = pixelAt(*settings, 100, 520);
    EXPECT_TRUE(wall.r < 150 && wall.g < 180 && wall.b < 170) << wall;
}

} // namespace
} // namespace sq::test
