// Scene files: a good scene builds the tree it describes; bad ones fail with "file:line: message"
// and leave the world as it was; the index and art rectangles read right.
#include "engine/registry.h"
#include "engine/scene_library.h"
#include "engine/world.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <random>

namespace sq {
namespace {

using test::writeFile;

struct BathRoomMain : Component {
    static constexpr const char* kTypeName = "BathRoomMain";
    int VeccumeCount = 0;
    float Speed = 1;
    bool Loud = false;
    std::string Label;
    Vec3 Home;
    Color Tint;
    ObjRef Target;
    std::vector<ObjRef> Stops;
    std::vector<std::string> Words;
    static void describe(ComponentInfo<BathRoomMain>& c) {
        // optional() applies to the field named just before it, here Target and then Stops.
        // Without it a scene that leaves them out would be refused, as happens with Shelf's Towel
        // and Hooks.
        c.field("VeccumeCount", &BathRoomMain::VeccumeCount)
            .field("Speed", &BathRoomMain::Speed)
            .field("Loud", &BathRoomMain::Loud)
            .field("Label", &BathRoomMain::Label)
            .field("Home", &BathRoomMain::Home)
            .field("Tint", &BathRoomMain::Tint)
            .field("Target", &BathRoomMain::Target)
            .optional()
            .field("Stops", &BathRoomMain::Stops)
            .optional()
            .field("Words", &BathRoomMain::Words);
    }
};

// Object fields a scene must give, and one it may leave out.
struct Shelf : Component {
    static constexpr const char* kTypeName = "Shelf";
    ObjRef Towel, Spare;
    std::vector<ObjRef> Hooks;
    static void describe(ComponentInfo<Shelf>& c) {
        // The closing optional() covers Spare alone, so a scene that gives none of the three is
        // told about 'Towel' and 'Hooks'.
        c.field("Towel", &Shelf::Towel).field("Hooks", &Shelf::Hooks).field("Spare", &Shelf::Spare).optional();
    }
};

// Its name is one letter away from the misspelt 'BathRoomDrg' in the bad scenes, which makes it
// the expected suggestion there.
struct BathRoomDrag : Component {
    static constexpr const char* kTypeName = "BathRoomDrag";
    int Uses = 0;
    static void describe(ComponentInfo<BathRoomDrag>& c) { c.field("Uses", &BathRoomDrag::Uses); }
};

struct Selection : Component {
    static constexpr const char* kTypeName = "Selection";
    // Records the last call: -1 means none yet, -2 means Back, and another value is the level that
    // was passed.
    int chosen = -1;
    void LevelSelection(int level) { chosen = level; }
    void Back() { chosen = -2; }
    static void describe(ComponentInfo<Selection>& c) {
        // The method's signature decides what a wired call must bring: LevelSelection takes an
        // int, so a scene must give 'arg', while Back takes nothing and an 'arg' is refused.
        c.op("LevelSelection", &Selection::LevelSelection).op("Back", &Selection::Back);
    }
};

// Assets in a temporary directory, a world with the three test components, and one persistent
// object that scenes may point at.
struct Stage {
    // Members are constructed in this order and destroyed in reverse. The folder therefore exists
    // before the library is given its path, and the registry, platform and prefs are there before
    // the world is built from them and outlast it.
    test::TempDir assets;
    Registry registry;
    RecordingPlatform platform;
    Prefs prefs;
    World world{registry, platform, prefs};
    SceneLibrary library{assets.path()};

