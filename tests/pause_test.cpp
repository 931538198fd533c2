// pause_test.cpp: the game's one pause. Time, input, tweens and sound stop together and go on
// where they were; the window's events pause it when it is minimised or taller than wide.
#include "engine/sdl/display.h"
#include "engine/sdl/events.h"
#include "engine/sdl/sdl_session.h"
#include "engine_fixture.h"

#include <SDL.h>
#include <algorithm>

namespace sq::test {
namespace {

// Hears what the world asks of the sound device.
class PauseSink : public AudioSink {
  public:
    void playOneShot(ObjectId, const std::string&, float) override {}
    void play(ObjectId, const std::string&, bool, float, bool) override {}
    void stop(ObjectId) override {}
    void setVolume(ObjectId, float) override {}
    void setPaused(bool p) override { paused.push_back(p); }
    std::vector<bool> paused;
};

class PauseTest : public EngineTest {
  protected:
    PauseTest() {
        world.trace().keepInMemory(true);
        world.audio().setSink(&sink);
    }
    [[nodiscard]] std::vector<std::string> pauseLines() {
        std::vector<std::string> out;
        for (const std::string& l : world.trace().lines()) {
            const std::string what = l.substr(l.find(' ') + 1);
            if (what.starts_with("pause") || what.starts_with("resume")) out.push_back(what);
        }
        return out;
    }
    PauseSink sink;
};

TEST_F(PauseTest, NothingMovesWhilePausedAndEverythingGoesOnWhereItWas) {
    GameObject& box = boxAt("box", 0, 0);
    auto& rec = world.addComponent<Recorder>(box);
    rec.carries = true;
    world.tweens().move(box, {4, 0, 0}, 1.0f);
    frames(30); // half way
    const Vec3 halfWay = box.position();
    pointer(PointerAction::Down, halfWay.x, halfWay.y);
    frames(1);
    ASSERT_TRUE(world.input().pointerHeld());

    world.pause(PauseReason::Hidden);
    EXPECT_FALSE(world.input().pointerHeld()) << "the press ends with the pause: its lift may never come";
    EXPECT_EQ(countOf("box:up"), 1);
    const double clock = world.time().unscaledTime;
    const Vec3 at = box.position();
    pointer(PointerAction::Down, 3, 3); // taps on a paused game are not kept for later
    frames(60);
    EXPECT_EQ(world.time().unscaledTime, clock);
    EXPECT_EQ(box.position(), at);
    world.pause(PauseReason::Portrait); // a second reason while paused
    world.resume(PauseReason::Hidden);
    frames(10);
    EXPECT_TRUE(world.paused()) << "still held upright";
    EXPECT_EQ(box.position(), at);
    world.resume(PauseReason::Portrait);
    frames(1);
    EXPECT_FALSE(world.input().pointerHeld());
    EXPECT_GT(box.position().x, at.x);
    EXPECT_LT(box.position().x, at.x + 0.2f) << "on from where it stopped, not from where the clock would be";
    EXPECT_EQ(pauseLines(), (std::vector<std::string>{"pause hidden", "pause portrait", "resume"}));
    EXPECT_EQ(sink.paused, (std::vector<bool>{true, false})) << "sound holds once and goes on once";
}

TEST_F(PauseTest, AReasonGivenTwiceOrTakenBackUnaskedChangesNothing) {
    world.resume(PauseReason::Hidden);
    world.pause(PauseReason::Hidden);
    world.pause(PauseReason::Hidden);
    EXPECT_TRUE(world.pausedFor(PauseReason::Hidden));
    EXPECT_FALSE(world.pausedFor(PauseReason::Portrait));
    world.resume(PauseReason::Portrait);
    EXPECT_TRUE(world.paused());
    world.resume(PauseReason::Hidden);
    EXPECT_EQ(pauseLines(), (std::vector<std::string>{"pause hidden", "resume"}));
}

// The desktop's window: minimised and restored, and a window taller than wide.
TEST(PauseWindow, MinimisedOrUprightPausesAndBackResumes) {
    for (const bool upright : {false, true}) {
        SCOPED_TRACE(upright ? "upright" : "minimised");
        sdl::SdlSession session{true};
        std::string why;
        const auto display = sdl::Display::open(
            {true, upright ? 100 : 200, upright ? 200 : 100, false, {}}, [](const std::string&) {}, why);
        ASSERT_TRUE(display) << why;
        Registry registry;
        RecordingPlatform platform;
        Prefs prefs;
        World world{registry, platform, prefs};
        sdl::EventPump pump;
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_MINIMIZED;
        if (!upright) SDL_PushEvent(&e);
        pump.pump(world, *display);
        EXPECT_TRUE(world.pausedFor(upright ? PauseReason::Portrait : PauseReason::Hidden));
        EXPECT_FALSE(world.pausedFor(upright ? PauseReason::Hidden : PauseReason::Portrait));
        if (upright) continue; // the headless window cannot be turned; the world test covers resuming
        e.window.event = SDL_WINDOWEVENT_RESTORED;
        SDL_PushEvent(&e);
        pump.pump(world, *display);
        EXPECT_FALSE(world.paused());
    }
}

} // namespace
} // namespace sq::test
