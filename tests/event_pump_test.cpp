// event_pump_test.cpp: window events into the world: fingers mapped to window units, a touch never
// counted twice through its synthetic mouse press, Escape as the back key; F11 and the window's
// close button, as they are and in kiosk mode; a second finger takes over only from a finger
// that carries nothing.
#include "engine/sdl/display.h"
#include "engine/sdl/events.h"
#include "engine/sdl/sdl_session.h"
#include "engine/world.h"
#include "engine_fixture.h"

#include <SDL.h>
#include <algorithm>
#include <memory>
#include <gtest/gtest.h>

namespace sq::test {
namespace {

// A headless window 200x100 and a bare world for the pump to feed.
struct PumpBench {
    sdl::SdlSession session{true};
    std::string why;
    std::unique_ptr<sdl::Display> display = sdl::Display::open(
        {true, 200, 100, false, {}}, [](const std::string&) {}, why);
    Registry registry;
    RecordingPlatform platform;
    Prefs prefs;
    World world{registry, platform, prefs};
    sdl::EventPump pump;
};

TEST(EventPump, FingersMouseAndBackKey) {
    PumpBench b;
    ASSERT_TRUE(b.display) << b.why;
    World& world = b.world;

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN; // what a touch looks like as a mouse: ignored
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 10;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 77;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_KEYUP;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);

    b.pump.pump(world, *b.display);
    world.frame(1.0f / 60);
    EXPECT_EQ(world.input().camera.windowW, 200);
    EXPECT_TRUE(world.input().pointerHeld());
    EXPECT_EQ(world.input().pointerScreen(), (Vec2{100, 25})) << "the finger, not the synthetic mouse press";
    EXPECT_TRUE(world.input().backReleased());
}

void pushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

// A finger resting on the glass while the other hand plays, as SDL reports the two fingers.
TEST(EventPump, ASecondFingerTakesOverOnlyFromAFingerCarryingNothing) {
    for (const bool carried : {false, true}) {
        SCOPED_TRACE(carried ? "the first finger carries a box" : "the first finger rests on the box");
        PumpBench b;
        ASSERT_TRUE(b.display) << b.why;
        World& world = b.world;
        b.registry.add<Recorder>();
        b.pump.pump(world, *b.display); // the camera takes the window's size
        const Vec2 at = world.input().camera.screenToWorld(50, 50);
        GameObject& box = world.create("box");
        box.localPosition = {at.x, at.y, 0};
        box.collider = Collider{};
        world.addComponent<Recorder>(box).carries = carried;
        world.frame(1.0f / 60);

        pushFinger(SDL_FINGERDOWN, 1, 0.25f, 0.5f); // on the box, window point (50, 50)
        b.pump.pump(world, *b.display);
        world.frame(1.0f / 60);
        ASSERT_EQ(world.input().pressedObject(), box.id());
        pushFinger(SDL_FINGERDOWN, 2, 0.75f, 0.5f);
        pushFinger(SDL_FINGERMOTION, 2, 0.8f, 0.75f);
        b.pump.pump(world, *b.display);
        world.frame(1.0f / 60);
        EXPECT_EQ(world.input().pointerScreen(), carried ? (Vec2{50, 50}) : (Vec2{160, 75}));
        EXPECT_EQ(world.input().pressedObject(), carried ? box.id() : ObjectId{});
        pushFinger(SDL_FINGERUP, 1, 0.25f, 0.5f);
        b.pump.pump(world, *b.display);
        world.frame(1.0f / 60);
        EXPECT_EQ(world.input().pointerHeld(), !carried) << "the second finger is still down";
        pushFinger(SDL_FINGERUP, 2, 0.8f, 0.75f);
        b.pump.pump(world, *b.display);
    }
}

// The window losing the focus: the press in progress is cancelled (its release may never come),
// and in kiosk mode the game takes the screen back at once.
TEST(EventPump, LosingTheFocusCancelsThePressAndInKioskModeTakesTheScreenBack) {
    for (const bool kiosk : {false, true}) {
        SCOPED_TRACE(kiosk ? "kiosk" : "not kiosk");
        PumpBench b;
        ASSERT_TRUE(b.display) << b.why;
        World& world = b.world;
        world.setKiosk(kiosk);
        b.pump.pump(world, *b.display);
        const Vec2 at = world.input().camera.screenToWorld(50, 50);
        GameObject& box = world.create("box");
        box.localPosition = {at.x, at.y, 0};
        box.collider = Collider{};
        b.registry.add<Recorder>();
        std::vector<std::string> log;
        Recorder::log = &log;
        const std::unique_ptr<void, void (*)(void*)> unhook(&log, [](void*) { Recorder::log = nullptr; });
        world.addComponent<Recorder>(box);
        world.frame(1.0f / 60);

        pushFinger(SDL_FINGERDOWN, 1, 0.25f, 0.5f);
        b.pump.pump(world, *b.display);
        world.frame(1.0f / 60);
        ASSERT_EQ(world.input().pressedObject(), box.id());
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&e);
        b.pump.pump(world, *b.display);
        EXPECT_EQ(world.input().pressedObject(), ObjectId{});
        EXPECT_EQ(std::count(log.begin(), log.end(), "box:up"), 1) << "let go at once";
        pushFinger(SDL_FINGERUP, 1, 0.25f, 0.5f); // the lift the window did hear, late
        b.pump.pump(world, *b.display);
        world.frame(1.0f / 60);
        EXPECT_EQ(std::count(log.begin(), log.end(), "box:up"), 1);
        const auto& trace = world.trace().lines();
        const auto has = [&](const std::string& event) {
            return std::any_of(trace.begin(), trace.end(),
                               [&](const std::string& l) { return l.ends_with(event); });
        };
        EXPECT_TRUE(has(" press cancel focus"));
        EXPECT_EQ(has(" kiosk retake focus"), kiosk);
    }
}

