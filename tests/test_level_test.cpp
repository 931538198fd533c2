// The test level played by a scripted finger: the shared mechanics in a real scene file.
#include "test_level_fixture.h"

namespace sq::test {
namespace {

using A = PointerAction;

TEST_F(TestLevelTest, AFingerCleansTapsPlacesAndMovesOn) {
    ASSERT_NE(director, nullptr);
    GameObject& sponge = object("Sponge");
    GameObject& smudge = object("Smudges/Smudge 1");
    frames(1);
    EXPECT_TRUE(sponge.collider->enabled);
    EXPECT_TRUE(smudge.collider->enabled);

    // Half a smudge, then let go: the sound stops and the sponge flies home.
    pointer(A::Down, -6, -3);
    frames(1);
    pointer(A::Move, -2, 1.5f);
    seconds(0.5f);
    EXPECT_EQ(traced("sound loop sponge"), 1);
    const float half = smudge.sprite->color.a;
    EXPECT_LT(half, 1);
    EXPECT_GT(half, 0);
    pointer(A::Up, -2, 1.5f);
    frames(1);
    EXPECT_EQ(traced("sound stop-loop"), 1);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(sponge.position().x, -6);
    EXPECT_FLOAT_EQ(sponge.position().y, -3);
    EXPECT_EQ(smudge.sprite->color.a, half); // no cleaning on the way home
    EXPECT_EQ(sponge.sprite->layer, "Default");

    // All three: the sponge is retired and the germ shows.
    pointer(A::Down, -6, -3);
    frames(1);
    for (const Vec2 at : {Vec2{-2, 1.5f}, Vec2{1, 2.8f}, Vec2{2.5f, 0}}) {
        pointer(A::Move, at.x, at.y);
        seconds(1.6f);
    }
    EXPECT_EQ(director->CleanedCount, 3);
    pointer(A::Up, 2.5f, 0);
    seconds(0.6f);
    EXPECT_EQ(sponge.get<DraggableTool>(), nullptr);
    GameObject& germ = object("Germ");
    ASSERT_TRUE(germ.activeSelf());

    pointer(A::Down, 0, -1.5f);
    frames(1);
    pointer(A::Up, 0, -1.5f);
    seconds(1.2f); // shrink, then the duck flies in
    EXPECT_EQ(director->GermCount, 1);
    GameObject& duck = object("Duck");
    EXPECT_TRUE(duck.collider->enabled);

    // A miss shows and hides the basket glow; a hit places the duck.
    GameObject& glow = object("Basket/Glow");
    pointer(A::Down, 3.5f, -3);
    frames(1);
    EXPECT_TRUE(glow.sprite->shown);
    pointer(A::Move, 0, 0);
    frames(1);
    pointer(A::Up, 0, 0);
    frames(1);
    EXPECT_FALSE(glow.sprite->shown);
    seconds(0.6f);
    pointer(A::Down, 3.5f, -3);
    frames(1);
    for (int i = 1; i <= 20; ++i) { // a steady drag towards the basket
        pointer(A::Move, 3.5f + 1.5f * i / 20, -3 + 5.0f * i / 20);
        frames(1);
    }
    EXPECT_EQ(director->PlacedCount, 1);
    pointer(A::Up, 5, 2);
    seconds(0.6f);
    EXPECT_FALSE(glow.sprite->shown);
    EXPECT_EQ(duck.sprite->layer, "Default");

    GameObject& next = object("NextArrow");
    ASSERT_TRUE(next.activeSelf());
    EXPECT_EQ(traced("sound effect next_arrow"), 1);
    pointer(A::Down, 7.6f, -4);
    frames(1);
    pointer(A::Up, 7.6f, -4);
    frames(1);
    EXPECT_EQ(director->NextPressed, 1);
}

} // namespace
} // namespace sq::test
