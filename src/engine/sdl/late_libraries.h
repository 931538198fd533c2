// late_libraries.h: the picture, text, sound and font-finding libraries, opened by name while the game
// runs rather than by the system as it launches. Each one pulls in a few dozen libraries of its own
// (decoders of every picture and sound format, the text shaper, the font configuration's parser) that the
// first frame of a windowed start does not use: loading them takes milliseconds that a child would otherwise
// wait for. A windowed start loads them on a thread of their own once the first frame is on the screen;
// anything that needs one sooner (a headless run, a picture that must be rasterized before the first frame)
// loads it there and then, waiting for a load under way. In the page everything is linked in, and the tables
// are filled from the linked functions. A library that cannot be loaded is missing for the whole run, with
// the reason why: the game goes on without what it gives (no sound, no pictures or words but the baked ones).
#pragma once

#include <string>

namespace sq::sdl {

// Loads every library not in yet on a thread of its own, once; lateLibrariesIn() tells, without
// waiting, when all of them are in (or known to be missing).
void loadLateLibrariesSoon();
[[nodiscard]] bool lateLibrariesIn();
// Loads every library not in yet here and now (waiting for a load under way).
void loadLateLibrariesNow();

// The picture library's version ("2.6.3"), loading it if need be; empty when it is missing.
[[nodiscard]] std::string picturesVersion();

// Which of the libraries are mapped into the process now, by their file names, separated by
// spaces ("" when none): what the first frame of a windowed start is drawn without.
[[nodiscard]] std::string lateLibrariesMapped();

} // namespace sq::sdl
