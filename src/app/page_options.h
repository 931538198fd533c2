// page_options.h: the web page's address options, read into the command line the desktop would
// be given, so the page's runs are the desktop's runs.
#pragma once

#include "app/command_line.h"

#include <string>

namespace sq {

struct PageOptions {
    ParsedCommandLine parsed;
    bool fast = false; // fixed 1/60 s frames, as many as each animation frame has room for
};

// `query` is the address's part after "?": trace=1 (the trace on the page), seed=N, autoplay=1,
// scene=NAME, fast=1, and the desktop's online=0|1 and ads=house|none|fail. Each value is one
// argument of the command line, checked as the desktop checks it; unknown keys are ignored.
// Any of the test options makes the run repeatable, as a headless one.
[[nodiscard]] PageOptions pageOptions(const std::string& query);

} // namespace sq
