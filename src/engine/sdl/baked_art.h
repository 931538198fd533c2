// baked_art.h: art rasterized when the game was built, shipped with its data: every scene's first
// screen at the usual window sizes, in the art store's own files (pixel_store.h), read like a warm
// store, so a first launch draws its first frame without the rasterizer. Beside the pictures a
// list (sizes.txt) names each drawing's baked sizes, so that a window of another size finds the
// nearest one to draw scaled until its own art is made.
//
// Baking runs the game headless once a scene and size (tools/bake_art.sh): the pictures it stores
// are listed with addSizes.
#pragma once

#include "engine/sdl/pixel_store.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace sq::sdl {

struct BakedSize {
    PixelKey picture; // the drawing: its file's bytes and the rasterizer's version
    int w = 0, h = 0; // the size it was asked for at
};

class BakedArt {
  public:
    // `dir` empty or without a list: nothing is baked.
    explicit BakedArt(const std::filesystem::path& dir);

    [[nodiscard]] bool enabled() const { return !sizes_.empty(); }
    // As the art store's (pixel_store.h): where a refused file is named, and the window's size,
    // which bounds the pictures read; never below what was baked, which may stand in scaled.
    void setLog(std::function<void(const std::string&)> log) { store_.setLog(std::move(log)); }
    void setWindowPixels(int w, int h) {
        store_.setWindowPixels(std::max(w, largest_), std::max(h, largest_));
    }
    // The picture stored under `key` (any thread).
    [[nodiscard]] std::optional<RunArt> load(const PixelKey& key) const;
    // The sizes `picture` was baked at, as listed.
    [[nodiscard]] std::span<const std::pair<int, int>> sizesOf(const PixelKey& picture) const;

    static constexpr const char* kSizesFile = "sizes.txt";
    // Lists `sizes` in the folder's list, after what it holds. False when it cannot be written.
    static bool addSizes(const std::filesystem::path& dir, std::span<const BakedSize> sizes);

  private:
    PixelStore store_;
    int largest_ = 0; // side of any picture listed
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::vector<std::pair<int, int>>> sizes_;
};

} // namespace sq::sdl
