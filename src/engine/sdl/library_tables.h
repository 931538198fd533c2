// library_tables.h: the functions the game calls of each library it opens itself
// (late_libraries.h), in one table per library, and the tables as loaded for the process.
#pragma once

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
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

struct TextLibrary {
    decltype(&TTF_Init) Init = nullptr;
    decltype(&TTF_Quit) Quit = nullptr;
    decltype(&TTF_Linked_Version) Linked_Version = nullptr;
    decltype(&TTF_GetFreeTypeVersion) GetFreeTypeVersion = nullptr;
    decltype(&TTF_OpenFont) OpenFont = nullptr;
    decltype(&TTF_CloseFont) CloseFont = nullptr;
    decltype(&TTF_SetFontWrappedAlign) SetFontWrappedAlign = nullptr;
    decltype(&TTF_RenderUTF8_Blended_Wrapped) RenderUTF8_Blended_Wrapped = nullptr;
    decltype(&TTF_SizeUTF8) SizeUTF8 = nullptr;
    decltype(&TTF_MeasureUTF8) MeasureUTF8 = nullptr;
    decltype(&TTF_FontHeight) FontHeight = nullptr;
    decltype(&TTF_FontLineSkip) FontLineSkip = nullptr;
    decltype(&TTF_GlyphIsProvided32) GlyphIsProvided32 = nullptr;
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
template <class Functions> struct Loaded {
    Functions table;
    bool in = false;
    std::string missing;
    [[nodiscard]] const Functions* functions() const { return in ? &table : nullptr; }
};

// Each library as loaded for the whole process: loaded now if it is not in yet (waiting for a
// load under way). Safe from any thread.
[[nodiscard]] const Loaded<PictureLibrary>& pictureLibrary();
[[nodiscard]] const Loaded<SoundLibrary>& soundLibrary();
[[nodiscard]] const Loaded<TextLibrary>& textLibrary();
#ifndef __EMSCRIPTEN__
[[nodiscard]] const Loaded<FontconfigLibrary>& fontconfigLibrary();
#endif
// The same tables, or nullptr with the reason why set as SDL's error (which IMG_GetError and
// Mix_GetError read), for the calls that report through it.
[[nodiscard]] const PictureLibrary* pictures();
[[nodiscard]] const SoundLibrary* sound();
[[nodiscard]] const TextLibrary* text();
// Without waiting: the picture library's table if it is in already.
[[nodiscard]] const PictureLibrary* pictureLibraryIfIn();
[[nodiscard]] const TextLibrary* textLibraryIfIn();

// The sound library loaded from `file` (another than the process-wide one: for a test); it stays
// mapped for the rest of the process.
[[nodiscard]] Loaded<SoundLibrary> loadSoundLibrary(const char* file);

} // namespace sq::sdl
