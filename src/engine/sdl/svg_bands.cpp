// svg_bands.cpp: the root's sizes read and rewritten per band, the bands drawn over the cores.
#include "engine/sdl/svg_bands.h"

#include "engine/float_chars.h"
#include "engine/sdl/parallel_jobs.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace sq::sdl {

namespace {

struct Span {
    std::size_t at = 0, size = 0; // of an attribute's value in the document
};

// The root element's width, height and view box, where each value stands in the text.
struct Root {
    double width = 0, height = 0, box[4] = {};
    Span widthAt, heightAt, boxAt;
};

bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Numbers separated by spaces or commas, exactly `count` of them, with an optional "px" after a
// lone one.
bool readNumbers(std::string_view text, double* out, int count) {
    const char* p = text.data();
    const char* end = p + text.size();
    for (int i = 0; i < count; ++i) {
        while (p < end && (isSpace(*p) || (i > 0 && *p == ',')))
            ++p;
        const auto [next, ec] = floatFromChars(p, end, out[i]);
        if (ec != std::errc() || !std::isfinite(out[i])) return false;
        p = next;
    }
    if (count == 1 && end - p >= 2 && std::strncmp(p, "px", 2) == 0) p += 2;
    while (p < end && isSpace(*p))
        ++p;
    return p == end;
}

std::optional<Root> readRoot(std::string_view svg) {
    std::size_t at = 0;
    for (;;) { // the first <svg element; what comes before it is declarations and comments
        at = svg.find("<svg", at);
        if (at == std::string_view::npos || at + 4 >= svg.size()) return std::nullopt;
        if (isSpace(svg[at + 4])) break;
        at += 4;
    }
    Root root;
    bool width = false, height = false, box = false;
    std::size_t i = at + 4;
    for (;;) {
        while (i < svg.size() && isSpace(svg[i]))
            ++i;
        if (i >= svg.size()) return std::nullopt;
        if (svg[i] == '>' || svg[i] == '/') break;
        const std::size_t nameAt = i;
        while (i < svg.size() && svg[i] != '=' && !isSpace(svg[i]) && svg[i] != '>')
            ++i;
        const std::string_view name = svg.substr(nameAt, i - nameAt);
        while (i < svg.size() && isSpace(svg[i]))
            ++i;
        if (i + 1 >= svg.size() || svg[i] != '=') return std::nullopt;
        ++i;
        while (i < svg.size() && isSpace(svg[i]))
            ++i;
        if (i >= svg.size() || (svg[i] != '"' && svg[i] != '\'')) return std::nullopt;
        const std::size_t close = svg.find(svg[i], i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        const Span value{i + 1, close - i - 1};
        const std::string_view text = svg.substr(value.at, value.size);
        i = close + 1;
        if (name == "width") {
            width = readNumbers(text, &root.width, 1);
            root.widthAt = value;
        } else if (name == "height") {
            height = readNumbers(text, &root.height, 1);
            root.heightAt = value;
        } else if (name == "viewBox") {
            box = readNumbers(text, root.box, 4);
            root.boxAt = value;
        } else if (name == "preserveAspectRatio" || name == "x" || name == "y") {
            return std::nullopt; // placed some other way than by its view box alone
        }
    }
    if (!width || !height || !box || root.width <= 0 || root.height <= 0 || root.box[2] <= 0 ||
        root.box[3] <= 0)
        return std::nullopt;
    // Of the same proportions: the view box fills the picture, with no margin to centre it in.
    const double sx = root.width / root.box[2], sy = root.height / root.box[3];
    if (std::abs(sx - sy) > 1e-9 * std::max(sx, sy)) return std::nullopt;
    return root;
}

std::string number(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

SurfacePtr rasterizeWhole(std::string_view svg, int w, int h) {
    RWopsPtr rw(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    const PictureLibrary* img = pictures();
    return SurfacePtr(rw && img ? img->LoadSizedSVG_RW(rw.get(), w, h) : nullptr);
}

} // namespace

std::optional<std::string> svgBand(std::string_view svg, double scale, int top, int rows) {
    const auto root = readRoot(svg);
    if (!root || scale <= 0 || rows <= 0) return std::nullopt;
    const double unitsPerRow = root->box[3] / root->height / scale; // view box units in one row
    // The band's height, in single precision as the loader reads it, such that `rows` pixels over
    // it give exactly the scale of the whole picture (or, failing that, not less).
    const auto scaleF = static_cast<float>(scale);
    const auto rowsF = static_cast<float>(rows);
    const auto near = static_cast<float>(rows / scale);
    float height = near;
    for (int step = -4; step <= 4; ++step) {
        float h = near;
        for (int i = 0; i < std::abs(step); ++i)
            h = std::nextafter(h, step < 0 ? 0.0f : 1e30f);
        if (rowsF / h == scaleF) {
            height = h;
            break;
        }
        if (rowsF / h > scaleF && rowsF / height < scaleF) height = h;
    }
    const double boxHeight = static_cast<double>(height) * (root->box[3] / root->height);
    const std::string box = number(root->box[0]) + " " + number(root->box[1] + top * unitsPerRow) + " " +
                            number(root->box[2]) + " " + number(boxHeight);
    // The three values replaced from the last to the first, so the earlier places hold.
    std::vector<std::pair<Span, std::string>> edits = {{root->heightAt, number(static_cast<double>(height))},
                                                       {root->boxAt, box},
                                                       {root->widthAt, number(root->width)}};
    std::sort(edits.begin(), edits.end(),
              [](const auto& a, const auto& b) { return a.first.at > b.first.at; });
    std::string out(svg);
    for (const auto& [span, value] : edits)
        out.replace(span.at, span.size, value);
    return out;
}

std::optional<BandPlan> planBands(std::string_view svg, int w, int h, int bands) {
    const auto root = readRoot(svg);
    if (!root || bands <= 1 || w <= 0 || h <= 0) return std::nullopt;
    // The size the one-piece raster has: the picture scaled to fit inside w x h, edges rounded up
    // (in single precision, as the rasterizer's loader computes it).
    BandPlan plan;
    plan.scale = std::min(static_cast<float>(w) / static_cast<float>(root->width),
                          static_cast<float>(h) / static_cast<float>(root->height));
    plan.w = static_cast<int>(std::ceil(static_cast<float>(root->width) * plan.scale));
    plan.h = static_cast<int>(std::ceil(static_cast<float>(root->height) * plan.scale));
    plan.bands = std::min(bands, plan.h);
    if (plan.w <= 0 || plan.bands <= 1) return std::nullopt;
    return plan;
}

int BandPlan::top(int band) const {
    return static_cast<int>(static_cast<std::int64_t>(h) * band / bands);
}

int bandsFor(int w, int h) {
    const std::int64_t pixels = std::int64_t{w} * h;
    return static_cast<int>(std::min<std::int64_t>(kArtBands, (pixels + kBandPixels - 1) / kBandPixels));
}

bool drawBand(std::string_view svg, const BandPlan& plan, int band,
              const std::function<bool(SDL_Surface&)>& use) {
    const int top = plan.top(band), rows = plan.top(band + 1) - top;
    const auto text = svgBand(svg, plan.scale, top, rows);
    const SurfacePtr drawn = text ? rasterizeWhole(*text, plan.w, rows) : nullptr;
    if (!drawn || drawn->w < plan.w || drawn->h < rows || drawn->format->format != SDL_PIXELFORMAT_RGBA32)
        return false;
    // The band's own rows and columns only (the loader may round a row more).
    const SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(drawn->pixels, plan.w, rows, 32, drawn->pitch,
                                                             SDL_PIXELFORMAT_RGBA32));
    return view && use(*view);
}

SurfacePtr rasterizeSvg(std::string_view svg, int w, int h, int bands) {
    const auto plan = planBands(svg, w, h, bands);
    if (!plan) return rasterizeWhole(svg, w, h);
    SurfacePtr whole(SDL_CreateRGBSurfaceWithFormat(0, plan->w, plan->h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!whole) return whole;
    std::vector<char> drawn(static_cast<std::size_t>(plan->bands),
                            0); // not vector<bool>: one job per element
    runJobs(drawn.size(), [&](std::size_t b) {
        const int top = plan->top(static_cast<int>(b));
        drawn[b] = drawBand(svg, *plan, static_cast<int>(b), [&](SDL_Surface& band) {
            for (int y = 0; y < band.h; ++y)
                std::memcpy(
                    static_cast<Uint8*>(whole->pixels) + static_cast<std::ptrdiff_t>(top + y) * whole->pitch,
                    static_cast<const Uint8*>(band.pixels) + static_cast<std::ptrdiff_t>(y) * band.pitch,
                    static_cast<std::size_t>(band.w) * 4);
            return true;
        });
    });
    return std::find(drawn.begin(), drawn.end(), 0) == drawn.end() ? std::move(whole)
                                                                   : rasterizeWhole(svg, w, h);
}

} // namespace sq::sdl
