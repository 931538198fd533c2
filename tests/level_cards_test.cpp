// The row of level cards: one card per level, written in the scene or brought by a level file, in
// the order of the scene index, each the scene's card with its level's blanks filled in, laid out
// from how many there are; mistakes in either file are told at their lines.
#include "engine/registry.h"
#include "engine/scene_library.h"
#include "engine/world.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace sq {
namespace {

using test::writeFile;

struct Chooser : Component {
    static constexpr const char* kTypeName = "Chooser";
    int chosen = -1;
    void Choose(int level) { chosen = level; }
    static void describe(ComponentInfo<Chooser>& c) { c.op("Choose", &Chooser::Choose); }
};

struct Badge : Component {
    static constexpr const char* kTypeName = "Badge";
    std::string Level;
    ObjRef Sticker;
    static void describe(ComponentInfo<Badge>& c) {
        c.field("Level", &Badge::Level).field("Sticker", &Badge::Sticker);
    }
};

const char* const kChoice = R"(objects:
  - name: Camera
    components: [{type: Chooser}]
  - name: Levels
    cards:
      row: {y: -0.1, spacing: 3.45, scale: 0.82, width: 17.25}
      sticker: star.svg
      levels:
        - {scene: Kitchen, picture: kitchen.svg}
        - {scene: Bathroom, picture: bath.svg, sticker: duck.svg}
      card:
        name: $scene
        sprite: {image: $picture}
        button: {onClick: [{object: Camera, component: Chooser, call: Choose, arg: $index}]}
        components: [{type: Badge, Level: $scene, Sticker: Levels/$scene/Sticker}]
        children:
          - {name: Sticker, sprite: {image: $sticker}}
)";

// An index of two levels that are code, the level choice, and level files: each `levelFile`
// call adds one whose scene sits at `index`.
struct Cards {
    test::TempDir assets;
    Registry registry;
    RecordingPlatform platform;
    Prefs prefs;
    World world{registry, platform, prefs};
    SceneLibrary library{assets.path()};

    Cards() {
        registry.add<Chooser>();
        registry.add<Badge>();
        for (const char* art : {"kitchen", "bath", "star", "duck", "puppy", "garden"})
            writeFile(assets / ("art/" + std::string(art) + ".svg"),
                      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -160 400 320"/>)");
        writeFile(assets / "scenes/index.yaml", "scenes:\n  - {index: 1, name: Choice, file: choice.yaml}\n"
                                                "  - {index: 3, name: Bathroom, file: room.yaml}\n"
                                                "  - {index: 4, name: Kitchen, file: room.yaml}\n");
        writeFile(assets / "scenes/room.yaml", "objects: []\n");
        writeFile(assets / "scenes/choice.yaml", kChoice);
    }
    void levelFile(const std::string& folder, const std::string& text) {
        writeFile(assets / ("levels/" + folder + "/level.yaml"), text);
        writeFile(assets / ("levels/" + folder + "/scene.yaml"), "objects: []\n");
    }
    void cardsFor(int count) { // level files with cards at indices 10, 11, ...
        for (int i = 0; i < count; ++i)
            levelFile("extra" + std::to_string(i), "scene: {index: " + std::to_string(10 + i) +
                                                       ", name: Extra" + std::to_string(i) +
                                                       "}\ncard: {picture: garden.svg}\n");
    }
    [[nodiscard]] std::optional<std::string> build() {
        if (auto err = library.openIndex()) return err;
        world.setSceneLibrary(&library);
        return world.loadSceneNow("Choice");
    }
    [[nodiscard]] const std::vector<GameObject*>& row() const { return world.findPath("Levels")->children(); }
};

TEST(LevelCards, EveryLevelsCardInIndexOrderWithItsBlanksFilledIn) {
    Cards s;
    s.levelFile("puppy", "scene: {index: 7, name: PuppyBath}\ncard: {picture: puppy.svg}\n");
    s.levelFile("garden",
                "scene: {index: 2, name: Garden}\ncard: {picture: garden.svg, sticker: duck.svg}\n");
    s.levelFile("shed", "scene: {index: 5, name: Shed}\n"); // no card: not on the level choice
    ASSERT_EQ(s.build(), std::nullopt);
    // Built twice from the one parsed file: the template must come back with its blanks.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        if (visit == 1) {
            ASSERT_EQ(s.world.loadSceneNow("Choice"), std::nullopt);
        }
        const struct {
            const char* name;
            int index;
            const char* picture;
            const char* sticker;
        } want[] = {{"Garden", 2, "garden.svg", "duck.svg"},
                    {"Bathroom", 3, "bath.svg", "duck.svg"},
                    {"Kitchen", 4, "kitchen.svg", "star.svg"},
                    {"PuppyBath", 7, "puppy.svg", "star.svg"}};
        ASSERT_EQ(s.row().size(), std::size(want));
        for (std::size_t i = 0; i < std::size(want); ++i) {
            const GameObject& card = *s.row()[i];
            EXPECT_EQ(card.name(), want[i].name);
            EXPECT_EQ(card.sprite->image, want[i].picture);
            ASSERT_EQ(card.button->onClick.size(), 1u);
            EXPECT_EQ(card.button->onClick[0].arg, want[i].index);
            const auto* badge = card.get<Badge>();
            ASSERT_NE(badge, nullptr);
            EXPECT_EQ(badge->Level, want[i].name);
            ASSERT_EQ(card.children().size(), 1u);
            EXPECT_EQ(badge->Sticker.get(), card.children()[0]) << "its own sticker, not another card's";
            EXPECT_EQ(card.children()[0]->sprite->image, want[i].sticker);
        }
    }
}

