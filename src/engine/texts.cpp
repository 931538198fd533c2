// texts.cpp: reading message catalogues, choosing the language, and the catalogue in use.
// A .mo file is a header of 32-bit words (magic, revision, count, the offsets of two tables of
// (length, offset) pairs: the English texts and their translations), then the strings. Every
// length and offset is checked against the file's size before it is read.
#include "engine/texts.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace sq {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;

std::uint32_t word(std::string_view b, std::size_t at, bool swapped) {
    std::uint32_t w = 0;
    for (int i = 0; i < 4; ++i) {
        const auto byte = static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
        w |= std::uint32_t{byte} << (swapped ? 8 * (3 - i) : 8 * i);
    }
    return w;
}

bool allOf(std::string_view s, int (*pred)(int)) {
    return std::all_of(s.begin(), s.end(),
                       [pred](char c) { return pred(static_cast<unsigned char>(c)) != 0; });
}

Catalogue& inUse() {
    static Catalogue catalogue;
    return catalogue;
}

} // namespace

std::optional<Catalogue> parseCatalogue(std::string_view b, std::string& why) {
    if (b.size() < 28) {
        why = "too short for a message catalogue";
        return std::nullopt;
    }
    const bool swapped = word(b, 0, false) != kMagic;
    if (swapped && word(b, 0, true) != kMagic) {
        why = "not a message catalogue (wrong magic number)";
        return std::nullopt;
    }
    if ((word(b, 4, swapped) >> 16) > 1) {
        why = "a message catalogue of an unknown revision";
        return std::nullopt;
    }
    const std::uint64_t count = word(b, 8, swapped), originals = word(b, 12, swapped),
                        translations = word(b, 16, swapped);
    if (originals + count * 8 > b.size() || translations + count * 8 > b.size()) {
        why = "its tables run past its end";
        return std::nullopt;
    }
    // The string at a table's entry, or nullopt when it would run past the end of the file.
    const auto stringAt = [&](std::uint64_t table, std::uint64_t i) -> std::optional<std::string_view> {
        const std::uint64_t length = word(b, table + i * 8, swapped),
                            offset = word(b, table + i * 8 + 4, swapped);
        if (offset + length > b.size()) return std::nullopt;
        return b.substr(offset, length);
    };
    Catalogue c;
    for (std::uint64_t i = 0; i < count; ++i) {
        const auto english = stringAt(originals, i), translated = stringAt(translations, i);
        if (!english || !translated) {
            why = "entry " + std::to_string(i) + " runs past its end";
            return std::nullopt;
        }
        // The header (empty English), plural forms (two texts joined by a zero byte) and
        // untranslated entries stay out: those read as English.
        if (english->empty() || english->find('\0') != std::string_view::npos || translated->empty())
            continue;
        c.texts.emplace(std::string(*english), std::string(*translated));
    }
    return c;
}

std::string languageCode(std::string_view written) {
    written = written.substr(0, written.find_first_of(".@")); // the encoding and modifier say nothing here
    const std::size_t sep = written.find_first_of("_-");
    const std::string_view lang = written.substr(0, sep);
    if (lang.size() < 2 || lang.size() > 3 || !allOf(lang, &isalpha)) return "";
    std::string code;
    std::transform(lang.begin(), lang.end(), std::back_inserter(code),
                   [](char ch) { return static_cast<char>(std::tolower(static_cast<unsigned char>(ch))); });
    if (sep == std::string_view::npos) return code;
    const std::string_view region = written.substr(sep + 1);
    if (region.size() < 2 || region.size() > 8 || !allOf(region, &isalnum)) return "";
    code += '_';
    std::transform(region.begin(), region.end(), std::back_inserter(code),
                   [](char ch) { return static_cast<char>(std::toupper(static_cast<unsigned char>(ch))); });
    return code;
}

std::vector<std::string> wantedLanguages(const EnvFn& env) {
    std::vector<std::string> wanted;
    if (const char* list = env("LANGUAGE"); list && *list) {
        std::istringstream parts(list);
        for (std::string part; std::getline(parts, part, ':');)
            if (std::string code = languageCode(part); !code.empty()) wanted.push_back(std::move(code));
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = env(name);
        if (!value || !*value) continue;
        if (std::string code = languageCode(value); !code.empty()) wanted.push_back(std::move(code));
        break; // the first one set decides, as for the desktop's programs
    }
    return wanted;
}

std::string chooseLanguage(const std::vector<std::string>& wanted,
                           const std::vector<std::string>& available) {
    const auto has = [&](const std::string& code) {
        return std::find(available.begin(), available.end(), code) != available.end();
    };
    for (const std::string& code : wanted) {
        std::string lang = code.substr(0, code.find('_'));
        if (lang == "en") return ""; // the game's own
        if (has(code)) return code;
        if (has(lang)) return lang;
        for (const std::string& a : available)
            if (a.rfind(lang + "_", 0) == 0) return a;
    }
    return "";
}

std::vector<std::string> availableLanguages(const std::string& localeFolder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(localeFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (languageCode(name) == name &&
            std::filesystem::is_regular_file(it->path() / "LC_MESSAGES/squeaky.mo", ec))
            out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<Catalogue> readCatalogue(const std::string& localeFolder, const std::string& language,
                                       std::string& why) {
    const std::filesystem::path file =
        std::filesystem::path(localeFolder) / language / "LC_MESSAGES/squeaky.mo";
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        why = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::optional<Catalogue> c = parseCatalogue(bytes, why);
    if (!c) {
        why = file.string() + ": " + why;
        return std::nullopt;
    }
    c->language = language;
    return c;
}

void useTexts(Catalogue catalogue) {
    inUse() = std::move(catalogue);
}

const std::string& textsLanguage() {
    return inUse().language;
}

std::string tr(std::string_view english) {
    const Catalogue& c = inUse();
    if (c.texts.empty()) return std::string(english);
    const auto it = c.texts.find(std::string(english));
    return it == c.texts.end() ? std::string(english) : it->second;
}

} // namespace sq
