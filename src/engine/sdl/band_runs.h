// band_runs.h: large art rasterized band by band straight into run code, so that a full-screen
// room never lies in memory as whole pixels: each band is coded and let go of as soon as it is
// drawn, on the core that drew it.
#pragma once

#include "engine/sdl/run_art.h"
#include "engine/sdl/svg_bands.h"

#include <optional>
#include <string_view>

namespace sq::sdl {

// The run code of the picture, the same as coding its one-piece banded raster after
// `prepareSurface` (turned to ARGB; opaque but for its outer ring, that ring made solid); nothing
// when it cannot be banded or a band cannot be drawn.
[[nodiscard]] std::optional<RunArt> rasterizeSvgRuns(std::string_view svg, int w, int h,
                                                     int bands = kArtBands);

} // namespace sq::sdl
