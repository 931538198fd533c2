// scene_painter_test.cpp: what the painter puts on screen, read back pixel by pixel from a
// software renderer at 10 px per world unit (178 x 100 for the whole room).
#include "engine/sdl/font_lookup.h"
#include "engine/sdl/scene_painter.h"
#include "engine/world.h"
#include "temp_dir.h"

#include <functional>
#include <gtest/gtest.h>

namespace sq::test {
namespace {

std::string squareSvg(const std::string& left, const std::string& right) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="-50 -50 100 100">)"
           R"(<rect x="-50" y="-50" width="50" height="100" fill=")" +
           left +
           R"("/>)"
           R"(<rect x="0" y="-50" width="50" height="100" fill=")" +
           right + R"("/></svg>)";
}

struct Px {
    int r, g, b;
    friend std::ostream& operator<<(std::ostream& o, const Px& p) {
        return o << "(" << p.r << "," << p.g << "," << p.b << ")";
    }
};
constexpr Px kRed{255, 0, 0}, kBlue{0, 0, 255}, kStage{0xFF, 0xF4, 0xE0}, kMargin{0xF2, 0xE4, 0xCF};

bool close(Px a, Px b, int tol = 3) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

class Painter {
  public:
    // direct: as with the software renderer's own target, plain art is blitted onto the surface.
    explicit Painter(bool direct = false, int w = 178, int h = 100)
        : direct(direct), target(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(target.get())), world(registry, platform, prefs) {
        writeFile(art / "red.svg", squareSvg("#FF0000", "#FF0000"));
        writeFile(art / "blue.svg", squareSvg("#0000FF", "#0000FF"));
        writeFile(art / "white.svg", squareSvg("#FFFFFF", "#FFFFFF"));
        writeFile(art / "halves.svg", squareSvg("#FF0000", "#0000FF"));
        cache = std::make_unique<sdl::ArtCache>(
            renderer.get(), art.path(), [](const std::string&) {}, direct);
        cache->setThrottle(false);
        text = std::make_unique<sdl::TextCache>(
            renderer.get(), sdl::findFont(sdl::kGameFontFamilies, {}).file, [](const std::string&) {});
        particles = std::make_unique<sdl::ParticleArt>(renderer.get());
        painter = std::make_unique<sdl::ScenePainter>(renderer.get(), *cache, *text, *particles);
    }
    // A 2 x 2 unit sprite at (x, y).
    GameObject& sprite(const std::string& name, const std::string& image, float x = 0, float y = 0) {
        GameObject& o = world.create(name);
        o.localPosition = {x, y, 0};
        o.sprite.emplace();
        o.sprite->image = image;
        o.sprite->rect = {-1, -1, 1, 1};
        return o;
    }
    void paint() { painter->paint(world, target->w, target->h, direct ? target.get() : nullptr); }
    // Pixel at a world point (10 px per unit, room centred).
    Px at(float wx, float wy) const {
        const int x = static_cast<int>(static_cast<float>(target->w) / 2 + wx * 10);
        const int y = static_cast<int>(static_cast<float>(target->h) / 2 - wy * 10);
        const auto* p = static_cast<const Uint8*>(target->pixels) + y * target->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

    bool direct;
    TempDir art;
    sdl::SurfacePtr target;
    sdl::RendererPtr renderer;
    Registry registry;
    RecordingPlatform platform;
    Prefs prefs;
    World world;
    std::unique_ptr<sdl::ArtCache> cache;
    std::unique_ptr<sdl::TextCache> text;
    std::unique_ptr<sdl::ParticleArt> particles;
    std::unique_ptr<sdl::ScenePainter> painter;
};

struct PaintCase {
    const char* what;
    std::function<void(Painter&)> build;
    std::vector<std::pair<Vec2, Px>> expect; // world point -> colour
    friend void PrintTo(const PaintCase& c, std::ostream* os) { *os << c.what; }
};

const PaintCase kCases[] = {
    {"sorting layer beats order and scene order",
     [](Painter& p) {
         p.sprite("a", "red.svg").sprite->layer = "DragLayer";
         p.sprite("b", "blue.svg").sprite->order = 9;
         auto& c = p.sprite("c", "blue.svg");
         c.sprite->layer = "Background";
         c.sprite->order = 20;
     },
     {{{0, 0}, kRed}}},
    {"higher order on top within a layer",
     [](Painter& p) {
         p.sprite("a", "red.svg").sprite->order = 3;
         p.sprite("b", "blue.svg").sprite->order = 1;
     },
     {{{0, 0}, kRed}}},
    {"later in the scene on top at equal order",
     [](Painter& p) {
         p.sprite("a", "blue.svg");
         p.sprite("b", "red.svg");
     },
     {{{0, 0}, kRed}}},
    {"UI above the drag layer",
     [](Painter& p) {
         p.sprite("a", "red.svg").ui.emplace();
         p.sprite("b", "blue.svg").sprite->layer = "DragLayer";
     },
     {{{0, 0}, kRed}}},
    {"fill draws the left part only",
     [](Painter& p) { p.sprite("a", "red.svg").sprite->fill = 0.5f; },
     {{{-0.5f, 0}, kRed}, {{0.5f, 0}, kStage}}},
    {"flipX mirrors the art",
     [](Painter& p) { p.sprite("a", "halves.svg").sprite->flipX = true; },
     {{{-0.5f, 0}, kBlue}, {{0.5f, 0}, kRed}}},
    {"negative x scale mirrors too",
     [](Painter& p) {
         p.sprite("a", "halves.svg").localScale = {-1, 1, 1};
     },
     {{{-0.5f, 0}, kBlue}, {{0.5f, 0}, kRed}}},
    {"rotation turns the art about its pivot",
     [](Painter& p) {
         p.sprite("a", "halves.svg").localEuler = {0, 0, 90};
     }, // left half turns to the bottom
     {{{0, -0.5f}, kRed}, {{0, 0.5f}, kBlue}}},
    {"scale and position place the rectangle",
     [](Painter& p) {
         p.sprite("a", "red.svg", 3, 2).localScale = {2, 0.5f, 1};
     },
     {{{4.7f, 2}, kRed}, {{5.3f, 2}, kStage}, {{3, 2.4f}, kRed}, {{3, 2.6f}, kStage}}},
    {"colour tints and alpha fades",
     [](Painter& p) {
         p.sprite("a", "white.svg").sprite->color = {0, 1, 0, 0.5f};
     },
     {{{0, 0}, {0x80, 0xF9, 0x70}}}},
    {"hidden sprites and inactive objects are not drawn",
     [](Painter& p) {
         p.sprite("a", "red.svg").sprite->shown = false;
         GameObject& parent = p.world.create("parent");
         parent.setActive(false);
         p.sprite("b", "blue.svg", 3, 0).setParent(&parent);
     },
     {{{0, 0}, kStage}, {{3, 0}, kStage}}},
    {"a room covering the whole stage is drawn, alone or with others on it",
     [](Painter& p) {
         p.sprite("room", "red.svg").sprite->rect = {-10, -6, 10, 6};
         p.sprite("tool", "blue.svg", 4, 0);
     },
     {{{0, 0}, kRed}, {{-8, 4}, kRed}, {{4, 0}, kBlue}}},
    {"a pressed button draws smaller and darker",
     [](Painter& p) {
         GameObject& b = p.sprite("a", "red.svg");
         b.ui.emplace();
         b.button.emplace();
         b.button->pressed = true;
     },
     {{{0, 0}, {209, 0, 0}}, {{0.95f, 0}, kStage}}},
};

// Every case both through textures and by blitting straight onto the software target.
class Paints : public ::testing::TestWithParam<std::tuple<PaintCase, bool>> {};

TEST_P(Paints, PixelsWhereExpected) {
    const auto& [c, direct] = GetParam();
    Painter p(direct);
    c.build(p);
    p.paint();
    for (const auto& [point, colour] : c.expect)
        EXPECT_TRUE(close(p.at(point.x, point.y), colour))
            << "at (" << point.x << ", " << point.y << "): " << p.at(point.x, point.y) << " wanted "
            << colour;
}

INSTANTIATE_TEST_SUITE_P(Table, Paints, ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param).what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name + (std::get<1>(info.param) ? "_direct" : "_textures");
                         });

