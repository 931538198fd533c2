// What a small hand needs of every level's layout: the settings gear well clear of anything a
// tool must rub, every item taken wherever it is drawn and big enough for a small finger.
#include "ads/house_ad_view.h"
#include "interaction/celebration.h"
#include "interaction/cleaning_contact.h"
#include "interaction/table_check.h"
#include "level_scene_fixture.h"

namespace sq::test {
namespace {

// Every room with tools and dirt: its scene and its director.
constexpr std::pair<const char*, const char*> kCleaningRooms[] = {{"Bathroom", "BathRoomMain"},
                                                                  {"Kitchen", "KitchenMain"},
                                                                  {"Train", "TrainMain"},
                                                                  {"PuppyBath", "PuppyBathMain"}};

// The gap between two rectangles: 0 when they touch or overlap.
float gap(const Bounds& a, const Bounds& b) {
    const float dx = std::max({0.0f, a.minX - b.maxX, b.minX - a.maxX});
    const float dy = std::max({0.0f, a.minY - b.maxY, b.minY - a.maxY});
    return std::hypot(dx, dy);
}

TEST(LevelLayout, TheGearKeepsAUnitClearOfAllDirt) {
    for (const auto& [scene, director] : kCleaningRooms) {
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

// The ad banner across the top is drawn over the room and takes every press on it (and asks the
// grown-ups' check). A germ, a button or an item reaching under it would send a child's tap on its
// top to the banner, so each keeps clear of it; close-up views count too, though they open later.
// Dirt is rubbed by a finger that already holds a tool, which the banner never takes, but dirt
// mostly hidden under an ad is dirt the child cannot see: at most a fifth of each may lie under it.
TEST(LevelLayout, NothingToTapOrTakeReachesUnderTheAdBannerAndNoDirtHidesThere) {
    const Bounds banner = houseBannerBounds();
    const auto under = [&](const Bounds& b) {
        const float w = std::max(0.0f, std::min(b.maxX, banner.maxX) - std::max(b.minX, banner.minX));
        const float h = std::max(0.0f, std::min(b.maxY, banner.maxY) - std::max(b.minY, banner.minY));
        return Bounds{0, 0, w, h};
    };
    // A hair's breadth is no fault: the oven's dial touches the strip by under a pixel of a phone.
    constexpr float kHair = 0.05f;
    for (const auto& [scene, director] : kCleaningRooms) {
        LoadedLevel level(scene, director);
        const std::string room = scene; // a structured binding cannot be captured by clang's lambdas
        int targets = 0, dirt = 0;
        level.world.forEachObject([&](GameObject& o) {
            if (!o.collider || o.ui || o.components().empty()) return;
            const Bounds b = o.colliderBounds();
            const Bounds hidden = under(b);
            const std::string where = room + " " + o.path() + " [" + std::to_string(b.minX) + ", " +
                                      std::to_string(b.minY) + ", " + std::to_string(b.maxX) + ", " +
                                      std::to_string(b.maxY) + "]";
            if (o.components().front()->grabReach() > 0) {
                ++targets;
                EXPECT_TRUE(hidden.width() <= kHair || hidden.height() <= kHair) << where;
            } else if (o.get<CleaningContact>()) {
                ++dirt;
                EXPECT_LE(hidden.width() * hidden.height(), b.width() * b.height() / 5) << where;
            }
        });
        EXPECT_GE(targets, 3) << scene << ": the level's targets were not found, so nothing was checked";
        EXPECT_GE(dirt, 5) << scene << ": the level's dirt was not found, so nothing was checked";
    }
}

// The smiling sun of every level's end, bobbing at its biggest, shows whole below the ad banner.
TEST(LevelLayout, TheCelebrationsSunStaysBelowTheAdBanner) {
    const Bounds banner = houseBannerBounds();
    for (const char* scene : {"Bathroom", "Kitchen", "Train", "PuppyBath", "DressUp"}) {
        LoadedLevel level(scene, nullptr);
        const GameObject& party = level.obj("Celebration");
        const auto* c = static_cast<const Celebration*>(party.get(Celebration::kTypeName));
        ASSERT_NE(c, nullptr) << scene;
        const GameObject& sun = *c->Smile;
        ASSERT_TRUE(sun.sprite.has_value()) << scene;
        const float top = sun.position().y + drawnSize(*sun.sprite).y * c->SmileScale * Celebration::kBobScale / 2;
        EXPECT_LE(top, banner.minY) << scene;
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

// Every item, tool and tap target of every level: its grab box holds its drawing and, with the
// forgiving reach, it is 2 units across. (The dress-up room's garments and tabs are buttons.)
TEST(LevelLayout, EveryTargetIsTakenWhereverDrawnAndTwoUnitsAcross) {
    for (const auto& [scene, director] : kCleaningRooms) {
        LoadedLevel level(scene, director);
        int targets = 0;
        level.world.forEachObject([&](GameObject& o) {
            targets += !o.ui && !o.components().empty() && o.components().front()->grabReach() > 0;
        });
        EXPECT_GE(targets, 3) << scene << ": the level's targets were not found, so nothing was checked";
        for (const std::string& p : grabProblems(level.world))
            ADD_FAILURE() << scene << ": " << p;
    }
}

// The check itself, on a made-up copy of the kitchen: the spoon's grab box cut back off its scoop
// and a tomato shrunk to a crumb both fail, naming what is wrong.
TEST(LevelLayout, TheTargetCheckFailsABoxOffItsDrawingAndATinyTarget) {
    LoadedLevel level("Kitchen", "KitchenMain");
    ASSERT_TRUE(grabProblems(level.world).empty());
    GameObject* spoon = nullptr;
    GameObject* tomato = nullptr;
    level.world.forEachObject([&](GameObject& o) {
        if (o.name() == "spoon") spoon = &o;
        if (!tomato && o.name().find("Tomato") == 0 && o.collider) tomato = &o;
    });
    ASSERT_TRUE(spoon && tomato);
    spoon->collider->size.x *= 0.6f;
    tomato->localScale = tomato->localScale * 0.2f;
    const std::vector<std::string> problems = grabProblems(level.world);
    ASSERT_EQ(problems.size(), 2u) << ::testing::PrintToString(problems);
    const auto says = [&](const std::string& who, const char* what) {
        return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.find(who) != std::string::npos && p.find(what) != std::string::npos;
        });
    };
    EXPECT_TRUE(says(spoon->path(), "does not hold its drawing")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(says(tomato->path(), "across with its reach")) << ::testing::PrintToString(problems);
}

} // namespace
} // namespace sq::test
