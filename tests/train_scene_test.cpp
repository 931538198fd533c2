// The real train scene with the real tools, dirt and director: garbage and tools counted where
// they land, the bin and the box filled exactly once however quickly they are filled, the door
// sequence, the hints, nothing picked up while it flies in, and a scene that cannot be finished
// refused at its line.
#include "interaction/draggable_tool.h"
#include "interaction/level_director.h"
#include "level_scene_fixture.h"

#include <functional>
#include <vector>

namespace sq::test {
namespace {

constexpr Vec2 kBinZone{1.21f, -2.96f};
constexpr Vec2 kBoxZone{-1.8f, -2.42f};
const char* const kGarbage[] = {"Platform/Litter0/Garbage", "Platform/Litter1/Garbage",
                                "Platform/Litter2/Garbage"};
const char* const kTools[] = {"Platform/Spare0/Tools", "Platform/Spare1/Tools", "Platform/Spare2/Tools",
                              "Platform/Spare3/Tools"};

// One train level per case: the tables below play each case in a level of its own.
class TrainLevel : public LevelScene {
  public:
    TrainLevel() : LevelScene("Train", "TrainMain") {}
    void TestBody() override {}

    using LevelScene::counter;
    using LevelScene::frames;
    using LevelScene::obj;
    using LevelScene::press;
    using LevelScene::release;
    using LevelScene::seconds;
    using LevelScene::traced;
    using LevelScene::world;

    void report(const char* handler, int times) {
        for (int i = 0; i < times; ++i)
            world.call(director(), handler);
    }
    // What a drop on the item's own zone does before it tells the director, which it tells by the
    // zone's report.
    void dropped(const char* item, const char* into) {
        GameObject& o = obj(item);
        removeDragAndCollider(world, o);
        ASSERT_TRUE(world.callWithItem(director(), into, o)) << into;
    }
    void until(const std::string& traced, float most = 10) {
        for (int i = 0; i < static_cast<int>(most / kDt) && this->traced(traced) == 0; ++i)
            frames(1);
        ASSERT_GT(this->traced(traced), 0) << traced;
    }

    // The level moved on by its reports, stage by stage, each to the moment its next task is live.
    void mudDone() {
        report("WiperCleanComplete", 3);
        seconds(2.05f); // the wiper leaves in 1 s, the bin comes in 1 s
    }
    void garbageDone() {
        dropAll(kGarbage, "GarbageInCan");
        seconds(1.55f);
    }
    void toolsDone() {
        dropAll(kTools, "ToolsInCan");
        seconds(3.05f); // landing, the box, the extinguisher, the cap, then the cloth comes in
    }
    template <std::size_t N> void dropAll(const char* const (&items)[N], const char* into) {
        for (const char* item : items)
            dropped(item, into);
    }
    void cleaned(const char* handler) {
        report(handler, 3);
        seconds(1.05f); // the tool leaves, the next comes in
    }
    void stages(int n) {
        const std::function<void()> all[] = {
            [this] { mudDone(); },
            [this] { garbageDone(); },
            [this] { toolsDone(); },
            [this] { cleaned("DustCleanWithCleaner"); },
            [this] { cleaned("DustCleanWithSprayer"); },
            [this] { cleaned("Cleaner1CleanComplete"); },
        };
        for (int i = 0; i < n; ++i)
            all[i]();
    }

