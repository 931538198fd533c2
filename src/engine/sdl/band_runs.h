// band_runs.h: art kept as run code, rasterized band by band straight into that code, so that a
// room or a card never lies in memory as its whole pixels: each band is coded and let go of on the
// core that drew it, and the bands of several pictures share one batch of jobs.
#pragma once

#include "engine/sdl/run_art.h"
#include "engine/sdl/svg_bands.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace sq::sdl {

class BandedRuns {
  public:
    // Nothing when the picture cannot be banded (see svgBand) or is one band at most. The
    // document must outlive the object.
    [[nodiscard]] static std::optional<BandedRuns> plan(std::string_view svg, int w, int h, int bands);
    [[nodiscard]] int bands() const { return plan_.bands; }
    [[nodiscard]] std::int64_t pixels(int band) const;
    void draw(int band); // any thread, each band once
    // Once every band is drawn: the same code as that of the one-piece banded raster after
    // `prepareSurface` (turned to ARGB; opaque but for the outer ring, that ring made solid);
    // nothing when a band could not be drawn.
    [[nodiscard]] std::optional<RunArt> finish();

  private:
    struct Piece {
        RunArt code;
        bool drawn = false, opaque = false; // its rows keep to the rule of opaque art
        std::vector<std::uint32_t> ring;    // its outer ring's pixels as drawn, when made solid
    };
    BandedRuns(std::string_view svg, const BandPlan& plan);
    std::string_view svg_;
    BandPlan plan_;
    std::vector<Piece> pieces_;
};

// All of it at once, over the cores.
[[nodiscard]] std::optional<RunArt> rasterizeSvgRuns(std::string_view svg, int w, int h, int bands);

} // namespace sq::sdl
