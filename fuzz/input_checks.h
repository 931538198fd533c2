// input_checks.h: what must hold for any input a user or a file can hand the game. The fuzz
// targets run these on every generated input and stop at the first problem; the tests replay the
// kept inputs (seeds and past findings, fuzz/corpus and fuzz/regressions) through them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sq::fuzz {

// Scene text built like a scene file, then woken and run for a few frames. A refused scene gives
// a "file:line: message" error and leaves nothing behind. Returns the problem, if any.
[[nodiscard]] std::optional<std::string> checkSceneText(std::string_view text);

// Bytes as a stored-preferences file: decoding accepts only whole valid files and round-trips
// them; loading them from disk (in scratchDir) gives the same values, or an empty store and a
// "damaged" log line.
[[nodiscard]] std::optional<std::string> checkPrefsBytes(std::string_view bytes,
                                                         const std::filesystem::path& scratchDir);

// Text as an input script: the parser either refuses it with "fuzz.txt:LINE: message" and no
// actions, or gives actions in time order, one a line, gestures with a duration.
[[nodiscard]] std::optional<std::string> checkInputScript(std::string_view text);

} // namespace sq::fuzz
