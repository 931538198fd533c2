// Items dropped into a container, as a level file writes them: each item's trip on a chain of its
// own, the landing that is counted, and the one landing that fills the container going on.
#include "engine_fixture.h"
#include "interaction/level_room.h"
#include "interaction/table_check.h"

namespace sq::test {
namespace {

constexpr const char* kShed = R"(director: ShedMain
tools: ShedDrag
dirt: ShedDirt
fields: {objects: [Bin, Lid], lists: [Litter], counters: [Landed], clips: [Clunk]}
counts: {Litter: 3}
containers:
  - report: LitterInBin
    container: Bin
    counter: Landed
    pieces: Litter
    trip: [{move: item, to: [0, 2]}, {effect: Clunk}, {settle: item}, {move: item, to: [0, 0], seconds: 0.3},
           {note: land, of: item}]
    whenFull: [{note: full, of: item}, {hide: Lid},
               {together: [{scale: Bin, to: 0.5}, {move: Bin, to: [9, 0]}]}, {note: gone}]
)";

class ContainerTest : public EngineTest {
  protected:
    ContainerTest() {
        std::string why;
        auto level = readLevel(kShed, "level.yaml", why);
        EXPECT_TRUE(level) << why;
        EXPECT_EQ(LevelRoom::registerTypes(registry, level), std::nullopt);
        shed = &world.addComponent(world.create("Main Camera"), "ShedMain");
        set("Bin", ObjRef(&bin));
        set("Lid", ObjRef(&lid));
        std::vector<ObjRef> litter;
        for (const char* name : {"apple", "can", "peel"}) {
            GameObject& o = world.create(name);
            o.sprite = Sprite{.layer = "DragLayer"};
            o.localPosition = {5, -3, 0};
            litter.emplace_back(&o);
        }
        set("Litter", litter);
        world.flush();
    }
    void set(const std::string& field, FieldValue v) { shed->type().field(field)->set(*shed, v); }
    [[nodiscard]] int landed() const { return std::get<int>(shed->type().field("Landed")->get(*shed)); }
    GameObject& item(const char* name) { return *world.findByName(name, false); }
    [[nodiscard]] std::vector<std::string> levelLines() {
        std::vector<std::string> out;
        for (const std::string& l : world.trace().lines())
            if (const auto at = l.find(" level "); at != std::string::npos) out.push_back(l.substr(at + 7));
        return out;
    }

    GameObject& bin = world.create("Bin");
    GameObject& lid = world.create("Lid");
    Component* shed = nullptr;
};

TEST_F(ContainerTest, DropsInTheSameFrameFillTheContainerExactlyOnce) {
    for (const char* name : {"apple", "can", "peel"})
        ASSERT_TRUE(world.callWithItem(*shed, "LitterInBin", item(name)));
    frames(30);
    EXPECT_EQ(landed(), 0) << "counted as they land, not as they are dropped";
    frames(90);
    EXPECT_EQ(landed(), 3);
    EXPECT_EQ(levelLines(),
              (std::vector<std::string>{"land apple", "land can", "land peel", "full peel", "gone"}))
        << "the item of the steps after the filling landing is the one that filled it";
    for (const char* name : {"apple", "can", "peel"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(item(name).parent(), &bin);
        EXPECT_EQ(item(name).sprite->layer, "Default");
    }
    EXPECT_FALSE(lid.activeSelf());
    EXPECT_NEAR(bin.position().x, 9, 1e-4f);
    EXPECT_NEAR(bin.localScale.x, 0.5f, 1e-4f);
    EXPECT_NEAR(item("can").position().x, 9, 1e-4f) << "the litter leaves inside the bin";

    // One more, after the bin is full, lands but fills nothing again.
    GameObject& extra = world.create("extra");
    ASSERT_TRUE(world.callWithItem(*shed, "LitterInBin", extra));
    frames(120);
    EXPECT_EQ(landed(), 4);
    EXPECT_EQ(levelLines().back(), "land extra");
}

TEST_F(ContainerTest, OnlyADropZoneCanCallIt) {
    EXPECT_FALSE(world.call(*shed, "LitterInBin")) << "a click has no item to give";
    EXPECT_FALSE(world.callWithItem(*shed, "NoSuchBin", item("apple")));
    frames(120);
    EXPECT_EQ(levelLines(), std::vector<std::string>{});
}

TEST(ContainerCheck, TheItemBelongsToAContainersStepsAndItsCountToTheTable) {
    Registry registry;
    std::string why;
    auto level = readLevel(std::string(kShed) +
                               R"(    # a second bin with no size, and steps on an item that start has not
  - {report: PeelInBin, container: Bin, counter: Landed, pieces: Peels, trip: [{settle: item}]}
start: [{show: item}, {move: Lidd, to: [1, 1]}]
)",
                           "level.yaml", why);
    ASSERT_TRUE(level) << why;
    ASSERT_EQ(LevelRoom::registerTypes(registry, level), std::nullopt);
    EXPECT_EQ(
        levelProblems(registry, *level),
        (std::vector<std::string>{
            "level.yaml: start: ShedMain has no object field 'Lidd' (did you mean Lid?)",
            "level.yaml: start: only a container's steps have an 'item'",
            "level.yaml:16: container 'PeelInBin': its counter counts to no size in the table's counts"}));
}

} // namespace
} // namespace sq::test