    Stage() {
        registry.add<BathRoomMain>();
        registry.add<BathRoomDrag>();
        registry.add<Selection>();
        registry.add<Shelf>();
        // A root that belongs to no scene. References may lead to it, and it must still be there
        // after a failed build or a scene change.
        world.markPersistent(world.create("Persist"));
        // The viewBox starts away from zero and is wider than high, so a lost offset, a swapped
        // axis or a missing flip of y would show in the sprite's rectangle.
        writeFile(assets / "art/towel.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="10 20 200 100"/>)");
        // Has a size but no viewBox. That is an error when a sprite takes its size from it, yet
        // the good scene may use it as an animation frame.
        writeFile(assets / "art/plain.svg", R"(<svg width="10" height="10"/>)");
        // The piece that scenes include; its child gives the tests a path, Kit/Speaker, that lies
        // in another file.
        writeFile(assets / "scenes/pieces/kit.yaml",
                  "objects:\n  - name: Kit\n    children:\n      - name: Speaker\n"
                  "        audio: {clip: music, music: true}\n");
    }
    // The name is relative to the scenes folder, the same way the library is later asked for it.
    void scene(const std::string& file, const std::string& text) {
        writeFile(assets / ("scenes/" + file), text);
    }
    [[nodiscard]] std::vector<std::string> rootNames() const {
        std::vector<std::string> out;
        for (const GameObject* r : world.roots())
            out.push_back(r->name());
        return out;
    }
    // With Persist alone the count is 1, which is the value the failure tests expect after an
    // undone build.
    [[nodiscard]] std::size_t objectCount() const {
        std::size_t n = 0;
        world.forEachObject([&](GameObject&) { ++n; });
        return n;
    }
};

// Each entry is here for a check in the next test. The two Towels share a path, Late comes after
// the object that refers to it, and Stops mixes a later object, an included one and a persistent
// one. The quotes around "wet: 1" keep it one text although it holds a colon and a space. Changing
// a value here means changing its expectation below.
const char* const kGoodScene = R"(include: [pieces/kit.yaml]
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components:
      - type: Selection
  - name: Shelf
    position: [1, 2]
    rotation: 90
    scale: 2
    children:
      - name: Towel
        active: false
        position: [0.5, 0, 0]
        sprite: {image: towel.svg, color: "#FF8000", layer: DragLayer, order: 3}
        collider: {circle: 0.25, offset: [0.1, 0]}
      - name: Towel
        sprite: {image: towel.svg, size: [2, 1], shown: false}
        collider: {box: [1.5, 0.5], enabled: false}
  - name: sink
    audio: {clip: splash, loop: true, volume: 0.5}
    text: {text: "Hello", size: 0.4}
    ui: {size: [3, 1], modal: true}
    button:
      interactable: false
      onClick:
        - {object: Main Camera, component: Selection, call: LevelSelection, arg: 3}
        - {object: Main Camera, component: Selection, call: Back}
    components:
      - type: BathRoomMain
        enabled: false
        VeccumeCount: 4
        Speed: 2.5
        Loud: yes
        Label: "wet: 1"
        Home: [1, 2]
        Tint: [0.5, 0.25, 1]
        Target: Shelf/Towel
        Stops: [Late, Kit/Speaker, Persist]
        Words: [a, b]
      - type: BathRoomDrag
        Uses: 2
  - name: Late
    persistent: true
    particles: {style: bubbles, count: 5}
    animation: {frames: [towel.svg, plain.svg], fps: 8}
)";

TEST(SceneLibrary, GoodSceneBuildsTheTreeItDescribes) {
    Stage s;
    s.scene("good.yaml", kGoodScene);
    ASSERT_EQ(s.library.buildFile("good.yaml", s.world), std::nullopt);
    // Persist was there first, the included Kit comes before the scene's own objects, and those
    // follow in the order they are written.
    EXPECT_EQ(s.rootNames(),
              (std::vector<std::string>{"Persist", "Kit", "Main Camera", "Shelf", "sink", "Late"}));
    World& w = s.world;

    ASSERT_NE(w.findPath("Kit/Speaker"), nullptr);
    EXPECT_TRUE(w.findPath("Kit/Speaker")->audio->music);

    GameObject* shelf = w.findPath("Shelf");
    ASSERT_NE(shelf, nullptr);
    // The short forms are filled up: two numbers leave z at 0, a single rotation turns about z,
    // and a single scale goes to all three axes.
    EXPECT_EQ(shelf->localPosition, (Vec3{1, 2, 0}));
    EXPECT_EQ(shelf->localEuler, (Vec3{0, 0, 90}));
    EXPECT_EQ(shelf->localScale, (Vec3{2, 2, 2}));
    ASSERT_EQ(shelf->children().size(), 2u);
    GameObject* towel = shelf->child(0);
    GameObject* towel2 = shelf->child(1);
    EXPECT_EQ(w.findPath("Shelf/Towel"), towel) << "a path reaches the first of two namesakes";
    EXPECT_FALSE(towel->activeSelf());
    // In "#FF8000" the middle pair 80 is 128 of 255, and with no fourth pair the alpha is 1.
    EXPECT_EQ(towel->sprite->color, (Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(towel->sprite->layer, "DragLayer");
    EXPECT_EQ(towel->sprite->order, 3);
    // A hundred viewBox units make one world unit. In x, 10 to 210 becomes 0.1 to 2.1; in y, 20 to
    // 120 downwards becomes -0.2 to -1.2.
    const Bounds r = towel->sprite->rect; // viewBox 10 20 200 100, y flipped
    EXPECT_FLOAT_EQ(r.minX, 0.1f);
    EXPECT_FLOAT_EQ(r.minY, -1.2f);
    EXPECT_FLOAT_EQ(r.maxX, 2.1f);
    EXPECT_FLOAT_EQ(r.maxY, -0.2f);
    EXPECT_EQ(towel->collider->shape, ColliderShape::Circle);
    EXPECT_FLOAT_EQ(towel->collider->radius, 0.25f);
    EXPECT_EQ(towel->collider->offset, (Vec2{0.1f, 0}));
    // A size given in the scene replaces the one from the viewBox, and without a pivot the sprite
    // is centred: 2 by 1 reaches from -1 to 1 and from -0.5 to 0.5.
    EXPECT_EQ(towel2->sprite->rect.minX, -1);
    EXPECT_EQ(towel2->sprite->rect.maxY, 0.5f);
    EXPECT_FALSE(towel2->sprite->shown);
    EXPECT_EQ(towel2->collider->size, (Vec2{1.5f, 0.5f}));
    EXPECT_FALSE(towel2->collider->enabled);

    GameObject* sink = w.findPath("sink");
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(sink->audio->clip, "splash");
    EXPECT_TRUE(sink->audio->loop);
    EXPECT_EQ(sink->audio->volume, 0.5f);
    EXPECT_EQ(sink->text->text, "Hello");
    EXPECT_TRUE(sink->ui->modal);
    EXPECT_FALSE(sink->button->interactable);
    GameObject* camera = w.findPath("Main Camera");
    ASSERT_EQ(sink->button->onClick.size(), 2u);
    const WiredCall& first = sink->button->onClick[0];
    // The path written in the scene has become an object id, so the wired call no longer depends
    // on names.
    EXPECT_EQ(first.object, camera->id());
    EXPECT_EQ(first.component, "Selection");
    EXPECT_EQ(first.method, "LevelSelection");
    EXPECT_TRUE(first.hasArg);
    EXPECT_EQ(first.arg, 3);
    EXPECT_FALSE(sink->button->onClick[1].hasArg);

    auto* main = sink->get<BathRoomMain>();
    ASSERT_NE(main, nullptr);
    // 'enabled' is not among the fields describe() lists, yet a scene may set it on the component
    // beside them.
    EXPECT_FALSE(main->enabled);
    EXPECT_EQ(main->VeccumeCount, 4);
    EXPECT_EQ(main->Speed, 2.5f);
    EXPECT_TRUE(main->Loud);
    EXPECT_EQ(main->Label, "wet: 1");
    EXPECT_EQ(main->Home, (Vec3{1, 2, 0}));
    EXPECT_EQ(main->Tint, (Color{0.5f, 0.25f, 1, 1}));
    // Shelf/Towel fits two objects, and a reference field settles on the first, just as findPath
    // does.
    EXPECT_EQ(main->Target.get(), towel);
    ASSERT_EQ(main->Stops.size(), 3u);
    EXPECT_EQ(main->Stops[0].get(), w.findPath("Late")) << "a reference to an object further down";
    EXPECT_EQ(main->Stops[1].get(), w.findPath("Kit/Speaker")) << "a reference into an included piece";
    EXPECT_EQ(main->Stops[2].get(), w.findPath("Persist")) << "a reference to a persistent object";
    EXPECT_EQ(main->Words, (std::vector<std::string>{"a", "b"}));
    ASSERT_NE(sink->get<BathRoomDrag>(), nullptr);
    EXPECT_EQ(sink->get<BathRoomDrag>()->Uses, 2);

    GameObject* late = w.findPath("Late");
    EXPECT_TRUE(late->persistent());
    EXPECT_EQ(late->particles->style, "bubbles");
    EXPECT_EQ(late->particles->count, 5);
    // The frames are kept as file names, in the order in which they play.
    EXPECT_EQ(late->animation->frames, (std::vector<std::string>{"towel.svg", "plain.svg"}));

    // Clicking the wired button reaches the camera's component (once interactable).
    sink->button->interactable = true;
    sink->setActive(true);
    // LevelSelection(3) sets chosen to 3 and Back then sets it to -2; run the other way round, the
    // calls would leave 3.
    w.clickButton(*sink);
    EXPECT_EQ(camera->get<Selection>()->chosen, -2) << "both calls ran, in order";
}

struct BadCase {
    // Shown through SCOPED_TRACE when the case fails, since the loop runs the whole table inside
    // one test.
    const char* name;
    std::string yaml;
    std::string error; // expected substring
};

// Writes a chain of `depth` objects with a leaf at its end, so nested(70) is 71 levels deep and
// goes past the limit of 64.
std::string nested(int depth) {
    std::string y = "objects:\n";
    std::string indent = "  ";
    for (int i = 0; i < depth; ++i) {
        y += indent + "- name: n" + std::to_string(i) + "\n" + indent + "  children:\n";
        // Four spaces a level: 'children' stands two further in than its object's dash, and the
        // child's dash two further in than that.
        indent += "    ";
    }
    return y + indent + "- name: leaf\n";
}

// Ten aliases of ten aliases of ...: a small file asking for a million objects.
std::string aliasBomb() {
    // Counting itself, an object l1 stands for 11 objects, l2 for 111 and l6 for 1,111,111,
    // although the text has just eight lines.
    std::string y = "objects:\n  - &l0 {name: n}\n";
    for (int level = 1; level <= 6; ++level) {
        y += "  - &l" + std::to_string(level) + " {name: n, children: [";
        // Ten references to the level before, with a comma in front of all but the first.
        for (int i = 0; i < 10; ++i)
            y += (i ? ", *l" : "*l") + std::to_string(level - 1);
        y += "]}\n";
    }
    return y;
}

// An expected text that starts with "bad.yaml:" and a number also pins the line, counted from 1;
// the others check the wording alone. Values left empty are refused instead of falling back to a
// default, and 9999999999 is refused because it does not fit a 32-bit int. The self-including
// alias pins no more than the file name, so its wording is free to change. The paths and art files
// named here rely on what Stage writes.
const BadCase kBadScenes[] = {
    {"unknown component", "objects:\n  - name: sink\n    components:\n      - type: BathRoomDrg\n",
     "bad.yaml:4: object 'sink': unknown component 'BathRoomDrg' (did you mean BathRoomDrag?)"},
    {"unknown field",
     "objects:\n  - name: sink\n    components:\n      - type: BathRoomMain\n        VeccumeCont: 1\n",
     "bad.yaml:5: object 'sink': BathRoomMain has no field 'VeccumeCont' (did you mean VeccumeCount?)"},
    {"integer field given a fraction",
     "objects:\n  - name: sink\n    components:\n      - type: BathRoomMain\n        VeccumeCount: 1.5\n",
     "bad.yaml:5: object 'sink': BathRoomMain field 'VeccumeCount' wants an integer"},
    {"integer field overflowing",
     "objects:\n  - {name: a, components: [{type: BathRoomMain, VeccumeCount: 9999999999}]}\n",
     "bad.yaml:2: object 'a': BathRoomMain field 'VeccumeCount' wants an integer"},
    {"empty value",
     "objects:\n  - name: a\n    components:\n      - type: BathRoomMain\n        VeccumeCount:\n        "
     "Loud: true\n",
     "bad.yaml:5: object 'a': BathRoomMain field 'VeccumeCount' wants an integer"},
    {"empty part value", "objects:\n  - name: a\n    sprite:\n      order:\n      shown: true\n",
     "bad.yaml:4: object 'a': sprite 'order' wants an integer"},
    {"empty object value", "objects:\n  - name: a\n    active:\n    position: [1, 2]\n",
     "bad.yaml:3: object 'a': 'active' wants true or false"},
    {"bool field", "objects:\n  - {name: a, components: [{type: BathRoomMain, Loud: maybe}]}\n",
     "BathRoomMain field 'Loud' wants true or false"},
    {"float field", "objects:\n  - {name: a, components: [{type: BathRoomMain, Speed: fast}]}\n",
     "BathRoomMain field 'Speed' wants a number"},
    {"float field not finite", "objects:\n  - {name: a, components: [{type: BathRoomMain, Speed: .nan}]}\n",
     "BathRoomMain field 'Speed' wants a number"},
    {"vector field", "objects:\n  - {name: a, components: [{type: BathRoomMain, Home: [1]}]}\n",
     "BathRoomMain field 'Home' wants [x, y] or [x, y, z]"},
    {"colour field", "objects:\n  - {name: a, components: [{type: BathRoomMain, Tint: \"#12345\"}]}\n",
     "BathRoomMain field 'Tint' wants [r, g, b], [r, g, b, a]"},
    {"reference list given one path",
     "objects:\n  - {name: a, components: [{type: BathRoomMain, Stops: a}]}\n",
     "BathRoomMain field 'Stops' wants a list"},
    {"text list given lists", "objects:\n  - {name: a, components: [{type: BathRoomMain, Words: [[x]]}]}\n",
     "BathRoomMain field 'Words' wants a list of texts"},
    {"missing path",
     "objects:\n  - name: Shelf\n    children: [{name: Towel}]\n  - name: sink\n    components:\n"
     "      - type: BathRoomMain\n        Target: Shelf/Towl\n",
     "bad.yaml:7: object 'sink': no object at path 'Shelf/Towl'"},
    {"object fields left unset, one of them by an empty path",
     "objects:\n  - name: a\n    components:\n      - type: Shelf\n        Towel: \"\"\n",
     "bad.yaml:4: object 'a': Shelf: no object for 'Towel', 'Hooks' (every object field is needed unless "
     "its class declares it optional)"},
    {"missing path in a list", "objects:\n  - {name: a, components: [{type: BathRoomMain, Stops: [a, b]}]}\n",
     "bad.yaml:2: object 'a': no object at path 'b'"},
    {"include cycle", "include: [cycle_b.yaml]\n",
     "cycle_b.yaml:1: include cycle: bad.yaml -> cycle_b.yaml -> bad.yaml"},
    {"missing include", "objects: []\ninclude:\n  - pieces/nope.yaml\n",
     "bad.yaml:3: cannot include 'pieces/nope.yaml': no such file"},
    {"syntax error", "objects:\n  - name: a\n    position: [1, 2\n", "bad.yaml:4: YAML syntax error"},
    {"tab indentation", "objects:\n\t- name: a\n", "bad.yaml:2: YAML syntax error"},
    {"missing art file", "objects:\n  - name: a\n    sprite:\n      image: nothere.svg\n",
     "bad.yaml:4: object 'a': no art file 'nothere.svg'"},
    {"missing animation frame", "objects:\n  - name: a\n    animation: {frames: [towel.svg, gone.svg]}\n",
     "bad.yaml:3: object 'a': no art file 'gone.svg'"},
    {"art without viewBox or size", "objects:\n  - {name: a, sprite: {image: plain.svg}}\n",
     "art file 'plain.svg' has no usable viewBox"},
    {"unknown object key", "objects:\n  - name: a\n    chidren: []\n",
     "bad.yaml:3: object 'a': unknown key 'chidren' (did you mean children?)"},
    {"unknown part key", "objects:\n  - name: a\n    sprite: {colr: [1, 1, 1]}\n",
     "bad.yaml:3: object 'a': unknown sprite key 'colr' (did you mean color?)"},
    {"unknown top-level key", "objets: []\n", "bad.yaml:1: unknown key 'objets' (did you mean objects?)"},
    {"object without a name", "objects:\n  - position: [1, 2]\n", "bad.yaml:2: an object needs a name"},
    {"object that is not a map", "objects:\n  - just a name\n", "bad.yaml:2: an object is a map"},
    {"box and circle", "objects:\n  - {name: a, collider: {box: [1, 1], circle: 1}}\n",
     "either a 'box' or a 'circle'"},
    {"pivot outside the sprite", "objects:\n  - {name: a, sprite: {size: [1, 1], pivot: [0.5, 2]}}\n",
     "sprite 'pivot' wants two numbers from 0 to 1"},
    {"empty collider list", "objects:\n  - {name: a, collider: []}\n",
     "a list of colliders needs at least one"},
    {"negative size", "objects:\n  - {name: a, sprite: {size: [-1, 1]}}\n",
     "sprite 'size' wants sizes of 0 or more"},
    {"absurd particle count", "objects:\n  - {name: a, particles: {count: 100000000}}\n",
     "particles 'count' wants 0 to 10000"},
    {"unknown particle style", "objects:\n  - {name: a, particles: {style: glitter}}\n",
     "unknown particles style 'glitter'"},
    {"wired call to a missing object",
     "objects:\n  - name: b\n    button:\n      onClick: [{object: Nobody, component: Selection, call: "
     "Back}]\n",
     "bad.yaml:4: object 'b': onClick has no object at path 'Nobody'"},
    {"wired call to an unknown component",
     "objects:\n  - name: b\n    button:\n      onClick: [{object: b, component: Selecton, call: Back}]\n",
     "onClick names unknown component 'Selecton' (did you mean Selection?)"},
    {"wired call to an unknown operation",
     "objects:\n  - name: b\n    button:\n      onClick: [{object: b, component: Selection, call: "
     "LevelSelecton, arg: 1}]\n",
     "Selection has no operation 'LevelSelecton' (did you mean LevelSelection?)"},
    {"wired call missing its argument",
     "objects:\n  - name: b\n    button:\n      onClick: [{object: b, component: Selection, call: "
     "LevelSelection}]\n",
     "Selection.LevelSelection wants an 'arg'"},
    {"wired call with an argument it does not take",
     "objects:\n  - name: b\n    button:\n      onClick: [{object: b, component: Selection, call: Back, arg: "
     "2}]\n",
     "Selection.Back takes no 'arg'"},
    {"objects nested too deep", nested(70), "objects nested deeper than 64 levels"},
    {"alias bomb", aliasBomb(), "the scene is too large"},
    {"self-including alias", "objects:\n  - &a {name: a, children: [*a]}\n", "bad.yaml:"},
    {"map as a key", "objects:\n  - {name: a, ? [x]: 1}\n",
     "bad.yaml:2: object 'a': a key must be a plain name"},
};

TEST(SceneLibrary, BadScenesFailWithFileLineAndLeaveNothingBehind) {
    for (const BadCase& c : kBadScenes) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so something left behind by one bad scene cannot change the
        // result of the next.
        Stage s;
        s.scene("bad.yaml", c.yaml);
        // Written for all cases but needed by one: it includes bad.yaml again and so closes the
        // include cycle.
        s.scene("cycle_b.yaml", "include: [bad.yaml]\n");
        const auto error = s.library.buildFile("bad.yaml", s.world);
        ASSERT_TRUE(error.has_value());
        // The error is dereferenced here, which is why the check before it is an ASSERT that ends
        // the test when the build succeeded.
        EXPECT_NE(error->find(c.error), std::string::npos) << *error;
        // A message that a YAML parser spreads over several lines would have to be flattened to
        // pass here.
        EXPECT_EQ(error->find('\n'), std::string::npos) << "one line: " << *error;
        // Names and count are both checked: the names show that Persist is the root that stayed,
        // the count that no other object did.
        EXPECT_EQ(s.rootNames(), std::vector<std::string>{"Persist"});
        EXPECT_EQ(s.objectCount(), 1u);
    }
}

TEST(SceneLibrary, BuildTextNamesTheGivenFileAndResolvesIncludes) {
    Stage s;
    // No file called inline.yaml is written; the name serves as the label in messages, while the
    // include is still found in the scenes folder.
    EXPECT_EQ(
        s.library.buildText("include: [pieces/kit.yaml]\nobjects: [{name: a}]\n", "inline.yaml", s.world),
        std::nullopt);
    EXPECT_EQ(s.rootNames(), (std::vector<std::string>{"Persist", "Kit", "a"}));
    // This goes into the world that already holds Kit and 'a', so undoing the failed build must
    // tell its own objects from the earlier ones.
    const auto error =
        s.library.buildText("objects:\n  - {name: b, active: sometimes}\n", "inline.yaml", s.world);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "inline.yaml:2: object 'b': 'active' wants true or false");
    EXPECT_EQ(s.rootNames(), (std::vector<std::string>{"Persist", "Kit", "a"}))
        << "only the failed build is undone";
}

// An optional field left unset leads to the stand-in, which says so once for that field however
// often it is reached.
TEST(SceneLibrary, AnUnsetOptionalFieldSaysOnceThatItActsOnAStandIn) {
    Stage s;
    // Towel and Hooks are given because the build would fail without them; Spare is left out on
    // purpose.
    ASSERT_EQ(s.library.buildText("objects:\n  - {name: t}\n  - name: a\n    components:\n      - type: Shelf\n"
                                  "        Towel: t\n        Hooks: [t]\n",
                                  "inline.yaml", s.world),
              std::nullopt);
    // Looked up by its type name, the component comes back as a more general type, hence the cast.
    // It holds because the name asked for is Shelf's own kTypeName.
    auto* shelf = static_cast<Shelf*>(s.world.findPath("a")->get("Shelf"));
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->Towel->name(), "t");
    // Capturing starts after the build, so the text compared below comes from reaching the field
    // and not from loading.
    testing::internal::CaptureStderr();
    // Spare is reached three times, by two calls and by the name check, and the captured text must
    // still be a single line.
    shelf->Spare->setActive(false);
    shelf->Spare->setActive(false);
    EXPECT_EQ(shelf->Spare->name(), "(missing object)");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "squeaky: Shelf field 'Spare' is not set: the game acts on a stand-in object in its place\n");
}

