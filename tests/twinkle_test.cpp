// Nearly clean dirt twinkles where it is, in the real bathroom, until the piece is gone.
#include "level_scene_fixture.h"
#include "interaction/cleaning_contact.h"

namespace sq::test {
namespace {

class TwinkleTest : public BathroomScene {
  protected:
    [[nodiscard]] GameObject* twinkleOf(const GameObject& piece) {
        for (GameObject* c : piece.children())
            if (c->name() == "Twinkle") return c;
        return nullptr;
    }
    [[nodiscard]] bool twinkles(const GameObject& piece) {
        const GameObject* t = twinkleOf(piece);
        return t && t->activeInHierarchy() && t->sprite->shown;
    }
};

TEST_F(TwinkleTest, APieceLeftAtOneFifthTwinklesPulsingAtItsPlaceUntilItIsClean) {
    GameObject& mirror = obj("Dirt/MirrorSmudge");
    ASSERT_TRUE(mirror.colliderLive());
    mirror.sprite->color.a = 0.3f;
    frames(2);
    EXPECT_FALSE(twinkles(mirror)) << "still plain to see";
    mirror.sprite->color.a = 0.2f;
    frames(2);
    ASSERT_TRUE(twinkles(mirror));
    const GameObject& star = *twinkleOf(mirror);
    EXPECT_EQ(star.position(), mirror.position());
    EXPECT_GT(star.sprite->order, mirror.sprite->order);
    // It pulses.
    float smallest = 10, largest = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        smallest = std::min(smallest, star.lossyScale().x);
        largest = std::max(largest, star.lossyScale().x);
    }
    EXPECT_GT(largest - smallest, 0.2f);
    // The wiper rubs the rest away: the twinkle goes with the piece.
    seconds(1.5f);
    GameObject& wiper = obj("Tools/wipper");
    press(centre(wiper));
    dragTo(centre(wiper), centre(mirror), 0.3f);
    for (int i = 0; i < 120 && mirror.colliderLive(); ++i)
        dragTo(centre(mirror), {centre(mirror).x + (i % 2 ? 0.3f : -0.3f), centre(mirror).y}, 0.05f);
    ASSERT_FALSE(mirror.colliderLive());
    EXPECT_FALSE(twinkles(mirror));
}

TEST_F(TwinkleTest, DirtWaitingForItsTaskNeverTwinkles) {
    GameObject& dust = obj("Dirt/VeccumeDust0");
    ASSERT_FALSE(dust.colliderLive());
    dust.sprite->color.a = 0.1f;
    frames(5);
    EXPECT_FALSE(twinkles(dust));
}

} // namespace
} // namespace sq::test
