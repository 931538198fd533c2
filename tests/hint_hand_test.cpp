// The hint hand in the real bathroom: when it comes, what sends it away, and where it is drawn.
#include "level_scene_fixture.h"
#include "interaction/hint_hand.h"

#include <functional>
#include <set>
#include <tuple>

namespace sq::test {
namespace {

class HintHandTest : public BathroomScene {
  protected:
    [[nodiscard]] bool handShown() { return obj("HintHand/Hand").sprite->shown; }
    [[nodiscard]] Vec2 fingertip() {
        const Vec3 p = obj("HintHand").position();
        return {p.x, p.y};
    }
};

TEST_F(HintHandTest, ComesAfterSixQuietSecondsAndShowsTheWiperOnTheMirror) {
    seconds(5.9f);
    EXPECT_FALSE(handShown());
    EXPECT_EQ(traced("hint show"), 0);
    seconds(0.2f);
    EXPECT_TRUE(handShown());
    EXPECT_EQ(traced("hint show wipper MirrorSmudge"), 1);
    // It starts on the wiper, then brings it over the mirror and rubs there.
    EXPECT_LT(std::hypot(fingertip().x - centre(obj("Tools/wipper")).x,
                         fingertip().y - centre(obj("Tools/wipper")).y),
              0.2f);
    seconds(2);
    EXPECT_TRUE(obj("Dirt/MirrorSmudge").colliderBounds().contains(fingertip().x, fingertip().y));
    EXPECT_TRUE(obj("HintHand/Ghost").sprite->shown) << "the wiper's copy goes with the hand";
    // Loop after loop it shows the same move, traced once.
    seconds(10);
    EXPECT_TRUE(handShown());
    EXPECT_EQ(traced("hint show"), 1);
    EXPECT_EQ(traced("hint hide"), 0);
}

TEST_F(HintHandTest, GoesAtTheFirstTouchAndComesBackAfterTheNextSixQuietSeconds) {
    seconds(6.5f);
    ASSERT_TRUE(handShown());
    tap({-3, 3.8f}); // the wall, where nothing is
    EXPECT_FALSE(handShown());
    EXPECT_EQ(traced("hint hide"), 1);
    seconds(5.8f);
    EXPECT_FALSE(handShown());
    seconds(0.3f);
    EXPECT_TRUE(handShown());
    EXPECT_EQ(traced("hint show wipper MirrorSmudge"), 2);
}

TEST_F(HintHandTest, StaysAwayWhileAToolIsHeld) {
    seconds(1.5f);
    GameObject& wiper = obj("Tools/wipper");
    press(centre(wiper));
    seconds(8); // held still, doing nothing
    EXPECT_FALSE(handShown());
    EXPECT_EQ(traced("hint show"), 0);
    release(centre(wiper));
    seconds(6.2f);
    EXPECT_TRUE(handShown());
}

// Every panel that sits over the room keeps the hand away; once it goes, the quiet starts over.
TEST_F(HintHandTest, StaysAwayUnderEveryPanelOverTheRoom) {
    struct Panel {
        const char* what;
        const char* path;
        std::function<void()> open, close;
    };
    const Panel panels[] = {
        {"the settings panel", "SettingPopup/SettingPanel",
         [this] { tap(centre(obj("SettingPopup/SettingButton"))); },
         [this] { tap(centre(obj("SettingPopup/SettingPanel/Close"))); }},
        // Classroom mode's close question, which a grown-up answers.
        {"the classroom close question", "Classroom/ClosePanel",
         [this] {
             world.setKiosk(true);
             world.requestClose();
         },
         [this] { tap(centre(obj("Classroom/ClosePanel/StayInGame"))); }},
    };
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.what);
        const int shownBefore = traced("hint show wipper MirrorSmudge");
        tap({-3, 3.8f}); // the wall: the quiet starts here
        seconds(1);
        p.open();
        seconds(0.1f);
        ASSERT_TRUE(obj(p.path).activeInHierarchy());
        seconds(12);
        EXPECT_FALSE(handShown());
        EXPECT_EQ(traced("hint show wipper MirrorSmudge"), shownBefore);
        p.close();
        seconds(0.1f);
        ASSERT_FALSE(obj(p.path).activeInHierarchy());
        seconds(6.2f);
        EXPECT_TRUE(handShown());
    }
}

TEST_F(HintHandTest, DrawsAboveTheRoomAndTakesNoTouch) {
    const GameObject& hand = obj("HintHand");
    const GameObject& art = obj("HintHand/Hand");
    EXPECT_FALSE(hand.collider || hand.ui || art.collider || art.ui);
    EXPECT_EQ(art.sprite->layer, "DragLayer");
    int highest = 0;
    world.forEachObject([&](GameObject& o) {
        if (o.sprite && o.sprite->layer == "DragLayer" && &o != &art && o.name() != "Ghost")
            highest = std::max(highest, o.sprite->order);
    });
    EXPECT_GT(art.sprite->order, highest);
    // Shown over the wiper, a press there still takes the wiper.
    seconds(6.1f);
    ASSERT_TRUE(handShown());
    press(fingertip());
    EXPECT_EQ(world.input().pressedObject(), obj("Tools/wipper").id());
}

