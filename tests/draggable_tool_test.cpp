// The draggable tool: pick-up, drag, drop zones, the trip home, the input lock and the extras.
#include "interaction/tap_target.h"
#include "interaction_fixture.h"

namespace sq::test {
namespace {

using A = PointerAction;

class DraggableToolTest : public InteractionTest {
protected:
    Vec3 fieldVec(const Component& c, const char* name) {
        return std::get<Vec3>(c.type().field(name)->get(c));
    }
};

TEST_F(DraggableToolTest, PickUpFollowTheFingerAndFlyHomeInHalfASecond) {
    GameObject& t = tool("Brush", -3, -2, 0.5f);
    GameObject& bristles = world.create("Bristles", &t);
    bristles.sprite.emplace();
    GameObject& tip = world.create("Tip", &bristles);
    tip.sprite.emplace();
    GameObject& foam = world.create("Foam", &t);
    foam.sprite.emplace();
    foam.sprite->layer = "Background";
    foam.setActive(false);
    world.tweens().color(t, {0.5f, 0.5f, 0.5f, 1}, 0.5f).setLoops(-1);
    begin();
    frames(3, 0.05f); // the blink has greyed the sprite part-way

    pointer(A::Down, -2.8f, -2.1f);
    frames(1, 0.05f);
    EXPECT_EQ(t.sprite->layer, "DragLayer");
    EXPECT_EQ(bristles.sprite->layer, "DragLayer");
    EXPECT_EQ(tip.sprite->layer, "DragLayer");
    EXPECT_EQ(foam.sprite->layer, "Background"); // inactive children keep theirs
    EXPECT_EQ(t.sprite->color, (Color{1, 1, 1, 1}));
    EXPECT_TRUE(world.tweens().of(t.id()).front()->paused());
    EXPECT_EQ(traced("sound effect button_click"), 1);
    const ProbeDrag& d = *drag(t);
    EXPECT_EQ(fieldVec(d, "previousPosition"), (Vec3{-3, -2, 0.5f}));
    EXPECT_NEAR(fieldVec(d, "offset").x, -0.2f, 1e-5);
    EXPECT_NEAR(fieldVec(d, "offset").y, 0.1f, 1e-5);

    pointer(A::Move, 1, 1);
    frames(1, 0.05f);
    EXPECT_NEAR(t.position().x, 0.8f, 1e-5);
    EXPECT_NEAR(t.position().y, 1.1f, 1e-5);
    EXPECT_EQ(t.position().z, 0); // flat while dragged

    SoundManager::instance->PlayLoop("spray_loop");
    pointer(A::Up, 1, 1);
    frames(1, 0.05f);
    EXPECT_EQ(traced("sound stop-loop"), 1);
    EXPECT_FALSE(t.collider->enabled);
    frames(8, 0.05f); // 0.45 s after the release: a straight line at constant speed
    EXPECT_NEAR(t.position().x, 0.8f + (-3 - 0.8f) * 0.9f, 1e-4);
    EXPECT_NEAR(t.position().y, 1.1f + (-2 - 1.1f) * 0.9f, 1e-4);
    EXPECT_EQ(t.sprite->layer, "DragLayer");
    EXPECT_FALSE(t.collider->enabled);

    frames(1, 0.05f); // 0.5 s: home
    EXPECT_FLOAT_EQ(t.position().x, -3);
    EXPECT_FLOAT_EQ(t.position().y, -2);
    EXPECT_FLOAT_EQ(t.position().z, 0.5f);
    EXPECT_EQ(t.sprite->layer, "Default");
    EXPECT_EQ(tip.sprite->layer, "Default");
    EXPECT_TRUE(t.collider->enabled);
    EXPECT_FALSE(world.tweens().of(t.id()).front()->paused()); // the blink goes on
}

TEST_F(DraggableToolTest, OnlyTheFingerThatHoldsAToolSteersIt) {
    GameObject& t = tool("Wiper", -3, -2);
    begin();
    const auto finger = [&](A a, int id, float wx, float wy) {
        const Vec2 s = world.input().camera.worldToScreen(wx, wy);
        world.input().push({a, id, s.x, s.y});
    };
    finger(A::Down, 1, -3, -2);
    frames(1);
    ASSERT_EQ(t.sprite->layer, "DragLayer");
    // A palm or another finger lands and slides far away while the first finger holds the tool.
    finger(A::Down, 2, 4, 3);
    frames(1);
    for (int i = 1; i <= 10; ++i) {
        finger(A::Move, 2, 4 + 0.3f * i, 3 - 0.2f * i);
        frames(1);
    }
    EXPECT_NEAR(t.position().x, -3, 1e-5) << "another finger's moves steer the tool";
    EXPECT_NEAR(t.position().y, -2, 1e-5);
    finger(A::Move, 1, -1, -1);
    frames(1);
    EXPECT_NEAR(t.position().x, -1, 1e-5) << "the holding finger still steers it";
    EXPECT_NEAR(t.position().y, -1, 1e-5);
    finger(A::Up, 2, 7, 1);
    frames(1);
    EXPECT_EQ(t.sprite->layer, "DragLayer") << "the other finger's lift lets nothing go";
    EXPECT_NEAR(t.position().x, -1, 1e-5);
    finger(A::Up, 1, -1, -1);
    frames(40);
    EXPECT_FLOAT_EQ(t.position().x, -3); // let go by its own finger: home
    EXPECT_FLOAT_EQ(t.position().y, -2);
}

TEST_F(DraggableToolTest, ZoneTestIsStrictAndFollowsTheToolNotTheFinger) {
    struct Case {
        const char* what;
        const char* name;
        float grabX, grabY;     // where on the tool the finger took it, from its position
        float fingerX, fingerY; // where the finger goes
        bool placed;
    };
    const Case cases[] = {
        {"inside", "Item", 0, 0, 1.5f, 1.5f, true},
        {"on the left edge", "Item", 0, 0, 1, 1.5f, false},
        {"on the right edge", "Item", 0, 0, 2, 1.5f, false},
        {"on the bottom edge", "Item", 0, 0, 1.5f, 1, false},
        {"on the top edge", "Item", 0, 0, 1.5f, 2, false},
        {"just inside a corner", "Item", 0, 0, 1.01f, 1.99f, true},
        {"tool inside, finger outside", "Item", 0.5f, 0, 2.2f, 1.5f, true},
        {"finger inside, tool outside", "Item", -0.45f, 0, 1.6f, 1.5f, false},
        {"another tool's zone", "Other", 0, 0, 1.5f, 1.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        director->calls.clear();
        GameObject& t = tool(c.name, -5, -3);
        begin();
        pointer(A::Down, -5 + c.grabX, -3 + c.grabY);
        frames(1);
        pointer(A::Move, c.fingerX, c.fingerY);
        frames(1);
        EXPECT_EQ(callsOf("Placed"), c.placed ? 1 : 0);
        EXPECT_EQ(drag(t) == nullptr, c.placed);
        EXPECT_EQ(t.collider.has_value(), !c.placed);
        pointer(A::Up, c.fingerX, c.fingerY);
        frames(40);
        world.destroy(t); // out of the way of the next case
        frames(1);
    }
}

TEST_F(DraggableToolTest, PlacingTellsTheDirectorAtOnceAndLeavesTheToolWhereItIs) {
    GameObject& hint = world.create("Hint");
    GameObject& outline = world.create("Outline");
    outline.sprite.emplace();
    outline.sprite->shown = false;
    director->Hint = ObjRef(&hint);
    director->Outline = ObjRef(&outline);
    GameObject& t = tool("Item", -4, -3);
    begin();
    pointer(A::Down, -4, -3);
    frames(1);
    EXPECT_TRUE(outline.sprite->shown);
    EXPECT_FALSE(hint.activeSelf());
    SoundManager::instance->PlayLoop("spray_loop");
    pointer(A::Move, 1.5f, 1.5f);
    frames(1);
    EXPECT_EQ(director->calls, std::vector<std::string>{"Placed"});
    EXPECT_EQ(drag(t), nullptr);
    EXPECT_FALSE(t.collider.has_value());

    pointer(A::Move, 1.6f, 1.6f);
    frames(1);
    pointer(A::Up, 1.6f, 1.6f);
    frames(60);
    EXPECT_EQ(director->calls.size(), 1u);
    EXPECT_NEAR(t.position().x, 1.5f, 1e-5); // no trip home, and no more following
    EXPECT_EQ(traced("sound stop-loop"), 0); // a placing leaves the loop alone
    EXPECT_TRUE(outline.sprite->shown);      // the release was not handled
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_EQ(t.sprite->layer, "DragLayer");
}

// Where an item goes shows from the moment it can be used: the outline of its open zone pulses
// slowly, full while the item is held, and goes once it is placed; the item hops as it wakes.
TEST_F(DraggableToolTest, AUsableItemsSpotPulsesAndTheItemHopsAsItWakes) {
    GameObject& outline = world.create("Outline");
    outline.sprite.emplace();
    outline.sprite->shown = false;
    director->Outline = ObjRef(&outline);
    GameObject& t = tool("Spot", -4, -3);
    t.collider->enabled = false;
    begin();
    frames(10);
    EXPECT_FALSE(outline.sprite->shown) << "not before it can be used";
    EXPECT_TRUE(world.tweens().of(t.id()).empty());

    t.collider->enabled = true; // the director wakes it
    frames(1);
    ASSERT_EQ(world.tweens().of(t.id()).size(), 1u) << "a hop";
    EXPECT_EQ(world.tweens().of(t.id()).front()->property(), TweenProperty::Scale);
    float least = 1, most = 0;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        ASSERT_TRUE(outline.sprite->shown);
        least = std::min(least, outline.sprite->color.a);
        most = std::max(most, outline.sprite->color.a);
    }
    EXPECT_NEAR(least, kSpotAlphaLow, 0.02f);
    EXPECT_NEAR(most, kSpotAlphaHigh, 0.02f);
    EXPECT_NEAR(t.localScale.x, 1, 1e-4f) << "the hop ends where it began";

    pointer(A::Down, -4, -3);
    frames(1);
    EXPECT_FLOAT_EQ(outline.sprite->color.a, kSpotAlphaHeld) << "held: full strength";
    pointer(A::Move, 1.5f, 1.5f);
    frames(1);
    EXPECT_EQ(director->calls, std::vector<std::string>{"Placed"});
    EXPECT_FALSE(outline.sprite->shown) << "placed: the item stands there now";
}

TEST_F(DraggableToolTest, ZoneRowsCallWithTheirArgumentUnderTheirConditionThenRunTheirAfterStep) {
    struct Case {
        const char* name;
        bool gateOpen;
        std::vector<std::string> calls;
        bool hintAfter;
    };
    const Case cases[] = {
        {"Pair", false, {"PlacedWith 2"}, false},
        {"Gated", false, {}, true},
        {"Gated", true, {"PlacedWith 7"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.gateOpen ? " open" : ""));
        director->calls.clear();
        ProbeMain::gateOpen = c.gateOpen;
        GameObject& hint = world.create("Hint");
        director->Hint = ObjRef(&hint);
        GameObject& t = tool(c.name, -4, -3);
        begin();
        pointer(A::Down, -4, -3);
        frames(1);
        pointer(A::Move, 1.5f, 1.5f);
        frames(1);
        EXPECT_EQ(director->calls, c.calls);
        EXPECT_EQ(hint.activeSelf(), c.hintAfter);
        pointer(A::Up, 1.5f, 1.5f);
        frames(40);
        world.destroy(t);
        world.destroy(hint);
        frames(1);
    }
}

TEST_F(DraggableToolTest, InputLockMakesPressDragAndReleaseDoNothing) {
    GameObject& outline = world.create("Outline");
    outline.sprite.emplace();
    outline.sprite->shown = false;
    director->Outline = ObjRef(&outline);
    GameObject& t = tool("Item", -4, -3);
    begin();

    GameManager::Instance().ForUI = true;
    pointer(A::Down, -4, -3);
    frames(1);
    EXPECT_EQ(traced("sound effect button_click"), 0);
    EXPECT_EQ(t.sprite->layer, "Default");
    EXPECT_FALSE(outline.sprite->shown);
    pointer(A::Move, -2, -2);
    frames(1);
    EXPECT_EQ(t.position(), (Vec3{-4, -3, 0}));
    pointer(A::Up, -2, -2);
    frames(1);
    EXPECT_TRUE(t.collider->enabled);

    // Locked while held (a popup opens): the tool stays where it is, held-looking and usable.
    GameManager::Instance().ForUI = false;
    pointer(A::Down, -4, -3);
    frames(1);
    pointer(A::Move, -3, -2);
    frames(1);
    GameManager::Instance().ForUI = true;
    pointer(A::Move, 0, 0);
    frames(1);
    pointer(A::Up, 0, 0);
    frames(40);
    EXPECT_EQ(t.position(), (Vec3{-3, -2, 0}));
    EXPECT_EQ(t.sprite->layer, "DragLayer");
    EXPECT_TRUE(t.collider->enabled);
    EXPECT_TRUE(outline.sprite->shown);

    GameManager::Instance().ForUI = false;
    pointer(A::Down, -3, -2);
    frames(1);
    EXPECT_EQ(drag(t)->home(), (Vec3{-3, -2, 0})); // the spot it was left on is its new home
}

TEST_F(DraggableToolTest, PressAndReleaseExtrasOfTheTable) {
    GameObject& vac = tool("Vac", -6, -3);
    GameObject& nozzle = world.create("Nozzle", &vac);
    nozzle.collider = Collider{};
    nozzle.collider->enabled = false;
    nozzle.localPosition = {0, -1, 0};
    tool("Spray", 4, -3);
    GameObject& hintA = world.create("HintA");
    GameObject& hintB = world.create("HintB");
    hintA.setActive(false);
    hintB.setActive(false);
    director->Hints = {ObjRef(&hintA), ObjRef(&hintB)};
    begin();

    pointer(A::Down, -6, -3);
    frames(1);
    EXPECT_TRUE(nozzle.collider->enabled);
    pointer(A::Up, -6, -3);
    frames(1);
    EXPECT_FALSE(nozzle.collider->enabled);

    pointer(A::Down, 4, -3);
    frames(1);
    EXPECT_EQ(traced("sound loop vacuum_loop"), 1);
    EXPECT_TRUE(hintA.activeSelf() && hintB.activeSelf());
    pointer(A::Up, 4, -3);
    frames(1);
    EXPECT_EQ(traced("sound stop-loop"), 1);
    EXPECT_FALSE(hintA.activeSelf() || hintB.activeSelf());
}

TEST_F(DraggableToolTest, APlacingHandlerThatRetiresTheToolItWasToldOf) {
    GameObject& t = tool("Item", -4, -3);
    director->retireOnPlace = ObjRef(&t);
    begin();
    pointer(A::Down, -4, -3);
    frames(1);
    pointer(A::Move, 1.5f, 1.5f);
    frames(1);
    pointer(A::Up, 1.5f, 1.5f);
    frames(5);
    EXPECT_EQ(director->calls, std::vector<std::string>{"Placed"});
    EXPECT_EQ(drag(t), nullptr);
    EXPECT_FALSE(t.collider.has_value());
}

TEST_F(DraggableToolTest, TheEndOfATripHomeDoesNothingOnceItsComponentIsGone) {
    GameObject& t = tool("Brush", -4, -3);
    begin();
    pointer(A::Down, -4, -3);
    frames(1);
    pointer(A::Move, 0, 0);
    frames(1);
    pointer(A::Up, 0, 0);
    frames(5);
    // The director retires the tool mid-trip, then (as the kitchen does) gives it a new component.
    world.destroy(*drag(t));
    world.flush();
    frames(1); // the old component is freed at the end of this frame
    world.addComponent<ProbeDrag>(t);
    frames(60);
    EXPECT_EQ(t.sprite->layer, "DragLayer");
    EXPECT_FALSE(t.collider->enabled);
    EXPECT_EQ(drag(t)->home(), (Vec3{})); // the new one has no home until its first press
}

// A press on a tool that cannot be taken yet (its turn has not come, or it flies home) is answered
// with a soft click and a small wiggle, once however fast the presses come, and nothing else: the
// tool is not taken, its trip home keeps its time, and it ends upright.
TEST_F(DraggableToolTest, APressOnAToolNotYetUsableGetsASoftWiggleAndNothingElse) {
    GameObject& waiting = tool("Brush", -4, -3);
    waiting.collider->enabled = false; // not its turn yet
    GameObject& flier = tool("Sponge", 4, 3);
    begin();
    SoundManager::instance->softClick = "soft_click";
    auto press = [&](float x, float y) { // what took the press
        pointer(A::Down, x, y);
        frames(1);
        const ObjectId took = world.input().pressedObject();
        pointer(A::Up, x, y);
        frames(1);
        return took;
    };
    struct Case {
        const char* what;
        GameObject* tool;
        Vec2 at;
    };
    for (const Case& c : {Case{"its turn has not come", &waiting, {-3.8f, -3.1f}},
                          Case{"it flies home", &flier, {0, 0}}}) {
        SCOPED_TRACE(c.what);
        GameObject& t = *c.tool;
        const int soft = traced("sound effect soft_click"), clicks = traced("sound effect button_click");
        if (&t == &flier) { // taken, carried off and let go: on its way home
            pointer(A::Down, 4, 3);
            frames(1);
            pointer(A::Move, 0, 0);
            frames(1);
            pointer(A::Up, 0, 0);
            frames(1);
        }
        const Vec3 p = t.position();
        EXPECT_EQ(press(p.x + 0.2f, p.y - 0.1f), ObjectId{});
        EXPECT_EQ(traced("sound effect soft_click"), soft + 1);
        EXPECT_NE(t.localEuler.z, 0); // wiggling
        for (int i = 0; i < 4; ++i) // a hammering hand: one answer
            press(t.position().x, t.position().y);
        EXPECT_EQ(traced("sound effect soft_click"), soft + 1);
        EXPECT_EQ(traced("sound effect button_click"), clicks + (&t == &flier ? 1 : 0)); // only the real take
        frames(20); // 0.5 s after the let-go
        EXPECT_EQ(t.localEuler, (Vec3{}));
        if (&t == &flier) { // home on time, and usable again
            EXPECT_EQ(t.position(), (Vec3{4, 3, 0}));
            EXPECT_TRUE(t.collider->enabled);
        } else {
            frames(30);
            EXPECT_EQ(t.sprite->layer, "Default");
            press(t.position().x, t.position().y); // rested: answered again
            EXPECT_EQ(traced("sound effect soft_click"), soft + 2);
        }
    }
    // A press that a plain collider drawn below it took (the dirt under a tool flying home) is
    // its answer; one drawn above it is not, and neither is a press beside it or on a usable
    // tool lying over it.
    GameObject& mud = boxAt("Mud", -4, -3);
    mud.sprite.emplace();
    const int soft = traced("sound effect soft_click");
    for (const int order : {-1, 1}) {
        mud.sprite->order = order;
        frames(60);
        EXPECT_EQ(press(-4, -3), mud.id());
    }
    EXPECT_EQ(traced("sound effect soft_click"), soft + 1);
    world.destroy(mud);
    frames(60);
    EXPECT_EQ(press(-2.2f, -3), ObjectId{});
    const GameObject& over = tool("Cloth", -4, -3, -1);
    frames(1);
    EXPECT_EQ(press(-4, -3), over.id());
    EXPECT_EQ(traced("sound effect soft_click"), soft + 1);

    // A turn of the room's own that starts mid-wiggle (the spoon tipping) has the last word.
    flier.collider->enabled = false;
    frames(60);
    press(4, 3);
    EXPECT_EQ(traced("sound effect soft_click"), soft + 2);
    world.tweens().rotate(flier, {0, 0, 30}, 0.1f);
    frames(30);
    EXPECT_NEAR(flier.localEuler.z, 30, 1e-4);
}

} // namespace
} // namespace sq::test

