// play_recorder.h: --record FILE. Every pointer and key event a frame routes, whoever made it (the
// window, an input script, the built-in player), written as a play script line (input_script.h):
// "T press X Y", "T move X Y", "T release", "T key back", T on the unscaled clock and X Y in world
// units, so that --input FILE from the same start (scene, seed, window, network, ads) plays the
// run again: frame for frame when both runs step by the same fixed frame (headless, or --fixed-dt);
// a recording of a window at its own pace gives the same input at the same times, on frames that
// fall a little differently. The file is written as the run goes, so a run that crashes leaves
// what led up to it.
// A script has one finger: the first one down is followed until it lifts, and a second finger
// pressed meanwhile is left out, as are moves of a pointer that is not pressed (a mouse hovering).
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace sq {

class World;

class PlayRecorder {
  public:
    // Opens `file` for writing, with `header` as its first comment line; the error text on failure.
    [[nodiscard]] std::optional<std::string> open(const std::string& file, const std::string& header);
    // Called right before World::frame: writes what that frame will route.
    void beforeFrame(const World& world);

  private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    void line(double time, const std::string& what);

    std::unique_ptr<std::FILE, Closer> out_;
    int finger_ = -1; // the pointer followed, -1 when none is down
    float lastX_ = 0, lastY_ = 0;
};

} // namespace sq
