// The task chain: steps one after another with tweens between them, the time a tween leaves over
// in its last frame carried into the next step, nothing after the director has gone; and the task
// table's counts, which hold a scene to the sizes of its lists.
#include "engine_fixture.h"
#include "interaction/task_table.h"

#include <algorithm>

namespace sq::test {
namespace {

class TaskChainTest : public EngineTest {
  protected:
    TaskChainTest() : director(world.addComponent<Recorder>(world.create("Main Camera"))) {}

    ObjRef thing(const std::string& name) {
        GameObject& o = world.create(name);
        o.sprite = Sprite{};
        return ObjRef(&o);
    }
    // The trace's level lines, without their times.
    [[nodiscard]] std::vector<std::string> levelLines() {
        std::vector<std::string> out;
        for (const std::string& l : world.trace().lines())
            if (const auto at = l.find(" level "); at != std::string::npos) out.push_back(l.substr(at + 7));
        return out;
    }

    Component& director;
};

TEST_F(TaskChainTest, LeftoverTimeCarriesAcrossThreeChainedMoves) {
    // Frames of 0.1 s and moves of 0.25 s: each move ends inside a frame, and the next one must
    // start from that instant, not from the end of the frame.
    const ObjRef a = thing("a");
    const Motion quarter{.seconds = 0.25f, .ease = Ease::Linear};
    bool done = false;
    runChain(director, {chain::move(a, {1, 0, 0}, quarter), chain::move(a, {2, 0, 0}, quarter),
                        chain::move(a, {3, 0, 0}, quarter), chain::then([&] { done = true; })});
    constexpr float kDt = 0.1f;
    frames(3, kDt); // the first ended at 0.25, the second has had the other 0.05
    EXPECT_NEAR(a->position().x, 1.2f, 1e-4f);
    frames(2, kDt); // the second ends at 0.5 sharp
    EXPECT_NEAR(a->position().x, 2, 1e-4f);
    frames(2, kDt);
    EXPECT_NEAR(a->position().x, 2.8f, 1e-4f);
    EXPECT_FALSE(done);
    frames(1, kDt); // 0.75 of moving, ended in the eighth frame; without the carry, in the ninth
    EXPECT_TRUE(done);
    EXPECT_NEAR(a->position().x, 3, 1e-4f);
}

struct GoneCase {
    const char* name;
    bool wholeObject; // the director's object goes (a scene unload), not only the component
};

void PrintTo(const GoneCase& c, std::ostream* os) {
    *os << c.name;
}

class ChainOfAGoneDirector : public TaskChainTest, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(ChainOfAGoneDirector, StopsAtTheStepItWasWaitingFor) {
    const ObjRef tool = thing("tool"), next = thing("next");
    int after = 0;
    runChain(director, {chain::move(tool, {4, 0, 0}), chain::then([&] { ++after; }),
                        chain::bringIn(next, {2, 0, 0}, {.delay = 0.2f}), chain::then([&] { ++after; })});
    frames(10);
    if (GetParam().wholeObject)
        world.destroy(director.gameObject());
    else
        world.destroy(director);
    world.flush();
    frames(90); // well past every step; the director's memory is long freed
    EXPECT_NEAR(tool->position().x, 4, 1e-4f) << "the tween under way ends as it would";
    EXPECT_EQ(after, 0);
    EXPECT_NEAR(next->position().x, 0, 1e-4f);
    EXPECT_EQ(levelLines(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Chain, ChainOfAGoneDirector,
                         ::testing::Values(GoneCase{"Component", false}, GoneCase{"Object", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskChainTest, TogetherWaitsForItsLastAndOnlyIfEndsTheChain) {
    const ObjRef a = thing("a"), b = thing("b");
    std::vector<std::string> seen;
    runChain(director,
             {chain::together({chain::move(a, {1, 0, 0}, {.seconds = 1}), chain::move(b, {1, 0, 0})}),
              chain::then([&] { seen.push_back("after b"); }), chain::onlyIf([] { return false; }),
              chain::then([&] { seen.push_back("never"); })});
    frames(31);
    EXPECT_EQ(seen, std::vector<std::string>{"after b"}) << "it waits for the last step, not the longest";
    frames(60);
    EXPECT_EQ(seen, std::vector<std::string>{"after b"});
}

TEST_F(TaskChainTest, ALevelsOwnTweenKeepsItsCompletionStepAndTheChainGoesOnAfterIt) {
    const ObjRef a = thing("a");
    std::vector<std::string> seen;
    runChain(director,
             {chain::tween([&](World& w) -> Tween& {
                  return w.tweens().rotate(*a, {0, 0, 30}, 0.2f).onComplete([&] { seen.push_back("own"); });
              }),
              chain::then([&] { seen.push_back("chain"); })});
    frames(13);
    EXPECT_EQ(seen, (std::vector<std::string>{"own", "chain"}));
    EXPECT_NEAR(a->localEuler.z, 30, 1e-4f);
}

TEST_F(TaskChainTest, BringInIsTracedWhenItSetsOffAndWakeMakesItUsableWithItsHint) {
    const ObjRef tool = thing("sponge");
    tool->collider = Collider{.enabled = false};
    runChain(director, {chain::bringIn(tool, {3, 0, 0}, {.delay = 0.5f}), chain::wake(tool)});
    frames(20);
    EXPECT_EQ(levelLines(), std::vector<std::string>{});
    frames(20);
    EXPECT_EQ(levelLines(), std::vector<std::string>{"bring-in sponge"});
    EXPECT_FALSE(tool->collider->enabled) << "usable while still flying";
    frames(25);
    EXPECT_TRUE(tool->collider->enabled);
    const auto tweens = world.tweens().of(tool.id());
    ASSERT_EQ(tweens.size(), 1u);
    EXPECT_EQ(tweens[0]->property(), TweenProperty::Color);
}

// ---- Counts --------------------------------------------------------------------------------------

class Shelf : public Component {
  public:
    static constexpr const char* kTypeName = "Shelf";
    static void describe(ComponentInfo<Shelf>& c) {
        c.field("Jars", &Shelf::Jars).field("Hints", &Shelf::Hints).field("Placed", &Shelf::Placed);
    }
    std::vector<ObjRef> Jars;
    std::vector<ObjRef> Hints;
    int Placed = 0;
};

struct CountCase {
    const char* name;
    int jars;
    PieceCount rule;
    const char* problem;
};

const CountCase kCounts[] = {
    {"Exact", 3, {"Jars", 3}, ""},
    {"TooFew", 2, {"Jars", 3}, "Jars holds 2, the level needs 3"},
    {"TooMany", 4, {"Jars", 3}, "Jars holds 4, the level needs 3"},
    {"AtLeastMet", 5, {"Jars", 1, true}, ""},
    {"AtLeastMissed", 0, {"Jars", 1, true}, "Jars holds 0, the level needs at least 1"},
    {"NotAList", 0, {"Placed", 1}, "Placed holds 0, the level needs 1"},
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class TaskCounts : public TaskChainTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(TaskCounts, HoldTheSceneToTheSizeOfItsLists) {
    registry.add<Shelf>();
    Shelf& shelf = world.addComponent<Shelf>(world.create("Shelf"));
    for (int i = 0; i < GetParam().jars; ++i)
        shelf.Jars.emplace_back(&world.create("jar"));
    shelf.Hints.emplace_back(&world.create("hint")); // a free-length list the counts leave alone
    EXPECT_EQ(taskCountProblems(shelf, {GetParam().rule}), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Chain, TaskCounts, ::testing::ValuesIn(kCounts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskChainTest, EveryListThatDoesNotFitIsNamed) {
    registry.add<Shelf>();
    const Shelf& shelf = world.addComponent<Shelf>(world.create("Shelf"));
    EXPECT_EQ(taskCountProblems(shelf, {{"Jars", 2}, {"Hints", 1, true}}),
              "Jars holds 0, the level needs 2; Hints holds 0, the level needs at least 1");
}

} // namespace
} // namespace sq::test
