// late_libraries.cpp: each library opened once by its file name, its functions looked up into its
// table; in the page, the tables point at the linked functions.
#include "engine/sdl/late_libraries.h"

#include "engine/sdl/library_tables.h"

#include <atomic>
#include <mutex>
#include <string_view>
#include <thread>
#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#include <link.h>
#endif

namespace sq::sdl {

namespace {

struct LibraryFile {
    const char* file;    // the name the system knows it by
    const char* package; // Debian's package of it, for the message
};
constexpr LibraryFile kPictureFile{"libSDL2_image-2.0.so.0", "libsdl2-image-2.0-0"};
constexpr LibraryFile kSoundFile{"libSDL2_mixer-2.0.so.0", "libsdl2-mixer-2.0-0"};
constexpr LibraryFile kTextFile{"libSDL2_ttf-2.0.so.0", "libsdl2-ttf-2.0-0"};
#ifndef __EMSCRIPTEN__
constexpr LibraryFile kFontconfigFile{"libfontconfig.so.1", "libfontconfig1"};
#endif

#ifndef __EMSCRIPTEN__
// One function of the library into its slot; the first one missing is named in `why`.
template <class Fn> void take(void* handle, Fn& slot, const char* name, std::string& why) {
    slot = reinterpret_cast<Fn>(dlsym(handle, name));
    if (!slot && why.empty()) why = std::string("it has no ") + name;
}
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): the name of the function once, for both builds
#define SQ_TAKE(member, function) take(handle, t.member, #function, why)
#else
#define SQ_TAKE(member, function) t.member = &function
#endif

void fill([[maybe_unused]] void* handle, PictureLibrary& t, [[maybe_unused]] std::string& why) {
    SQ_TAKE(Init, IMG_Init);
    SQ_TAKE(Quit, IMG_Quit);
    SQ_TAKE(Linked_Version, IMG_Linked_Version);
    SQ_TAKE(Load, IMG_Load);
    SQ_TAKE(LoadSizedSVG_RW, IMG_LoadSizedSVG_RW);
    SQ_TAKE(SavePNG_RW, IMG_SavePNG_RW);
}

void fill([[maybe_unused]] void* handle, TextLibrary& t, [[maybe_unused]] std::string& why) {
    SQ_TAKE(Init, TTF_Init);
    SQ_TAKE(Quit, TTF_Quit);
    SQ_TAKE(Linked_Version, TTF_Linked_Version);
    SQ_TAKE(GetFreeTypeVersion, TTF_GetFreeTypeVersion);
    SQ_TAKE(OpenFont, TTF_OpenFont);
    SQ_TAKE(CloseFont, TTF_CloseFont);
    SQ_TAKE(SetFontWrappedAlign, TTF_SetFontWrappedAlign);
    SQ_TAKE(RenderUTF8_Blended_Wrapped, TTF_RenderUTF8_Blended_Wrapped);
    SQ_TAKE(SizeUTF8, TTF_SizeUTF8);
    SQ_TAKE(MeasureUTF8, TTF_MeasureUTF8);
    SQ_TAKE(FontHeight, TTF_FontHeight);
    SQ_TAKE(FontLineSkip, TTF_FontLineSkip);
    SQ_TAKE(GlyphIsProvided32, TTF_GlyphIsProvided32);
}

void fill([[maybe_unused]] void* handle, SoundLibrary& t, [[maybe_unused]] std::string& why) {
    SQ_TAKE(Init, Mix_Init);
    SQ_TAKE(Quit, Mix_Quit);
    SQ_TAKE(OpenAudio, Mix_OpenAudio);
    SQ_TAKE(CloseAudio, Mix_CloseAudio);
    SQ_TAKE(AllocateChannels, Mix_AllocateChannels);
    SQ_TAKE(LoadWAV, Mix_LoadWAV);
    SQ_TAKE(FreeChunk, Mix_FreeChunk);
    SQ_TAKE(LoadMUS, Mix_LoadMUS);
    SQ_TAKE(FreeMusic, Mix_FreeMusic);
    SQ_TAKE(PlayChannel, Mix_PlayChannel);
    SQ_TAKE(PlayMusic, Mix_PlayMusic);
    SQ_TAKE(HaltChannel, Mix_HaltChannel);
    SQ_TAKE(HaltMusic, Mix_HaltMusic);
    SQ_TAKE(Playing, Mix_Playing);
    SQ_TAKE(Volume, Mix_Volume);
    SQ_TAKE(VolumeMusic, Mix_VolumeMusic);
}

#ifndef __EMSCRIPTEN__
void fill(void* handle, FontconfigLibrary& t, std::string& why) {
    SQ_TAKE(Init, FcInit);
    SQ_TAKE(Fini, FcFini);
    SQ_TAKE(PatternCreate, FcPatternCreate);
    SQ_TAKE(PatternDestroy, FcPatternDestroy);
    SQ_TAKE(PatternAddString, FcPatternAddString);
    SQ_TAKE(PatternAddInteger, FcPatternAddInteger);
    SQ_TAKE(PatternGetString, FcPatternGetString);
    SQ_TAKE(ConfigSubstitute, FcConfigSubstitute);
    SQ_TAKE(DefaultSubstitute, FcDefaultSubstitute);
    SQ_TAKE(FontMatch, FcFontMatch);
}
#endif
#undef SQ_TAKE

// The library never closes again: its functions may be called until the process ends.
template <class Functions> Loaded<Functions> load(const LibraryFile& lib) {
    Loaded<Functions> out;
    std::string why;
#ifdef __EMSCRIPTEN__
    fill(nullptr, out.table, why);
#else
    void* handle = dlopen(lib.file, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        why = error ? error : "it cannot be opened";
    } else {
        fill(handle, out.table, why);
    }
#endif
    out.in = why.empty();
    if (!out.in)
        out.missing = std::string(lib.file) + " cannot be loaded: " + why + " (Debian: " + lib.package + ")";
    return out;
}

template <class Functions> struct Slot {
    std::once_flag once;
    std::atomic<bool> done{false};
    Loaded<Functions> loaded;
};

struct Libraries {
    Slot<PictureLibrary> pictures;
    Slot<SoundLibrary> sound;
    Slot<TextLibrary> text;
#ifndef __EMSCRIPTEN__
    Slot<FontconfigLibrary> fontconfig;
#endif
    std::once_flag started;
    std::thread loader;
    std::atomic<bool> allIn{false};
    Libraries() = default;
    Libraries(const Libraries&) = delete;
    Libraries& operator=(const Libraries&) = delete;
    ~Libraries() { // before the tables it fills go
        if (loader.joinable()) loader.join();
    }
};

Libraries& libraries() {
    static Libraries all; // the process's own: the libraries stay mapped until it ends
    return all;
}

// Loaded once, and `start`ed (the library's own set-up, which may find it unusable) before any
// other thread sees it in.
template <class Functions, class Start = void (*)(Loaded<Functions>&)>
const Loaded<Functions>& get(
    Slot<Functions>& slot, const LibraryFile& lib, Start start = [](Loaded<Functions>&) {}) {
    std::call_once(slot.once, [&] {
        slot.loaded = load<Functions>(lib);
        if (slot.loaded.in) start(slot.loaded);
        slot.done = true;
    });
    return slot.loaded;
}

// The table, or nullptr with the reason set as SDL's error.
template <class Functions> const Functions* reported(const Loaded<Functions>& lib) {
    if (!lib.in) SDL_SetError("%s", lib.missing.c_str());
    return lib.functions();
}

template <class Functions> const Functions* ifIn(const Slot<Functions>& slot) {
    return slot.done ? slot.loaded.functions() : nullptr;
}

} // namespace

