// font_lookup.cpp: one fontconfig match per family, kept only when fontconfig did not put
// another family in its place.
#include "engine/sdl/font_lookup.h"

#include "engine/sdl/library_tables.h"
#include "engine/sdl/sdl_handles.h"

#include <memory>
#ifndef __EMSCRIPTEN__
#include <strings.h>
#endif

namespace sq::sdl {

#ifndef __EMSCRIPTEN__ // the page brings its own fonts: web/page_fonts.cpp

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { fontconfigLibrary().table.PatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// The file of `family`'s regular face, or empty when fontconfig only has a stand-in for it.
std::string fileOfFamily(const FontconfigLibrary& fc, const std::string& family) {
    const PatternPtr wanted(fc.PatternCreate());
    if (!wanted) return {};
    fc.PatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    fc.PatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
    fc.PatternAddInteger(wanted.get(), FC_SLANT, FC_SLANT_ROMAN);
    fc.ConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    fc.DefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const PatternPtr match(fc.FontMatch(nullptr, wanted.get(), &result));
    if (!match) return {};
    FcChar8* gotFamily = nullptr;
    FcChar8* file = nullptr;
    if (fc.PatternGetString(match.get(), FC_FAMILY, 0, &gotFamily) != FcResultMatch ||
        fc.PatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return {};
    if (strcasecmp(reinterpret_cast<const char*>(gotFamily), family.c_str()) != 0) return {};
    return reinterpret_cast<const char*>(file);
}

// fontconfig's configuration, loaded for the lookup and freed after it: nothing else needs it.
struct FontconfigSession {
    explicit FontconfigSession(const FontconfigLibrary* library)
        : fc(library), up(fc && fc->Init() == FcTrue) {}
    ~FontconfigSession() {
        if (up) fc->Fini();
    }
    FontconfigSession(const FontconfigSession&) = delete;
    FontconfigSession& operator=(const FontconfigSession&) = delete;
    const FontconfigLibrary* fc;
    bool up;
};

} // namespace

std::vector<FontFile> fontFiles(const std::vector<std::string>& families) {
    std::vector<FontFile> out;
    out.reserve(families.size());
    const Loaded<FontconfigLibrary>& library = fontconfigLibrary();
    const FontconfigSession fontconfig(library.functions());
    for (const std::string& family : families)
        out.push_back({family, fontconfig.up ? fileOfFamily(*fontconfig.fc, family) : std::string(),
                       library.in ? std::string() : "fontconfig: " + library.missing});
    return out;
}
#endif

FoundFont chooseFont(const std::vector<FontFile>& candidates,
                     const std::function<void(const std::string&)>& log) {
    FoundFont out;
    std::string passedOver, names, lookUpFailed; // the first said only when another family stands in
    for (const FontFile& c : candidates) {
        if (!c.lookUpFailed.empty()) lookUpFailed = c.lookUpFailed;
        names += (names.empty() ? "" : &c == &candidates.back() ? " nor " : ", ") + c.family;
        if (c.file.empty()) {
            passedOver += (passedOver.empty() ? "" : "; ") + c.family + " is not installed";
            continue;
        }
        const TextLibrary* ttf = text();
        const FontPtr probe(ttf ? ttf->OpenFont(c.file.c_str(), 16) : nullptr);
        if (!probe) {
            passedOver += (passedOver.empty() ? "" : "; ") + c.file + ": " + TTF_GetError();
            continue;
        }
        if (!passedOver.empty() && log) log("font: " + passedOver + "; the words are set in " + c.family);
        out.file = c.file;
        out.family = c.family;
        return out;
    }
    out.error = "no font for the game's words: neither " + names +
                " is installed and readable (Debian: fonts-sil-andika)" +
                (lookUpFailed.empty() ? "" : "; " + lookUpFailed);
    return out;
}

} // namespace sq::sdl
