// The dress-up room, its real scene with every real component, played with a finger on its
// buttons: what starts shown, how each pick dresses the character, when the arrow comes and
// sounds, what a tab shows, and what a position outside its list does (at load and at run time).
#include "engine/dump.h"
#include "front_end_fixture.h"
#include "levels/dressup/dressup_main.h"
#include "temp_dir.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace sq::test {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(SQUEAKY_SOURCE_DIR) / "assets";

// A pick: the kind's group in the scene and the item's position in its grid.
struct Pick {
    const char* kind; // "Pants", "Shirts", "Shoes", "Glasses"
    int item;
};

class DressUpScene : public FrontEndTest {
  protected:
    DressUpScene() {
        open("DressUp");
        frames(2);
    }

    void pick(const Pick& p) {
        tap(std::string("Wardrobe/") + p.kind + "/Tab");
        tap(itemPath(p));
    }
    [[nodiscard]] std::string itemPath(const Pick& p) {
        const GameObject& grid = at(std::string("Wardrobe/") + p.kind + "/Grid");
        // child 0 of a grid is the ring around its tab; the items follow in order
        return grid.path() + "/" + grid.child(static_cast<std::size_t>(p.item) + 1)->name();
    }
    [[nodiscard]] DressUpMain& director() { return *at("Main Camera").get<DressUpMain>(); }
    [[nodiscard]] int clicks() { return count("sound effect button_click"); }
    [[nodiscard]] int arrowSounds() { return count("sound effect next_arrow"); }
    [[nodiscard]] std::vector<std::string> shownGrids() {
        std::vector<std::string> out;
        for (const ObjRef& g : director().InsertGrid)
            if (g->activeSelf()) out.push_back(g->parent()->name());
        return out;
    }
    // The state a child can see or the level keeps, without the clocks.
    [[nodiscard]] std::string state() const {
        return std::regex_replace(dumpJson(world), std::regex(R"re("(time|unscaledTime)": [0-9.e+-]+)re"),
                                  "");
    }
};

TEST_F(DressUpScene, StartsInItsOwnClothesWithTheFirstGridAndNoArrow) {
    const DressUpMain& m = director();
    for (const GameObject* own : {m.CharacterPent.get(), m.CharacterShirt.get(), m.CharacterShoes.get()})
        EXPECT_TRUE(own->activeInHierarchy()) << own->name();
    for (const GameObject* worn : {m.Pent.get(), m.RightShoes.get(), m.Glass.get()})
        EXPECT_EQ(worn->sprite->color.a, 0) << worn->name() << " shows before it is chosen";
    for (const ObjRef& s : m.ShirtArray)
        EXPECT_FALSE(s->activeInHierarchy()) << s->name();
    EXPECT_FALSE(m.LeftShoes->activeInHierarchy()) << "each pair is one picture on the right shoe";
    EXPECT_FALSE(m.NextScene->activeInHierarchy());
    EXPECT_FALSE(m.hasPent || m.hasShirt || m.hasShoes || m.hasGlasses);
    EXPECT_EQ(shownGrids(), std::vector<std::string>{"Pants"});
    for (const auto* list : {&m.PentArray, &m.ShoesArray, &m.GlassArray})
        EXPECT_GE(list->size(), 4u);
    EXPECT_GE(m.ShirtArray.size(), 4u);
}