const Loaded<PictureLibrary>& pictureLibrary() {
    return get(libraries().pictures, kPictureFile,
               [](Loaded<PictureLibrary>& lib) { lib.table.Init(IMG_INIT_PNG); });
}

const Loaded<SoundLibrary>& soundLibrary() {
    return get(libraries().sound, kSoundFile);
}

const Loaded<TextLibrary>& textLibrary() {
    return get(libraries().text, kTextFile, [](Loaded<TextLibrary>& lib) {
        if (lib.table.Init() != 0) {
            lib.in = false;
            lib.missing = std::string(kTextFile.file) + " does not start: " + SDL_GetError();
        }
    });
}

const PictureLibrary* pictures() {
    return reported(pictureLibrary());
}

const SoundLibrary* sound() {
    return reported(soundLibrary());
}

const TextLibrary* text() {
    return reported(textLibrary());
}

const PictureLibrary* pictureLibraryIfIn() {
    return ifIn(libraries().pictures);
}

const TextLibrary* textLibraryIfIn() {
    return ifIn(libraries().text);
}

#ifndef __EMSCRIPTEN__
const Loaded<FontconfigLibrary>& fontconfigLibrary() {
    return get(libraries().fontconfig, kFontconfigFile);
}
#endif

Loaded<SoundLibrary> loadSoundLibrary(const char* file) {
    return load<SoundLibrary>({file, kSoundFile.package});
}

void loadLateLibrariesNow() {
    (void)pictureLibrary();
    (void)textLibrary();
    (void)soundLibrary();
#ifndef __EMSCRIPTEN__
    (void)fontconfigLibrary();
#endif
}

void loadLateLibrariesSoon() {
    Libraries& all = libraries();
    std::call_once(all.started, [&all] {
        const auto loadAll = [&all] {
            loadLateLibrariesNow();
            all.allIn = true;
        };
#ifdef __EMSCRIPTEN__
        loadAll(); // linked in: nothing to wait for
#else
        all.loader = std::thread(loadAll);
#endif
    });
}

std::string picturesVersion() {
    const PictureLibrary* img = pictureLibrary().functions();
    if (!img) return {};
    const SDL_version* v = img->Linked_Version();
    return std::to_string(v->major) + "." + std::to_string(v->minor) + "." + std::to_string(v->patch);
}

bool lateLibrariesIn() {
    return libraries().allIn;
}

std::string lateLibrariesMapped() {
    std::string out;
#ifndef __EMSCRIPTEN__
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            const std::string_view path = info->dlpi_name ? info->dlpi_name : "";
            const std::string_view name = path.substr(path.rfind('/') + 1);
            for (const LibraryFile& lib : {kPictureFile, kTextFile, kSoundFile, kFontconfigFile})
                if (name == lib.file) {
                    auto& found = *static_cast<std::string*>(data);
                    found += (found.empty() ? "" : " ") + std::string(name);
                }
            return 0;
        },
        &out);
#endif
    return out;
}

} // namespace sq::sdl
