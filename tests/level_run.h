// level_run.h: reading what a run of a whole level left behind: the level's steps in its trace,
// its director's counters in a dump and the colours of its pictures (1280x720, 72 px per unit).
#pragma once

#include "engine/math.h"
#include "run_binary.h"

#include <climits>
#include <cstdlib>
#include <map>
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

// How often each sound of a run was heard: "effect placed" -> n, "loop roller_loop" -> n.
inline std::map<std::string, int> soundsHeard(const std::vector<TraceLine>& lines) {
    std::map<std::string, int> out;
    for (const TraceLine& l : lines)
        if (l.event.rfind("sound ", 0) == 0) ++out[l.event.substr(6)];
    return out;
}

// What a level's touches sound like: each row a sound of the trace and how often it is heard.
struct Heard {
    const char* sound;
    int least;
    int most = INT_MAX;
};
inline void expectHeard(const std::vector<TraceLine>& lines, std::initializer_list<Heard> table) {
    const std::map<std::string, int> heard = soundsHeard(lines);
    for (const Heard& h : table) {
        const auto it = heard.find(h.sound);
        const int n = it == heard.end() ? 0 : it->second;
        EXPECT_GE(n, h.least) << h.sound;
        EXPECT_LE(n, h.most) << h.sound;
    }
}

// How many pixels of the top of the room have the confetti's colours.
inline int confettiPixels(const Picture& p) {
    int n = 0;
    for (const unsigned tint : {0xFFD166u, 0xFF8A65u, 0xF7A1C4u, 0xC3A6E8u, 0x7BC96Fu, 0x4FA3E0u})
        n += pixelsNear(p, tint, 12, {-8.89f, 1.5f, 8.89f, 5});
    return n;
}

// The end of a level: one celebration with its fanfare, the arrow about two seconds later; the
// picture taken during it shows the confetti and the sun over the top of the room, the picture
// taken once it is over the same room calm again.
inline void expectCelebration(const std::vector<TraceLine>& lines, const Picture& party, const Picture& calm) {
    double celebrate = -1, arrow = -1;
    int fanfares = 0;
    for (const TraceLine& l : lines) {
        if (l.event == "level celebrate") {
            EXPECT_LT(celebrate, 0) << "one celebration";
            celebrate = l.time;
        }
        if (l.event == "level next-arrow" && arrow < 0) arrow = l.time;
        if (l.event == "sound effect fanfare") {
            ++fanfares;
            EXPECT_NEAR(l.time, celebrate, 1e-6) << "the fanfare starts it";
        }
    }
    ASSERT_GT(celebrate, 0);
    EXPECT_EQ(fanfares, 1);
    EXPECT_NEAR(arrow - celebrate, 2.0, 0.05) << "the arrow comes two seconds later";
    ASSERT_TRUE(party && calm);
    EXPECT_GT(confettiPixels(party), confettiPixels(calm) + 3000);
}

} // namespace sq::test