namespace sq::test {
namespace {

// A small finger lands beside small things: a press that meets no collider goes to the usable
// tool or tap target whose drawing is nearest, up to half a unit away.
class ForgivingGrabTest : public InteractionTest {
protected:
    // Drawn 2 x 1 around its place, with a grab box of 1 x 1.
    GameObject& wide(GameObject& o) {
        o.sprite->rect = {-1, -0.5f, 1, 0.5f};
        return o;
    }
    ObjectId pressAt(float x, float y) {
        pointer(PointerAction::Down, x, y);
        frames(1);
        const ObjectId got = world.input().pressedObject();
        pointer(PointerAction::Up, x, y);
        frames(1);
        return got;
    }
};

TEST_F(ForgivingGrabTest, APressBesideADrawingTakesTheNearestUsableThingWithinHalfAUnit) {
    GameObject& left = wide(tool("Left", 0, 0));  // drawn -1..1
    GameObject& right = wide(tool("Right", 3, 0)); // drawn 2..4
    GameObject& waiting = wide(tool("Waiting", 0, 3));
    waiting.collider->enabled = false;
    begin();
    const struct {
        float x, y;
        ObjectId want;
        const char* why;
    } cases[] = {
        {0.8f, 0, left.id(), "on the drawing, beside the grab box"},
        {1.4f, 0, left.id(), "0.4 beside the drawing"},
        {0, 0.9f, left.id(), "0.4 above it"},
        {1.3f, 0, left.id(), "between two: the nearer"},
        {1.7f, 0, right.id(), "between two: the nearer"},
        {-1.6f, 0, {}, "0.6 beside it is not a grab"},
        {0, 3.3f, {}, "a tool that waits for its turn is not taken"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pressAt(c.x, c.y), c.want) << c.why << " (" << c.x << ", " << c.y << ")";
        frames(40); // home again
    }
}

TEST_F(ForgivingGrabTest, ATapBesideATapTargetHitsItForItsDirector) {
    GameObject& germ = boxAt("Germ", 2, 2, 0.5f, 0.5f);
    germ.sprite.emplace();
    world.addComponent<TapTarget>(germ);
    begin();
    pointer(PointerAction::Down, 2.6f, 2); // 0.1 beyond the drawing, outside its grab box
    frames(1);
    const Vec3 p = world.input().pointerWorld();
    EXPECT_TRUE(tapHits(germ, p.x, p.y));
    EXPECT_FALSE(tapHits(germ, p.x + 1, p.y)) << "only the press itself counts beside the box";
    pointer(PointerAction::Up, 2.6f, 2);
    frames(1);
    EXPECT_FALSE(tapHits(germ, p.x, p.y)) << "a press is a tap once";
}

} // namespace
} // namespace sq::test
