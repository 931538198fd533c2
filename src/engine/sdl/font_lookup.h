// font_lookup.h: the typeface of the game's words, found by family name through fontconfig, so
// the game finds it wherever the system keeps it. Andika, drawn for beginning readers, first; a
// plain sans family where it is missing; and no game at all without either, since the grown-ups'
// panels mean nothing without their words.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sq::sdl {

inline const std::vector<std::string> kGameFontFamilies = {"Andika", "DejaVu Sans"};

struct FontFile {
    std::string family;
    std::string file; // empty: fontconfig knows no font of that very family
    std::string lookUpFailed; // why fontconfig could not be asked (its library is missing)
};

// Each family's regular face as fontconfig finds it. Needs nothing of SDL, so it may run on
// another thread while the game starts (reading fontconfig's configuration takes milliseconds).
[[nodiscard]] std::vector<FontFile> fontFiles(const std::vector<std::string>& families);

struct FoundFont {
    std::string file;   // empty: none of the families gave a font SDL2_ttf can open
    std::string family; // the family it belongs to
    std::string error;  // why there is none
};

// The first of `candidates` that SDL2_ttf opens (loaded if need be). When a later family
// stands in, `log` hears why the earlier ones did not.
[[nodiscard]] FoundFont chooseFont(const std::vector<FontFile>& candidates,
                                   const std::function<void(const std::string&)>& log);

// Both in one.
[[nodiscard]] inline FoundFont findFont(const std::vector<std::string>& families,
                                        const std::function<void(const std::string&)>& log) {
    return chooseFont(fontFiles(families), log);
}

} // namespace sq::sdl
