// baked_art.cpp: the list of baked sizes, one line a picture and size: "<picture> <w> <h>", the
// picture as the 32 hex digits of its key.
#include "engine/sdl/baked_art.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace sq::sdl {

namespace {

constexpr std::size_t kMaxListBytes = std::size_t{4} << 20; // far more than the game's art

bool parseHex(std::string_view s, std::uint64_t& v) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    return ec == std::errc() && end == s.data() + s.size();
}

} // namespace

BakedArt::BakedArt(const std::filesystem::path& dir) : store_(dir, 0) {
    if (dir.empty()) return;
    std::error_code ec;
    const std::filesystem::path list = dir / kSizesFile;
    if (!std::filesystem::is_regular_file(list, ec) || std::filesystem::file_size(list, ec) > kMaxListBytes)
        return;
    std::ifstream in(list);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string hex;
        int w = 0, h = 0;
        std::uint64_t hi = 0, lo = 0;
        if (!(words >> hex >> w >> h) || hex.size() != 32 || w <= 0 || h <= 0 ||
            !parseHex(std::string_view(hex).substr(0, 16), hi) ||
            !parseHex(std::string_view(hex).substr(16), lo))
            continue; // not a line of ours: the rest may still be
        largest_ = std::max({largest_, w, h});
        auto& sizes = sizes_[{lo, hi}];
        if (std::find(sizes.begin(), sizes.end(), std::pair{w, h}) == sizes.end()) sizes.emplace_back(w, h);
    }
}

std::optional<RunArt> BakedArt::load(const PixelKey& key) const {
    if (!enabled()) return std::nullopt;
    return store_.load(key);
}

std::span<const std::pair<int, int>> BakedArt::sizesOf(const PixelKey& picture) const {
    const auto it = sizes_.find({picture.lo, picture.hi});
    if (it == sizes_.end()) return {};
    return it->second;
}

bool BakedArt::addSizes(const std::filesystem::path& dir, std::span<const BakedSize> sizes) {
    std::string text;
    for (const BakedSize& s : sizes)
        text += hexOf(s.picture) + " " + std::to_string(s.w) + " " + std::to_string(s.h) + "\n";
    std::ofstream out(dir / kSizesFile, std::ios::app);
    out << text;
    out.flush();
    return static_cast<bool>(out);
}

} // namespace sq::sdl
