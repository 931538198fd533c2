// library_answers.h: what the libraries a window loads after its first frame (late_libraries.h)
// answered at the last start: the file fontconfig found for the game's font, the picture
// library's version, which names the stored art, and what names the stored text (the text
// library's and FreeType's versions and the font file's bytes, good while the file is unchanged). Kept beside
// the art store, they let the next start draw its first frame without asking those libraries; once the
// libraries are in, their own answers are compared, and a change is kept for the start after (the words of
// this one stay in the font they began in).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sq::sdl {

struct LibraryAnswers {
    std::string fontFamily, fontFile;
    std::string picturesVersion; // "2.6.3"
    std::string textVersion;     // text_cache.h's textVersionOf(fontFile)
    std::string fontStamp;       // the font file's size and time of change, when textVersion was made
    bool operator==(const LibraryAnswers&) const = default;
};

// What the libraries answer now about the game's font file (loading them if need be).
[[nodiscard]] LibraryAnswers askLibraries(const std::string& fontFamily, const std::string& fontFile);

// The answers kept in `cacheDir`, when they are all there and the font file is as it was.
[[nodiscard]] std::optional<LibraryAnswers> readLibraryAnswers(const std::filesystem::path& cacheDir);
// Keeps them for the next start; false when they cannot be written.
bool writeLibraryAnswers(const std::filesystem::path& cacheDir, const LibraryAnswers& answers);

} // namespace sq::sdl
