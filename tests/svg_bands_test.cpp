// Large art drawn in bands over the cores: every room's background comes out as the one-piece
// raster does, without a seam, and art whose root cannot be banded is still drawn whole. Art coded
// band by band is the very code of its banded raster, however its bands judge their opacity.
#include "engine/sdl/band_runs.h"
#include "engine/sdl/svg_bands.h"
#include "engine/sdl/textures.h"

#include <SDL_image.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace sq::sdl {
namespace {

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

SurfacePtr onePiece(const std::string& svg, int w, int h) {
    RWopsPtr rw(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    return SurfacePtr(IMG_LoadSizedSVG_RW(rw.get(), w, h));
}

// How far two rasters of the same size are apart: the worst channel, the share of channel values
// more than 2 apart, and the mean difference of the worst of kArtBands equal strips (where a
// misplaced or missing band shows).
struct Apart {
    int worst = 0, worstRow = -1;
    double farShare = 0, worstStripMean = 0;
};

Apart apart(const SDL_Surface& a, const SDL_Surface& b) {
    Apart out;
    long far = 0;
    std::vector<double> strips(kArtBands, 0);
    for (int y = 0; y < a.h; ++y) {
        const auto* pa = static_cast<const Uint8*>(a.pixels) + static_cast<std::ptrdiff_t>(y) * a.pitch;
        const auto* pb = static_cast<const Uint8*>(b.pixels) + static_cast<std::ptrdiff_t>(y) * b.pitch;
        for (int x = 0; x < a.w * 4; ++x) {
            const int d = std::abs(pa[x] - pb[x]);
            strips[static_cast<std::size_t>(y * kArtBands / a.h)] += d;
            far += d > 2;
            if (d > out.worst) {
                out.worst = d;
                out.worstRow = y;
            }
        }
    }
    const double perStrip = static_cast<double>(a.w) * 4 * a.h / kArtBands;
    for (const double sum : strips)
        out.worstStripMean = std::max(out.worstStripMean, sum / perStrip);
    out.farShare = static_cast<double>(far) / (static_cast<double>(a.w) * a.h * 4);
    return out;
}

std::vector<std::filesystem::path> roomBackgrounds() {
    std::vector<std::filesystem::path> out;
    for (const auto& dir :
         std::filesystem::directory_iterator(std::filesystem::path(SQUEAKY_SOURCE_DIR) / "assets/art"))
        for (const char* name : {"background.svg", "room.svg"})
            if (std::filesystem::exists(dir.path() / name)) out.push_back(dir.path() / name);
    return out;
}

TEST(SvgBands, EveryRoomMatchesItsOnePieceRaster) {
    const auto rooms = roomBackgrounds();
    ASSERT_GE(rooms.size(), 5u);
    // A 1280x720 window's room, a 640x360 one's, and a size that does not fit the art's shape.
    const struct { int w, h; } sizes[] = {{1368, 792}, {684, 396}, {1000, 900}};
    for (const auto& room : rooms)
        for (const auto& size : sizes) {
            const std::string svg = readText(room);
            const SurfacePtr whole = onePiece(svg, size.w, size.h);
            const SurfacePtr banded = rasterizeSvg(svg, size.w, size.h);
            ASSERT_TRUE(whole && banded) << room;
            ASSERT_EQ(banded->w, whole->w) << room;
            ASSERT_EQ(banded->h, whole->h) << room;
            ASSERT_EQ(banded->format->format, whole->format->format);
            // Each band is drawn with the whole picture's transform up to rounding, a ten-thousandth
            // of a pixel: only an edge lying exactly on one of the rasterizer's sample lines may
            // fall to the other side of it, a long one flipping part of a row (at most a sample or
            // two of a pixel's five). A band off by a row or missing shows in every measure.
            const Apart d = apart(*whole, *banded);
            const std::string where =
                room.string() + " at " + std::to_string(size.w) + "x" + std::to_string(size.h);
            EXPECT_LE(d.worst, 2 * 255 / 5 + 1) << where << ", row " << d.worstRow;
            EXPECT_LE(d.farShare, 0.015) << where;
            EXPECT_LE(d.worstStripMean, 1.5) << where;
        }
}

TEST(SvgBands, OnlyAPlainRootIsBanded) {
    const struct {
        const char* root;
        bool banded;
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="-100 -50 200 100">)",
         true},
        {R"(<svg width='200px' height='100px' viewBox='0,0,400,200'>)", true},
        {R"(<svg width="200" height="100">)", false},                       // no view box
        {R"(<svg width="200" height="100" viewBox="0 0 100 100">)", false}, // centred in a margin
        {R"(<svg width="50%" height="100" viewBox="0 0 200 100">)", false}, // not in pixels
        {R"(<svg width="200" height="100" viewBox="0 0 200 100" preserveAspectRatio="none">)", false},
        {R"(<svg width="200" height="100" viewBox="0 0 200">)", false},
    };
    for (const auto& c : cases) {
        const std::string svg = std::string(c.root) + R"(<rect x="0" y="0" width="10" height="10"/></svg>)";
        const auto band = svgBand(svg, 2.0, 40, 20);
        EXPECT_EQ(band.has_value(), c.banded) << c.root;
        if (band) {
            EXPECT_NE(band->find(R"(height="10")"), std::string::npos) << *band; // 20 rows at 2 per unit
        }
    }
    // Drawn whole all the same.
    const std::string plain =
        R"(<svg width="200" height="100"><rect width="200" height="100" fill="#f00"/></svg>)";
    const SurfacePtr drawn = rasterizeSvg(plain, 400, 200);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->w, 400);
}

