// Tweens: timing, easing ends, loops, kills, pauses by target, and steps that change the set.
#include "engine_fixture.h"

namespace sq::test {
namespace {

class TweenTest : public EngineTest {};

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        const auto e = static_cast<Ease>(i);
        EXPECT_FLOAT_EQ(ease(e, 0), 0) << easeName(e);
        EXPECT_FLOAT_EQ(ease(e, 1), 1) << easeName(e);
        EXPECT_EQ(easeFromName(easeName(e)), e);
    }
    EXPECT_FALSE(easeFromName("OutQuadd"));
    EXPECT_FLOAT_EQ(ease(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(ease(Ease::InOutSine, 0.5f), 0.5f);
    EXPECT_GT(ease(Ease::OutBack, 0.7f), 1.0f); // overshoots
}

TEST_F(TweenTest, MoveArrivesOnTimeAndCompletesOnce) {
    GameObject& o = world.create("o");
    int completed = 0;
    world.tweens().move(o, {10, 0, 0}, 1).setEase(Ease::Linear).onComplete([&] { ++completed; });
    frames(30);
    EXPECT_NEAR(o.position().x, 5, 0.01);
    frames(30);
    EXPECT_FLOAT_EQ(o.position().x, 10);
    EXPECT_EQ(completed, 1);
    frames(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(world.tweens().liveCount(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndDelayHoldsTheStart) {
    GameObject& o = world.create("o");
    int started = 0;
    world.tweens().move(o, {4, 0, 0}, 1).setDelay(0.5f).onStart([&] { ++started; });
    frames(29); // 0.483 s: still waiting
    EXPECT_EQ(started, 0);
    EXPECT_FLOAT_EQ(o.position().x, 0);
    frames(31); // 0.5 s into the move
    EXPECT_EQ(started, 1);
    EXPECT_NEAR(o.position().x, 4 * 0.75f, 0.08);
}

TEST_F(TweenTest, YoyoLoopsReturnAndEndlessLoopsNeverComplete) {
    GameObject& a = world.create("a");
    GameObject& b = world.create("b");
    bool aDone = false, bDone = false;
    world.tweens().scale(a, 2, 0.5f).setLoops(2, LoopType::Yoyo).onComplete([&] { aDone = true; });
    world.tweens().scale(b, Vec3{0.9f, 0.9f, 1}, 0.8f).setLoops(-1, LoopType::Yoyo).onComplete([&] { bDone = true; });
    frames(30);
    EXPECT_NEAR(a.localScale.x, 2, 0.05);
    frames(31);
    EXPECT_TRUE(aDone);
    EXPECT_FLOAT_EQ(a.localScale.x, 1);
    frames(600);
    EXPECT_FALSE(bDone);
    EXPECT_GE(b.localScale.x, 0.9f);
    EXPECT_LE(b.localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(b.localScale.z, 1);
}

TEST_F(TweenTest, KillAllStopsWithoutCompleting) {
    GameObject& o = world.create("o");
    int completed = 0;
    world.tweens().move(o, {1, 0, 0}, 1).onComplete([&] { ++completed; });
    world.tweens().color(o, {0.5f, 0.5f, 0.5f, 1}, 0.5f).onComplete([&] { ++completed; });
    frames(10);
    world.tweens().killAll();
    const Vec3 where = o.position();
    frames(120);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(o.position(), where);
}

TEST_F(TweenTest, PauseAndResumeTouchOnlyTheGivenTargetKind) {
    GameObject& o = world.create("o");
    o.sprite = Sprite{};
    world.tweens().color(o, {0, 0, 0, 1}, 1).setEase(Ease::Linear);
    world.tweens().move(o, {1, 0, 0}, 1).setEase(Ease::Linear);
    frames(30);
    world.tweens().pause(o.id(), TweenTarget::Sprite);
    const float r = o.sprite->color.r;
    frames(15);
    EXPECT_FLOAT_EQ(o.sprite->color.r, r);   // the blink waits
    EXPECT_NEAR(o.position().x, 0.75f, 0.02); // the move goes on
    world.tweens().resume(o.id(), TweenTarget::Sprite);
    frames(40);
    EXPECT_FLOAT_EQ(o.sprite->color.r, 0);
}

TEST_F(TweenTest, CompletionStepsMayStartKillAndDestroy) {
    GameObject& o = world.create("o");
    GameObject& other = world.create("other");
    int second = 0;
    world.tweens().move(o, {1, 0, 0}, 0.1f).onComplete([&] {
        world.tweens().killAll(); // kills the one below too
        world.tweens().move(o, {2, 0, 0}, 0.1f).onComplete([&] { ++second; });
        world.destroy(other);
    });
    world.tweens().move(other, {5, 5, 0}, 0.5f);
    frames(30);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(o.position().x, 2);
    EXPECT_EQ(world.findByName("other"), nullptr);
}

TEST_F(TweenTest, TweenOfDestroyedObjectEndsQuietly) {
    GameObject& o = world.create("o");
    bool completed = false;
    world.tweens().move(o, {1, 0, 0}, 0.5f).onComplete([&] { completed = true; });
    frames(5);
    world.destroy(o);
    world.flush();
    frames(60);
    EXPECT_FALSE(completed);
    EXPECT_EQ(world.tweens().liveCount(), 0u);
}

TEST_F(TweenTest, TimeScaleZeroHoldsGameTimeButNotRealTime) {
    GameObject& o = world.create("o");
    world.tweens().move(o, {1, 0, 0}, 0.5f);
    int game = 0, real = 0;
    world.scheduler().after(0.2f, TimeKind::Game, {}, [&] { ++game; });
    world.scheduler().after(0.2f, TimeKind::Real, {}, [&] { ++real; });
    world.setTimeScale(0);
    frames(60);
    EXPECT_FLOAT_EQ(o.position().x, 0);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    world.setTimeScale(1);
    frames(60);
    EXPECT_EQ(game, 1);
    EXPECT_FLOAT_EQ(o.position().x, 1);
}

} // namespace
} // namespace sq::test
