// camera.h: the orthographic camera. The 17.78 x 10 design area (half-height 5) is fitted whole
// into any window, centred, with letterbox margins on the long side.
#pragma once

#include "engine/math.h"

#include <algorithm>

namespace sq {

constexpr float kDesignWidth = 17.78f;
constexpr float kDesignHeight = 10.0f;

struct Camera {
    float windowW = 1280, windowH = 720; // in the units of the pointer events (window pixels)

    [[nodiscard]] float pixelsPerUnit() const { return std::min(windowW / kDesignWidth, windowH / kDesignHeight); }
    [[nodiscard]] Vec2 screenToWorld(float sx, float sy) const {
        const float s = pixelsPerUnit();
        return {(sx - windowW / 2) / s, -(sy - windowH / 2) / s};
    }
    [[nodiscard]] Vec2 worldToScreen(float wx, float wy) const {
        const float s = pixelsPerUnit();
        return {windowW / 2 + wx * s, windowH / 2 - wy * s};
    }
};

} // namespace sq