// Random damage to a good scene: every outcome is either a whole scene or an error and an
// untouched world, never a crash or half a scene.
TEST(SceneLibrary, DamagedScenesNeverCrashOrHalfBuild) {
    // A fixed seed gives the same 300 texts on every run, so the round number in a failure message
    // is enough to repeat it.
    std::mt19937 rng(7);
    const std::string good = kGoodScene;
    // Mostly characters that mean something in YAML, with a few plain ones, so that the damage
    // often hits the structure and not just a value.
    const char junk[] = "[]{}:,-&*!|>'\"#%@ \n\tab0.9";
    for (int round = 0; round < 300; ++round) {
        std::string text = good;
        // One to four edits, few enough that much of the scene is still read before the damage is
        // met.
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            // The modulo needs a text that is not empty; the check at the end of the loop sees to
            // that.
            const std::size_t at = rng() % text.size();
            switch (rng() % 3) {
            case 0:
                // The size of the array counts its closing zero, so one is taken off to keep that
                // out of the scene.
                text[at] = junk[rng() % (sizeof junk - 1)];
                break;
            case 1:
                text.erase(at, 1 + rng() % 8);
                // Removes one to eight characters; near the end of the text erase() simply takes
                // what is left.
                break;
            default:
                text.insert(at, 1, junk[rng() % (sizeof junk - 1)]);
            }
            if (text.empty()) text = "x";
        }
        Stage s;
        const auto error = s.library.buildText(text, "fuzz.yaml", s.world);
        // Damage can also leave a valid scene, for instance when a letter inside a label changes,
        // so a build without an error passes unchecked.
        if (error) {
            // Just the text called fuzz.yaml is damaged and the included kit is whole, so the
            // message has to begin with that name.
            EXPECT_EQ(error->rfind("fuzz.yaml", 0), 0u) << *error;
            EXPECT_EQ(s.objectCount(), 1u) << "round " << round << ": " << *error;
        }
    }
}

