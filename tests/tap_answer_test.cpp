// How a room answers a tap on a thing that is no tool, as a level file writes it: the first
// answer whose `when` is showing plays, a tap on a part of the thing is a tap on it, a child
// hammering it gets one whole answer after another, and a press that something else owns (a tool
// lying over it, a move of the room's own) is left alone.
#include "engine_fixture.h"
#include "interaction/level_room.h"
#include "interaction/table_check.h"

namespace sq::test {
namespace {

constexpr const char* kYard = R"(director: YardMain
tools: YardDrag
dirt: YardDirt
fields: {objects: [Dog, Pond], lists: [Mud]}
taps:
  - {target: Dog, when: Mud,
     steps: [{note: muddy}, {scale: Dog, to: 1.2, seconds: 0.2}, {scale: Dog, to: 1, seconds: 0.2}]}
  - {target: Dog, cooldown: 0.5, steps: [{note: clean}]}
  - {target: Pond, steps: [{note: splash}]}
)";

class TapAnswerTest : public EngineTest {
  protected:
    TapAnswerTest() {
        std::string why;
        auto level = readLevel(kYard, "level.yaml", why);
        EXPECT_TRUE(level) << why;
        EXPECT_EQ(LevelRoom::registerTypes(registry, level), std::nullopt);
        yard = &world.addComponent(world.create("Main Camera"), "YardMain");
        mud.collider = Collider{.size = {0.4f, 0.4f}};
        mud.localPosition = {0.5f, 0.5f, 0};
        dog.collider->enabled = false; // a box that routes no presses: the level's boxes are so
        pond.collider->enabled = false;
        set("Dog", ObjRef(&dog));
        set("Pond", ObjRef(&pond));
        set("Mud", std::vector<ObjRef>{ObjRef(&mud)});
        frames(1);
    }
    void set(const std::string& field, FieldValue v) { yard->type().field(field)->set(*yard, v); }
    void tap(float x, float y) {
        pointer(PointerAction::Down, x, y);
        frames(1);
        pointer(PointerAction::Up, x, y);
        frames(1);
    }
    [[nodiscard]] std::vector<std::string> levelLines() {
        std::vector<std::string> out;
        for (const std::string& l : world.trace().lines())
            if (const auto at = l.find(" level "); at != std::string::npos) out.push_back(l.substr(at + 7));
        return out;
    }
    using Lines = std::vector<std::string>;

    GameObject& pond = boxAt("Pond", 0, -1, 6, 2); // the dog sits in it
    GameObject& dog = boxAt("Dog", 0, 0, 2, 2);
    GameObject& mud = world.create("Mud", &dog);
    Component* yard = nullptr;
};

TEST_F(TapAnswerTest, TheFirstAnswerWhoseWhenShowsPlaysAndAPartIsTheThing) {
    tap(0.5f, 0.5f); // on the mud, a part of the dog
    frames(30);
    EXPECT_EQ(levelLines(), (Lines{"tap Dog", "muddy"}));
    tap(0.5f, -0.5f); // on the dog where it sits in the pond: the dog's row comes first
    frames(30);
    tap(2.5f, -1.5f);
    EXPECT_EQ(levelLines(), (Lines{"tap Dog", "muddy", "tap Dog", "muddy", "tap Pond", "splash"}));
    EXPECT_FLOAT_EQ(dog.localScale.x, 1) << "the answer ends where the dog began";

    mud.setActive(false);
    tap(-0.5f, 0.5f);
    EXPECT_EQ(levelLines().back(), "clean");
}

TEST_F(TapAnswerTest, HammeringGetsOneWholeAnswerAfterAnother) {
    // Seven taps while the 0.4 s answer plays: it plays once, and nothing piles up on its scale.
    for (int i = 0; i < 7; ++i) {
        tap(-0.5f, 0);
        frames(1);
        EXPECT_LE(dog.localScale.x, 1.2f + 1e-4f);
    }
    frames(12);
    EXPECT_EQ(levelLines(), (Lines{"tap Dog", "muddy"}));
    EXPECT_FLOAT_EQ(dog.localScale.x, 1);
    tap(-0.5f, 0);
    EXPECT_EQ(levelLines().size(), 4u) << "once it is done, the next tap is answered";

    // The clean answer rests half a second after it has played.
    frames(30);
    mud.setActive(false);
    tap(-0.5f, 0);
    frames(15);
    tap(-0.5f, 0);
    EXPECT_EQ(levelLines().back(), "clean");
    EXPECT_EQ(levelLines().size(), 6u) << "a tap in its rest is not answered";
    frames(20);
    tap(-0.5f, 0);
    EXPECT_EQ(levelLines().size(), 8u);
}

TEST_F(TapAnswerTest, APressSomethingElseOwnsIsNoTap) {
    mud.setActive(false);
    // A tool lying over the dog keeps its press.
    GameObject& brush = boxAt("Brush", 0.6f, 0.5f, 0.6f, 0.6f);
    world.addComponent<Recorder>(brush);
    frames(1);
    tap(0.6f, 0.5f);
    EXPECT_EQ(countOf("Brush:down"), 1);
    brush.setActive(false);

    // A move of the room's own is not fought.
    world.tweens().move(dog, {1, 0, 0}, 0.5f);
    tap(0, 0.5f);
    frames(40);
    EXPECT_FLOAT_EQ(dog.position().x, 1);

    // A dog that is not there takes no taps.
    dog.setActive(false);
    tap(1, 0.5f);
    EXPECT_EQ(levelLines(), Lines{});

    dog.setActive(true);
    tap(1, 0.5f);
    EXPECT_EQ(levelLines(), (Lines{"tap Dog", "clean"}));
}

TEST(TapAnswerCheck, ATapNamesFieldsOfItsDirector) {
    Registry registry;
    std::string why;
    auto level = readLevel(std::string(kYard) + "  - {target: Dgo, when: Mudd, steps: [{show: Tial}]}\n",
                           "level.yaml", why);
    ASSERT_TRUE(level) << why;
    ASSERT_EQ(LevelRoom::registerTypes(registry, level), std::nullopt);
    EXPECT_EQ(
        levelProblems(registry, *level),
        (std::vector<std::string>{
            "level.yaml:10: tap 4 'Dgo': YardMain has no object field 'Dgo' (did you mean Dog?)",
            "level.yaml:10: tap 4 'Dgo': YardMain has no object or list field 'Mudd' (did you mean Mud?)",
            "level.yaml:10: tap 4 'Dgo': YardMain has no object or list field 'Tial'"}));
}

} // namespace
} // namespace sq::test