// Up to five cards keep the size and the spacing of the hand-laid row, centred; more shrink
// together so that the row stays inside its width, never overlapping.
TEST(LevelCards, TheRowLaysItselfOutFromHowManyCardsThereAre) {
    for (const int extra : {0, 1, 3, 6}) {
        SCOPED_TRACE(extra);
        Cards s;
        s.cardsFor(extra);
        ASSERT_EQ(s.build(), std::nullopt);
        const auto& row = s.row();
        ASSERT_EQ(row.size(), static_cast<std::size_t>(2 + extra));
        if (row.size() == 5) { // exactly where the five cards were laid by hand
            const float xs[] = {-6.9f, -3.45f, 0, 3.45f, 6.9f};
            for (std::size_t i = 0; i < 5; ++i) {
                EXPECT_EQ(row[i]->localPosition.x, xs[i]);
                EXPECT_EQ(row[i]->localScale.x, 0.82f);
            }
        }
        const float scale = row[0]->localScale.x;
        const float pitch = row.size() > 1 ? row[1]->localPosition.x - row[0]->localPosition.x : 3.45f;
        EXPECT_LE(scale, 0.82f);
        EXPECT_NEAR(pitch / scale, 3.45f / 0.82f, 1e-4) << "the gaps shrink with the cards";
        EXPECT_NEAR(row.front()->localPosition.x, -row.back()->localPosition.x, 1e-4) << "centred";
        EXPECT_LE(row.back()->localPosition.x + pitch / 2, 17.25f / 2 + 1e-4) << "inside the row's width";
        for (std::size_t i = 0; i < row.size(); ++i) {
            EXPECT_NEAR(row[i]->localPosition.x - row[0]->localPosition.x, pitch * static_cast<float>(i),
                        1e-4);
            EXPECT_EQ(row[i]->localPosition.y, -0.1f);
            EXPECT_EQ(row[i]->localScale.x, scale);
        }
    }
}

// "        bN: &bN [*bM, ... ten times]\n", M = N - 1, in a card's template.
std::string aliasesOf(int n) {
    std::string line = "        b" + std::to_string(n) + ": &b" + std::to_string(n) + " [";
    for (int i = 0; i < 10; ++i)
        line += (i ? ", *b" : "*b") + std::to_string(n - 1);
    return line + "]\n";
}

TEST(LevelCards, MistakesAreToldAtTheirLines) {
    // Ten aliases of ten aliases of ...: a few lines asking for a million parts of every card.
    std::string bomb = "name: $scene\n        b0: &b0 [x]\n";
    for (int n = 1; n <= 6; ++n)
        bomb += aliasesOf(n);
    const struct {
        const char* what;
        const char* levelFile;                          // for a level "puppy" at index 7, or none
        std::pair<const char*, const char*> choiceEdit; // text of the level choice replaced
        const char* said;
    } cases[] = {
        {"a card for a level the game does not hold",
         nullptr,
         {"{scene: Kitchen,", "{scene: Kitchn,"},
         "choice.yaml:9: object 'Levels': a card for 'Kitchn', which the scene index does not hold (did you "
         "mean Kitchen?)"},
        {"a level file's card written in the level choice as well",
         "scene: {index: 7, name: PuppyBath}\ncard: {picture: puppy.svg}\n",
         {"{scene: Kitchen,", "{scene: PuppyBath,"},
         "choice.yaml:9: object 'Levels': 'PuppyBath' brings its own card (levels/puppy/level.yaml:2)"},
        {"a card twice",
         nullptr,
         {"{scene: Bathroom,", "{scene: Kitchen,"},
         "choice.yaml:10: object 'Levels': 'Kitchen' has two cards"},
        {"a misspelt blank",
         nullptr,
         {"Level: $scene", "Level: $scen"},
         "choice.yaml:15: object 'Levels': a card has no blank '$scen' (did you mean scene?)"},
        {"a picture that is not there",
         nullptr,
         {"picture: kitchen.svg", "picture: kitchn.svg"},
         "choice.yaml:9: object 'Levels': no art file 'kitchn.svg'"},
        {"a card placed by hand",
         nullptr,
         {"name: $scene", "name: $scene\n        position: [1, 2]"},
         "choice.yaml:13: object 'Levels': the row places its cards: a card has no 'position'"},
        {"a level file's card without a scene",
         "card: {picture: puppy.svg}\n",
         {},
         "levels/puppy/level.yaml:1: a level's 'card' opens its scene: it wants 'scene' too"},
        {"a card that asks for a million parts",
         nullptr,
         {"name: $scene\n", bomb.c_str()},
         "object 'Levels': a card is too large (more than 200000 parts)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Cards s;
        if (c.levelFile) s.levelFile("puppy", c.levelFile);
        if (c.choiceEdit.first) {
            std::string text = kChoice;
            const auto at = text.find(c.choiceEdit.first);
            ASSERT_NE(at, std::string::npos);
            text.replace(at, std::string(c.choiceEdit.first).size(), c.choiceEdit.second);
            writeFile(s.assets / "scenes/choice.yaml", text);
        }
        const auto error = s.build();
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find(c.said), std::string::npos) << *error;
        EXPECT_EQ(s.world.findPath("Levels"), nullptr) << "a failed build leaves nothing behind";
    }
}

} // namespace
} // namespace sq
