// pixel_runs.cpp: run-length coding of 32-bit pixels.
#include "engine/sdl/pixel_runs.h"

#include <algorithm>
#include <cstring>

namespace sq::sdl {

namespace {
// Packs equal neighbouring pixels into a head word and one pixel, and copies the rest behind a
// head word that counts them. encodeRuns appends such groups until the input is used up;
// decodeRuns walks them with one index into the code and one into the pixels, checking each count
// before it copies. Six pixels A A A A B C become five words: kRun | 4, A, 2, B, C.
constexpr std::uint32_t kRun = 0x80000000u;
constexpr std::size_t kMaxCount = kRun - 1;
constexpr std::size_t kMinRun = 3; // shorter repeats cost less as literals
} // namespace

void encodeRuns(std::span<const std::uint32_t> pixels, std::vector<std::uint32_t>& out) {
    const std::size_t n = pixels.size();
    std::size_t i = 0;
    while (i < n) {
        std::size_t j = i + 1;
        while (j < n && pixels[j] == pixels[i] && j - i < kMaxCount)
            ++j;
        if (j - i >= kMinRun) {
            out.push_back(kRun | static_cast<std::uint32_t>(j - i));
            out.push_back(pixels[i]);
            i = j;
            continue;
        }
        const std::size_t from = i; // literals up to the next run worth coding
        // The lookahead spells kMinRun out as three equal pixels. A run at the first pixel was
        // taken above, so a literal group holds at least one; raising kMinRun alone could leave i
        // standing still.
        while (i < n && i - from < kMaxCount &&
               !(i + 2 < n && pixels[i] == pixels[i + 1] && pixels[i] == pixels[i + 2]))
            ++i;
        out.push_back(static_cast<std::uint32_t>(i - from));
        out.insert(out.end(), pixels.begin() + static_cast<std::ptrdiff_t>(from),
                   pixels.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool decodeRuns(std::span<const std::uint32_t> code, std::span<std::uint32_t> pixels) {
    std::size_t in = 0, out = 0;
    while (in < code.size()) {
        const std::uint32_t head = code[in++];
        const std::size_t count = head & ~kRun;
        // out never passes pixels.size(), so the subtraction cannot wrap.
        if (count == 0 || count > pixels.size() - out) return false;
        if (head & kRun) {
            if (in >= code.size()) return false;
            std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(out), count, code[in++]);
        } else {
            if (count > code.size() - in) return false;
            std::memcpy(pixels.data() + out, code.data() + in, count * sizeof(std::uint32_t));
            in += count;
        }
        out += count;
    }
    return out == pixels.size();
}

} // namespace sq::sdl
