// level_run.h: reading what a run of a whole level left behind: the level's steps in its trace,
// its director's counters in a dump and the colours of its pictures (1280x720, 72 px per unit).
#pragma once

#include "engine/math.h"
#include "run_binary.h"

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace sq::test {

// The events that start with `prefix`, in order.
inline std::vector<std::string> matching(const std::vector<TraceLine>& lines, const std::string& prefix) {
    std::vector<std::string> out;
    for (const TraceLine& l : lines)
        if (l.event.rfind(prefix, 0) == 0) out.push_back(l.event);
    return out;
}

// The number a dump holds for a field of a level's director, or -1.
inline int dumpedCounter(const std::string& dump, const std::string& field) {
    const std::string key = "\"" + field + "\": ";
    const auto at = dump.find(key);
    return at == std::string::npos ? -1 : std::atoi(dump.c_str() + at + key.size());
}

// A screenshot of the default 1280x720 window, or nullptr (a failure either way).
inline Picture windowPicture(const std::filesystem::path& file) {
    Picture p = loadPicture(file);
    EXPECT_TRUE(p) << file;
    if (p) {
        EXPECT_EQ(p->w, 1280) << file;
        EXPECT_EQ(p->h, 720) << file;
    }
    return p;
}

// How many pixels of a part of the room (world units; all of it by default) are near a colour.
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

// How many distinct colours a picture has (5 bits a channel): a blank picture has a handful.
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