TEST_F(HintHandTest, ShowsTheWayOnWithTheWholeHandOnScreen) {
    GameObject& arrow = obj("Canvas/NextScene");
    ASSERT_TRUE(autoplayUntil(240, [&] { return arrow.activeSelf(); }));
    seconds(6.5f);
    ASSERT_EQ(traced("hint show tap NextScene"), 1);
    // The arrow sits in the bottom-right corner: the hand comes to it mirrored, from above left.
    const Bounds hand = obj("HintHand/Hand").spriteBounds();
    EXPECT_TRUE(hand.minX >= -8.89f && hand.maxX <= 8.89f && hand.minY >= -5 && hand.maxY <= 5)
        << hand.minX << " " << hand.minY << " " << hand.maxX << " " << hand.maxY;
}

// Every hint a level gives on the way through it, the built-in player playing: the whole hand is
// inside the room at every frame of it.
TEST(HintHandInEveryLevel, StaysWholeOnScreenAndIsTheOnlyHand) {
    const std::tuple<const char*, const char*, float> levels[] = {
        {"Bathroom", "BathRoomMain", 240}, {"Kitchen", "KitchenMain", 420}, {"Train", "TrainMain", 300}};
    for (const auto& [levelScene, director, most] : levels) {
        const char* const scene = levelScene; // lambdas below may not capture a structured binding
        LoadedLevel level(scene, director);
        auto* hand = level.obj("HintHand").get<HintHand>();
        ASSERT_NE(hand, nullptr) << scene;
        std::set<std::string> seen;
        const auto ownHandShows = [&] {
            bool shows = false;
            level.world.forEachObject([&](const GameObject& o) {
                shows = shows || (o.sprite && o.sprite->shown && o.activeInHierarchy() &&
                                  o.sprite->image.ends_with("/hint_ring.svg"));
            });
            return shows;
        };
        int frame = 0;
        level.autoplayUntil(most, [&] {
            if (++frame % 30 != 0) return level.world.scene().name != scene;
            const Move m = nextMove(level.world);
            if (m.kind != MoveKind::Rub && m.kind != MoveKind::Carry && m.kind != MoveKind::Tap &&
                m.kind != MoveKind::Next)
                return false;
            const std::string what = (m.tool ? m.tool->name() : "tap") + " " + (m.target ? m.target->name() : "");
            if (!seen.insert(what).second) return false;
            const bool ownBefore = ownHandShows();
            for (const Bounds& b : hand->sweep(m)) {
                if (b.minX >= -8.89f && b.maxX <= 8.89f && b.minY >= -5 && b.maxY <= 5) continue;
                ADD_FAILURE() << scene << ": " << what << " shows the hand at " << b.minX << ".." << b.maxX
                              << " x " << b.minY << ".." << b.maxY;
                break;
            }
            // sweep() leaves the hand hidden and the room's own hands as they were.
            EXPECT_EQ(ownHandShows(), ownBefore) << scene << ": " << what;
            return false;
        });
        EXPECT_GT(seen.size(), 5u) << scene;
    }
}

TEST(HintHandInEveryLevel, HidesTheRoomsOwnPointingHandWhileItShows) {
    LoadedLevel train("Train", "TrainMain");
    GameObject& ring = train.obj("Hints/WiperIndicator");
    ASSERT_TRUE(train.autoplayUntil(120, [&] { return ring.activeInHierarchy(); }));
    train.seconds(6.5f);
    ASSERT_TRUE(train.obj("HintHand").get<HintHand>()->showing());
    EXPECT_FALSE(ring.sprite->shown) << "one hand at a time";
    train.tap({8, 4.5f});
    EXPECT_TRUE(ring.sprite->shown) << "the room's own hand comes back when the hint goes";
}

TEST(HandPose, PressesCarriesAndLetsGoWithinOneLoop) {
    const Vec2 from{0, 0}, to{4, 2};
    const float loop = handLoopSeconds(MoveKind::Carry);
    const HandPose start = handPose(MoveKind::Carry, from, to, 0);
    EXPECT_EQ(start.alpha, 0);
    EXPECT_EQ(start.press, 0);
    const HandPose pressed = handPose(MoveKind::Carry, from, to, 0.7f);
    EXPECT_EQ(pressed.press, 1);
    EXPECT_NEAR(pressed.at.x, from.x, 1e-4f);
    const HandPose there = handPose(MoveKind::Carry, from, to, 2.3f);
    EXPECT_NEAR(there.at.x, to.x, 1e-4f);
    EXPECT_NEAR(there.at.y, to.y, 1e-4f);
    EXPECT_EQ(handPose(MoveKind::Carry, from, to, 2.7f).press, 0);
    EXPECT_EQ(handPose(MoveKind::Carry, from, to, loop - 0.01f).alpha, 0) << "each loop ends unseen";
    // A tap comes down onto its target and presses it twice.
    int presses = 0;
    bool down = false;
    for (float t = 0; t < handLoopSeconds(MoveKind::Tap); t += 0.01f) {
        const HandPose p = handPose(MoveKind::Tap, to, to, t);
        if (p.press > 0.9f && !down) ++presses;
        down = p.press > 0.9f;
        if (down) {
            EXPECT_NEAR(p.at.x, to.x, 1e-4f);
        }
    }
    EXPECT_EQ(presses, 2);
}

} // namespace
} // namespace sq::test
