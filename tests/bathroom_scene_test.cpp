// The bathroom scene file with every real component: what the level needs is there and waits in
// the right state, a tool let go mid-task flies home and works again, nothing can be taken while
// it flies, and the built-in player finishes the level.
#include "level_scene_fixture.h"
#include "interaction/cleaning_contact.h"

namespace sq::test {
namespace {

std::vector<GameObject*> listField(Component& c, const std::string& field) {
    std::vector<GameObject*> out;
    const FieldValue v = c.type().field(field)->get(c);
    for (const ObjRef& r : std::get<std::vector<ObjRef>>(v))
        out.push_back(r.get());
    return out;
}

TEST_F(BathroomScene, EveryReferenceIsSetAndEveryTaskHasItsDirt) {
    Component& m = director();
    for (const FieldInfo& f : m.type().fields) {
        const FieldValue v = f.get(m);
        if (const auto* one = std::get_if<ObjRef>(&v)) {
            EXPECT_NE(one->get(), nullptr) << f.name;
        } else if (const auto* many = std::get_if<std::vector<ObjRef>>(&v)) {
            for (const ObjRef& r : *many)
                EXPECT_NE(r.get(), nullptr) << f.name;
        } else if (const auto* text = std::get_if<std::string>(&v)) {
            EXPECT_FALSE(text->empty()) << f.name;
        }
    }
    // How many pieces each task needs, and the tool each piece names.
    const struct {
        const char* field;
        std::size_t count;
        const char* tool;
    } tasks[] = {{"VeccumeDustRemove", 9, "Vaccum"}, {"ClothDust", 5, "ClothCleaner"},
                 {"SprayerDust", 5, "Sprayer"},      {"SpiderDust", 2, "Brush"},
                 {"ScrachDust", 3, "Roller"},        {"BathStainGerms", 1, "BathTubBrush"}};
    for (const auto& t : tasks) {
        const auto pieces = listField(m, t.field);
        EXPECT_EQ(pieces.size(), t.count) << t.field;
        for (GameObject* p : pieces) {
            ASSERT_NE(p, nullptr);
            const auto* c = p->get<CleaningContact>();
            ASSERT_NE(c, nullptr) << p->path();
            EXPECT_EQ(c->MyObjectName, t.tool) << p->path();
        }
    }
    for (GameObject* stain : listField(m, "SprayerDust")) {
        const GameObject* spot = stain->child(0);
        ASSERT_NE(spot, nullptr) << stain->path();
        EXPECT_EQ(spot->get<CleaningContact>()->MyObjectName, "ClothCleaner (1)");
    }
    EXPECT_EQ(listField(m, "BathSeatGerms").size(), 5u);
    EXPECT_EQ(listField(m, "BathTubGerms").size(), 6u);
    for (const char* list : {"BathSeatGerms", "BathTubGerms"})
        for (GameObject* g : listField(m, list)) {
            EXPECT_TRUE(g->animation.has_value()) << g->path();
            EXPECT_TRUE(g->collider && g->collider->enabled) << g->path();
        }
    GameObject& vacuum = obj("Tools/VaccumMain");
    ASSERT_NE(vacuum.child(0), nullptr);
    EXPECT_EQ(vacuum.child(0)->name(), "Vaccum");
    EXPECT_TRUE(vacuum.child(0)->collider.has_value());
}

TEST_F(BathroomScene, AtTheStartOnlyTheWiperAndItsDirtWake) {
    int liveDirt = 0;
    world.forEachObject([&](GameObject& o) {
        if (o.get("BathRoomDrag")) {
            EXPECT_FALSE(o.collider->enabled) << o.path() << " usable before it is brought in";
        }
        if (o.get<CleaningContact>() && o.colliderLive()) {
            ++liveDirt;
            EXPECT_EQ(o.get<CleaningContact>()->MyObjectName, "wipper") << o.path();
        }
    });
    EXPECT_EQ(liveDirt, 1);
    for (const char* hidden : {"BGMiniGame", "BathTubMiniGame", "Hints/BathSeatIndicator",
                               "Hints/BathTubIndicator", "Hints/LowerTowlIndicator", "Canvas/NextScene",
                               "Tools/Sprayer/Particles", "BGMiniGame/BathSprayer/BathParticles"})
        EXPECT_FALSE(obj(hidden).activeSelf()) << hidden;
    EXPECT_FALSE(obj("Room/BathSeat").collider->enabled);
    EXPECT_FALSE(obj("Room/BathTub").collider->enabled);
}

TEST_F(BathroomScene, ToolsDrawAboveDirtAndDirtAboveTheRoom) {
    int dirtTop = -1, toolBottom = 1 << 20;
    world.forEachObject([&](GameObject& o) {
        if (!o.sprite || o.path().rfind("Tools/", 0) != 0) return;
        if (o.get("BathRoomDrag")) toolBottom = std::min(toolBottom, o.sprite->order);
    });
    for (GameObject* d : listField(director(), "VeccumeDustRemove"))
        dirtTop = std::max(dirtTop, d->sprite->order);
    EXPECT_GT(toolBottom, dirtTop);
    EXPECT_EQ(obj("Dirt/MirrorSmudge").sprite->layer, "Default");
    EXPECT_EQ(obj("Room").sprite->layer, "Background");
    EXPECT_EQ(obj("Room/BathSeat").sprite->layer, "Background");
}

TEST_F(BathroomScene, AWiperLetGoMidTaskFliesHomeAndThenFinishesTheMirror) {
    GameObject& wiper = obj("Tools/wipper");
    GameObject& smudge = obj("Dirt/MirrorSmudge");
    seconds(0.6f); // it has flown in
    const Vec2 home = centre(wiper);
    press(home);
    dragTo(home, centre(smudge), 0.3f);
    seconds(0.5f);
    const float half = smudge.sprite->color.a;
    EXPECT_LT(half, 1);
    EXPECT_GT(half, 0);
    release(centre(smudge));
    EXPECT_FALSE(wiper.collider->enabled) << "cleaning on its way home";
    seconds(0.5f);
    EXPECT_NEAR(wiper.position().x, 5.62f, 1e-3f);
    EXPECT_NEAR(wiper.position().y, -1.64f, 1e-3f);
    EXPECT_TRUE(wiper.collider->enabled);
    EXPECT_EQ(wiper.sprite->layer, "Default");
    EXPECT_FLOAT_EQ(smudge.sprite->color.a, half) << "the mirror went on fading without the wiper";

    press(home);
    dragTo(home, centre(smudge), 0.3f);
    seconds(1.5f);
    EXPECT_FALSE(smudge.collider->enabled);
    EXPECT_EQ(wiper.get("BathRoomDrag"), nullptr) << "the finished wiper was not retired";
    release(centre(smudge));
    seconds(0.6f);
    EXPECT_EQ(traced("sound effect cheer_"), 1);
}

TEST_F(BathroomScene, NothingCanBeTakenWhileItFlies) {
    GameObject& wiper = obj("Tools/wipper");
    GameObject& vacuum = obj("Tools/VaccumMain");
    frames(10);
    tap(centre(wiper)); // still flying in
    EXPECT_EQ(traced("button_click"), 0);
    seconds(0.5f);
    world.call(director(), "WiperCleanComplete");
    frames(12);
    tap(centre(wiper));  // on its way out
    tap(centre(vacuum)); // not yet on its way in
    seconds(0.5f);
    tap(centre(vacuum)); // on its way in
    EXPECT_EQ(traced("button_click"), 0);
    seconds(0.5f);
    press(centre(vacuum)); // arrived
    EXPECT_EQ(traced("button_click"), 1);
    EXPECT_TRUE(vacuum.child(0)->collider->enabled) << "the nozzle cleans while the vacuum is held";
    release(centre(vacuum));
    EXPECT_FALSE(vacuum.child(0)->collider->enabled);
    tap(centre(vacuum)); // on its way home
    EXPECT_EQ(traced("button_click"), 1);
}

TEST_F(BathroomScene, TheSprayerSpraysFromPressToRelease) {
    GameObject& sprayer = obj("Tools/Sprayer");
    GameObject& spray = obj("Tools/Sprayer/Particles");
    sprayer.setPosition({5.65f, -3.45f, 0});
    sprayer.collider->enabled = true;
    press(centre(sprayer));
    EXPECT_TRUE(spray.activeSelf());
    EXPECT_TRUE(spray.particles->playing);
    frames(10);
    EXPECT_FALSE(spray.particles->live.empty());
    EXPECT_EQ(traced("sound loop spray_loop"), 1);
    release(centre(sprayer));
    EXPECT_FALSE(spray.activeSelf());
    EXPECT_EQ(traced("sound stop-loop"), 1);
}

TEST_F(BathroomScene, TheBuiltInPlayerCleansTheWholeRoomAndLeaves) {
    GameObject& arrow = obj("Canvas/NextScene");
    ASSERT_TRUE(autoplayUntil(240, [&] { return arrow.activeSelf(); }))
        << "stuck after: " << (player.actions().empty() ? "nothing" : player.actions().back());
    for (const auto& [field, n] : std::initializer_list<std::pair<const char*, int>>{{"VeccumeCount", 9},
                                                                                     {"ClothDustCount", 5},
                                                                                     {"StainCounter", 5},
                                                                                     {"Cloth1DustCount", 5},
                                                                                     {"SpiderCount", 2},
                                                                                     {"ScretchCount", 3},
                                                                                     {"BathGermCount", 5},
                                                                                     {"BathTubGermCount", 6}})
        EXPECT_EQ(counter(field), n) << field;
    // A cheer for each of the eleven cleaning tasks, the shelf towel and the last item.
    EXPECT_EQ(traced("sound effect cheer_"), 13);
    EXPECT_EQ(traced("sound effect pop"), 11);
    EXPECT_EQ(traced("sound effect next_arrow"), 1);
    EXPECT_EQ(Loading::SceneToLoad, 0);
    ASSERT_TRUE(autoplayUntil(5, [] { return Loading::SceneToLoad == 2; })) << "the arrow was not pressed";
    EXPECT_EQ(player.actions().back(), "next NextScene");
}

} // namespace
} // namespace sq::test
