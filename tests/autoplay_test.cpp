// The autoplay player: it finishes the test level within a time budget, aims a tool's cleaning
// part rather than its body, and keeps the way on for last.
#include "engine/dump.h"
#include "interaction/autoplay.h"
#include "interaction/recent_moves.h"
#include "interaction/tap_target.h"
#include "interaction_fixture.h"
#include "test_level_fixture.h"

#include <numeric>

namespace sq::test {
namespace {

// Lets the autoplay player work through the test level and through small scenes built by hand,
// then checks both what it did and what the scene recorded. In every frame the player steps first
// and the world advances 1/60 s after it, so the player's input is there for that frame. play() is
// the shared loop for scenes that have a way on; the others count frames themselves. The player's
// action list gives the order of its moves, and this helper joins it into one line for failure
// messages.
std::string joined(const std::vector<std::string>& lines) {
    return std::accumulate(lines.begin(), lines.end(), std::string(),
                           [](std::string a, const std::string& b) { return a + b + "; "; });
}

// Plays until the player has pressed the way on (plus a few frames) or the budget runs out.
float play(World& world, Autoplay& player, float budgetSeconds) {
    // The budget is game time, not real time: 40 s makes 2400 frames.
    const int most = static_cast<int>(budgetSeconds * 60);
    int frame = 0;
    for (; frame < most && !player.finished(); ++frame) {
        player.step(world);
        world.frame(1.0f / 60);
    }
    // Gives the scene time to act on the press. These frames are not counted, so a run that uses
    // up a 40 s budget returns 40.
    for (int i = 0; i < 3; ++i) {
        player.step(world);
        world.frame(1.0f / 60);
    }
    return static_cast<float>(frame) / 60;
}

TEST_F(TestLevelTest, AutoplayFinishesTheTestLevelWithinItsBudget) {
    ASSERT_NE(director, nullptr);
    Autoplay player;
    const float took = play(world, player, 40);
    RecordProperty("seconds", std::to_string(took));
    ASSERT_TRUE(player.finished()) << joined(player.actions());

    EXPECT_EQ(director->CleanedCount, 3);
    EXPECT_EQ(director->GermCount, 1);
    EXPECT_EQ(director->PlacedCount, 1);
    EXPECT_EQ(director->NextPressed, 1);
    for (const char* path : {"Smudges/Smudge 1", "Smudges/Smudge 2", "Smudges/Smudge 3"}) {
        SCOPED_TRACE(path);
        // Checked on the objects as well, since the counter alone would not show that each smudge
        // has faded and can no longer be hit.
        EXPECT_FALSE(object(path).collider->enabled);
        EXPECT_LE(object(path).sprite->color.a, 0);
    }
    EXPECT_EQ(object("Duck").get<DraggableTool>(), nullptr);
    EXPECT_EQ(traced("sound effect pop"), 1);
    EXPECT_EQ(player.actions().front(), "press Sponge");
    EXPECT_EQ(player.actions().back(), "next NextArrow");

    const std::string dump = dumpJson(world);
    EXPECT_NE(dump.find("\"CleanedCount\": 3"), std::string::npos) << dump.substr(0, 400);
    EXPECT_NE(dump.find("\"PlacedCount\": 1"), std::string::npos);
}

TEST_F(TestLevelTest, AutoplayStartsOverWhenTheSceneChangesUnderItsFinger) {
    Autoplay player;
    for (int i = 0; i < 30; ++i) { // pressing and dragging the sponge
        player.step(world);
        world.frame(1.0f / 60);
    }
    ASSERT_TRUE(world.input().pointerHeld());
    // A true result would mean that the load failed. The pointer is still held here, so the player
    // has to drop a drag whose objects are gone.
    ASSERT_FALSE(world.loadSceneNow("TestLevel"));
    // The old director went with its scene; keeping the earlier pointer would read a destroyed
    // object.
    director = static_cast<TestLevelMain*>(world.mainCamera()->get("TestLevelMain"));
    play(world, player, 40);
    ASSERT_TRUE(player.finished()) << joined(player.actions());
    EXPECT_EQ(director->NextPressed, 1);
}

class AutoplayTest : public InteractionTest {};

TEST_F(AutoplayTest, RubsWithTheNamedPartOfATool) {
    GameObject& vac = tool("Vac", -6, -3);
    GameObject& nozzle = world.create("Nozzle", &vac);
    // The offset is what the test turns on: with the tool's body on the dirt, the nozzle would be
    // 1.2 units off in both directions.
    nozzle.localPosition = {-1.2f, -1.2f, 0};
    nozzle.collider = Collider{};
    nozzle.collider->enabled = false; // switched on by the press, as the bathroom's vacuum does
    GameObject& a = dirt("Nozzle", 2, 2);
    GameObject& b = dirt("Nozzle", 5, -1);
    begin();
    Autoplay player;
    // This scene has no way on, so the loop ends when both spots are clean or after 720 frames.
    for (int i = 0; i < 12 * 60 && (a.collider->enabled || b.collider->enabled); ++i) {
        player.step(world);
        world.frame(1.0f / 60);
    }
    EXPECT_FALSE(a.collider->enabled);
    EXPECT_FALSE(b.collider->enabled);
    EXPECT_EQ(callsOf("Cleaned"), 2);
}

TEST_F(AutoplayTest, ToolsFirstThenTapsAtMostThriceThenTheWayOn) {
    GameObject& item = tool("Item", -6, -3);
    GameObject& germ = boxAt("Germ", 0, -3); // nobody switches it off: it is tapped three times
    world.addComponent<TapTarget>(germ);
    GameObject& next = world.create("Next");
    next.localPosition = {7, -4, 0};
    next.ui = UiElement{};
    world.addComponent<TapTarget>(next).Next = true;
    int clicks = 0;
    world.addClickListener(next, *director, [&] { ++clicks; });
    begin();
    Autoplay player;
    play(world, player, 20);
    ASSERT_TRUE(player.finished()) << joined(player.actions());
    // The germ never goes away, so only the limit of three taps lets the player reach the way on.
    const std::vector<std::string> expected{"press Item", "release Item", "tap Germ",
                                            "tap Germ",   "tap Germ",     "next Next"};
    EXPECT_EQ(player.actions(), expected);
    EXPECT_EQ(callsOf("Placed"), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(drag(item), nullptr);
}

// Hours of play must not hold every move: the players' lists keep the latest, in order.
TEST(RecentMoves, HoursOfPlayKeepOnlyTheLatestInOrder) {
    std::vector<std::string> moves;
    constexpr int kMade = 10 * static_cast<int>(kRecentMovesKept) + 7;
    for (int i = 0; i < kMade; ++i) {
        noteMove(moves, "tap " + std::to_string(i));
        ASSERT_LE(moves.size(), kRecentMovesKept);
    }
    ASSERT_GE(moves.size(), kRecentMovesKept / 2);
    for (std::size_t i = 0; i < moves.size(); ++i) // the newest last, none skipped
        EXPECT_EQ(moves[i], "tap " + std::to_string(kMade - static_cast<int>(moves.size() - i))) << i;
}

} // namespace
} // namespace sq::test
