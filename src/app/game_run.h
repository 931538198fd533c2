// game_run.h: one run of the game, windowed or headless, from the command line to the exit
// status. Each frame, in order: window events, the input script, the autoplayer, World::frame,
// drawing, the dumps and screenshots asked for, present. The desktop loops over the frames
// itself; the browser calls one frame at a time from its animation frames.
#pragma once

#include "app/command_line.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace sq {

class Prefs;

class GameRun {
  public:
    // Everything checked and set up, the first scene loaded; null when the run cannot start,
    // with `status` saying why (2 for a bad argument, scene or input script, 1 when the machine
    // cannot give a window or renderer).
    [[nodiscard]] static std::unique_ptr<GameRun> start(const CommandLine& options,
                                                        const std::filesystem::path& assetsDir, int& status);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // One frame. False when the run is over: a quit, the end asked for, or a fault (`status`
    // not 0). `shown` false skips drawing a windowed frame nobody will see.
    bool frame(int& status, bool shown = true);
    // Draws the world as it stands and presents it.
    void show();
    // The frames are paced for us: by vsync, or not at all (headless).
    [[nodiscard]] bool paced() const;
    // The dump and the screenshot asked for at the end; the exit status.
    int finish();
    [[nodiscard]] const Prefs& prefs() const;
    // How many pictures the art store has written so far (the page keeps them in its storage).
    [[nodiscard]] std::uint64_t storedPictures() const;
    // Opens the sound device when the run started without it (the page starts its sound after
    // the first frame: the browser takes a while to set its audio up).
    void openSound();

  private:
    GameRun();
    struct Parts;
    std::unique_ptr<Parts> p_;
};

// A whole run on the desktop; returns the exit status.
int runGame(const CommandLine& options, const std::filesystem::path& assetsDir);

} // namespace sq
