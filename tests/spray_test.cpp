// Spraying in the real bathroom shows: the mist sprays what it touches, a sprayed stain foams up,
// and the seat view's ring turns to foam only when sprayed.
#include "level_scene_fixture.h"

namespace sq::test {
namespace {

TEST_F(BathroomScene, TheMistSpraysAStainAndItsFoamComesUpWhite) {
    GameObject& sprayer = obj("Tools/Sprayer");
    GameObject& stain = obj("Dirt/Stain1");
    GameObject& foam = obj("Dirt/Stain1/StainSpot1");
    stain.collider->enabled = true;
    EXPECT_EQ(foam.sprite->color.a, 0) << "no foam before the spray";
    // Only the mist, in front of the nozzle, reaches the stain: the bottle stays well clear.
    const Vec3 mist = obj("Tools/Sprayer/Particles").localPosition;
    sprayer.setPosition({stain.position().x - mist.x, stain.position().y - mist.y, 0});
    ASSERT_FALSE(sprayer.spriteBounds().overlaps(stain.colliderBounds()));
    sprayer.collider->enabled = true;
    frames(2);
    EXPECT_FALSE(stain.colliderLive()) << "sprayed";
    EXPECT_EQ(foam.sprite->color.a, 1);
}

TEST_F(BathroomScene, TheSeatViewsSprayerWaitsClearOfTheRing) {
    obj("BGMiniGame").setActive(true);
    GameObject& ring = obj("BGMiniGame/BathPinkLayer");
    GameObject& sprayer = obj("BGMiniGame/BathSprayer");
    ring.collider->enabled = true;
    const Color pink = ring.sprite->color;
    sprayer.setPosition({-5.1f, -2.8f, 0}); // where it waits to be taken
    sprayer.collider->enabled = true;
    frames(2);
    EXPECT_TRUE(ring.colliderLive());
    EXPECT_EQ(ring.sprite->color.g, pink.g);
    // Taken and brought over the ring, it sprays it to white foam.
    press(centre(sprayer));
    dragTo(centre(sprayer), {-1.5f, -2}, 0.3f);
    EXPECT_FALSE(ring.colliderLive());
    EXPECT_EQ(ring.sprite->color.g, 1);
}

} // namespace
} // namespace sq::test
