// room_picture.h: what the end-to-end tests read from a screenshot of a room drawn at 1280x720
// (72 px a world unit, the room's centre in the middle): how much of a part of it is near a
// colour, and how many colours it holds (a blank or broken picture holds few).
#pragma once

#include "engine/math.h"
#include "run_binary.h"

#include <algorithm>
#include <set>

namespace sq::test {

inline int pixelsNear(const Picture& p, unsigned hex, int tolerance = 14,
                      Bounds part = {-8.89f, -5, 8.89f, 5}) {
    const auto px = [](float wx) { return static_cast<int>(640 + wx * 72); };
    const auto py = [](float wy) { return static_cast<int>(360 - wy * 72); };
    int n = 0;
    for (int y = std::max(0, py(part.maxY)); y < std::min(p->h, py(part.minY)); y += 2)
        for (int x = std::max(0, px(part.minX)); x < std::min(p->w, px(part.maxX)); x += 2)
            n += near(pixelAt(*p, x, y), hex, tolerance) ? 1 : 0;
    return n;
}

inline std::size_t colours(const Picture& p) {
    std::set<int> seen;
    for (int y = 0; y < p->h; y += 4)
        for (int x = 0; x < p->w; x += 4) {
            const Rgb c = pixelAt(*p, x, y);
            seen.insert((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3));
        }
    return seen.size();
}

} // namespace sq::test