TEST(SceneLibrary, IndexListsScenesAndRejectsBadOnes) {
    struct Case {
        std::string index, error; // error empty: must open
    };
    const std::string head = "scenes:\n";
    const Case cases[] = {
        {head + "  - {index: 0, name: MainMenu, file: menu.yaml}\n  - {index: 3, name: Bathroom, file: "
                "bath.yaml}\n",
         ""},
        {head + "  - {index: 0, name: MainMenu, file: menu.yaml}\n  - {index: 0, name: Other, file: "
                "bath.yaml}\n",
         "index.yaml:3: index 0 is used twice (also by 'MainMenu')"},
        {head + "  - {index: 0, name: MainMenu, file: menu.yaml}\n  - {index: 1, name: MainMenu, file: "
                "bath.yaml}\n",
         "index.yaml:3: the name 'MainMenu' is used twice"},
        {head + "  - {index: 0, name: MainMenu, file: gone.yaml}\n",
         "index.yaml:2: scene 'MainMenu': no file 'gone.yaml'"},
        {head + "  - {index: 0, file: menu.yaml}\n",
         "index.yaml:2: a scene needs 'index', 'name' and 'file'"},
        {head + "  - {index: 0, name: A, file: menu.yaml, flie: x}\n",
         "index.yaml:2: unknown scene key 'flie'"},
        {head + "  - {index: -1, name: A, file: menu.yaml}\n", "index.yaml:2: scene 'index' wants 0 or more"},
        {"scenes: {index: 0}\n", "index.yaml:1: 'scenes' wants a list"},
        {"scenes: [\n", "index.yaml:2: YAML syntax error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Stage s;
        // Both files exist in every case, so a missing file is reported for gone.yaml alone and
        // cannot hide the error a case is about.
        s.scene("menu.yaml", "objects: []\n");
        s.scene("bath.yaml", "objects: []\n");
        s.scene("index.yaml", c.index);
        const auto error = s.library.openIndex();
        if (c.error.empty()) {
            ASSERT_EQ(error, std::nullopt);
            // Indices 0 and 3 are accepted with a gap between them; they need to be distinct, not
            // consecutive.
            ASSERT_EQ(s.library.scenes().size(), 2u);
            // resolve() takes an index written as text or a name. "3" means the scene whose index
            // is 3, which is the second in the list, and "7" belongs to none and gives a null
            // pointer.
            EXPECT_EQ(s.library.resolve("3")->name, "Bathroom");
            EXPECT_EQ(s.library.resolve("MainMenu")->index, 0);
            EXPECT_EQ(s.library.resolve("7"), nullptr);
            EXPECT_EQ(s.library.find("Bathroom")->file, "bath.yaml");
        } else {
            ASSERT_TRUE(error.has_value());
            EXPECT_NE(error->find(c.error), std::string::npos) << *error;
            // Several of these indexes begin with a sound entry, and it must not stay listed when
            // a later one is refused.
            EXPECT_TRUE(s.library.scenes().empty());
        }
    }
    // A stage whose index.yaml was never written: opening it is an error with a message, not an
    // empty list.
    Stage none;
    const auto missing = none.library.openIndex();
    ASSERT_TRUE(missing.has_value());
    EXPECT_NE(missing->find("index.yaml: no such file"), std::string::npos) << *missing;
}

TEST(SceneLibrary, WorldLoadsScenesByIndexAndName) {
    Stage s;
    s.scene(
        "index.yaml",
        "scenes:\n  - {index: 0, name: MainMenu, file: menu.yaml}\n"
        "  - {index: 3, name: Bathroom, file: bath.yaml}\n  - {index: 4, name: Broken, file: broken.yaml}\n");
    s.scene("menu.yaml", "objects: [{name: Menu}]\n");
    s.scene(
        "bath.yaml",
        "include: [pieces/kit.yaml]\nobjects: [{name: Tub, components: [{type: BathRoomDrag, Uses: 1}]}]\n");
    // The index still opens with this file in it, because the unknown component comes to light
    // when the scene is loaded.
    s.scene("broken.yaml", "objects: [{name: Tub, components: [{type: Nope}]}]\n");
    ASSERT_EQ(s.library.openIndex(), std::nullopt);
    // The world loads by index or name through this library, so it is handed over after the index
    // has opened and before the first load.
    s.world.setSceneLibrary(&s.library);
    ASSERT_EQ(s.world.loadSceneNow(0), std::nullopt);
    EXPECT_EQ(s.rootNames(), (std::vector<std::string>{"Persist", "Menu"}));
    ASSERT_EQ(s.world.loadSceneNow("Bathroom"), std::nullopt);
    EXPECT_EQ(s.world.scene().index, 3);
    // Menu went with its scene while Persist stayed, and the included Kit arrived along with Tub.
    EXPECT_EQ(s.rootNames(), (std::vector<std::string>{"Persist", "Kit", "Tub"}));
    const auto error = s.world.loadSceneNow("Broken");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "broken.yaml:1: object 'Tub': unknown component 'Nope'");
    // Unlike a failed build into a running world, a failed load does not bring the old scene back:
    // Kit and Tub are gone and just the persistent object remains.
    EXPECT_EQ(s.rootNames(), std::vector<std::string>{"Persist"});
}

