// The world: look-ups, re-parenting, deferred destroys, calls by name, triggers and pointer routing.
#include "engine_fixture.h"

#include <algorithm>
#include <functional>

namespace sq::test {
namespace {

class WorldTest : public EngineTest {};

TEST_F(WorldTest, FindsByExactNameAndPath) {
    GameObject& shelf = world.create("Shelf");
    world.create("Towel", &shelf);
    GameObject& hidden = world.create("Germ", &shelf);
    hidden.setActive(false);
    EXPECT_EQ(world.findPath("Shelf/Towel")->name(), "Towel");
    EXPECT_EQ(world.findPath("shelf/Towel"), nullptr);
    EXPECT_EQ(world.findPath("Shelf/Towel/Nothing"), nullptr);
    EXPECT_EQ(world.findByName("Germ"), nullptr); // inactive is skipped by default
    EXPECT_EQ(world.findByName("Germ", false), &hidden);
    EXPECT_FALSE(hidden.activeInHierarchy());
    shelf.setActive(false);
    EXPECT_FALSE(world.findPath("Shelf/Towel")->activeInHierarchy());
}

TEST_F(WorldTest, ReparentKeepsTheWorldTransform) {
    GameObject& parent = world.create("p");
    parent.localPosition = {2, 1, 0};
    parent.localScale = {2, 2, 1};
    parent.localEuler = {0, 0, 90};
    GameObject& o = world.create("o");
    o.localPosition = {3, 4, 0};
    o.setParent(&parent);
    EXPECT_NEAR(o.position().x, 3, 1e-5);
    EXPECT_NEAR(o.position().y, 4, 1e-5);
    EXPECT_NEAR(o.lossyScale().x, 1, 1e-5);
    o.setParent(nullptr);
    EXPECT_NEAR(o.localPosition.x, 3, 1e-5);
    EXPECT_EQ(world.findPath("o"), &o);
}

TEST_F(WorldTest, DestroyIsDeferredIdempotentAndThenGone) {
    GameObject& o = boxAt("o", 0, 0);
    auto& rec = world.addComponent<Recorder>(o);
    world.destroy(rec);
    world.destroy(rec);
    world.removeCollider(o);
    world.removeCollider(o);
    EXPECT_TRUE(o.collider.has_value()); // nothing happens until the handler returns
    EXPECT_NE(o.get<Recorder>(), nullptr);
    world.flush();
    EXPECT_FALSE(o.collider.has_value());
    EXPECT_EQ(o.get<Recorder>(), nullptr);
    const ObjRef ref(&o);
    world.destroy(o);
    world.destroy(o);
    world.flush();
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(world.findByName("o", false), nullptr);
    EXPECT_EQ(&*ref, &world.nowhere()); // a dead reference never crashes
    frames(2);
}

TEST_F(WorldTest, CallsByNameAndDelayedCalls) {
    GameObject& o = world.create("o");
    auto& rec = world.addComponent<Recorder>(o);
    EXPECT_TRUE(world.call(rec, "Bump"));
    EXPECT_TRUE(world.call(rec, "Add", 5));
    EXPECT_FALSE(world.call(rec, "Nope"));
    EXPECT_EQ(rec.count, 6);
    const auto& lines = world.trace().lines();
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& l) { return l.ends_with("log no operation 'Nope' on Recorder"); }),
              1)
        << "a misspelt name says so, once";
    world.invoke(rec, "Bump", 0.2f);
    frames(11);
    EXPECT_EQ(rec.count, 6);
    frames(2);
    EXPECT_EQ(rec.count, 7);
    world.invoke(rec, "Bump", 0.1f);
    world.destroy(o); // the owner goes first: the call is dropped
    frames(20);
    EXPECT_EQ(countOf("o:Bump"), 2);
}

// A type whose operations are not methods of its own, as a task table registers them.
class Counter : public Component {
  public:
    static constexpr const char* kTypeName = "Counter";
    static void describe(ComponentInfo<Counter>& c) {
        c.op("Twice", std::function<void(Counter&)>([](Counter& k) { k.count += 2; }))
            .op("By", std::function<void(Counter&, int)>([](Counter& k, int n) { k.count += n; }));
    }
    int count = 0;
};

