// play_recorder.cpp: a run's input, written down as it is routed.
#include "app/play_recorder.h"

#include "engine/world.h"

#include <cerrno>
#include <cstring>

namespace sq {

// A failed open leaves out_ null, which turns beforeFrame into a no-op. The header is flushed at
// once, so it survives a crash before the first input.
std::optional<std::string> PlayRecorder::open(const std::string& file, const std::string& header) {
    out_.reset(std::fopen(file.c_str(), "w"));
    if (!out_) return "cannot write " + file + ": " + std::strerror(errno);
    std::fprintf(out_.get(), "# %s\n", header.c_str());
    std::fflush(out_.get());
    return std::nullopt;
}

// Needs an open file. The text stays in the stdio buffer until beforeFrame flushes it.
void PlayRecorder::line(double time, const std::string& what) {
    std::fprintf(out_.get(), "%.6f %s\n", time, what.c_str());
}

void PlayRecorder::beforeFrame(const World& world) {
    if (!out_) return;
    const Input& input = world.input();
    const double now = world.time().unscaledTime;
    bool wrote = false;
    auto at = [&](const char* what, float x, float y) {
        // Nine digits give back the very float the world point was.
        char buf[96];
        std::snprintf(buf, sizeof buf, "%s %.9g %.9g", what, static_cast<double>(x), static_cast<double>(y));
        line(now, buf);
        lastX_ = x;
        lastY_ = y;
        wrote = true;
    };
    // The queue is only read, so the frame still gets every event.
    for (const PointerEvent& e : input.queued()) {
        const Vec2 p = input.camera.screenToWorld(e.x, e.y);
        switch (e.action) {
        case PointerAction::Down:
            // A second finger leaves finger_ alone, so its later moves and lift fail the
            // comparison with finger_ and are dropped too.
            if (finger_ != -1) break;
            finger_ = e.pointer;
            at("press", p.x, p.y);
            break;
        case PointerAction::Move:
            if (e.pointer == finger_) at("move", p.x, p.y);
            break;
        case PointerAction::Up:
            if (e.pointer != finger_) break;
            // A script's release lifts where the finger last was.
            if (p.x != lastX_ || p.y != lastY_) at("move", p.x, p.y);
            // A release line carries no position, so a lift at (3, 2) after a last point of (2, 2)
            // needs the extra move before it.
            line(now, "release");
            finger_ = -1;
            wrote = true;
            break;
        }
    }
    if (input.backQueued()) {
        line(now, "key back");
        wrote = true;
    }
    // One flush covers all the lines of a frame, and a frame without input costs none.
    if (wrote) std::fflush(out_.get());
}

} // namespace sq
