// random_draws.h: the game's random picks from its seeded generator, drawn the same way on every
// standard library, so a seed replays the same game on the desktop and in the browser. (The
// standard distributions leave their algorithm to the library: two libraries, two games.) These
// are the algorithms of the desktop's library, so its seeded runs keep the picks they had.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>

namespace sq {

// A whole number from 0 to count - 1 (count at least 1, at most 2^32): a 32-bit draw scaled by a
// 64-bit product, drawing again in the rare case that would favour the low numbers.
[[nodiscard]] inline std::uint32_t randomIndex(std::mt19937& rng, std::uint64_t count) {
    const auto range = static_cast<std::uint32_t>(count);
    if (count > UINT32_MAX) return static_cast<std::uint32_t>(rng()); // every 32-bit value
    std::uint64_t product = static_cast<std::uint64_t>(rng()) * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range) {
        const std::uint32_t threshold = static_cast<std::uint32_t>(-range) % range;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(rng()) * range;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

// A number in [0, 1): one 32-bit draw over 2^32, kept below 1 after rounding.
[[nodiscard]] inline float randomUnit(std::mt19937& rng) {
    const float r = static_cast<float>(rng()) / 4294967296.0f;
    return r >= 1.0f ? std::nextafter(1.0f, 0.0f) : r;
}

} // namespace sq