TEST(Painter, WideOutputIsLetterboxedAndNothingSpillsIntoTheMargins) {
    Painter p(true, 278, 100); // 50 px of margin each side
    p.sprite("off", "red.svg", -9.5f, 0);
    p.paint();
    EXPECT_TRUE(close(p.at(-9.6f, 0), kMargin)) << p.at(-9.6f, 0);
    EXPECT_TRUE(close(p.at(-8.7f, 0), kRed)) << p.at(-8.7f, 0);
    EXPECT_TRUE(close(p.at(12, 0), kMargin)) << p.at(12, 0);
}

TEST(Painter, ParticlesAreDrawnWithoutArtFiles) {
    Painter p;
    GameObject& o = p.world.create("burst");
    o.particles.emplace();
    Particle q;
    q.pos = {0, 0};
    q.size = 1.0f;
    q.age = 0.2f;
    q.life = 10;
    o.particles->live.push_back(q);
    p.paint();
    EXPECT_FALSE(close(p.at(0, 0), kStage, 10)) << "a star is drawn: " << p.at(0, 0);
    EXPECT_TRUE(close(p.at(3, 3), kStage)) << p.at(3, 3);
}

// Redrawing only what changed: a still frame draws nothing; a fade, a tween, a turn, a sprite hidden
// or one that appears draws the rectangles around it, and the picture is then what drawing it all shows.
TEST(Painter, RedrawsOnlyWhatChanged) {
    const struct {
        const char* what;
        std::function<void(Painter&, GameObject&)> change;
    } cases[] = {
        {"fade",
         [](Painter& p, GameObject& a) {
             p.world.tweens().color(a, {1, 1, 1, 0.4f}, 0.1f);
         }},
        {"tween",
         [](Painter& p, GameObject& a) {
             p.world.tweens().move(a, {-3, 1, 0}, 0.1f);
         }},
        {"turn",
         [](Painter&, GameObject& a) {
             a.localEuler = {0, 0, 30};
         }},
        {"hidden", [](Painter&, GameObject& a) { a.sprite->shown = false; }},
        {"new sprite", [](Painter& p, GameObject&) { p.sprite("c", "red.svg", -4, -3).sprite->order = -1; }},
    };
    for (const auto& c : cases) {
        Painter p(true);
        p.painter->setRedrawChanges(true);
        GameObject& a = p.sprite("a", "halves.svg", -4, 0);
        p.sprite("b", "blue.svg", 4, 0);
        p.paint();
        EXPECT_TRUE(p.painter->lastDamage().whole) << c.what << ": the first frame is drawn whole";
        p.world.frame(1.0f / 60);
        p.paint();
        EXPECT_FALSE(p.painter->lastDamage().whole);
        EXPECT_TRUE(p.painter->lastDamage().rects.empty()) << c.what << ": a still frame draws something";

        c.change(p, a);
        for (int i = 0; i < 3; ++i)
            p.world.frame(1.0f / 60);
        p.paint();
        const auto& damage = p.painter->lastDamage();
        ASSERT_FALSE(damage.whole) << c.what;
        ASSERT_FALSE(damage.rects.empty()) << c.what << ": the change was not drawn";
        for (const SDL_Rect& r : damage.rects) // b, far from the change, is left as it is
            EXPECT_FALSE(r.x <= 89 + 40 && r.x + r.w > 89 + 40) << c.what;
        const std::string partly(static_cast<const char*>(p.target->pixels),
                                 static_cast<std::size_t>(p.target->pitch * p.target->h));
        p.painter->invalidate();
        p.paint();
        EXPECT_TRUE(p.painter->lastDamage().whole);
        const std::string whole(static_cast<const char*>(p.target->pixels),
                                static_cast<std::size_t>(p.target->pitch * p.target->h));
        EXPECT_TRUE(partly == whole) << c.what << ": the picture differs from the one drawn whole";
    }
}

} // namespace
} // namespace sq::test
