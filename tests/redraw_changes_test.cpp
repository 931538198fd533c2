// A level played by the built-in player, drawn frame after frame redrawing only what changed, shows
// at every moment the same picture as drawing each frame whole, while drawing far less.
#include "level_scene_fixture.h"
#include "engine/sdl/display.h"
#include "engine/sdl/sdl_session.h"

#include <gtest/gtest.h>

namespace sq::test {
namespace {

using RedrawChanges = BathroomScene;

TEST_F(RedrawChanges, APlayedLevelLooksAsWhenDrawnWhole) {
    const sdl::SdlSession session(true);
    world.input().camera = Camera{640, 360};
    const auto open = [](bool changesOnly) {
        std::string why;
        auto d = sdl::Display::open(
            {.headless = true,
             .width = 640,
             .height = 360,
             .artDir = SQUEAKY_SOURCE_DIR "/assets/art",
             .throttleArt = false,
             .redrawChanges = changesOnly},
            [](const std::string&) {}, why);
        EXPECT_TRUE(d) << why;
        return d;
    };
    const auto changes = open(true), whole = open(false);
    ASSERT_TRUE(changes && whole);
    long long drawn = 0, all = 0;
    int compared = 0;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        player.step(world);
        world.frame(1.0f / 60);
        changes->draw(world);
        drawn += changes->lastDrawnPixels();
        all += 640 * 360;
        if (frame % 24 != 0) continue;
        whole->draw(world);
        std::string a, b;
        ASSERT_FALSE(changes->screenshotPng(a));
        ASSERT_FALSE(whole->screenshotPng(b));
        EXPECT_TRUE(a == b) << "frame " << frame << " differs from the one drawn whole";
        ++compared;
    }
    EXPECT_EQ(compared, 20);
    EXPECT_LT(drawn * 2, all) << "most of each frame was drawn again";
}

} // namespace
} // namespace sq::test