TEST_F(WorldTest, CallableOperationsAreCalledByNameLikeMethods) {
    registry.add<Counter>();
    auto& k = world.addComponent<Counter>(world.create("k"));
    EXPECT_TRUE(world.call(k, "Twice"));
    EXPECT_TRUE(world.call(k, "By", 5));
    EXPECT_EQ(k.count, 7);
    EXPECT_TRUE(k.type().op("By")->takesInt);
}

// Describes itself with one field, counting how often it was asked to.
struct Described : Component {
    static constexpr const char* kTypeName = "Described";
    static inline int describes = 0;
    static void describe(ComponentInfo<Described>& c) {
        ++describes;
        c.field("Size", &Described::size);
    }
    int size = 0;
};
struct AlsoDescribed : Component {
    static constexpr const char* kTypeName = "AlsoDescribed";
    static inline int describes = 0;
    static void describe(ComponentInfo<AlsoDescribed>& c) {
        ++describes;
        c.field("Size", &AlsoDescribed::size);
    }
    int size = 0;
};

TEST(Registry, DescribesATypeOnceWhenItIsFirstLookedUpOrListed) {
    Described::describes = AlsoDescribed::describes = 0;
    Registry r;
    r.add<Described>();
    r.add<AlsoDescribed>();
    EXPECT_EQ(Described::describes + AlsoDescribed::describes, 0);
    ASSERT_NE(r.find("Described"), nullptr);
    EXPECT_NE(r.find("Described")->field("Size"), nullptr);
    EXPECT_EQ(Described::describes, 1);
    EXPECT_EQ(AlsoDescribed::describes, 0);
    EXPECT_EQ(r.find("Nobody"), nullptr);
    for (const auto& t : r.types())
        EXPECT_NE(t->field("Size"), nullptr) << t->name;
    EXPECT_EQ(Described::describes, 1);
    EXPECT_EQ(AlsoDescribed::describes, 1);
}

TEST(RegistryDeathTest, ATypeNameRegisteredTwiceStopsTheProgram) {
    EXPECT_DEATH(
        {
            Registry r;
            r.add<Counter>();
            r.add<Counter>();
        },
        "component type 'Counter' is registered twice");
}

TEST_F(WorldTest, AWaitAskedForDuringAFrameLastsItsWholeTime) {
    frames(3);
    double askedAt = -1, ranAt = -1;
    world.scheduler().after(0.1f, TimeKind::Game, {}, [&] {
        askedAt = world.time().time; // inside a frame, after that frame's time has passed
        world.scheduler().after(1.0f, TimeKind::Game, {}, [&] { ranAt = world.time().time; });
    });
    frames(120);
    ASSERT_GE(askedAt, 0);
    EXPECT_GE(ranAt - askedAt, 1.0 - 1e-4);
    EXPECT_LT(ranAt - askedAt, 1.0 + 1.0 / 60);
}

TEST_F(WorldTest, WakeAndStartOncePerComponentWhenActive) {
    GameObject& on = world.create("on");
    GameObject& off = world.create("off");
    off.setActive(false);
    world.addComponent<Recorder>(on);
    world.addComponent<Recorder>(off);
    frames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"on:awake", "on:start"}));
    off.setActive(true);
    frames(2);
    EXPECT_EQ(countOf("off:awake"), 1);
    EXPECT_EQ(countOf("off:start"), 1);
}

// Trigger sequences, with one stay per 0.02 s fixed step whatever the frame rate.
TEST_F(WorldTest, TriggerEnterStayExit) {
    GameObject& tool = boxAt("tool", 5, 0);
    GameObject& dirt = boxAt("dirt", 0, 0);
    world.addComponent<Recorder>(dirt);
    frames(2);
    tool.localPosition = {0.5f, 0, 0};
    frames(60); // one second: 50 steps
    EXPECT_EQ(countOf("dirt:enter:tool"), 1);
    EXPECT_NEAR(countOf("dirt:stay:tool"), 50, 1);
    tool.localPosition = {5, 0, 0};
    frames(3);
    EXPECT_EQ(countOf("dirt:exit:tool"), 1);
}

