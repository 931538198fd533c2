// script_player_test.cpp: input-script gestures become finger events over the frames that follow,
// aimed at the centre of what the target shows at that moment.
#include "app/script_player.h"
#include "engine_fixture.h"

namespace sq::test {
namespace {

// Where the pointer was, in world units, at each drag frame of the press on this object.
class Follower : public Component {
  public:
    static constexpr const char* kTypeName = "Follower";
    static void describe(ComponentInfo<Follower>&) {}
    std::vector<Vec3> path;
    double upAt = -1;
    void onPointerDown() override { path.push_back(world().input().pointerWorld()); }
    void onPointerDrag() override { path.push_back(world().input().pointerWorld()); }
    void onPointerUp() override { upAt = world().time().unscaledTime; }
};

class ScriptPlayerTest : public EngineTest {
  protected:
    ScriptPlayerTest() { registry.add<Follower>(); }
    InputScript script(const std::string& text) {
        ParsedScript p = parseInputScript(text, "s.txt");
        EXPECT_EQ(p.error, "");
        return p.script;
    }
    // Runs frames like the game loop does until the script is done, plus one.
    void play(ScriptPlayer& player, int most = 600) {
        for (int i = 0; i < most && !player.finished(); ++i) {
            ASSERT_EQ(player.beforeFrame(world), std::nullopt);
            world.frame(1.0f / 60);
        }
        world.frame(1.0f / 60);
    }
};

TEST_F(ScriptPlayerTest, DragGoesFromTargetToTargetAndLiftsOnTime) {
    GameObject& tool = boxAt("Tool", -3, 0);
    auto& f = world.addComponent<Follower>(tool);
    boxAt("Shelf", 4, 2);
    ScriptPlayer player(script("0.5 drag @Tool @Shelf 1.0\n"));
    play(player);
    ASSERT_GT(f.path.size(), 50u);
    EXPECT_NEAR(f.path.front().x, -3, 1e-3);
    EXPECT_NEAR(f.path.back().x, 4, 1e-3);
    EXPECT_NEAR(f.path.back().y, 2, 1e-3);
    for (std::size_t i = 1; i < f.path.size(); ++i)
        EXPECT_GE(f.path[i].x, f.path[i - 1].x - 1e-4) << "steady, one way";
    EXPECT_NEAR(f.upAt, 1.5 + 1.0 / 60, 1.0 / 60 + 1e-3) << "rests a frame at the end, then lifts";
}

TEST_F(ScriptPlayerTest, ScrubRubsBackAndForthOverTheTarget) {
    GameObject& tool = boxAt("Sponge", -3, 0);
    auto& f = world.addComponent<Follower>(tool);
    boxAt("Dirt", 2, 1, 1.6f, 1);
    ScriptPlayer player(script("0 scrub @Sponge @Dirt 2\n"));
    play(player);
    EXPECT_NEAR(f.path.front().x, -3, 1e-3);
    int crossings = 0;
    float widest = 0;
    for (std::size_t i = 1; i < f.path.size(); ++i) {
        const float x = f.path[i].x - 2, before = f.path[i - 1].x - 2;
        if (f.path[i].x > 1 && ((x > 0) != (before > 0))) ++crossings;
        if (f.path[i].x > 0.9f) {
            widest = std::max(widest, std::abs(x));
            EXPECT_NEAR(f.path[i].y, 1, 0.5) << "stays over the dirt";
        }
    }
    EXPECT_GE(crossings, 8) << "back and forth across the middle";
    EXPECT_NEAR(widest, 0.8f, 0.05f) << "strokes of half the target's width";
    EXPECT_NEAR(f.upAt, 2 + 1.0 / 60, 1.0 / 60 + 1e-3);
}

TEST_F(ScriptPlayerTest, TargetsAimAtColliderThenSpriteThenUiCentre) {
    GameObject& both = boxAt("Both", 1, 1);
    both.collider->offset = {0.5f, 0};
    both.sprite.emplace();
    GameObject& art = world.create("Art");
    art.localPosition = {-2, 0, 0};
    art.sprite.emplace();
    art.sprite->rect = {0, 0, 2, 1};
    GameObject& panel = world.create("Panel");
    GameObject& button = world.create("Button", &panel);
    panel.localPosition = {3, -3, 0};
    button.localPosition = {1, 0, 0};
    button.ui.emplace();
    GameObject& hidden = boxAt("Hidden", 0, 0);
    hidden.setActive(false);
    GameObject& closed = world.create("Closed"); // a shut popup: its button is on, the popup is not
    world.create("Inside", &closed).ui.emplace();
    closed.setActive(false);
    world.create("Empty");

    const std::pair<std::string, std::optional<Vec2>> cases[] = {
        {"Both", Vec2{1.5f, 1}},  {"Art", Vec2{-1, 0.5f}},        {"Panel/Button", Vec2{4, -3}},
        {"Button", Vec2{4, -3}},  {"Hidden", std::nullopt},       {"Empty", std::nullopt},
        {"Nobody", std::nullopt}, {"Panel/Nobody", std::nullopt}, {"Closed/Inside", std::nullopt},
        {"Inside", std::nullopt},
    };
    for (const auto& [name, want] : cases) {
        const auto got = targetPoint(world, ScriptTarget{true, name, {}});
        ASSERT_EQ(got.has_value(), want.has_value()) << name;
        if (want) {
            EXPECT_EQ(*got, *want) << name;
        }
    }
}

TEST(InputScript, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    const ParsedScript p = parseInputScript("\xEF\xBB\xBF"
                                            "0.5 key back\n1 quit\n",
                                            "s.txt");
    EXPECT_EQ(p.error, "");
    ASSERT_EQ(p.script.actions.size(), 2u);
    EXPECT_EQ(p.script.actions[0].kind, ActionKind::KeyBack);
    EXPECT_EQ(p.script.actions[0].time, 0.5);
    // Anywhere else it is not blank: it is a word the script does not know.
    EXPECT_NE(parseInputScript("0.5 key back\n\xEF\xBB\xBF"
                               "1 quit\n",
                               "s.txt")
                  .error,
              "");
}

} // namespace
} // namespace sq::test
