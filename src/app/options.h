// options.h: the launch choices that game code reads, set once by main() from the command line
// before the first scene loads and never changed afterwards.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sq {

// Which ad provider the ad service talks to: the local house ads (the default), one that never
// finishes initialising, or one whose every load fails.
enum class AdsMode : std::uint8_t { House, None, Fail };

inline AdsMode adsMode = AdsMode::House;

[[nodiscard]] inline std::optional<AdsMode> adsModeFromName(std::string_view name) {
    if (name == "house") return AdsMode::House;
    if (name == "none") return AdsMode::None;
    if (name == "fail") return AdsMode::Fail;
    return std::nullopt;
}

} // namespace sq