TEST_F(WorldTest, SwitchingASideOffSendsExitOnlyToTheLiveSide) {
    struct Case {
        const char* what;
        std::function<void(GameObject&)> off;
    };
    const std::vector<Case> cases = {
        {"collider disabled", [](GameObject& o) { o.collider->enabled = false; }},
        {"object hidden", [](GameObject& o) { o.setActive(false); }},
        {"collider removed", [this](GameObject& o) { world.removeCollider(o); }},
        {"object destroyed", [this](GameObject& o) { world.destroy(o); }},
    };
    for (const Case& c : cases) {
        events.clear();
        GameObject& tool = boxAt("tool", 0, 0);
        GameObject& dirt = boxAt("dirt", 0, 0);
        world.addComponent<Recorder>(tool);
        world.addComponent<Recorder>(dirt);
        frames(3);
        c.off(dirt);
        world.flush();
        frames(3);
        EXPECT_EQ(countOf("tool:exit:dirt"), 1) << c.what;
        EXPECT_EQ(countOf("dirt:exit:tool"), 0) << c.what;
        world.destroy(tool);
        if (GameObject* d = world.findByName("dirt", false)) world.destroy(*d);
        frames(2);
    }
}

TEST_F(WorldTest, PressGoesToTheTopmostColliderAndDragsFollowIt) {
    GameObject& back = boxAt("back", 0, 0, 2, 2);
    GameObject& front = boxAt("front", 0, 0, 2, 2);
    GameObject& dragged = boxAt("dragged", 0.5f, 0, 2, 2);
    back.sprite = Sprite{.order = 10};
    front.sprite = Sprite{.order = 20};
    dragged.sprite = Sprite{.layer = "DragLayer", .order = 0};
    for (GameObject* o : {&back, &front, &dragged})
        world.addComponent<Recorder>(*o);
    frames(1);
    pointer(PointerAction::Down, 0, 0);
    frames(1);
    pointer(PointerAction::Up, 3, 3);
    frames(1);
    EXPECT_EQ(countOf("dragged:down"), 1);
    EXPECT_EQ(countOf("dragged:up"), 1); // released far away: still the pressed object
    EXPECT_EQ(countOf("front:down"), 0);
    dragged.collider->enabled = false;
    pointer(PointerAction::Down, 0, 0);
    frames(1);
    EXPECT_EQ(countOf("front:down"), 1); // then order within the layer
    EXPECT_TRUE(world.input().pointerWentDown());
}

TEST_F(WorldTest, UiTakesThePressAndAModalBlocksWhatIsBelow) {
    GameObject& tool = boxAt("tool", 0, 0, 4, 4);
    world.addComponent<Recorder>(tool);
    GameObject& panel = world.create("panel");
    panel.ui = UiElement{.size = {6, 4}, .modal = true};
    GameObject& ok = world.create("ok", &panel);
    ok.localPosition = {2, 0, 0};
    ok.ui = UiElement{.size = {1.4f, 1.4f}};
    ok.button = Button{};
    GameObject& owner = world.create("owner");
    auto& rec = world.addComponent<Recorder>(owner);
    world.addClickListener(ok, rec, [&] { rec.Bump(); });
    frames(1);
    pointer(PointerAction::Down, 0, 0); // on the panel, over the tool
    frames(1);
    EXPECT_FALSE(world.input().pointerWentDown());
    pointer(PointerAction::Up, 0, 0);
    pointer(PointerAction::Down, 2, 0); // on the button
    frames(1);
    pointer(PointerAction::Up, 2, 0);
    frames(1);
    EXPECT_EQ(countOf("tool:down"), 0);
    EXPECT_EQ(rec.count, 1);
    panel.setActive(false);
    pointer(PointerAction::Down, 0, 0);
    frames(1);
    EXPECT_EQ(countOf("tool:down"), 1);
    EXPECT_TRUE(world.input().pointerWentDown());
}