// A sprite whose pivot stands at its bottom grows upwards at any drawn size, so a level can fill
// a bowl from the bottom up; and an object's spare colliders each take over when the one before
// is removed, as the scene gave them.
TEST(SceneLibrary, AStandingSpriteGrowsUpAndSpareCollidersTakeOver) {
    Stage s;
    // The pivot [0.5, 0] is the middle of the bottom edge. The second collider of b starts
    // disabled, to show that a spare keeps its own settings when its turn comes.
    s.scene("pivot.yaml", "objects:\n"
                          "  - {name: a, sprite: {image: towel.svg, size: [4, 2], pivot: [0.5, 0]}}\n"
                          "  - {name: b, collider: [{box: [1, 1]}, {box: [2, 2], enabled: false}]}\n");
    ASSERT_EQ(s.library.buildFile("pivot.yaml", s.world), std::nullopt);
    Sprite& art = *s.world.findPath("a")->sprite;
    // With the pivot at the bottom the lower edge stays at 0 and the upper one equals the height,
    // whether the sprite grows to 3.5 or shrinks to 0.25.
    const struct { float height, minY, maxY; } sizes[] = {{2, 0, 2}, {3.5f, 0, 3.5f}, {0.25f, 0, 0.25f}};
    for (const auto& z : sizes) {
        setDrawnSize(art, {4, z.height});
        // The width stays 4 with the pivot in its middle, so the left edge must stay at -2 while
        // the height changes.
        EXPECT_FLOAT_EQ(art.rect.minX, -2) << z.height;
        EXPECT_FLOAT_EQ(art.rect.minY, z.minY) << z.height;
        EXPECT_FLOAT_EQ(art.rect.maxY, z.maxY) << z.height;
    }

    GameObject& b = *s.world.findPath("b");
    ASSERT_TRUE(b.collider);
    EXPECT_EQ(b.collider->size, (Vec2{1, 1}));
    // What is left after each removal: first the spare of size 2, still disabled, then nothing.
    // The third removal finds no collider and must change nothing.
    const struct {
        bool has;
        float size;
        bool enabled;
    } removals[] = {{true, 2, false}, {false, 0, false}, {false, 0, false}};
    for (const auto& r : removals) {
        s.world.removeCollider(b);
        // The collider is examined after the flush, once the world has carried out what was asked
        // of it.
        s.world.flush();
        ASSERT_EQ(b.collider.has_value(), r.has);
        // With no collider left there is nothing to read, and reading the empty optional would be
        // undefined.
        if (!r.has) continue;
        EXPECT_EQ(b.collider->size, (Vec2{r.size, r.size}));
        EXPECT_EQ(b.collider->enabled, r.enabled);
    }
}

