// svg_bands.h: a large SVG rasterized in horizontal bands, one job each, over the cores. Each band
// is the same picture with its view box moved down to the band's first row, so every band is drawn
// with the exact transform of the one-piece raster and no seam shows. The band count depends on the
// picture's size alone, so the pixels do not depend on the machine.
#pragma once

#include "engine/sdl/sdl_handles.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sq::sdl {

inline constexpr int kArtBands = 8;
// Art made whole (for a texture) is drawn in kArtBands bands from this many pixels up (a
// full-screen room at 1280x720 and above); smaller pictures are drawn whole beside it.
inline constexpr int kBandedPixels = 1024 * 576;
// Art kept as run code is made band by band straight into its code (band_runs.h), which keeps a
// picture's pixels in memory a band at a time: bands of at most this many pixels, kArtBands at most
// (`bandsFor`; 1: drawn whole).
inline constexpr int kBandPixels = kBandedPixels / kArtBands;
[[nodiscard]] int bandsFor(int w, int h);

// The document with its root's view box narrowed to the rows [top, top + rows) of the picture
// drawn at `scale` output pixels per unit of its width and height; nothing when the root is not
// a plain one (width, height and a view box of the same proportions, in pixels, nothing more).
[[nodiscard]] std::optional<std::string> svgBand(std::string_view svg, double scale, int top, int rows);

// How a picture drawn into w x h is cut: its size as the one-piece raster has it and its bands.
struct BandPlan {
    int w = 0, h = 0, bands = 0;
    float scale = 0;                       // output pixels per unit of the document's width and height
    [[nodiscard]] int top(int band) const; // the band's first row; top(bands) == h
};
// Nothing when the document cannot be banded (see svgBand) or is too small for `bands` bands.
[[nodiscard]] std::optional<BandPlan> planBands(std::string_view svg, int w, int h, int bands = kArtBands);
// Band `band` rasterized and handed to `use` as an RGBA32 surface exactly the band's size; false
// when it could not be drawn or `use` said so. Any thread.
bool drawBand(std::string_view svg, const BandPlan& plan, int band,
              const std::function<bool(SDL_Surface&)>& use);

// The document rasterized into w x h as the one-piece IMG_LoadSizedSVG_RW would (keeping its
// proportions inside that size), in `bands` bands when it can be; nullptr with SDL's error set
// when it cannot be read.
[[nodiscard]] SurfacePtr rasterizeSvg(std::string_view svg, int w, int h, int bands = kArtBands);

} // namespace sq::sdl