// A finger carrying something keeps the input; one holding nothing (a hand resting on the glass,
// a press on the room or on a thing that is not carried) gives way to the next finger down.
TEST_F(WorldTest, AFingerHoldingNothingGivesWayToTheNext) {
    struct Case {
        const char* name;
        float firstX;  // where the first finger rests: on "a" at -3, or on nothing at 0
        bool aCarries; // "a" is carried by its press
        bool secondFollowed;
    };
    const Case cases[] = {
        {"first carries a tool", -3, true, false},
        {"first on a thing it does not carry", -3, false, true},
        {"first on nothing", 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        GameObject& a = boxAt("a", -3, 0);
        GameObject& b = boxAt("b", 3, 0);
        world.addComponent<Recorder>(a).carries = c.aCarries;
        world.addComponent<Recorder>(b);
        frames(1);
        const Vec2 s1 = world.input().camera.worldToScreen(c.firstX, 0);
        const Vec2 s2 = world.input().camera.worldToScreen(3, 0);
        world.input().push({PointerAction::Down, 1, s1.x, s1.y});
        frames(1);
        world.input().push({PointerAction::Down, 2, s2.x, s2.y});
        world.input().push({PointerAction::Move, 2, s2.x, s2.y + 50});
        frames(1);
        EXPECT_EQ(countOf("b:down"), c.secondFollowed ? 1 : 0);
        EXPECT_EQ(world.input().pointerScreen(), (c.secondFollowed ? Vec2{s2.x, s2.y + 50} : s1))
            << "only the followed finger moves the pointer";
        // The first finger's press is over once it gives way: "a" hears its release then, once.
        EXPECT_EQ(countOf("a:up"), c.firstX < 0 && c.secondFollowed ? 1 : 0);
        world.input().push({PointerAction::Up, 1, s1.x, s1.y});
        frames(1);
        EXPECT_EQ(world.input().pointerHeld(), c.secondFollowed)
            << "the first finger's lift ends only its own press";
        world.input().push({PointerAction::Up, 2, s2.x, s2.y});
        frames(1);
        EXPECT_FALSE(world.input().pointerHeld());
        EXPECT_EQ(countOf("a:up"), c.firstX < 0 ? 1 : 0);
        world.destroy(a);
        world.destroy(b);
        frames(1);
    }
}

TEST_F(WorldTest, AButtonPressGivenWayToAnotherFingerDoesNotClick) {
    GameObject& ok = world.create("ok");
    ok.localPosition = {-3, 0, 0};
    ok.ui = UiElement{.size = {1.4f, 1.4f}};
    ok.button = Button{};
    GameObject& owner = world.create("owner");
    auto& rec = world.addComponent<Recorder>(owner);
    world.addClickListener(ok, rec, [&] { rec.Bump(); });
    frames(1);
    const Vec2 s1 = world.input().camera.worldToScreen(-3, 0), s2 = world.input().camera.worldToScreen(3, 0);
    world.input().push({PointerAction::Down, 1, s1.x, s1.y});
    frames(1);
    world.input().push({PointerAction::Down, 2, s2.x, s2.y});
    world.input().push({PointerAction::Up, 1, s1.x, s1.y});
    world.input().push({PointerAction::Up, 2, s2.x, s2.y});
    frames(1);
    EXPECT_EQ(rec.count, 0);
    EXPECT_FALSE(ok.button->pressed);
}

// A press whose release never comes, or comes too late to mean anything: the pressed object hears
// its let-go at once (a tool flies home), a pressed button never clicks, and the finger's own
// release, when it comes, does nothing.
TEST_F(WorldTest, ACancelledPressEndsWithoutItsRelease) {
    GameObject& tool = boxAt("tool", -3, 0);
    world.addComponent<Recorder>(tool);
    GameObject& ok = world.create("ok");
    ok.localPosition = {3, 0, 0};
    ok.ui = UiElement{.size = {1.4f, 1.4f}};
    ok.button = Button{};
    GameObject& owner = world.create("owner");
    auto& rec = world.addComponent<Recorder>(owner);
    world.addClickListener(ok, rec, [&] { rec.Bump(); });
    GameObject& panel = world.create("panel");
    panel.ui = UiElement{.size = {1, 1}, .modal = true};
    panel.localPosition = {0, 4, 0};
    panel.setActive(false);
    frames(1);
    const struct {
        const char* why;
        std::function<void()> cut;
    } cuts[] = {
        {"focus", [&] { world.cancelPress("focus"); }},
        {"modal", [&] { panel.setActive(true); }}, // a panel opening cancels at the next routing
    };
    for (const auto& c : cuts) {
        SCOPED_TRACE(c.why);
        panel.setActive(false);
        frames(1);
        events.clear();
        const std::size_t lines = world.trace().lines().size();
        pointer(PointerAction::Down, -3, 0);
        frames(1);
        c.cut();
        frames(1);
        EXPECT_EQ(countOf("tool:up"), 1) << "let go at once";
        pointer(PointerAction::Up, -3, 0);
        frames(1);
        EXPECT_EQ(countOf("tool:up"), 1) << "the late release is nobody's";

        panel.setActive(false);
        frames(1);
        pointer(PointerAction::Down, 3, 0);
        frames(1);
        EXPECT_TRUE(ok.button->pressed);
        c.cut();
        frames(1);
        EXPECT_FALSE(ok.button->pressed);
        pointer(PointerAction::Up, 3, 0);
        frames(1);
        EXPECT_EQ(rec.count, 0) << "the button never clicks";
        const auto& trace = world.trace().lines();
        EXPECT_EQ(std::count_if(trace.begin() + static_cast<std::ptrdiff_t>(lines), trace.end(),
                                [&](const std::string& l) {
                                    return l.ends_with(std::string("press cancel ") + c.why);
                                }),
                  2);
    }
    panel.setActive(false);
    frames(1);
    pointer(PointerAction::Down, 3, 0);
    pointer(PointerAction::Up, 3, 0);
    frames(1);
    EXPECT_EQ(rec.count, 1) << "the next whole press clicks as ever";
}

// A guarded button's click goes to its guard alone; only the guard lets the calls through.
TEST_F(WorldTest, AGuardedButtonClicksOnlyPastItsGuard) {
    GameObject& ok = world.create("ok");
    ok.ui = UiElement{.size = {1.4f, 1.4f}};
    ok.button = Button{};
    GameObject& owner = world.create("owner");
    auto& rec = world.addComponent<Recorder>(owner);
    world.addClickListener(ok, rec, [&] { rec.Bump(); });
    int asked = 0;
    ok.button->guard = Button::Listener{ComponentWatch(rec), [&] { ++asked; }};
    frames(1);
    pointer(PointerAction::Down, 0, 0);
    pointer(PointerAction::Up, 0, 0);
    frames(1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(rec.count, 0);
    world.clickPastGuard(ok);
    EXPECT_EQ(rec.count, 1);
    world.destroy(rec); // a guard that has gone lets nothing through
    frames(1);
    world.clickButton(ok);
    EXPECT_EQ(asked, 1);
}

TEST(CameraTest, LetterboxesTheDesignAreaIntoAnyWindow) {
    const Camera wide{2000, 500}; // margins left and right
    EXPECT_FLOAT_EQ(wide.pixelsPerUnit(), 50);
    EXPECT_FLOAT_EQ(wide.screenToWorld(1000, 250).x, 0);
    EXPECT_FLOAT_EQ(wide.screenToWorld(1000, 0).y, 5);
    const Camera tall{640, 960}; // margins top and bottom
    EXPECT_NEAR(tall.screenToWorld(0, 480).x, -kDesignWidth / 2, 1e-4);
}

TEST(LinkTest, OnlyPlainWebAndStoreLinksAreOpened) {
    for (const char* good : {"https://example.org/privacy", "http://example.org",
                             "market://details?id=", "market://details?id=org.example.squeaky"})
        EXPECT_TRUE(isOpenableLink(good)) << good;
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://a b", "https://x\n",
                            "-x https://a", "https://a;'rm'", "HTTPS://shouting", "", "https://a\"b"})
        EXPECT_FALSE(isOpenableLink(bad)) << bad;
}

} // namespace
} // namespace sq::test