// Every garment is drawn on the body's own canvas, so what is worn fits the character.
TEST_F(DressUpScene, EveryGarmentSharesTheBodysCanvas) {
    const auto viewBox = [](const std::string& image) {
        std::ifstream in(kAssets / "art" / image);
        std::stringstream text;
        text << in.rdbuf();
        std::smatch m;
        const std::string svg = text.str();
        return std::regex_search(svg, m, std::regex(R"(viewBox="([^"]+)\")")) ? m[1].str() : "missing";
    };
    const DressUpMain& m = director();
    const std::string body = viewBox(at("Character/Body").sprite->image);
    std::vector<std::string> garments = {m.CharacterPent->sprite->image, m.CharacterShirt->sprite->image,
                                         m.CharacterShoes->sprite->image};
    for (const auto* list : {&m.PentArray, &m.ShoesArray, &m.GlassArray})
        garments.insert(garments.end(), list->begin(), list->end());
    for (const ObjRef& s : m.ShirtArray)
        garments.push_back(s->sprite->image);
    for (const std::string& g : garments)
        EXPECT_EQ(viewBox(g), body) << g;
    for (const GameObject* piece : {m.Pent.get(), m.RightShoes.get(), m.Glass.get(), m.ShirtArray[0].get()})
        EXPECT_EQ(piece->position(), at("Character/Body").position()) << piece->name();
}

TEST_F(DressUpScene, EachPickDressesTheCharacterAtOnce) {
    DressUpMain& m = director();
    pick({"Pants", 2});
    EXPECT_EQ(m.Pent->sprite->image, m.PentArray[2]);
    EXPECT_EQ(m.Pent->sprite->color, (Color{1, 1, 1, 1}));
    EXPECT_FALSE(m.CharacterPent->activeSelf());
    EXPECT_TRUE(m.hasPent);

    pick({"Shirts", 1});
    pick({"Shirts", 3});
    for (std::size_t i = 0; i < m.ShirtArray.size(); ++i)
        EXPECT_EQ(m.ShirtArray[i]->activeSelf(), i == 3) << "only the last shirt is worn";
    EXPECT_FALSE(m.CharacterShirt->activeSelf());

    pick({"Shoes", 1});
    EXPECT_EQ(m.RightShoes->sprite->image, m.ShoesArray[1]);
    EXPECT_EQ(m.RightShoes->sprite->color.a, 1);
    EXPECT_FALSE(m.CharacterShoes->activeSelf());
    EXPECT_FALSE(m.LeftShoes->activeSelf()) << "the left shoe stays out of sight";

    pick({"Glasses", 3});
    EXPECT_EQ(m.Glass->sprite->image, m.GlassArray[3]);
    EXPECT_EQ(m.Glass->sprite->color.a, 1);
    EXPECT_EQ(clicks(), 5);
}

TEST_F(DressUpScene, TheArrowComesOnceEveryKindIsChosenAndSoundsAgainOnEveryLaterPick) {
    const Pick fullOutfit[] = {{"Pants", 0}, {"Shirts", 1}, {"Shoes", 2}, {"Glasses", 0}};
    const struct {
        const char* name;
        std::vector<Pick> picks; // at once, one after another
        std::vector<Pick> later; // once the celebration of the first full outfit is over
        bool arrow;
        int arrowSounds;
    } cases[] = {
        {"no pick", {}, {}, false, 0},
        {"trousers, shirts and shoes many times, no glasses",
         {{"Pants", 0}, {"Shirts", 1}, {"Shoes", 2}, {"Pants", 3}, {"Shirts", 0}, {"Shoes", 1}},
         {},
         false,
         0},
        {"the first glasses complete it", {std::begin(fullOutfit), std::end(fullOutfit)}, {}, true, 1},
        {"glasses first, the last kind completes it",
         {{"Glasses", 3}, {"Glasses", 2}, {"Pants", 1}, {"Shoes", 0}, {"Shirts", 1}},
         {},
         true,
         1},
        {"a later shirt sounds it again", {std::begin(fullOutfit), std::end(fullOutfit)}, {{"Shirts", 3}}, true, 2},
        {"the same trousers after completion too",
         {std::begin(fullOutfit), std::end(fullOutfit)},
         {{"Pants", 0}, {"Pants", 0}},
         true,
         3},
        {"picks during the celebration leave the arrow to its end",
         {{"Pants", 0}, {"Shirts", 1}, {"Shoes", 2}, {"Glasses", 0}, {"Glasses", 1}, {"Shirts", 3}},
         {},
         true,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open("DressUp");
        frames(1);
        const int clicks0 = clicks(), arrows0 = arrowSounds(), parties0 = count("level celebrate");
        for (const Pick& p : c.picks)
            pick(p);
        if (c.arrow) {
            frames(60); // half way through the celebration
            EXPECT_FALSE(director().NextScene->activeSelf()) << "the arrow waits for the celebration's end";
        }
        frames(130); // the celebration of the first full outfit, then its arrow
        for (const Pick& p : c.later)
            pick(p);
        EXPECT_EQ(director().NextScene->activeSelf(), c.arrow);
        EXPECT_EQ(arrowSounds() - arrows0, c.arrowSounds);
        EXPECT_EQ(count("level celebrate") - parties0, c.arrow ? 1 : 0) << "the room celebrates once";
        EXPECT_EQ(clicks() - clicks0, static_cast<int>(c.picks.size() + c.later.size()))
            << "one click a pick, none for a tab";
    }
}

TEST_F(DressUpScene, TheSameTrousersTwiceClickTwiceAndChangeNothingElse) {
    pick({"Pants", 1});
    const std::string once = state();
    const int clicksOnce = clicks();
    tap(itemPath({"Pants", 1}));
    EXPECT_EQ(clicks(), clicksOnce + 1);
    EXPECT_EQ(state(), once);
}

TEST_F(DressUpScene, ATabLeavesExactlyItsGridShownEvenTheOneAlreadyShown) {
    const char* const kinds[] = {"Pants", "Shirts", "Shoes", "Glasses"};
    for (const char* from : kinds)
        for (const char* to : kinds) {
            SCOPED_TRACE(std::string(from) + " then " + to);
            tap(std::string("Wardrobe/") + from + "/Tab");
            tap(std::string("Wardrobe/") + to + "/Tab");
            EXPECT_EQ(shownGrids(), std::vector<std::string>{to});
            EXPECT_TRUE(at(std::string("Wardrobe/") + to + "/Grid/Ring").activeInHierarchy())
                << "the ring marks the tab whose grid shows";
        }
    EXPECT_EQ(clicks(), 0) << "tabs are silent";
    EXPECT_EQ(arrowSounds(), 0);
}

// Positions the scene can never wire (the load refuses them), called by name as a button would:
// they do nothing at all, not even for the lists they would have emptied first.
TEST_F(DressUpScene, APositionOutsideItsListDoesNothingAtRunTime) {
    pick({"Shirts", 2});
    pick({"Pants", 0});
    const std::string before = state();
    const int clicksBefore = clicks();
    const DressUpMain& m = director();
    const struct {
        const char* op;
        std::size_t size;
    } ops[] = {{"ChangingGrid", m.InsertGrid.size()},
               {"PantChangeGrid", m.PentArray.size()},
               {"ShirtChangeGrid", m.ShirtArray.size()},
               {"ShoesChangeGrid", m.ShoesArray.size()},
               {"GlassesChangeGrid", m.GlassArray.size()}};
    for (const auto& o : ops)
        for (const int bad : {-1, static_cast<int>(o.size), INT_MIN, INT_MAX}) {
            SCOPED_TRACE(std::string(o.op) + " " + std::to_string(bad));
            director().type().op(o.op)->call(director(), bad);
            EXPECT_EQ(state(), before);
            EXPECT_EQ(clicks(), clicksBefore);
        }
}

TEST_F(DressUpScene, TheArrowAsksForTheLevelChoiceThroughTheLoadingScreen) {
    for (const Pick& p : {Pick{"Pants", 0}, {"Shirts", 0}, {"Shoes", 0}, {"Glasses", 0}})
        pick(p);
    frames(130); // the celebration
    tap("Wardrobe/NextScene");
    frames(1);
    EXPECT_EQ(Loading::SceneToLoad, 2);
    EXPECT_EQ(world.scene().name, "Loading");
}

// The game's components and nothing else, on scene files of a test's own.
struct BareWorld {
    explicit BareWorld(const std::filesystem::path& assets) : library(assets) {
        registerGameComponents(registry);
    }
    Registry registry;
    RecordingPlatform platform;
    Prefs prefs;
    World world{registry, platform, prefs};
    SceneLibrary library;
};

// A small scene wired by hand: a button whose position lies outside the list its operation reads
// fails the load at that button's line; the last position of each list loads.
// The room helps a child who waits: the hand taps the next kind not yet chosen, its tab or, when
// that grid shows already, an item of it; the target sways while the hand points at it.
TEST_F(DressUpScene, AfterSixQuietSecondsTheHandTapsTheNextKindNotYetChosen) {
    const auto hinted = [&] {
        const auto& lines = world.trace().lines();
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (const auto at = it->find("hint show tap "); at != std::string::npos) return it->substr(at + 14);
        return std::string();
    };
    frames(5 * 60);
    EXPECT_EQ(hinted(), "") << "not before six quiet seconds";
    frames(65);
    EXPECT_EQ(hinted(), "pants_jeans") << "the trousers' grid shows from the start: one of its items";
    EXPECT_TRUE(at(itemPath({"Pants", 0})).animation.has_value()) << "it sways";
    pick({"Pants", 1});
    EXPECT_FALSE(at(itemPath({"Pants", 0})).animation.has_value()) << "the sway goes with the hand";
    frames(6 * 60 + 5);
    EXPECT_EQ(hinted(), "Tab") << "the next kind: the shirts' tab";
    const GameObject& shirtsTab = at("Wardrobe/Shirts/Tab");
    EXPECT_TRUE(shirtsTab.animation.has_value());
    const Bounds hand = at("HintHand/Hand").spriteBounds();
    EXPECT_TRUE(hand.minX < shirtsTab.position().x + 0.5f && shirtsTab.position().x - 0.5f < hand.maxX);
    pick({"Shirts", 0});
    pick({"Shoes", 0});
    pick({"Glasses", 0});
    frames(8 * 60 + 5); // the celebration, its arrow, then six quiet seconds
    EXPECT_EQ(hinted(), "NextScene") << "every kind chosen: the way on";
}

// A garment dragged onto the child dresses it as a tap does; dropped anywhere else it flies back
// with the friendly sound and dresses nothing.
TEST_F(DressUpScene, AGarmentDraggedOntoTheChildDressesIt) {
    const Vec3 item = at(itemPath({"Pants", 2})).position();
    const Vec3 body = at("Character/Body").position();
    const auto drag = [&](Vec3 from, Vec3 to) {
        pointer(PointerAction::Down, from.x, from.y);
        frames(1);
        for (int i = 1; i <= 20; ++i) {
            const float k = static_cast<float>(i) / 20;
            pointer(PointerAction::Move, from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k);
            frames(1);
        }
        pointer(PointerAction::Up, to.x, to.y);
        frames(1);
    };
    drag(item, {0, 4, 0}); // onto the bunting, away from the child
    EXPECT_FALSE(director().hasPent);
    EXPECT_EQ(count("sound effect not_there"), 1);
    frames(30);
    EXPECT_EQ(world.findByName("pants_cargo (carried)", false), nullptr) << "the copy flew home and went";
    drag(item, body);
    EXPECT_TRUE(director().hasPent);
    EXPECT_EQ(at("Character/Pent").sprite->image, director().PentArray[2]);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(count("sound effect not_there"), 1);
}

TEST(DressUpLoad, APositionOutsideItsListFailsTheLoadWithFileAndLine) {
    const auto sceneWith = [](const std::string& op, int arg) {
        return "objects:\n"
               "  - name: Main Camera\n"
               "    components:\n"
               "      - type: DressUpMain\n"
               "        InsertGrid: [A, B]\n"
               "        PentArray: [a.svg, b.svg, c.svg]\n"
               "        ShoesArray: [a.svg]\n"
               "        GlassArray: [a.svg, b.svg]\n"
               "        ShirtArray: [A, B, C, D]\n"
               "        Pent: A\n"
               "        RightShoes: A\n"
               "        Glass: A\n"
               "        Shirt: A\n"
               "        LeftShoes: A\n"
               "        CharacterPent: A\n"
               "        CharacterShirt: A\n"
               "        CharacterShoes: A\n"
               "        NextScene: B\n"
               "  - {name: A, sprite: {image: t.svg}}\n"
               "  - {name: B}\n"
               "  - {name: C}\n"
               "  - {name: D}\n"
               "  - name: Button\n"
               "    button:\n"
               "      onClick:\n"
               "        - object: Main Camera\n"
               "          component: DressUpMain\n"
               "          call: " +
               op +
               "\n"
               "          arg: " +
               std::to_string(arg) + "\n";
    };
    const struct {
        const char* op;
        int size;
    } ops[] = {{"ChangingGrid", 2},
               {"PantChangeGrid", 3},
               {"ShoesChangeGrid", 1},
               {"GlassesChangeGrid", 2},
               {"ShirtChangeGrid", 4}};
    TempDir assets;
    writeFile(assets / "art/t.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"/>)");
    for (const auto& o : ops)
        for (const int arg : {-1, o.size, o.size - 1, 0}) {
            SCOPED_TRACE(std::string(o.op) + " " + std::to_string(arg));
            BareWorld w(assets.path());
            const auto error = w.library.buildText(sceneWith(o.op, arg), "wardrobe.yaml", w.world);
            if (arg >= 0 && arg < o.size) {
                EXPECT_EQ(error, std::nullopt) << *error;
                continue;
            }
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->rfind("wardrobe.yaml:29: object 'Button': onClick DressUpMain." +
                                       std::string(o.op) + " arg " + std::to_string(arg) +
                                       " is not a position in ",
                                   0),
                      0u)
                << *error;
            EXPECT_EQ(w.world.findPath("Main Camera"), nullptr) << "nothing of the failed scene stays";
        }
}

// The worn trousers, shoes and glasses are dressed through their sprites: a scene without one,
// or with one that has no sprite, fails to load, naming the field.
TEST(DressUpLoad, AWornGarmentWithoutASpriteFailsTheLoad) {
    TempDir assets;
    writeFile(assets / "art/t.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"/>)");
    const struct {
        const char* fields;
        const char* error;
    } cases[] = {
        {"Pent: A\n        Glass: A\n",
         "no object for 'RightShoes' (every object field is needed unless its class declares it optional)"},
        {"Pent: B\n        RightShoes: A\n        Glass: A\n", "Pent has no sprite to dress"},
    };
    const std::string others = "        InsertGrid: [A]\n        ShirtArray: [A]\n        Shirt: A\n"
                               "        LeftShoes: A\n        CharacterPent: A\n        CharacterShirt: A\n"
                               "        CharacterShoes: A\n        NextScene: B\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        BareWorld w(assets.path());
        const auto error =
            w.library.buildText(std::string("objects:\n"
                                            "  - name: Main Camera\n"
                                            "    components:\n"
                                            "      - type: DressUpMain\n"
                                            "        ") +
                                    c.fields + others + "  - {name: A, sprite: {image: t.svg}}\n  - {name: B}\n",
                                "wardrobe.yaml", w.world);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(*error, std::string("wardrobe.yaml:4: object 'Main Camera': DressUpMain: ") + c.error);
    }
}

} // namespace
} // namespace sq::test
