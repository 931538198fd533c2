// band_runs.cpp: each band turned to ARGB, judged, made solid and coded where it was drawn.
#include "engine/sdl/band_runs.h"

#include "engine/sdl/textures.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sq::sdl {

namespace {

struct Piece {
    RunArt code;
    bool opaque = false;             // its rows keep to the rule of opaque art
    std::vector<std::uint32_t> ring; // its outer ring's pixels as drawn, when made solid
};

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

std::optional<RunArt> rasterizeSvgRuns(std::string_view svg, int w, int h, int bands) {
    if (SDL_PIXELFORMAT_RGBA32 != SDL_PIXELFORMAT_ABGR8888) return std::nullopt; // bands come as ABGR
    const auto plan = planBands(svg, w, h, bands);
    if (!plan) return std::nullopt;
    std::vector<Piece> pieces(static_cast<std::size_t>(plan->bands));
    const bool drawn = drawBands(svg, *plan, [&](int b, SDL_Surface& band) {
        Piece& piece = pieces[static_cast<std::size_t>(b)];
        const int top = plan->top(b);
        swapRedBlue(band);
        piece.opaque = nearlyOpaqueRows(band, top, plan->h);
        // Made solid at once, as the whole picture most likely is; should another band say it is
        // not, the ring goes back below.
        if (piece.opaque) {
            keepRing(band, top, plan->h, piece.ring);
            solidifyRows(band, top, plan->h);
        }
        piece.code.w = band.w;
        appendRows(piece.code, band);
        return true;
    });
    if (!drawn) return std::nullopt;
    const bool opaque = std::all_of(pieces.begin(), pieces.end(), [](const Piece& p) { return p.opaque; });
    RunArt art{plan->w, 0, opaque, {}, {}};
    art.rows.reserve(static_cast<std::size_t>(plan->h));
    std::vector<std::uint32_t> row(static_cast<std::size_t>(plan->w));
    for (int b = 0; b < plan->bands; ++b) {
        Piece& piece = pieces[static_cast<std::size_t>(b)];
        if (opaque || !piece.opaque) {
            appendArt(art, piece.code);
        } else { // soft art after all: this band's ring as it was drawn
            const std::uint32_t* ring = piece.ring.data();
            for (int y = 0; y < piece.code.h; ++y) {
                rowPixels(piece.code, y, row.data());
                putRingBack(row.data(), plan->w, edgeRow(plan->top(b) + y, plan->h), ring);
                appendRow(art, row.data());
            }
        }
        piece = {};
    }
    art.code.shrink_to_fit();
    return art;
}

} // namespace sq::sdl
