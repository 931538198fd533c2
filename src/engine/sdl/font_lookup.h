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

struct FoundFont {
    std::string file;   // empty: none of the families gave a font SDL2_ttf can open
    std::string family; // the family it belongs to
    std::string error;  // why there is none
};

// The first of `families` that fontconfig knows under that very name and SDL2_ttf opens (call
// after TTF_Init). When a later family stands in, `log` hears why the earlier ones did not.
[[nodiscard]] FoundFont findFont(const std::vector<std::string>& families,
                                 const std::function<void(const std::string&)>& log);

} // namespace sq::sdl
