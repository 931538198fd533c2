// pixel_runs.h: the run-length code of stored pictures. Drawn art is mostly large areas of one
// colour, so runs of equal 32-bit pixels shrink a full-screen background about twenty times and
// decode at memory speed. A word with the top bit set is a run (count in the low bits, the pixel
// follows); otherwise it counts the literal pixels that follow.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace sq::sdl {

// Appends the code of `pixels` to `out`.
void encodeRuns(std::span<const std::uint32_t> pixels, std::vector<std::uint32_t>& out);
// Fills `pixels` exactly from `code`; false (with `pixels` in any state) when the code is
// damaged: a count past either end, or too few pixels.
[[nodiscard]] bool decodeRuns(std::span<const std::uint32_t> code, std::span<std::uint32_t> pixels);

} // namespace sq::sdl
