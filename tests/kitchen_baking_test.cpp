// The kitchen scene file with every real component, from the food for the fridge to the way out:
// the groups of food in turn and in any order, the spoon's two drops, the pour at any frame rate,
// the oven's taps, the scene's spoon and oven, and the built-in player through the whole level.
#include "interaction/draggable_tool.h"
#include "interaction/level_director.h"
#include "kitchen_counts.h"
#include "level_scene_fixture.h"
#include "levels/kitchen/kitchen_main.h"

#include <algorithm>
#include <array>
#include <vector>

namespace sq::test {
namespace {

constexpr const char* kFridge = "KitchenBGMiniGame/";
constexpr const char* kOven = "OvenBGMiniGame/";

class KitchenBaking : public LevelScene {
  protected:
    KitchenBaking() : LevelScene("Kitchen", "KitchenMain") {}

    [[nodiscard]] KitchenMain& kitchen() { return static_cast<KitchenMain&>(director()); }
    [[nodiscard]] GameObject& food(const std::string& name) { return obj(kFridge + name); }
    [[nodiscard]] GameObject& oven(const std::string& name) { return obj(kOven + name); }
    [[nodiscard]] bool flag(const std::string& field) {
        return std::get<bool>(director().type().field(field)->get(director()));
    }
    // What the drag component does at a drop in the item's zone: it lets go of the item and
    // reports it, with the item's number in its group when it has one.
    void drop(const std::string& op, const std::string& item) {
        removeDragAndCollider(world, food(item));
        const char last = item.back();
        if (last >= '1' && last <= '3' && op.rfind("All", 0) == 0)
            world.call(director(), op, last - '0');
        else
            world.call(director(), op);
    }
    // Presses the tool and moves the finger so that the tool's pivot ends at `to`, then lets go.
    void carry(GameObject& tool, Vec2 to) {
        const Vec2 grip = centre(tool);
        press(grip);
        dragTo(grip, {to.x + grip.x - tool.position().x, to.y + grip.y - tool.position().y}, 0.3f);
        release(pointerNow());
    }
    [[nodiscard]] Vec2 pointerNow() const {
        const Vec3 p = world.input().pointerWorld();
        return {p.x, p.y};
    }
    void tapOn(GameObject& o) { tap(centre(o)); }
    // The bowl in the oven and the open door blinking, as the pour leaves them.
    void bowlIntoOven() {
        kitchen().doughMoveInOven();
        seconds(1.6f);
    }
};

struct FoodGroupCase {
    const char* op;
    std::vector<std::string> dropOrder;
};

// Every group of the fridge in its turn, each one's items in an order of their own.
const FoodGroupCase kGroups[] = {
    {"PizzaBoxPlace", {"PizzaBox"}},
    {"SendWitchBoxPlaced", {"SendwitchBox"}},
    {"AllTomatoPlaced", {"Tomato3", "Tomato1", "Tomato2"}},
    {"AllJuicePlaced", {"Juice2", "Juice1"}},
    {"FishCanPlaced", {"FishCan"}},
    {"BreadPlaced", {"Bread"}},
    {"JamPlaced", {"Jam"}},
    {"AllMilkPlaced", {"Milk1", "Milk2"}},
    {"AllIceCreamPlaced", {"IceCream2", "IceCream1"}},
    {"AllCakePlaced", {"Cake1", "Cake2"}},
    {"AllSodaPlaced", {"Soda2", "Soda1"}},
};

// The items of a group dropped 0.1 s apart: the next group comes in once, none of its items can
// be taken until the last has arrived, and every one of them counts towards its own group.
TEST_F(KitchenBaking, TheFridgeFillsGroupByGroupWithQuickDrops) {
    obj("KitchenBGMiniGame").setActive(true);
    const int cheersBefore = traced("sound effect cheer_");
    for (std::size_t g = 0; g < std::size(kGroups); ++g) {
        for (const std::string& item : kGroups[g].dropOrder) {
            drop(kGroups[g].op, item);
            seconds(0.1f);
        }
        seconds(0.45f); // the last item has settled: the next group sets off
        for (const std::string& item : kGroups[g].dropOrder) {
            GameObject& it = food(item);
            const Vec3 spot =
                food(item == "SendwitchBox" ? "SendWitchBoxIndicator" : item + "Indicator").position();
            EXPECT_NEAR(it.position().x, spot.x, 1e-3f) << item << " is not on its outline";
            EXPECT_NEAR(it.position().y, spot.y, 1e-3f) << item << " is not on its outline";
            EXPECT_EQ(it.sprite->layer, "Default") << item;
            EXPECT_FALSE(it.collider) << item;
        }
        if (g + 1 == std::size(kGroups)) break;
        const std::vector<std::string>& next = kGroups[g + 1].dropOrder;
        seconds(0.25f);
        for (const std::string& item : next)
            EXPECT_FALSE(food(item).colliderLive()) << item << " can be taken on its way in";
        seconds(0.3f);
        for (const std::string& item : next) {
            EXPECT_TRUE(food(item).colliderLive()) << item << " never woke";
            EXPECT_EQ(traced("level bring-in " + item), 1) << item << " came in more than once";
        }
        EXPECT_EQ(counter("counterForTomato"), 0) << "before " << kGroups[g + 1].op;
    }
    EXPECT_EQ(traced("sound effect cheer_") - cheersBefore, 1) << "only the sodas cheer";
    EXPECT_FALSE(obj("KitchenBGMiniGame").activeSelf());
    EXPECT_FALSE(obj("OvenBGMiniGame").activeSelf()) << "the oven view opens when the spoon sets off";
    seconds(1.0f);
    EXPECT_TRUE(obj("OvenBGMiniGame").activeSelf());
    seconds(0.5f);
    EXPECT_TRUE(oven("spoon").colliderLive());
    EXPECT_NEAR(oven("spoon").position().x, 4.4f, 1e-3f);
    EXPECT_EQ(traced("level open OvenBGMiniGame"), 1);
}

TEST_F(KitchenBaking, TheTomatoesGoInInAnyOrder) {
    std::array<std::string, 3> order{"Tomato1", "Tomato2", "Tomato3"};
    do {
        ASSERT_FALSE(world.loadSceneNow("Kitchen"));
        frames(1);
        obj("KitchenBGMiniGame").setActive(true);
        const int arrivals = traced("level bring-in Juice1");
        for (const std::string& t : order)
            drop("AllTomatoPlaced", t);
        seconds(1.05f);
        EXPECT_TRUE(food("Juice1").colliderLive() && food("Juice2").colliderLive())
            << order[0] << " " << order[1] << " " << order[2];
        EXPECT_EQ(traced("level bring-in Juice1"), arrivals + 1);
    } while (std::next_permutation(order.begin(), order.end()));
}

// A placed item keeps its spot: the next group's wake-up does not touch it.
TEST_F(KitchenBaking, AnItemPutAwayIsLeftAloneByItsGroupsWakeUp) {
    obj("KitchenBGMiniGame").setActive(true);
    drop("SendWitchBoxPlaced", "SendwitchBox"); // brings the tomatoes in
    seconds(0.6f);
    drop("AllTomatoPlaced", "Tomato2"); // taken out of the air as it flies in
    seconds(0.5f);
    EXPECT_FALSE(food("Tomato2").collider);
    EXPECT_TRUE(world.tweens().of(food("Tomato2").id()).empty()) << "a placed tomato blinks";
    EXPECT_TRUE(food("Tomato1").colliderLive());
}

// The spoon scoops at its first drop and, with its second grab box, is carried to the bowl.
TEST_F(KitchenBaking, TheSpoonIsCarriedTwiceByTheFinger) {
    kitchen().AllSodaPlaced(1);
    kitchen().AllSodaPlaced(2); // the second soda completes the pair
    seconds(2.1f);
    GameObject& spoon = oven("spoon");
    ASSERT_TRUE(spoon.colliderLive());

    press(centre(spoon));
    EXPECT_TRUE(oven("BowlIndicator").activeSelf());
    release(centre(spoon));
    seconds(0.6f); // flown home
    carry(spoon, {4.8f, 1.0f});
    EXPECT_TRUE(KitchenMain::SpoonDoneWithBowl);
    EXPECT_FALSE(oven("BowlIndicator").activeSelf());
    seconds(2.6f);
    ASSERT_TRUE(spoon.colliderLive()) << "the spoon has no grab box left for its second drag";
    EXPECT_TRUE(spoon.child(0)->activeSelf()) << "the spoon came out of the pot without dough";

    press(centre(spoon));
    EXPECT_TRUE(oven("DoughIndicator").activeSelf());
    dragTo(centre(spoon),
           {0.0f + centre(spoon).x - spoon.position().x, -1.5f + centre(spoon).y - spoon.position().y}, 0.3f);
    release(pointerNow());
    EXPECT_FALSE(oven("DoughIndicator").activeSelf());
    seconds(1.05f);
    EXPECT_TRUE(flag("StartFilling"));
    EXPECT_EQ(traced("sound loop pour_glug"), 1);
}

struct PourCase {
    float startHeight;
    float dt;
};

// The bowl fills at 0.25 a second of game time and the spoon empties at 0.1, whatever the frame rate.
TEST_F(KitchenBaking, ThePourTakesItsTimeAtAnyFrameRate) {
    for (const PourCase c :
         {PourCase{0.15f, 1.0f / 60}, PourCase{0.65f, 1.0f / 30}, PourCase{0.15f, 1.0f / 30}}) {
        ASSERT_FALSE(world.loadSceneNow("Kitchen"));
        frames(1);
        Sprite& bowl = *oven("Bowl/Bowldough").sprite;
        Sprite& onSpoon = *oven("spoon").child(0)->sprite;
        setDrawnSize(bowl, {drawnSize(bowl).x, c.startHeight});
        const float spoonStart = drawnSize(onSpoon).y;
        kitchen().doughAppearInBowal();
        int n = 0;
        while (!flag("StartFilling") && n++ < 200)
            world.frame(c.dt);
        ASSERT_TRUE(flag("StartFilling"));
        const float bottom = bowl.rect.minY;
        const int stopsBefore = traced("sound stop-loop");
        int frames = 0, growing = 0; // the frame that finds the bowl full grows it no more
        while (flag("StartFilling") && frames < 2000) {
            const float before = drawnSize(bowl).y;
            world.frame(c.dt);
            ++frames;
            growing += drawnSize(bowl).y > before ? 1 : 0;
        }
        const float expected = (1.15f - c.startHeight) / 0.25f;
        EXPECT_NEAR(static_cast<float>(growing) * c.dt, expected, c.dt * 1.01f)
            << c.startHeight << " at " << c.dt;
        EXPECT_EQ(frames, growing + 1);
        EXPECT_GE(drawnSize(bowl).y, 1.15f);
        EXPECT_FLOAT_EQ(bowl.rect.minY, bottom) << "the dough grows from the bowl's bottom";
        const float left = spoonStart - 0.1f * static_cast<float>(frames) * c.dt;
        if (left > 0)
            EXPECT_NEAR(drawnSize(onSpoon).y, left, 1e-3f) << "the spoon empties once more in the last frame";
        else
            EXPECT_LE(drawnSize(onSpoon).y, 0.0f);
        EXPECT_EQ(traced("sound stop-loop"), stopsBefore + 1);
    }
}

// The oven's taps in the order of the baking: each works only in its turn.
TEST_F(KitchenBaking, EachOvenTapWorksOnlyInItsTurn) {
    obj("OvenBGMiniGame").setActive(true);
    GameObject& open = oven("OpenDoor");
    GameObject& shut = oven("CloseDoor");
    GameObject& button = oven("OvenButten");
    kitchen().doughMoveInOven();
    seconds(0.2f);
    tapOn(open); // the bowl is not in yet
    EXPECT_FALSE(shut.activeSelf());
    seconds(1.4f);
    tapOn(button); // the door is still open
    EXPECT_EQ(traced("level bake"), 0);

    tapOn(open);
    EXPECT_TRUE(shut.activeSelf());
    EXPECT_FALSE(open.activeSelf());
    EXPECT_TRUE(button.colliderLive());
    EXPECT_FALSE(shut.colliderLive()) << "the shut door answers the same press";

    tapOn(button);
    EXPECT_EQ(traced("level bake"), 1);
    EXPECT_TRUE(oven("OvenLight").activeSelf());
    EXPECT_EQ(traced("sound loop oven_hum"), 1);
    seconds(0.05f);
    tap({-1.0f, 3.4f}); // the button again, while it turns
    seconds(1.0f);
    tapOn(shut); // mid-bake
    EXPECT_EQ(traced("level bake"), 1);
    EXPECT_FALSE(open.activeSelf());

    seconds(2.2f); // 0.1 s + 3 s from the button
    EXPECT_FALSE(oven("OvenLight").activeSelf());
    EXPECT_EQ(traced("sound effect oven_ding"), 1) << "the bake ends with its ding";
    EXPECT_FLOAT_EQ(oven("DoughCoocking").sprite->color.a, 1.0f);
    EXPECT_FLOAT_EQ(button.localEuler.z, 0.0f);
    const int cheers = traced("sound effect cheer_");
    tapOn(shut);
    EXPECT_TRUE(open.activeSelf());
    EXPECT_FALSE(shut.activeSelf());
    EXPECT_EQ(traced("sound effect cheer_"), cheers + 1);
    seconds(2.1f); // the celebration
    EXPECT_TRUE(obj("Canvas/NextScene").activeSelf());
    EXPECT_EQ(open.sprite->color.r, 1.0f) << "the open oven comes back grey";

    kitchen().NextSceneLoading();
    EXPECT_EQ(world.tweens().liveCount(), 0u);
    EXPECT_EQ(Loading::SceneToLoad, 2);
}

// One press works one oven part, and none under the open settings panel.
TEST_F(KitchenBaking, OnePressWorksOneOvenPartAndNoneUnderThePanel) {
    obj("OvenBGMiniGame").setActive(true);
    bowlIntoOven();
    GameObject& panel = world.create("SettingPanelPopup");
    panel.ui = UiElement{.size = {17.78f, 10}, .modal = true};
    tapOn(oven("OpenDoor"));
    EXPECT_EQ(traced("level shut"), 0);
    panel.setActive(false);

    GameObject& open = oven("OpenDoor");
    open.collider->size = {6, 6}; // an open oven whose box holds its button
    tap(centre(oven("OvenButten")));
    EXPECT_EQ(traced("level shut"), 1);
    EXPECT_EQ(traced("level bake"), 0) << "one press shut the door and baked";
}

// The scene's spoon needs a grab box for each drop, and the button must lie apart from the open oven.
TEST_F(KitchenBaking, TheSceneCheckRejectsASpoonWithOneBoxAndAButtonOnTheOpenOven) {
    const std::string text = sceneFileText("scenes/kitchen.yaml");
    const std::string twoBoxes = "collider: [{box: [3, 1], offset: [1, 0], enabled: false}, "
                                 "{box: [3, 1], offset: [1, 0], enabled: false}]";
    const std::string button =
        "collider: {box: [1.2, 1.2], enabled: false}\n        components:\n          - type: "
        "TapTarget\n";
    const struct {
        std::string from, to, message;
    } cases[] = {
        {twoBoxes, "collider: {box: [3, 1], offset: [1, 0], enabled: false}", "two box colliders"},
        {button,
         "collider: {box: [1.2, 4], enabled: false}\n        components:\n          - type: TapTarget\n",
         "overlaps OpenDoor"},
    };
    for (const auto& c : cases) {
        const auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        std::string edited = text;
        edited.replace(at, c.from.size(), c.to);
        const auto err = buildSceneText(edited, "kitchen.yaml");
        ASSERT_TRUE(err) << c.message;
        EXPECT_NE(err->find(c.message), std::string::npos) << *err;
    }
}

// The built-in player from the kitchen's start to the way out: the second half's steps in order,
// a cheer where each belongs, and every counter at its task's size.
TEST_F(KitchenBaking, TheBuiltInPlayerPlaysTheWholeKitchen) {
    ASSERT_TRUE(autoplayUntil(400, [&] { return obj("Canvas/NextScene").activeSelf(); }))
        << "stuck after: " << (player.actions().empty() ? "nothing" : player.actions().back());
    std::vector<std::string> steps;
    bool second = false;
    for (const std::string& l : world.trace().lines()) {
        second = second || l.find("level bring-in SendwitchBox") != std::string::npos;
        if (!second) continue;
        if (l.find("sound effect cheer_") != std::string::npos) steps.emplace_back("cheer");
        if (const auto at = l.find(" level "); at != std::string::npos) steps.push_back(l.substr(at + 7));
    }
    std::vector<std::string> expected{"bring-in SendwitchBox"};
    for (const auto& g : std::initializer_list<std::vector<const char*>>{{"Tomato1", "Tomato2", "Tomato3"},
                                                                         {"Juice1", "Juice2"},
                                                                         {"FishCan"},
                                                                         {"Bread"},
                                                                         {"Jam"},
                                                                         {"Milk1", "Milk2"},
                                                                         {"IceCream1", "IceCream2"},
                                                                         {"Cake1", "Cake2"},
                                                                         {"Soda1", "Soda2"}})
        for (const char* item : g)
            expected.push_back(std::string("bring-in ") + item);
    for (const char* s : {"cheer", "close KitchenBGMiniGame", "open OvenBGMiniGame", "cheer", "shut OpenDoor",
                          "bake DoughCoocking", "open OpenDoor", "cheer", "celebrate", "next-arrow"})
        expected.emplace_back(s);
    EXPECT_EQ(steps, expected);
    for (const auto& [field, n] : kKitchenCleaningCounts)
        EXPECT_EQ(counter(field), n) << field;
    EXPECT_EQ(counter("counterForTomato"), 2) << "the sodas' count, never set back";
    EXPECT_TRUE(KitchenMain::SpoonDoneWithBowl);
    EXPECT_FALSE(flag("StartFilling"));
    EXPECT_TRUE(autoplayUntil(5, [] { return Loading::SceneToLoad == 2; })) << "the arrow was not pressed";
}

} // namespace
} // namespace sq::test
