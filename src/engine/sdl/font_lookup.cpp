// font_lookup.cpp: one fontconfig match per family, kept only when fontconfig did not put
// another family in its place.
#include "engine/sdl/font_lookup.h"

#include "engine/sdl/sdl_handles.h"

#include <fontconfig/fontconfig.h>
#include <memory>
#include <strings.h>

namespace sq::sdl {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// The file of `family`'s regular face, or empty when fontconfig only has a stand-in for it.
std::string fileOfFamily(const std::string& family) {
    const PatternPtr wanted(FcPatternCreate());
    if (!wanted) return {};
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const PatternPtr match(FcFontMatch(nullptr, wanted.get(), &result));
    if (!match) return {};
    FcChar8* gotFamily = nullptr;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FAMILY, 0, &gotFamily) != FcResultMatch ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return {};
    if (strcasecmp(reinterpret_cast<const char*>(gotFamily), family.c_str()) != 0) return {};
    return reinterpret_cast<const char*>(file);
}

// fontconfig's configuration, loaded for the lookup and freed after it: nothing else needs it.
struct FontconfigSession {
    FontconfigSession() : up(FcInit() == FcTrue) {}
    ~FontconfigSession() {
        if (up) FcFini();
    }
    FontconfigSession(const FontconfigSession&) = delete;
    FontconfigSession& operator=(const FontconfigSession&) = delete;
    bool up;
};

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i)
        out += (i == 0 ? "" : i + 1 == names.size() ? " nor " : ", ") + names[i];
    return out;
}

} // namespace

FoundFont findFont(const std::vector<std::string>& families,
                   const std::function<void(const std::string&)>& log) {
    FoundFont out;
    const FontconfigSession fontconfig;
    if (!fontconfig.up) {
        out.error = "no font for the game's words: fontconfig cannot read its configuration";
        return out;
    }
    std::string passedOver; // said only when another family stands in
    for (const std::string& family : families) {
        const std::string file = fileOfFamily(family);
        if (file.empty()) {
            passedOver += (passedOver.empty() ? "" : "; ") + family + " is not installed";
            continue;
        }
        const FontPtr probe(TTF_OpenFont(file.c_str(), 16));
        if (!probe) {
            passedOver += (passedOver.empty() ? "" : "; ") + file + ": " + TTF_GetError();
            continue;
        }
        if (!passedOver.empty() && log) log("font: " + passedOver + "; the words are set in " + family);
        out.file = file;
        out.family = family;
        return out;
    }
    out.error = "no font for the game's words: neither " + joined(families) +
                " is installed and readable (Debian: fonts-sil-andika)";
    return out;
}

} // namespace sq::sdl
