// The kitchen scene file with every real component, from the bin to the open fridge: what waits in
// which state at the start, the garbage counted when it lands, no tool taken while it flies in,
// tools retired in the hand, the appliances one after the other on their spots, the fridge and
// its germs, the scene's germ count, and the built-in player through the whole first half.
#include "level_scene_fixture.h"
#include "interaction/cleaning_contact.h"
#include "interaction/draggable_tool.h"
#include "interaction/level_director.h"
#include "kitchen_counts.h"
#include "levels/kitchen/kitchen_main.h"

namespace sq::test {
namespace {

class KitchenScene : public LevelScene {
  protected:
    KitchenScene() : LevelScene("Kitchen", "KitchenMain") {}

    [[nodiscard]] KitchenMain& kitchen() { return static_cast<KitchenMain&>(director()); }
    void call(const std::string& op, int times = 1) {
        for (int i = 0; i < times; ++i)
            world.call(director(), op);
    }
    // Presses the tool at its middle and moves the finger so that the tool itself ends at `to`.
    void dragToolTo(GameObject& tool, Vec2 to, float secs = 0.3f) {
        const Vec2 grip = centre(tool);
        const Vec2 offset{tool.position().x - grip.x, tool.position().y - grip.y};
        press(grip);
        dragTo(grip, {to.x - offset.x, to.y - offset.y}, secs);
    }
    [[nodiscard]] static bool at(const GameObject& o, Vec2 p) {
        return std::abs(o.position().x - p.x) < 1e-3f && std::abs(o.position().y - p.y) < 1e-3f;
    }
    [[nodiscard]] std::vector<GameObject*> list(const std::string& field) {
        std::vector<GameObject*> out;
        const FieldValue refs = director().type().field(field)->get(director());
        for (const ObjRef& r : std::get<std::vector<ObjRef>>(refs))
            out.push_back(r.get());
        return out;
    }
};

TEST_F(KitchenScene, AtTheStartOnlyTheDustWaitsAndEveryViewAndHintIsHidden) {
    EXPECT_FALSE(KitchenMain::SpoonDoneWithBowl);
    world.forEachObject([&](GameObject& o) {
        if (o.get<DraggableTool>()) {
            EXPECT_FALSE(o.colliderLive()) << o.path() << " usable before it is brought in";
        }
        if (const auto* c = o.get<CleaningContact>(); c && o.colliderLive()) {
            EXPECT_EQ(c->MyObjectName, "cleaner") << o.path() << " wakes before its tool";
        }
    });
    EXPECT_EQ(obj("KitchenBGMiniGame/ClothCleaner4").get<DraggableTool>(), nullptr);
    EXPECT_FALSE(obj("Room/Fridge").collider->enabled);
    for (const char* hidden : {"KitchenBGMiniGame", "OvenBGMiniGame", "Hints/FridgeIndicators",
                               "Hints/DustBinIndicator", "Hints/SprayIndicator", "Hints/WiperIndicator",
                               "Hints/MopIndicator", "Tools/Sprayer/Particles", "Canvas/NextScene"})
        EXPECT_FALSE(obj(hidden).activeSelf()) << hidden;
    // How many pieces each task needs, and the tool each piece names.
    const struct {
        const char* field;
        std::size_t count;
        const char* tool;
    } tasks[] = {{"ClothDustRemove", 7, "cleaner"},  {"SprayerDustRemove", 5, "Sprayer"},
                 {"FlorDustItem", 5, "Mop"},         {"SpiderDustItem", 2, "Brush"},
                 {"FridgeDust", 8, "ClothCleaner3"}, {"FridgeStainGerms", 7, "ClothCleaner4"}};
    for (const auto& t : tasks) {
        const auto pieces = list(t.field);
        ASSERT_EQ(pieces.size(), t.count) << t.field;
        for (GameObject* p : pieces) {
            ASSERT_NE(p, nullptr) << t.field;
            EXPECT_EQ(p->get<CleaningContact>()->MyObjectName, t.tool) << p->path();
        }
    }
    for (GameObject* target : list("SprayerDustRemove"))
        EXPECT_EQ(target->child(0)->get<CleaningContact>()->MyObjectName, "cleaner (1)") << target->path();
    for (GameObject* g : list("garbage"))
        EXPECT_EQ(g->name(), "Garbage");
}

TEST_F(KitchenScene, EachReloadStartsWithTheSpoonBeforeItsFirstDrop) {
    KitchenMain::SpoonDoneWithBowl = true; // as a kitchen played earlier in the run leaves it
    ASSERT_FALSE(world.loadSceneNow("Kitchen"));
    frames(1);
    EXPECT_FALSE(KitchenMain::SpoonDoneWithBowl);
    EXPECT_EQ(counter("garbagcount"), 0);
}

// Each piece takes 0.5 s to rise over the bin and 0.5 s to drop in; it counts when it lands.
TEST_F(KitchenScene, GarbageCountsWhenItLandsAndTheFifthSendsTheBinAway) {
    seconds(1.05f); // the bin has rolled in and the garbage blinks
    const auto pieces = list("garbage");
    ASSERT_EQ(pieces.size(), 5u);
    for (GameObject* g : pieces)
        EXPECT_TRUE(g->colliderLive()) << g->path();
    GameObject& bin = obj("DustBin");
    GameObject& first = *pieces[0];
    removeDragAndCollider(world, first);
    kitchen().GarbageInCan(first);
    const struct {
        float at;
        int count;
        bool inBin;
    } steps[] = {{0.45f, 0, false}, {0.55f, 0, false}, {0.95f, 0, false}, {1.05f, 1, true}};
    float now = 0;
    for (const auto& s : steps) {
        seconds(s.at - now);
        now = s.at;
        EXPECT_EQ(counter("garbagcount"), s.count) << s.at << " s after the drop";
        EXPECT_EQ(first.parent() == &bin, s.inBin) << s.at << " s after the drop";
    }
    EXPECT_TRUE(at(first, {-1.99f, -4.13f}));

    // The other four dropped close together: the last to land sends the bin off with all five.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        removeDragAndCollider(world, *pieces[i]);
        kitchen().GarbageInCan(*pieces[i]);
        seconds(0.1f);
    }
    seconds(1.0f);
    EXPECT_EQ(counter("garbagcount"), 5);
    EXPECT_EQ(bin.children().size(), 6u) << "its front and the five pieces inside";
    seconds(1.05f);
    EXPECT_TRUE(at(bin, {15.88f, -3.25f}));
    EXPECT_EQ(traced("sound effect cheer_"), 1);
    EXPECT_EQ(traced("sound effect whoosh"), 5);
    seconds(0.55f);
    EXPECT_TRUE(at(obj("Tools/cleaner"), {5.24f, -2.56f}));
    EXPECT_TRUE(obj("Tools/cleaner").colliderLive());
    EXPECT_EQ(traced("level bring-in cleaner"), 1); // once, not once per piece
}

// The tools of the room's tasks: none can be taken while it flies in; each is usable on arrival.
TEST_F(KitchenScene, NoToolCanBeTakenWhileItFliesIn) {
    const struct {
        const char* report;
        int calls;
        const char* tool;
        Vec2 in;
    } rows[] = {{"DustCleanWithCleaner", 7, "Tools/Sprayer", {-5.87f, -3.58f}},
                {"DustCleanWithSprayer", 5, "Tools/cleaner (1)", {5.24f, -3.74f}},
                {"Cleaner1CleanComplete", 5, "Tools/wiper", {5.24f, -2.9f}},
                {"WiperCleanComplete", 1, "Tools/Mop", {-2.49f, -2.3f}},
                {"MopCleanComplete", 5, "Tools/Brush", {-5.87f, -3.58f}},
                {"BrushCleanComplete", 2, "Appliances/Coffee Mechine", {2.5f, -3.26f}}};
    for (const auto& r : rows) {
        GameObject& tool = obj(r.tool);
        call(r.report, r.calls);
        seconds(0.75f); // the last tool has left, this one is half-way in
        EXPECT_FALSE(tool.colliderLive()) << r.tool << " can be taken while it flies in";
        seconds(0.3f);
        EXPECT_TRUE(at(tool, r.in)) << r.tool;
        EXPECT_TRUE(tool.colliderLive()) << r.tool << " not usable on arrival";
    }
    EXPECT_EQ(traced("sound effect cheer_"), 6);
}

// The sprayer is still held when its last target is sprayed: it leaves from the hand, its loop
// and its spray stop once, and letting go afterwards does nothing.
TEST_F(KitchenScene, TheSprayerLeavesFromTheHandOverItsLastTarget) {
    call("DustCleanWithCleaner", 7);
    seconds(1.05f);
    GameObject& sprayer = obj("Tools/Sprayer");
    press(centre(sprayer));
    EXPECT_EQ(traced("sound loop spray_loop"), 1);
    EXPECT_TRUE(obj("Hints/SprayIndicator").activeSelf());
    EXPECT_TRUE(obj("Tools/Sprayer/Particles").activeSelf());
    call("DustCleanWithSprayer", 5);
    frames(1);
    EXPECT_EQ(sprayer.get<DraggableTool>(), nullptr);
    EXPECT_EQ(traced("sound stop-loop"), 1);
    release(centre(sprayer));
    seconds(0.55f);
    EXPECT_TRUE(at(sprayer, {-14.94f, -3.58f})) << "it flew home instead of out";
    EXPECT_EQ(traced("sound stop-loop"), 1);
    EXPECT_FALSE(obj("Hints/SprayIndicator").activeSelf());
    EXPECT_FALSE(obj("Tools/Sprayer/Particles").activeSelf());
    EXPECT_EQ(traced("sound effect cheer_"), 2);
}

TEST_F(KitchenScene, TheCobwebArrowsGoWithTheBrush) {
    call("MopCleanComplete", 5);
    seconds(1.05f);
    GameObject& brush = obj("Tools/Brush");
    press(centre(brush));
    for (GameObject* h : list("SpiderIndicator"))
        EXPECT_TRUE(h->activeSelf());
    call("BrushCleanComplete", 2);
    frames(1);
    for (GameObject* h : list("SpiderIndicator"))
        EXPECT_FALSE(h->activeSelf()) << "the arrows stay after the brush has gone";
    release(centre(brush));
}

// Each appliance in turn: let go just outside its spot it stays in the hand; inside, it goes onto
// the counter, and only then does the next one come.
TEST_F(KitchenScene, TheAppliancesGoOnTheirSpotsOneAfterTheOther) {
    const struct {
        const char* path;
        Vec2 outside, inside; // where the child lets it go: just past an edge, then just in
        // (each way there keeps outside the spot until its end)
        Vec2 spot;
        const char* next;
    } rows[] = {
        {"Appliances/Coffee Mechine", {2.0f, -1.6f}, {1.3f, -1.5f}, {2.25f, -0.61f}, "Appliances/Owan"},
        {"Appliances/Owan", {-4.85f, -2.3f}, {-4.67f, -0.66f}, {-4.82f, -1.398f}, "Appliances/Mixer"},
        {"Appliances/Mixer", {-2.42f, -1.0f}, {-3.9f, -0.2f}, {-3.33f, -0.9f}, "Appliances/Juicer Mechine"},
        {"Appliances/Juicer Mechine", {-5.5f, -1.5f}, {-6.8f, -2.5f}, {-6.22f, -1.482f}, "Furniture/Table"},
    };
    call("BrushCleanComplete", 2);
    seconds(1.05f);
    for (const auto& r : rows) {
        GameObject& appliance = obj(r.path);
        GameObject& next = obj(r.next);
        ASSERT_TRUE(appliance.colliderLive()) << r.path;
        EXPECT_FALSE(next.colliderLive()) << r.next << " came before " << r.path << " was placed";
        const Vec3 home = appliance.position();
        dragToolTo(appliance, r.outside);
        release(centre(appliance));
        EXPECT_NE(appliance.get<DraggableTool>(), nullptr) << r.path << " placed outside its spot";
        seconds(0.55f);
        EXPECT_TRUE(at(appliance, {home.x, home.y})) << r.path << " did not fly home";
        dragToolTo(appliance, r.inside);
        release(centre(appliance));
        EXPECT_EQ(appliance.get<DraggableTool>(), nullptr) << r.path << " not placed inside its spot";
        seconds(0.5f);
        EXPECT_TRUE(at(appliance, r.spot)) << r.path;
        EXPECT_EQ(appliance.sprite->layer, "Default") << r.path;
        seconds(0.55f);
    }
    EXPECT_EQ(traced("sound effect cheer_"), 1); // the cobwebs'
    seconds(1.0f);                               // the table and the two chairs slide in
    EXPECT_TRUE(at(obj("Furniture/Chair1"), {-0.86f, -3.23f}));
    EXPECT_EQ(traced("sound effect cheer_"), 2);
    EXPECT_TRUE(obj("Room/Fridge").colliderLive());
    EXPECT_TRUE(obj("Hints/FridgeIndicators").activeSelf());
}

// The fridge opens to one tap; the germs inside cannot be hit before, the tap that opens it pops
// none, each germ counts once, and six quick taps bring the first cloth in once.
TEST_F(KitchenScene, TheFridgeOpensOnceAndEachGermCountsOnce) {
    GameObject& fridge = obj("Room/Fridge");
    const auto germs = list("FridgeGerms");
    ASSERT_EQ(germs.size(), 6u);
    tap(centre(fridge)); // not yet its turn
    for (GameObject* g : germs)
        tap(centre(*g)); // behind the closed door
    EXPECT_FALSE(obj("KitchenBGMiniGame").activeSelf());
    EXPECT_EQ(counter("FridgeGermsCount"), 0);

    call("JuicerPlaced");
    seconds(2.05f); // the juicer's spot, the table, the chairs
    ASSERT_TRUE(fridge.colliderLive());
    germs[0]->setPosition({centre(fridge).x, centre(fridge).y, 0}); // a germ right under the finger
    tap(centre(fridge));
    EXPECT_TRUE(obj("KitchenBGMiniGame").activeSelf());
    EXPECT_FALSE(obj("Hints/FridgeIndicators").activeSelf());
    EXPECT_FALSE(fridge.collider->enabled);
    EXPECT_EQ(counter("FridgeGermsCount"), 0) << "the tap that opened the fridge popped a germ";
    GameObject& panel = world.create("SettingPanelPopup"); // the settings panel, open over the fridge
    panel.ui = UiElement{.size = {17.78f, 10}, .modal = true};
    tap(centre(*germs[1]));
    EXPECT_EQ(counter("FridgeGermsCount"), 0) << "a press the open panel took popped a germ";
    panel.setActive(false);
    tap(centre(*germs[0]));
    tap(centre(*germs[0])); // again: it counts once
    EXPECT_EQ(counter("FridgeGermsCount"), 1);
    for (std::size_t i = 1; i < germs.size(); ++i) { // quick taps, a frame apart
        pointer(PointerAction::Down, centre(*germs[i]));
        frames(1);
        pointer(PointerAction::Up, centre(*germs[i]));
        frames(1);
    }
    frames(1);
    EXPECT_EQ(counter("FridgeGermsCount"), 6);
    EXPECT_EQ(traced("sound effect pop"), 6);
    GameObject& cloth = obj("KitchenBGMiniGame/ClothCleaner3");
    seconds(1.05f);
    EXPECT_TRUE(at(cloth, {5.24f, -2.56f}));
    EXPECT_TRUE(cloth.colliderLive());
    for (GameObject* d : list("FridgeDust"))
        EXPECT_TRUE(d->colliderLive()) << d->path();
    seconds(1);
    EXPECT_EQ(traced("level bring-in ClothCleaner3"), 1);
    EXPECT_EQ(traced("sound effect cheer_"), 1); // the furniture's; germs get none
}

TEST_F(KitchenScene, TheFridgeClothsWipeTheDustThenTheStainsAndBringThePizzaBox) {
    obj("KitchenBGMiniGame").setActive(true);
    GameObject& second = obj("KitchenBGMiniGame/ClothCleaner4");
    call("FridgeDustcleanComplete", 7);
    frames(1);
    EXPECT_EQ(traced("level retire"), 0);
    call("FridgeDustcleanComplete");
    seconds(1.05f);
    EXPECT_TRUE(at(second, {5.24f, -2.56f}));
    ASSERT_NE(second.get<DraggableTool>(), nullptr) << "the second cloth got no drag component";
    EXPECT_TRUE(second.colliderLive());
    for (GameObject* s : list("FridgeStainGerms"))
        EXPECT_TRUE(s->colliderLive()) << s->path();
    call("FridgeStainCleanComplete", 7);
    seconds(1.05f);
    EXPECT_TRUE(at(second, {20.9f, -3.2f}));
    EXPECT_TRUE(kitchen().PizzaBox->colliderLive());
    EXPECT_EQ(traced("sound effect cheer_"), 0);
}

TEST_F(KitchenScene, TheSceneMustHoldExactlySixFridgeGerms) {
    const std::string text = sceneFileText("scenes/kitchen.yaml");
    const std::string last = "          - KitchenBGMiniGame/FridgeGerm5\n";
    const auto cut = text.find(last);
    ASSERT_NE(cut, std::string::npos);
    const std::string five = text.substr(0, cut) + text.substr(cut + last.size());
    const auto err = buildSceneText(five, "kitchen.yaml");
    ASSERT_TRUE(err);
    EXPECT_NE(err->find("kitchen.yaml:"), std::string::npos) << *err;
    EXPECT_NE(err->find("FridgeGerms holds 5"), std::string::npos) << *err;
}

// The built-in player, from the bin to the pizza box: every step in its order, a cheer for each
// room task and the furniture, and every counter at its task's size.
TEST_F(KitchenScene, TheBuiltInPlayerPlaysFromTheBinToThePizzaBox) {
    ASSERT_TRUE(autoplayUntil(240, [&] { return traced("level bring-in PizzaBox") == 1; }))
        << "stuck after: " << (player.actions().empty() ? "nothing" : player.actions().back());
    std::vector<std::string> steps;
    for (const std::string& l : world.trace().lines())
        if (l.find(" level ") != std::string::npos || l.find("sound effect cheer_") != std::string::npos)
            steps.push_back(l.find("cheer_") != std::string::npos ? "cheer"
                                                                  : l.substr(l.find(" level ") + 7));
    const std::vector<std::string> expected{"retire DustBin",
                                            "cheer",
                                            "bring-in cleaner",
                                            "retire cleaner",
                                            "cheer",
                                            "bring-in Sprayer",
                                            "retire Sprayer",
                                            "cheer",
                                            "bring-in cleaner (1)",
                                            "retire cleaner (1)",
                                            "cheer",
                                            "bring-in wiper",
                                            "retire wiper",
                                            "cheer",
                                            "bring-in Mop",
                                            "retire Mop",
                                            "cheer",
                                            "bring-in Brush",
                                            "retire Brush",
                                            "cheer",
                                            "bring-in Coffee Mechine",
                                            "retire Coffee Mechine",
                                            "bring-in Owan",
                                            "retire Owan",
                                            "bring-in Mixer",
                                            "retire Mixer",
                                            "bring-in Juicer Mechine",
                                            "retire Juicer Mechine",
                                            "bring-in Table",
                                            "bring-in Chair",
                                            "bring-in Chair1",
                                            "cheer",
                                            "open KitchenBGMiniGame",
                                            "bring-in ClothCleaner3",
                                            "retire ClothCleaner3",
                                            "bring-in ClothCleaner4",
                                            "retire ClothCleaner4",
                                            "bring-in PizzaBox"};
    EXPECT_EQ(steps, expected);
    for (const auto& [field, n] : kKitchenCleaningCounts)
        EXPECT_EQ(counter(field), n) << field;
    EXPECT_EQ(obj("DustBin").children().size(), 6u) << "its front and the five pieces inside";
    EXPECT_EQ(traced("sound effect pop"), 6);
}

} // namespace
} // namespace sq::test
