// page_run.h: the game in a web page: the same frames as on the desktop, called from the
// browser's animation frames.
#pragma once

#include "app/command_line.h"

#include <filesystem>

namespace sq {

// Starts the run and hands its frames to the browser. Returns at once: 0 when the game runs on,
// or the status of a run that could not start.
int runInPage(const CommandLine& options, const std::filesystem::path& assetsDir, bool fast);

// Tells the page the game is over with `status`, so it can say so.
void pageEnded(int status);

} // namespace sq