TEST(SvgBands, CodedBandByBandIsTheCodeOfTheBandedRaster) {
    const std::string room =
        readText(std::filesystem::path(SQUEAKY_SOURCE_DIR) / "assets/art/menu/background.svg");
    const auto picture = [](const std::string& body) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300" viewBox="0 0 400 300">)" +
               body + "</svg>";
    };
    const struct {
        const char* what;
        std::string svg;
        int w, h;
        bool opaque;
    } cases[] = {
        {"a room", room, 1280, 720, true},
        {"opaque with a soft edge",
         picture(R"(<rect x="0.5" y="0.5" width="399" height="299" fill="#48c"/>)"), 400, 300, true},
        // Every band but one is opaque: their soft rings, made solid at once, go back as drawn.
        {"a hole in the last band",
         picture(
             R"(<path d="M0.5 0.5H399.5V299.5H0.5Z M380 280H390V290H380Z" fill="#c84" fill-rule="evenodd"/>)"),
         400, 300, false},
        {"a hole in the first band",
         picture(R"(<path d="M0.5 0.5H399.5V299.5H0.5Z M10 10H20V20H10Z" fill="#c84" fill-rule="evenodd"/>)"),
         400, 300, false},
        {"soft all over", picture(R"(<circle cx="200" cy="150" r="140" fill="#4c8" opacity="0.6"/>)"), 400,
         300, false},
    };
    for (const auto& c : cases) {
        const int bands = bandsFor(c.w, c.h);
        ASSERT_GT(bands, 1) << c.what;
        const auto coded = rasterizeSvgRuns(c.svg, c.w, c.h, bands);
        const PreparedSurface whole = prepareSurface(rasterizeSvg(c.svg, c.w, c.h, bands));
        ASSERT_TRUE(coded && whole.surface) << c.what;
        const RunArt expected = encodeArt(*whole.surface, whole.opaque);
        EXPECT_EQ(coded->opaque, c.opaque) << c.what;
        EXPECT_EQ(whole.opaque, c.opaque) << c.what;
        EXPECT_EQ(coded->w, expected.w) << c.what;
        EXPECT_EQ(coded->h, expected.h) << c.what;
        EXPECT_EQ(coded->rows, expected.rows) << c.what;
        EXPECT_TRUE(coded->code == expected.code) << c.what;
    }
    // Nothing to band: one band, or a root that only the whole picture can be drawn from.
    EXPECT_FALSE(rasterizeSvgRuns(picture("<rect width='9' height='9'/>"), 400, 300, 1));
    EXPECT_FALSE(
        rasterizeSvgRuns(R"(<svg width="400" height="300"><rect width="9" height="9"/></svg>)", 400, 300, 4));
}

} // namespace
} // namespace sq::sdl