TEST(SceneLibrary, ArtRectComesFromTheViewBox) {
    struct Case {
        std::string svg;
        std::optional<Bounds> rect;
    };
    // The second case shows the flip around zero: y from -100 to 100 downwards becomes 1 down to
    // -1. The third has single quotes and commas, which are accepted too. A width of zero, three
    // numbers, letters or no viewBox at all give no rectangle.
    const Case cases[] = {
        {R"(<svg viewBox="0 0 100 100">)", Bounds{0, -1, 1, 0}},
        {R"(<svg viewBox="-50 -100 100 200">)", Bounds{-0.5f, -1, 0.5f, 1}},
        {R"(<svg width="3" viewBox='10,20,200,100'>)", Bounds{0.1f, -1.2f, 2.1f, -0.2f}},
        {R"(<svg viewBox="0 0 0 100">)", std::nullopt},
        {R"(<svg viewBox="0 0 100">)", std::nullopt},
        {R"(<svg viewBox="a b c d">)", std::nullopt},
        {R"(<svg width="100">)", std::nullopt},
    };
    Stage s;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A file of its own for each case, so a result kept from one name cannot answer for
        // another.
        const std::string name = "case" + std::to_string(i) + ".svg";
        writeFile(s.assets / ("art/" + name), cases[i].svg);
        const auto rect = s.library.artRect(name);
        // An ASSERT, because the lines below dereference both rectangles and rely on them being
        // present or absent together.
        ASSERT_EQ(rect.has_value(), cases[i].rect.has_value()) << cases[i].svg;
        if (!rect) continue;
        EXPECT_FLOAT_EQ(rect->minX, cases[i].rect->minX) << cases[i].svg;
        EXPECT_FLOAT_EQ(rect->minY, cases[i].rect->minY) << cases[i].svg;
        EXPECT_FLOAT_EQ(rect->maxX, cases[i].rect->maxX) << cases[i].svg;
        EXPECT_FLOAT_EQ(rect->maxY, cases[i].rect->maxY) << cases[i].svg;
    }
    // A file that does not exist gives the same empty result as one without a usable viewBox; it
    // is the scene loader's messages that tell the two apart.
    EXPECT_EQ(s.library.artRect("absent.svg"), std::nullopt);
}

} // namespace
} // namespace sq
