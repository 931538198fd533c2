// band_runs.cpp: each band turned to ARGB, judged, made solid and coded where it was drawn.
#include "engine/sdl/band_runs.h"

#include "engine/sdl/parallel_jobs.h"
#include "engine/sdl/textures.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sq::sdl {

namespace {

bool edgeRow(int y, int height) {
    return y == 0 || y == height - 1;
}

const std::uint32_t* pixelRow(const SDL_Surface& s, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s.pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * s.pitch);
}

// The outer ring's pixels of the band's rows in order: the whole of the picture's top and bottom
// rows, the first and the last pixel of the others.
void keepRing(const SDL_Surface& band, int top, int height, std::vector<std::uint32_t>& ring) {
    for (int y = 0; y < band.h; ++y) {
        const std::uint32_t* r = pixelRow(band, y);
        if (edgeRow(top + y, height)) {
            ring.insert(ring.end(), r, r + band.w);
        } else {
            ring.push_back(r[0]);
            ring.push_back(r[band.w - 1]);
        }
    }
}

void putRingBack(std::uint32_t* row, int w, bool edge, const std::uint32_t*& ring) {
    if (edge) {
        std::copy_n(ring, w, row);
        ring += w;
    } else {
        row[0] = ring[0];
        row[w - 1] = ring[1];
        ring += 2;
    }
}

} // namespace

BandedRuns::BandedRuns(std::string_view svg, const BandPlan& plan)
    : svg_(svg), plan_(plan), pieces_(static_cast<std::size_t>(plan.bands)) {}

std::optional<BandedRuns> BandedRuns::plan(std::string_view svg, int w, int h, int bands) {
    if (SDL_PIXELFORMAT_RGBA32 != SDL_PIXELFORMAT_ABGR8888) return std::nullopt; // bands come as ABGR
    const auto plan = planBands(svg, w, h, bands);
    if (!plan) return std::nullopt;
    return BandedRuns(svg, *plan);
}

std::int64_t BandedRuns::pixels(int band) const {
    return std::int64_t{plan_.w} * (plan_.top(band + 1) - plan_.top(band));
}

void BandedRuns::draw(int band) {
    Piece& piece = pieces_[static_cast<std::size_t>(band)];
    const int top = plan_.top(band);
    piece.drawn = drawBand(svg_, plan_, band, [&](SDL_Surface& rows) {
        swapRedBlue(rows);
        piece.opaque = nearlyOpaqueRows(rows, top, plan_.h);
        // Made solid at once, as the whole picture most likely is; should another band say it is
        // not, the ring goes back in finish().
        if (piece.opaque) {
            keepRing(rows, top, plan_.h, piece.ring);
            solidifyRows(rows, top, plan_.h);
        }
        piece.code.w = rows.w;
        appendRows(piece.code, rows);
        return true;
    });
}

std::optional<RunArt> BandedRuns::finish() {
    if (!std::all_of(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.drawn; }))
        return std::nullopt;
    const bool opaque = std::all_of(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.opaque; });
    RunArt art{plan_.w, 0, opaque, {}, {}};
    art.rows.reserve(static_cast<std::size_t>(plan_.h));
    std::vector<std::uint32_t> row(static_cast<std::size_t>(plan_.w));
    for (int b = 0; b < plan_.bands; ++b) {
        Piece& piece = pieces_[static_cast<std::size_t>(b)];
        if (opaque || !piece.opaque) {
            appendArt(art, piece.code);
        } else { // soft art after all: this band's ring as it was drawn
            const std::uint32_t* ring = piece.ring.data();
            for (int y = 0; y < piece.code.h; ++y) {
                rowPixels(piece.code, y, row.data());
                putRingBack(row.data(), plan_.w, edgeRow(plan_.top(b) + y, plan_.h), ring);
                appendRow(art, row.data());
            }
        }
        piece = {};
    }
    art.code.shrink_to_fit();
    return art;
}

std::optional<RunArt> rasterizeSvgRuns(std::string_view svg, int w, int h, int bands) {
    auto banded = BandedRuns::plan(svg, w, h, bands);
    if (!banded) return std::nullopt;
    runJobs(static_cast<std::size_t>(banded->bands()),
            [&](std::size_t b) { banded->draw(static_cast<int>(b)); });
    return banded->finish();
}

} // namespace sq::sdl
