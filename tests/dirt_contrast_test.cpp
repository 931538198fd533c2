// Dirt a child can see: every piece of every level, drawn where it lies, stands out from what is
// behind it by a luminance contrast of at least 3:1 at its edge, where the eye finds its shape.
// Measured from the game's own pictures: the room drawn with the piece and without it (every other
// piece hidden, its close-up open). The foam a spray leaves on a stain is not dirt but the
// cleaning's own white, and shows only then: it is not held to the rule.
#include "level_scene_fixture.h"
#include "engine/sdl/display.h"
#include "engine/sdl/sdl_session.h"
#include "run_binary.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace sq::test {
namespace {

constexpr int kW = 1280, kH = 720;
constexpr double kLeast = 3.0;

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double luminance(int r, int g, int b) {
    const auto lin = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Picture drawn(sdl::Display& display, const World& world) {
    display.draw(world);
    std::string png;
    if (auto err = display.screenshotPng(png)) {
        ADD_FAILURE() << *err;
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    Picture raw(IMG_Load_RW(rw, 1));
    return raw ? Picture(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0)) : nullptr;
}

// How a piece stands out: the pixels it changes make its shape; along the rim of that shape (the
// changed pixels within kRim of an unchanged one) the contrast of each pixel with what was there,
// and the piece's figure is the median of those.
constexpr int kRim = 3;
double pieceContrast(const Picture& with, const Picture& without) {
    std::vector<char> changed(static_cast<std::size_t>(kW) * kH, 0);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Rgb a = pixelAt(*with, x, y), b = pixelAt(*without, x, y);
            changed[static_cast<std::size_t>(y) * kW + x] =
                std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) >= 12 ? 1 : 0;
        }
    const auto isChanged = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < kW && y < kH && changed[static_cast<std::size_t>(y) * kW + x];
    };
    std::vector<double> ratios;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (!isChanged(x, y)) continue;
            bool rim = false;
            for (int dy = -kRim; dy <= kRim && !rim; ++dy)
                for (int dx = -kRim; dx <= kRim && !rim; ++dx)
                    rim = !isChanged(x + dx, y + dy);
            if (!rim) continue;
            const Rgb a = pixelAt(*with, x, y), b = pixelAt(*without, x, y);
            ratios.push_back(contrast(luminance(a.r, a.g, a.b), luminance(b.r, b.g, b.b)));
        }
    if (ratios.empty()) return 0;
    const auto mid = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2);
    std::nth_element(ratios.begin(), mid, ratios.end());
    return *mid;
}

struct Piece {
    GameObject* object;
    std::vector<GameObject*> closed; // ancestors (and itself) switched off in the scene
};

TEST(DirtContrast, EveryPieceOfEveryLevelStandsOutThreeToOne) {
    const sdl::SdlSession session(true);
    const std::tuple<const char*, const char*, const char*> levels[] = {
        {"Bathroom", "BathRoomMain", "BathRoomCollision"},
        {"Kitchen", "KitchenMain", "Kitchencollision"},
        {"Train", "TrainMain", "TrainCollision"},
    };
    for (const auto& [scene, director, contact] : levels) {
        SCOPED_TRACE(scene);
        LoadedLevel level(scene, director);
        World& world = level.world;
        world.input().camera = Camera{kW, kH};
        std::string why;
        const auto display = sdl::Display::open({.headless = true,
                                                 .width = kW,
                                                 .height = kH,
                                                 .artDir = SQUEAKY_SOURCE_DIR "/assets/art",
                                                 .throttleArt = false,
                                                 .redrawChanges = false},
                                                [](const std::string&) {}, why);
        ASSERT_TRUE(display) << why;
        std::vector<Piece> pieces;
        const char* const type = contact; // a lambda takes no structured binding
        world.forEachObject([&](GameObject& o) {
            if (!o.get(type) || !o.sprite || o.sprite->color.a <= 0) return; // foam: unseen until sprayed
            Piece p{&o, {}};
            for (GameObject* a = &o; a; a = a->parent())
                if (!a->activeSelf()) p.closed.push_back(a);
            pieces.push_back(p);
        });
        ASSERT_GT(pieces.size(), 5u);
        for (const Piece& p : pieces)
            p.object->sprite->shown = false;
        for (const Piece& p : pieces) {
            for (GameObject* a : p.closed)
                a->setActive(true);
            const Picture without = drawn(*display, world);
            p.object->sprite->shown = true;
            const Picture with = drawn(*display, world);
            p.object->sprite->shown = false;
            for (GameObject* a : p.closed)
                a->setActive(false);
            ASSERT_TRUE(with && without);
            const double c = pieceContrast(with, without);
            EXPECT_GE(c, kLeast) << p.object->path() << " (" << p.object->sprite->image << ")";
        }
    }
}

} // namespace
} // namespace sq::test
