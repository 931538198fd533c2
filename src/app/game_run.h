// game_run.h: one run of the game, windowed or headless, from the command line to the exit
// status. Each frame, in order: window events, the input script, the autoplayer, World::frame,
// drawing, the dumps and screenshots asked for, present.
#pragma once

#include "app/command_line.h"

#include <filesystem>

namespace sq {

// Returns the exit status: 0 after a normal end, 2 for a bad argument, scene or input script,
// 1 when the machine cannot give a window or renderer.
int runGame(const CommandLine& options, const std::filesystem::path& assetsDir);

} // namespace sq
