// texts.h: the words people read, in their own language. The game is written in English; every
// text a scene file or the code shows goes through `tr`, which gives its translation from the
// catalogue in use (a compiled message catalogue, .mo, made by msgfmt from po/LANG.po), or the
// English text itself where there is none. The catalogue is one of the few process-wide values:
// chosen once at start (useTexts), read by every scene load and every text the code makes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sq {

struct Catalogue {
    std::string language;                               // its code, as "de" or "pt_BR"; empty: English
    std::unordered_map<std::string, std::string> texts; // English text -> translation
};

// A catalogue from the bytes of a .mo file (either byte order). The header entry, plural forms
// and untranslated entries are left out. Nullopt, with the reason, when the bytes are not one.
[[nodiscard]] std::optional<Catalogue> parseCatalogue(std::string_view bytes, std::string& why);

// A language code as people and systems write it ("de_DE.UTF-8@euro", "pt-BR", "uk") reduced to
// the catalogue's form ("de_DE", "pt_BR", "uk"); empty for anything else, so that a code can
// never name another folder. "C" and "POSIX" are empty too: they mean the game's own English.
[[nodiscard]] std::string languageCode(std::string_view written);

// The languages a person asked for, most wanted first: LANGUAGE (a list split by ':'), then the
// first of LC_ALL, LC_MESSAGES and LANG that is set, as the desktop's own programs read them.
using EnvFn = std::function<const char*(const char*)>;
[[nodiscard]] std::vector<std::string> wantedLanguages(const EnvFn& env);

// The first wanted language with a catalogue: the code itself, then its language alone ("de" for
// "de_AT"), then the same language of another country ("pt_BR" for "pt_PT"). English ("en")
// wanted before any of these, or nothing found, gives empty: the game's own English.
[[nodiscard]] std::string chooseLanguage(const std::vector<std::string>& wanted,
                                         const std::vector<std::string>& available);

// The languages with a catalogue in a locale folder (LANG/LC_MESSAGES/squeaky.mo), sorted.
[[nodiscard]] std::vector<std::string> availableLanguages(const std::string& localeFolder);
// That language's catalogue in the folder; nullopt, with the reason, when it cannot be read.
[[nodiscard]] std::optional<Catalogue> readCatalogue(const std::string& localeFolder,
                                                     const std::string& language, std::string& why);

// The catalogue every later `tr` reads; an empty one is English.
void useTexts(Catalogue catalogue);
[[nodiscard]] const std::string& textsLanguage();

// The text in the language in use. Extracted by xgettext (keyword tr), so call it with the
// English words written out where it is called.
[[nodiscard]] std::string tr(std::string_view english);
// Marks English words kept in a table for the catalogues (xgettext keyword trLater) and gives
// them back as they are; tr() translates them where they are shown.
constexpr const char* trLater(const char* english) {
    return english;
}

} // namespace sq