    // Press on an item and move it in one step so that its position lands on `zone`; let go.
    void drop(GameObject& item, Vec2 zone) {
        const Vec2 grab = centre(item);
        const Vec2 toPivot{item.position().x - grab.x, item.position().y - grab.y};
        press(grab);
        dragTo(grab, {zone.x - toPivot.x, zone.y - toPivot.y}, 0);
        release({zone.x - toPivot.x, zone.y - toPivot.y});
    }
    [[nodiscard]] static Vec2 centre(const GameObject& o) { return LevelScene::centre(o); }
    [[nodiscard]] static bool held(const GameObject& o) { return o.sprite->layer == "DragLayer"; }
    [[nodiscard]] static bool near(const Vec3& a, const Vec3& b) {
        return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
    }
    [[nodiscard]] int cheers() { return traced("sound effect cheer_"); }
    [[nodiscard]] bool shown(const char* field) {
        const auto objs = directorObjects(director(), field);
        return !objs.empty() &&
               std::all_of(objs.begin(), objs.end(), [](GameObject* o) { return o->activeSelf(); });
    }
    [[nodiscard]] bool hidden(const char* field) {
        const auto objs = directorObjects(director(), field);
        return std::none_of(objs.begin(), objs.end(), [](GameObject* o) { return o->activeSelf(); });
    }
};

using TrainScene = TrainLevel;

TEST_F(TrainScene, GarbageAndToolsCountWhenTheyHaveLandedOneSecondAfterTheirDrop) {
    const struct {
        const char* item;
        int stagesBefore;
        Vec2 zone;
        const char* counter;
        const char* container;
        Vec3 landing;
    } cases[] = {
        {kGarbage[1], 1, kBinZone, "garbagcount", "Platform/DustBin", {1.77f, -3.97f, 0}},
        {kTools[2], 2, kBoxZone, "ToolsCount", "Platform/ToolBox", {-1.74f, -3.08f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        TrainLevel fresh;
        fresh.stages(c.stagesBefore);
        GameObject& item = fresh.obj(c.item);
        fresh.drop(item, c.zone);
        EXPECT_EQ(item.get<DraggableTool>(), nullptr) << "placed at the drop";
        fresh.seconds(0.9f);
        EXPECT_EQ(fresh.counter(c.counter), 0) << "still on its way down";
        EXPECT_NE(item.parent(), &fresh.obj(c.container));
        fresh.seconds(0.15f);
        EXPECT_EQ(fresh.counter(c.counter), 1);
        EXPECT_EQ(item.parent(), &fresh.obj(c.container));
        EXPECT_TRUE(near(item.position(), c.landing));
        EXPECT_EQ(item.sprite->layer, "Default");
    }
}

TEST_F(TrainScene, AnItemDroppedOnTheOtherZoneFliesHomeAndCountsNothing) {
    const struct {
        const char* item;
        int stagesBefore;
        Vec2 wrongZone;
    } cases[] = {{kGarbage[0], 1, kBoxZone}, {kTools[0], 2, kBinZone}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        TrainLevel fresh;
        fresh.stages(c.stagesBefore);
        const int counted = fresh.counter("garbagcount") + fresh.counter("ToolsCount");
        const int landed = fresh.traced("level land");
        GameObject& item = fresh.obj(c.item);
        const Vec3 home = item.position();
        fresh.drop(item, c.wrongZone);
        fresh.seconds(1.2f);
        EXPECT_TRUE(near(item.position(), home));
        EXPECT_NE(item.get<DraggableTool>(), nullptr);
        EXPECT_TRUE(item.colliderLive()) << "usable again once home";
        EXPECT_EQ(fresh.counter("garbagcount") + fresh.counter("ToolsCount"), counted);
        EXPECT_EQ(fresh.traced("level land"), landed);
    }
}

TEST_F(TrainScene, ThreeQuickGarbageDropsFillTheBinOnceAndItLeavesOnlyAfterTheLastHasLanded) {
    stages(1);
    const int cheered = cheers();
    std::vector<GameObject*> items;
    for (const char* g : kGarbage)
        items.push_back(&obj(g));
    for (GameObject* g : items) {
        if (g != items.front()) frames(3);
        drop(*g, kBinZone); // 0.1 s from one drop to the next
    }
    seconds(0.9f);
    EXPECT_TRUE(near(obj("Platform/DustBin").position(), {1.9f, -3.75f, 0})) << "the third is still falling";
    EXPECT_EQ(counter("garbagcount"), 2);
    seconds(0.1f);
    EXPECT_EQ(counter("garbagcount"), 3);
    EXPECT_EQ(traced("level leave DustBin"), 1);
    EXPECT_TRUE(hidden("DustBinIndicator"));
    seconds(0.6f);
    EXPECT_EQ(cheers(), cheered + 1);
    for (const GameObject* g : items)
        EXPECT_GT(g->position().x, 15) << "the garbage leaves in the bin";
    for (const char* t : kTools)
        EXPECT_TRUE(obj(t).colliderLive()) << t;
}

TEST_F(TrainScene, FourToolsOpenTheDoorCarryTheBoxAndTheExtinguisherInAndCloseItOnce) {
    stages(2);
    const int cheered = cheers();
    for (const char* t : kTools) {
        dropped(t, "ToolsInCan");
        frames(2); // four drops within a tenth of a second
    }
    until("level door open");
    EXPECT_FALSE(obj("Platform/ToolBox").activeSelf());
    EXPECT_FALSE(obj("Platform/BoxFrontLayer").activeSelf());
    EXPECT_TRUE(obj("Platform/BoxClose").activeSelf());
    EXPECT_TRUE(obj("Train/TrainOpenDoor").activeSelf());
    EXPECT_FALSE(obj("Train/TrainCloseDoor").activeSelf());
    until("level door close");
    GameObject& cylinder = obj("Platform/FireCylender");
    GameObject& cap = obj("Platform/Cap");
    EXPECT_FLOAT_EQ(cylinder.localScale.x, 0.5f) << "its shrink ends before its move";
    EXPECT_GT(cap.localScale.x, 0.51f) << "its shrink outlasts its move";
    EXPECT_TRUE(near(obj("Platform/BoxClose").position(), {-5.06f, -0.76f, 0}));
    EXPECT_TRUE(near(cylinder.position(), {-3.744f, -0.955f, 0}));
    EXPECT_TRUE(near(cap.position(), {-4.281f, -0.94f, 0}));
    EXPECT_TRUE(obj("Train/TrainCloseDoor").activeSelf());
    EXPECT_FALSE(obj("Train/TrainOpenDoor").activeSelf());
    seconds(1.5f);
    EXPECT_FLOAT_EQ(cap.localScale.x, 0.5f);
    EXPECT_EQ(counter("ToolsCount"), 4);
    EXPECT_EQ(traced("level door open"), 1);
    EXPECT_EQ(traced("level door close"), 1);
    EXPECT_EQ(traced("level bring-in ClothCleaner"), 1);
    EXPECT_EQ(cheers(), cheered + 1);
    EXPECT_TRUE(obj("Tools/ClothCleaner").colliderLive());
}

TEST_F(TrainScene, TheWipersHintGoesForGoodAtItsFirstPress) {
    seconds(1.1f);
    GameObject& wiper = obj("Tools/Wiper");
    ASSERT_TRUE(shown("WiperIndicator"));
    ASSERT_TRUE(hidden("MudIndicator"));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        press(centre(wiper));
        EXPECT_TRUE(held(wiper));
        EXPECT_TRUE(hidden("WiperIndicator"));
        EXPECT_TRUE(shown("MudIndicator"));
        release(centre(wiper));
        EXPECT_TRUE(hidden("MudIndicator"));
        seconds(0.6f); // home again
        EXPECT_TRUE(hidden("WiperIndicator"));
    }
}

// The last piece is always cleaned while the tool is held, so its release never comes.
TEST_F(TrainScene, HintsShownWhileAToolIsHeldGoWhenItsLastPieceRetiresIt) {
    const struct {
        const char* tool;
        int stagesBefore;
        const char* hints;
        const char* handler;
    } cases[] = {{"Tools/Wiper", 0, "MudIndicator", "WiperCleanComplete"},
                 {"Tools/Roller", 6, "ScrachIndicator", "ScretchRemoveComplete"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        TrainLevel fresh;
        fresh.seconds(1.1f);
        fresh.stages(c.stagesBefore);
        GameObject& tool = fresh.obj(c.tool);
        fresh.press(centre(tool));
        ASSERT_TRUE(fresh.shown(c.hints));
        fresh.report(c.handler, 3);
        fresh.frames(2);
        EXPECT_TRUE(fresh.hidden(c.hints));
        fresh.release(centre(tool));
        fresh.seconds(1.2f);
        EXPECT_TRUE(fresh.hidden(c.hints));
        EXPECT_EQ(tool.get<DraggableTool>(), nullptr);
    }
}

TEST_F(TrainScene, NothingCanBePickedUpWhileItFliesIn) {
    const struct {
        const char* what;
        int stagesBefore;
        std::function<void(TrainLevel&)> sendIn;
    } cases[] = {
        {"Tools/Wiper", 0, [](TrainLevel&) {}},
        {kGarbage[2], 0,
         [](TrainLevel& s) {
             s.report("WiperCleanComplete", 3);
             s.until("level bring-in DustBin");
         }},
        {kTools[3], 1,
         [](TrainLevel& s) {
             s.dropAll(kGarbage, "GarbageInCan");
             s.until("level leave DustBin");
         }},
        {"Tools/ClothCleaner", 2,
         [](TrainLevel& s) {
             s.dropAll(kTools, "ToolsInCan");
             s.until("level bring-in ClothCleaner");
         }},
        {"Tools/Sprayer", 3,
         [](TrainLevel& s) {
             s.report("DustCleanWithCleaner", 3);
             s.until("bring-in Sprayer");
         }},
        {"Tools/ClothCleaner 1", 4,
         [](TrainLevel& s) {
             s.report("DustCleanWithSprayer", 3);
             s.until("bring-in ClothCleaner 1");
         }},
        {"Tools/Roller", 5,
         [](TrainLevel& s) {
             s.report("Cleaner1CleanComplete", 3);
             s.until("bring-in Roller");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TrainLevel fresh;
        fresh.stages(c.stagesBefore);
        c.sendIn(fresh);
        fresh.seconds(0.2f);
        GameObject& o = fresh.obj(c.what);
        fresh.press(centre(o));
        EXPECT_FALSE(held(o));
        EXPECT_NE(fresh.world.input().pressedObject(), o.id());
        fresh.release(centre(o));
    }
}

TEST_F(TrainScene, TheBinTheBoxTheExtinguisherAndItsCapNeverTakeAPressMeantForAnItemOrATool) {
    const struct {
        const char* under;
        const char* item;
        int stagesBefore;
    } cases[] = {
        {"Platform/DustBin", kGarbage[0], 1},
        {"Platform/ToolBox", kTools[1], 2},
        {"Platform/FireCylender", "Tools/ClothCleaner", 3},
        {"Platform/Cap", "Tools/ClothCleaner", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.under);
        TrainLevel fresh;
        fresh.stages(c.stagesBefore);
        GameObject& under = fresh.obj(c.under);
        GameObject& item = fresh.obj(c.item);
        ASSERT_TRUE(under.colliderLive());
        ASSERT_TRUE(item.colliderLive());
        // The item lies over the other's edge: the press lands where both colliders are.
        const Bounds b = under.colliderBounds();
        const Vec2 at{b.maxX - 0.1f, b.maxY - 0.1f};
        const Vec2 itemCentre = centre(item);
        item.setPosition(
            {item.position().x + at.x - itemCentre.x + 0.3f, item.position().y + at.y - itemCentre.y, 0});
        ASSERT_TRUE(item.colliderBounds().contains(at.x, at.y));
        fresh.press(at);
        EXPECT_EQ(fresh.world.input().pressedObject(), item.id());
        EXPECT_TRUE(held(item));
        fresh.release(at);
    }
}

TEST(TrainSceneFile, ASceneThatCannotBeFinishedIsRefusedAtItsDirectorsLine) {
    const std::string scene = sceneFileText("levels/train/scene.yaml");
    std::size_t line = 1;
    for (std::size_t i = 0; i < scene.find("- type: TrainMain"); ++i)
        line += scene[i] == '\n' ? 1 : 0;
    const std::string where =
        "levels/train/scene.yaml:" + std::to_string(line) + ": object 'Main Camera': TrainMain: ";
    const struct {
        std::string from, to, error;
    } cases[] = {
        {"          - Dirt/Mud2\n", "", "Mud holds 2, the level needs 3"},
        {"          - Platform/Litter2/Garbage\n", "", "garbage holds 2, the level needs 3"},
        {"          - Platform/Spare3/Tools\n", "", "BoxTools holds 3, the level needs 4"},
        {"          - Dirt/ClothDust0\n", "          - Dirt/ClothDust0\n          - Dirt/ClothDust1\n",
         "ClothDustRemove holds 4, the level needs 3"},
        {"          - Dirt/Stain1\n", "          - Dirt/Mud1\n",
         "SprayerDustRemove[1] 'Mud1' has no child 0, which task 'DustCleanWithSprayer' brings to life"},
        {"          - Dirt/Scratch2\n", "", "ScrachDust holds 2, the level needs 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        std::string broken = scene;
        const auto at = broken.find(c.from);
        ASSERT_NE(at, std::string::npos);
        broken.replace(at, c.from.size(), c.to);
        EXPECT_EQ(buildSceneText(broken, "levels/train/scene.yaml"), where + c.error);
    }
}

} // namespace
} // namespace sq::test
