// What every touch answers, in the shared mechanics: drops right and wrong, a finished piece of
// dirt, the level's end; and the check that each tool's sound is its own, over every level.
#include "level_scene_fixture.h"
#include "interaction/celebration.h"
#include "interaction/sound_check.h"
#include "interaction_fixture.h"
#include "level_room_fixture.h"
#include "levels/kitchen/kitchen_main.h"

#include <tuple>

namespace sq::test {
namespace {

using A = PointerAction;

class TouchAnswersTest : public InteractionTest {
  protected:
    TouchAnswersTest() {
        SoundManager& s = *world.mainCamera()->get<SoundManager>();
        s.placed = "placed";
        s.notThere = "not_there";
        s.pieceDone = "chime";
        s.fanfare = "fanfare";
    }
    void dragAndLetGo(float fromX, float fromY, float toX, float toY) {
        pointer(A::Down, fromX, fromY);
        frames(1);
        pointer(A::Move, toX, toY);
        frames(1);
        pointer(A::Up, toX, toY);
        frames(1);
    }
};

TEST_F(TouchAnswersTest, ADropIntoItsPlaceSaysPlacedAndAnyOtherMeantDropSaysNotThere) {
    struct Case {
        const char* what;
        const char* tool;
        float toX, toY;
        int placed, notThere;
    };
    const Case cases[] = {
        {"the item in its zone", "Item", 1.5f, 1.5f, 1, 0},
        {"the item let go far from it", "Item", -4, 3, 0, 1},
        {"the item only touched, a little off", "Item", -2.7f, -2.2f, 0, 0},
        {"the item beside its zone", "Item", 2.4f, 1.5f, 0, 1},
        {"a cleaning tool, which has no place", "Brush", -4, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int placed0 = traced("sound effect placed"), notThere0 = traced("sound effect not_there");
        GameObject& t = tool(c.tool, -3, -2);
        begin();
        dragAndLetGo(-3, -2, c.toX, c.toY);
        EXPECT_EQ(traced("sound effect placed") - placed0, c.placed);
        EXPECT_EQ(traced("sound effect not_there") - notThere0, c.notThere);
        frames(40); // home again, or settled
        world.destroy(t);
        frames(1);
    }
}

// Taken while it still hops (it has just become usable) and placed at once: the squash starts
// from the size it rests at, not from the hop.
TEST_F(TouchAnswersTest, APlacedItemSquashesAndComesBackToItsOwnScale) {
    GameObject& item = tool("Item", -3, -2);
    item.localScale = {0.8f, 0.8f, 1};
    begin();
    pointer(A::Down, -3, -2);
    frames(1);
    pointer(A::Move, 1.5f, 1.5f);
    frames(1);
    frames(4); // 0.07 s into the squash
    EXPECT_GT(item.localScale.x, 0.8f * 1.05f);
    EXPECT_LT(item.localScale.y, 0.8f * 0.95f);
    frames(10);
    EXPECT_EQ(item.localScale, (Vec3{0.8f, 0.8f, 1}));
}

TEST_F(TouchAnswersTest, AFinishedPieceChimesOnceWithASparkleAtItsPlace) {
    SoundManager& s = *world.mainCamera()->get<SoundManager>();
    GameObject& sparkle = world.create("Sparkle");
    sparkle.particles.emplace();
    s.PieceSparkle = ObjRef(&sparkle);
    GameObject& piece = dirt("Loop", 2, 1);
    GameObject& cloth = boxAt("Loop", 2.2f, 1);
    frames(60); // half way: no chime yet
    EXPECT_EQ(traced("sound effect chime"), 0);
    EXPECT_TRUE(sparkle.particles->live.empty());
    frames(60);
    EXPECT_EQ(traced("sound effect chime"), 1);
    EXPECT_EQ(sparkle.position(), (Vec3{2, 1, 0}));
    EXPECT_FALSE(sparkle.particles->live.empty());
    frames(30);
    EXPECT_EQ(traced("sound effect chime"), 1) << "a piece chimes once";
    (void)piece, (void)cloth;
}

TEST_F(TouchAnswersTest, TheCelebrationPlaysForTwoSecondsThenTheLevelGoesOn) {
    GameObject& party = world.create("Celebration");
    GameObject& confetti = world.create("Confetti", &party);
    confetti.particles.emplace();
    confetti.particles->style = "confetti";
    confetti.particles->count = 40;
    confetti.particles->spread = 8;
    GameObject& smile = world.create("Smile", &party);
    smile.sprite.emplace();
    smile.setActive(false);
    auto& c = world.addComponent<Celebration>(party);
    c.Confetti = ObjRef(&confetti);
    c.Smile = ObjRef(&smile);
    begin();
    int arrows = 0;
    celebrate(*director, [&] { ++arrows; });
    frames(1);
    EXPECT_EQ(traced("level celebrate"), 1);
    EXPECT_EQ(traced("sound effect fanfare"), 1);
    EXPECT_TRUE(smile.activeSelf());
    ASSERT_EQ(confetti.particles->live.size(), 40u);
    float left = 0, right = 0;
    for (const Particle& q : confetti.particles->live) {
        left = std::min(left, q.pos.x);
        right = std::max(right, q.pos.x);
    }
    EXPECT_LT(left, -4);
    EXPECT_GT(right, 4) << "over the whole room, not from one spot";
    frames(110); // 1.85 s
    EXPECT_EQ(arrows, 0);
    frames(12);
    EXPECT_EQ(arrows, 1);
    frames(30);
    EXPECT_FALSE(smile.activeSelf()) << "the sun goes as the level goes on";

    // In a room without the piece the level goes on at once.
    world.destroy(party);
    frames(1);
    celebrate(*director, [&] { ++arrows; });
    EXPECT_EQ(arrows, 2);
}

TEST(SoundNames, EveryLevelsToolsAndFieldsPlayTheirOwnSounds) {
    const std::tuple<const char*, const char*, const DirtTable*> levels[] = {
        {"Bathroom", "BathRoomMain", &levelFile("bathroom").dirt},
        {"Kitchen", "KitchenMain", &kitchenDirtTable()},
        {"Train", "TrainMain", &levelFile("train").dirt},
    };
    for (const auto& [scene, type, dirt] : levels) {
        LoadedLevel level(scene, type);
        const Component* director = level.obj("Main Camera").get(type);
        ASSERT_TRUE(director) << scene;
        EXPECT_EQ(soundNameProblems(*director, *dirt), std::vector<std::string>{}) << scene;
    }
}

TEST(SoundNames, AToolsLoopOnAnotherToolsWorkIsNamed) {
    LoadedLevel level("Kitchen", "KitchenMain");
    Component& kitchen = *level.obj("Main Camera").get("KitchenMain");
    const auto set = [&](const char* field, const char* clip) {
        kitchen.type().field(field)->set(kitchen, FieldValue{std::string(clip)});
    };
    set("OvenSound", "vacuum_loop");
    set("MopSound", "brush_scrub");
    set("SpoonFillingSound", "pop"); // a clip named for no tool fits anywhere
    EXPECT_EQ(soundNameProblems(kitchen, kitchenDirtTable()),
              (std::vector<std::string>{
                  "the dirt of 'Mop' (MopSound) plays 'brush_scrub', the brush's sound, not the mop's",
                  "field 'MopSound' plays 'brush_scrub', the brush's sound, not the mop's",
                  "field 'OvenSound' plays 'vacuum_loop', the vacuum's sound, not the oven's"}));
    EXPECT_EQ(soundOwner("MoppingSound"), "wiper") << "the wiper's wet swish, not the mop's";
    EXPECT_EQ(soundOwner("GermSound"), "");
}

} // namespace
} // namespace sq::test
