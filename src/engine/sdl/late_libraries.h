// late_libraries.h: the picture, sound and font-finding libraries, opened by name while the game
// runs rather than by the system as it launches. Each one pulls in a few dozen libraries of its own
// (decoders of every picture and sound format, the font configuration's parser) that the first
// frame of a windowed start does not use: loading them takes milliseconds that a child would
// otherwise wait for. A windowed start loads them on a thread of their own once the first frame
// is on the screen; anything that needs one sooner (a headless run, a picture that must be
// rasterized before the first frame) loads it there and then, waiting for a load under way.
// In the page everything is linked in, and the tables are filled from the linked functions.
// A library that cannot be loaded is missing for the whole run, with the reason why: the game
// goes on without what it gives (no sound, no pictures but the baked ones).
#pragma once

#include <SDL_image.h>
#include <SDL_mixer.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif
#include <string>

namespace sq::sdl {

// The functions of each library the game calls, named as the library names them without its prefix.
struct PictureLibrary {
    decltype(&IMG_Init) Init = nullptr;
    decltype(&IMG_Quit) Quit = nullptr;
    decltype(&IMG_Linked_Version) Linked_Version = nullptr;
    decltype(&IMG_Load) Load = nullptr;
    decltype(&IMG_LoadSizedSVG_RW) LoadSizedSVG_RW = nullptr;
    decltype(&IMG_SavePNG_RW) SavePNG_RW = nullptr;
};

struct SoundLibrary {
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
};

#ifndef __EMSCRIPTEN__ // the page brings its own fonts
struct FontconfigLibrary {
    decltype(&FcInit) Init = nullptr;
    decltype(&FcFini) Fini = nullptr;
    decltype(&FcPatternCreate) PatternCreate = nullptr;
    decltype(&FcPatternDestroy) PatternDestroy = nullptr;
    decltype(&FcPatternAddString) PatternAddString = nullptr;
    decltype(&FcPatternAddInteger) PatternAddInteger = nullptr;
    decltype(&FcPatternGetString) PatternGetString = nullptr;
    decltype(&FcConfigSubstitute) ConfigSubstitute = nullptr;
    decltype(&FcDefaultSubstitute) DefaultSubstitute = nullptr;
    decltype(&FcFontMatch) FontMatch = nullptr;
};
#endif

// A library's table, or why there is none (in words for the log, naming the package to install).
template <class Functions>
struct Loaded {
    Functions table;
    bool in = false;
    std::string missing;
    [[nodiscard]] const Functions* functions() const { return in ? &table : nullptr; }
};

// Each library as loaded for the whole process: loaded now if it is not in yet (waiting for a
// load under way). Safe from any thread.
[[nodiscard]] const Loaded<PictureLibrary>& pictureLibrary();
[[nodiscard]] const Loaded<SoundLibrary>& soundLibrary();
#ifndef __EMSCRIPTEN__
[[nodiscard]] const Loaded<FontconfigLibrary>& fontconfigLibrary();
#endif
// The same tables, or nullptr with the reason why set as SDL's error (which IMG_GetError and
// Mix_GetError read), for the calls that report through it.
[[nodiscard]] const PictureLibrary* pictures();
[[nodiscard]] const SoundLibrary* sound();
// Without waiting: the picture library's table if it is in already.
[[nodiscard]] const PictureLibrary* pictureLibraryIfIn();

// Loads every library not in yet on a thread of its own, once; lateLibrariesIn() tells, without
// waiting, when all of them are in (or known to be missing).
void loadLateLibrariesSoon();
[[nodiscard]] bool lateLibrariesIn();

// Which of the libraries are mapped into the process now, by their file names, separated by
// spaces ("" when none): what the first frame of a windowed start is drawn without.
[[nodiscard]] std::string lateLibrariesMapped();

// The sound library loaded from `file` (another than the process-wide one: for a test), kept for
// the rest of the process.
[[nodiscard]] Loaded<SoundLibrary> loadSoundLibrary(const char* file);

} // namespace sq::sdl
