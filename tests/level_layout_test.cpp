// What a small hand needs of every level's layout: the settings gear well clear of anything a
// tool must rub, and the bathroom's items big enough to take.
#include "level_scene_fixture.h"
#include "interaction/cleaning_contact.h"

namespace sq::test {
namespace {

// The gap between two rectangles: 0 when they touch or overlap.
float gap(const Bounds& a, const Bounds& b) {
    const float dx = std::max({0.0f, a.minX - b.maxX, b.minX - a.maxX});
    const float dy = std::max({0.0f, a.minY - b.maxY, b.minY - a.maxY});
    return std::hypot(dx, dy);
}

TEST(LevelLayout, TheGearKeepsAUnitClearOfAllDirt) {
    const std::pair<const char*, const char*> levels[] = {
        {"Bathroom", "BathRoomMain"}, {"Kitchen", "KitchenMain"}, {"Train", "TrainMain"}};
    for (const auto& [scene, director] : levels) {
        LoadedLevel level(scene, director);
        const char* name = scene;
        const GameObject& gear = level.obj("SettingPopup/SettingButton");
        ASSERT_TRUE(gear.ui) << scene;
        const Vec3 g = gear.position();
        const Bounds gearRect{g.x - gear.ui->size.x / 2, g.y - gear.ui->size.y / 2, g.x + gear.ui->size.x / 2,
                              g.y + gear.ui->size.y / 2};
        int dirt = 0;
        level.world.forEachObject([&](GameObject& o) {
            if (o.get<CleaningContact>() && o.collider) {
                ++dirt;
                EXPECT_GE(gap(gearRect, o.colliderBounds()), 1.0f) << name << " " << o.path();
            }
        });
        EXPECT_GE(dirt, 5) << name << ": the level's dirt was not found, so nothing was checked";
    }
}

// A towel or bottle a small finger cannot find is one the child gives up on: each is drawn, and
// taken from a box, at least 1.2 units across its narrower side.
TEST_F(BathroomScene, EveryItemIsDrawnAndTakenAtLeastOnePointTwoAcross) {
    for (const char* item :
         {"Items/LowerTowel", "Items/ShelfTowal", "Items/BathCleaner", "Items/SeatCleaner"}) {
        const GameObject& o = obj(item);
        const Bounds b = o.colliderBounds();
        EXPECT_GE(std::min(b.width(), b.height()), 1.2f - 1e-4f) << item << " grab box";
        ASSERT_TRUE(o.sprite.has_value()) << item;
        const Vec2 size = drawnSize(*o.sprite);
        const Vec3 scale = o.lossyScale();
        EXPECT_GE(std::min(size.x * std::abs(scale.x), size.y * std::abs(scale.y)), 1.2f - 1e-4f)
            << item << " as drawn";
    }
}

} // namespace
} // namespace sq::test
