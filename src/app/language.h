// language.h: choosing the language of the game's texts as a run starts.
#pragma once

#include "engine/texts.h"

#include <filesystem>
#include <string>

namespace sq {

// Puts in use the catalogue of the language asked for on the command line (`asked`, a code from
// --lang) or, without one, of the first language the environment wants that has a catalogue in
// localeFolder; English when there is none. Returns a warning for a grown-up, empty when there is
// nothing to say (an asked-for language without texts, a catalogue that cannot be read).
[[nodiscard]] std::string startTexts(const std::string& asked, const std::filesystem::path& localeFolder,
                                     const EnvFn& env);

} // namespace sq