// A link button pressed, the focus lost (the desktop switched), the button let go: nothing opens.
TEST(EventPump, AReleaseLostToAFocusChangeOpensNothing) {
    PumpBench b;
    ASSERT_TRUE(b.display) << b.why;
    World& world = b.world;
    b.pump.pump(world, *b.display);
    const Vec2 at = world.input().camera.screenToWorld(50, 50);
    GameObject& star = world.create("star");
    star.localPosition = {at.x, at.y, 0};
    star.ui = UiElement{.size = {1.4f, 1.4f}};
    star.button = Button{};
    b.registry.add<Recorder>();
    const auto& owner = world.addComponent<Recorder>(world.create("owner"));
    world.addClickListener(star, owner, [&world] { world.openLink("https://example.org/"); });
    world.frame(1.0f / 60);
    const auto press = [&](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 50;
        e.button.y = 50;
        SDL_PushEvent(&e);
    };
    press(SDL_MOUSEBUTTONDOWN);
    b.pump.pump(world, *b.display);
    world.frame(1.0f / 60);
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&lost);
    press(SDL_MOUSEBUTTONUP);
    b.pump.pump(world, *b.display);
    world.frame(1.0f / 60);
    EXPECT_TRUE(b.platform.links.empty());
    press(SDL_MOUSEBUTTONDOWN); // a whole press afterwards opens it
    press(SDL_MOUSEBUTTONUP);
    b.pump.pump(world, *b.display);
    world.frame(1.0f / 60);
    EXPECT_EQ(b.platform.links, std::vector<std::string>{"https://example.org/"});
}

struct WindowKeysCase {
    bool kiosk;
    bool fullscreenAfterF11;
    bool quits; // the close button quits at once, or asks (kiosk mode)
    friend void PrintTo(const WindowKeysCase& c, std::ostream* os) {
        *os << (c.kiosk ? "kiosk" : "not kiosk");
    }
};

class WindowKeys : public ::testing::TestWithParam<WindowKeysCase> {};

TEST_P(WindowKeys, F11AndTheCloseButton) {
    const WindowKeysCase c = GetParam();
    PumpBench b;
    ASSERT_TRUE(b.display) << b.why;
    World& world = b.world;
    sdl::Display& display = *b.display;
    world.setKiosk(c.kiosk);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&e);
    b.pump.pump(world, display);
    EXPECT_EQ(display.fullscreen(), c.fullscreenAfterF11);
    SDL_PushEvent(&e); // and once more: kiosk mode stays fullscreen
    b.pump.pump(world, display);
    EXPECT_EQ(display.fullscreen(), c.kiosk);

    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    b.pump.pump(world, display);
    EXPECT_EQ(world.quitRequested(), c.quits);
    EXPECT_EQ(world.closeAsked(), !c.quits);
}

INSTANTIATE_TEST_SUITE_P(EventPump, WindowKeys,
                         ::testing::Values(WindowKeysCase{false, true, true},
                                           WindowKeysCase{true, true, false}),
                         [](const auto& info) { return info.param.kiosk ? "Kiosk" : "Plain"; });

} // namespace
} // namespace sq::test
