// run_art.h: art kept run-length encoded, and drawn from that code straight onto a software
// target. Drawn art is mostly large areas of one colour, so runs of equal 32-bit pixels shrink a
// full-screen background about twenty times: what the art costs in memory and on disk, and the
// cost of drawing it (a run is one fill or one blend of a span). Every row is coded on its own.
// A code word holds a count in its low 30 bits and a kind in the top two: a run (the ARGB pixel
// follows), opaque literals (copied as they are) or other literals (blended one by one); the
// literal pixels follow.
#pragma once

#include "engine/sdl/sdl_handles.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace sq::sdl {

struct RunArt {
    int w = 0, h = 0;
    bool opaque = false;             // every pixel: drawn without blending
    std::vector<std::uint32_t> code; // the rows one after another
    std::vector<std::uint32_t> rows; // where each row starts in `code`
    [[nodiscard]] std::size_t bytes() const { return (code.size() + rows.size()) * 4; }
};

// The code of an ARGB8888 surface.
[[nodiscard]] RunArt encodeArt(const SDL_Surface& argb, bool opaque);
// Art made a band at a time: one row of `art.w` pixels more, every row of an ARGB8888 surface as
// wide as the art, or the rows of art as wide below the rows it has.
void appendRow(RunArt& art, const std::uint32_t* pixels);
void appendRows(RunArt& art, const SDL_Surface& argb);
void appendArt(RunArt& art, const RunArt& below);
// Row y's `art.w` pixels again.
void rowPixels(const RunArt& art, int y, std::uint32_t* out);
// Art from code read back (from disk): nothing when the code is damaged, a count running past the
// end of the code or of a row, or a row too short.
[[nodiscard]] std::optional<RunArt> artFromCode(int w, int h, bool opaque, std::vector<std::uint32_t> code);
// The pixels again, as a plain ARGB8888 surface (for a texture).
[[nodiscard]] SurfacePtr decodeArt(const RunArt& art);

// Draws the left `srcW` columns of the art with its top left at (x, y) on a 32-bit target, inside
// `clip`, blending by the art's alpha (source over). Targets with 8-bit channels in ARGB or ABGR
// order are drawn on directly, others through a plain surface.
void drawRuns(const RunArt& art, int srcW, SDL_Surface* target, int x, int y, const SDL_Rect& clip);

} // namespace sq::sdl
