// The cleaning contact: fading, finishing, the single report, sounds and spray cleaning.
#include "interaction_fixture.h"

#include <cmath>

namespace sq::test {
namespace {

class CleaningContactTest : public InteractionTest {
protected:
    // A tool's cleaning part: all the dirt looks at is its name and its collider.
    GameObject& rubber(const std::string& name, float x, float y) { return boxAt(name, x, y); }
    void steps(int n, float step = kFixedStep) { frames(n, step); } // one physics step a frame
};

// What is left of a piece falls by 0.7 a second and its alpha is that squared: it lightens twice
// as fast as a steady fade at the first touch, and ends in the same time.
TEST_F(CleaningContactTest, FadesByPointSevenASecondAndEndsInTheStepItReachesZero) {
    for (const float step : {0.02f, 0.01f, 0.04f}) {
        SCOPED_TRACE(step);
        director->calls.clear();
        world.time().fixedDeltaTime = step;
        world.time().fixedAccumulator = 0;
        GameObject& piece = dirt("Loop", 0, 0);
        piece.sprite->color = {0.2f, 0.4f, 0.6f, 1};
        GameObject& cloth = rubber("Loop", 0.3f, 0);
        const int perSecond = static_cast<int>(std::lround(1 / step));
        steps(1, step);
        EXPECT_EQ(piece.sprite->color.r, 1); // the tint goes at the first step
        EXPECT_LT(piece.sprite->color.a, 1 - 1.9f * 0.7f * step); // twice a steady 0.7 a second at first
        steps(perSecond - 1, step);
        EXPECT_NEAR(piece.sprite->color.a, 0.3f * 0.3f, 1e-4); // the same rate whatever the step

        const int last = static_cast<int>(std::ceil(1.4286f / step - 1e-3f)); // gone after 1/0.7 s
        steps(last - perSecond - 1, step);
        EXPECT_GT(piece.sprite->color.a, 0);
        EXPECT_TRUE(piece.collider->enabled);
        EXPECT_EQ(callsOf("Cleaned"), 0);
        steps(1, step); // at or below zero: switched off and reported in this same step
        EXPECT_LE(piece.sprite->color.a, 0);
        EXPECT_FALSE(piece.collider->enabled);
        EXPECT_TRUE(piece.activeSelf());
        EXPECT_EQ(callsOf("Cleaned"), 1);
        steps(10, step);
        EXPECT_EQ(callsOf("Cleaned"), 1);
        world.destroy(piece);
        world.destroy(cloth);
        steps(1, step);
    }
}

TEST_F(CleaningContactTest, APieceAlreadyFadedOrAboutToFinishesAtTheFirstStep) {
    struct Case {
        float startAlpha, alphaAfter;
    };
    for (const Case c : {Case{0, 0}, Case{-0.5f, -0.5f}, Case{0.0001f, 0.01f - 0.7f * 0.02f}}) {
        SCOPED_TRACE(c.startAlpha);
        director->calls.clear();
        GameObject& piece = dirt("Loop", 0, 0);
        piece.sprite->color.a = c.startAlpha;
        GameObject& cloth = rubber("Loop", 0, 0);
        steps(1);
        EXPECT_NEAR(piece.sprite->color.a, c.alphaAfter, 1e-6);
        EXPECT_FALSE(piece.collider->enabled);
        EXPECT_EQ(callsOf("Cleaned"), 1);
        world.destroy(piece);
        world.destroy(cloth);
        steps(1);
    }
}

TEST_F(CleaningContactTest, ReportsOnceEvenWhenTouchedAgainInTheSameStep) {
    // Two tools of the right name on one piece, and a director that switches the piece's
    // collider back on as it is told: the second tool's contact in the same step, and every
    // later one, must not count the piece again.
    for (const char* name : {"Loop", "Spray", "Shot"}) {
        SCOPED_TRACE(name);
        director->calls.clear();
        GameObject& piece = dirt(name, 0, 0);
        piece.sprite->color.a = 0.005f;
        director->reopenOnClean = ObjRef(&piece);
        GameObject& one = rubber(name, -0.2f, 0);
        GameObject& two = rubber(name, 0.2f, 0);
        steps(20);
        EXPECT_EQ(callsOf("Cleaned"), 1);
        world.destroy(piece);
        world.destroy(one);
        world.destroy(two);
        steps(1);
    }
}

TEST_F(CleaningContactTest, WorkingSoundStartsOnEnterAndStopsShortlyAfterExitAndFinish) {
    const int grace = static_cast<int>(std::ceil(kLoopGraceSeconds / kFixedStep)); // steps of a grace
    GameObject& piece = dirt("Loop", 0, 0);
    GameObject& cloth = rubber("Loop", 3, 0);
    steps(1);
    cloth.localPosition = {0.5f, 0, 0};
    steps(1);
    EXPECT_EQ(traced("sound loop vacuum_loop"), 1);
    cloth.localPosition = {3, 0, 0};
    steps(grace - 1);
    EXPECT_EQ(traced("sound stop-loop"), 0); // still in its grace
    steps(2);
    EXPECT_EQ(traced("sound stop-loop"), 1);
    cloth.localPosition = {0.5f, 0, 0};
    steps(1);
    EXPECT_EQ(traced("sound loop vacuum_loop"), 2); // an enter after the stop starts it again
    const float left = piece.sprite->color.a;       // a half-faded piece goes on from where it was
    EXPECT_NEAR(left, (1 - 2 * 0.014f) * (1 - 2 * 0.014f), 1e-5);
    steps(100);
    EXPECT_FALSE(piece.collider->enabled);
    EXPECT_EQ(traced("sound stop-loop"), 2);

    // A one-shot row plays at each enter and leaves a running loop alone on exit.
    GameObject& smear = dirt("Shot", 5, 3);
    GameObject& wiper = rubber("Shot", 8, 3);
    SoundManager::instance->PlayLoop("music_loop");
    steps(1);
    for (int i = 0; i < 2; ++i) {
        wiper.localPosition = {5.5f, 3, 0};
        steps(1);
        wiper.localPosition = {8, 3, 0};
        steps(grace + 1);
    }
    EXPECT_EQ(traced("sound effect wiper_squeak"), 2);
    EXPECT_EQ(traced("sound stop-loop"), 2);
    EXPECT_TRUE(smear.activeSelf());
}

// A tool (one unit wide) dragged over three pieces, finishing the middle one on the way: its loop
// starts once and stops only after the last piece. The gaps: wider than the tool (off all dirt for
// a moment), as wide (one left as the next is entered) and none (on two at once).
TEST_F(CleaningContactTest, ALoopStaysSteadyAcrossPiecesAndStopsAfterTheLast) {
    const int grace = static_cast<int>(std::ceil(kLoopGraceSeconds / kFixedStep));
    for (const float gap : {1.3f, 1.0f, 0.0f}) {
        SCOPED_TRACE(gap);
        const int starts = traced("sound loop vacuum_loop"), stops = traced("sound stop-loop");
        GameObject& a = dirt("Loop", 0, 0);
        GameObject& b = dirt("Loop", 1 + gap, 0);
        GameObject& c = dirt("Loop", 2 * (1 + gap), 0);
        b.sprite->color.a = 0.0625f; // finished near the end of the tool's 20 steps over it
        GameObject& cloth = rubber("Loop", -3, 0);
        steps(1);
        for (float x = -1; x < 2 * (1 + gap) + 1.2f; x += 0.1f) { // 5 units a second
            cloth.localPosition = {x, 0, 0};
            steps(1);
        }
        EXPECT_FALSE(b.collider->enabled);
        EXPECT_EQ(traced("sound loop vacuum_loop"), starts + 1);
        EXPECT_EQ(traced("sound stop-loop"), stops);
        cloth.localPosition = {20, 0, 0};
        steps(grace + 1);
        EXPECT_EQ(traced("sound loop vacuum_loop"), starts + 1);
        EXPECT_EQ(traced("sound stop-loop"), stops + 1);
        for (GameObject* o : {&a, &b, &c, &cloth})
            world.destroy(*o);
        steps(1);
    }
}

// Letting go or the director stopping the loop stops it at once, and drops a stop that waits.
TEST_F(CleaningContactTest, AStopByHandIsImmediateAndAPlayCancelsAWaitingStop) {
    begin();
    SoundManager& sound = *SoundManager::instance;
    sound.RubLoop("vacuum_loop");
    sound.StopLoopSoon();
    sound.PlayLoop("spray_loop"); // another loop started in the grace is not cut by it
    steps(20);
    EXPECT_EQ(traced("sound stop-loop"), 0);
    sound.StopLoopSoon();
    sound.StopLoop();
    EXPECT_EQ(traced("sound stop-loop"), 1);
    sound.RubLoop("vacuum_loop");
    sound.RubLoop("vacuum_loop");
    EXPECT_EQ(traced("sound loop vacuum_loop"), 2); // once more since the stop, not twice
}

TEST_F(CleaningContactTest, SprayCleanFinishesAtTheFirstTouch) {
    struct Case {
        const char* row;
        bool childWhite, blinkStopped;
    };
    for (const Case c : {Case{"Spray", true, true}, Case{"Plain", false, false}}) {
        SCOPED_TRACE(c.row);
        director->calls.clear();
        GameObject& stain = dirt(c.row, 0, 0);
        stain.sprite->color = {0.5f, 0.5f, 0.5f, 0.8f};
        GameObject& spot = world.create("Spot", &stain);
        spot.sprite.emplace();
        spot.sprite->color = {0.3f, 0.2f, 0.1f, 1};
        world.tweens().color(stain, {0.2f, 0.2f, 0.2f, 1}, 0.5f).setLoops(-1);
        world.tweens().scale(stain, 1.1f, 0.5f).setLoops(-1);
        GameObject& sprayer = rubber(c.row, 0.5f, 0);
        steps(1);
        // White at once; a blink left running by the plain spray goes on tinting it afterwards.
        if (c.blinkStopped) {
            EXPECT_EQ(stain.sprite->color, (Color{1, 1, 1, 1}));
        }
        EXPECT_EQ(spot.sprite->color == (Color{1, 1, 1, 1}), c.childWhite);
        EXPECT_FALSE(stain.collider->enabled);
        EXPECT_EQ(callsOf("Cleaned"), 1);
        bool blink = false, pulse = false;
        for (const Tween* t : world.tweens().of(stain.id()))
            (t->property() == TweenProperty::Color ? blink : pulse) = true;
        EXPECT_EQ(blink, !c.blinkStopped);
        EXPECT_TRUE(pulse); // the pulse of the object itself goes on
        world.destroy(stain);
        world.destroy(sprayer);
        steps(1);
    }
}

TEST_F(CleaningContactTest, CompanionsFadeFromTheirOwnAlphaAndObjectOffHidesThePiece) {
    GameObject& stain = world.create("Stain");
    stain.sprite.emplace();
    stain.sprite->color.a = 0.5f;
    GameObject& spot = dirt("Parent", 0, 0, &stain);
    GameObject& rag = rubber("Parent", 0.3f, 0);
    GameObject& smear = dirt("Child", 5, 0);
    GameObject& speck = world.create("Speck", &smear);
    speck.sprite.emplace();
    GameObject& brush = rubber("Child", 5.3f, 0);
    GameObject& web = dirt("Shot", -5, 0);
    GameObject& thread = world.create("Thread", &web);
    GameObject& duster = rubber("Shot", -5.3f, 0);
    steps(50); // one second
    EXPECT_NEAR(spot.sprite->color.a, 0.09f, 1e-4);
    EXPECT_NEAR(stain.sprite->color.a, 0, 1e-4); // from its own half: nearly gone already
    EXPECT_NEAR(speck.sprite->color.a, 0.09f, 1e-4);
    EXPECT_TRUE(web.activeSelf());
    steps(30);
    EXPECT_FALSE(spot.collider->enabled);
    EXPECT_FALSE(web.activeSelf());
    EXPECT_FALSE(thread.activeInHierarchy());
    EXPECT_EQ(callsOf("Cleaned"), 3);
    (void)rag, (void)brush, (void)duster;
}

TEST_F(CleaningContactTest, OnlyTheNamedToolCleans) {
    GameObject& piece = dirt("Loop", 0, 0);
    GameObject& unknown = dirt("Nobody", 3, 0); // names a tool the table does not know
    rubber("loop", 0, 0);                       // case matters
    rubber("Loop (1)", 0.2f, 0);
    rubber("Nobody", 3, 0);
    steps(100);
    EXPECT_EQ(piece.sprite->color.a, 1);
    EXPECT_EQ(unknown.sprite->color.a, 1);
    EXPECT_TRUE(piece.collider->enabled);
    EXPECT_TRUE(director->calls.empty());
    EXPECT_EQ(traced("sound loop vacuum_loop"), 0);
}

} // namespace
} // namespace sq::test
