// output_files.h: the files a run writes (dumps, traces, screenshots): checked before the run
// starts, and written whole or not at all.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sq {

// The reason `file` cannot be written to (its folder is missing), or nothing.
[[nodiscard]] std::optional<std::string> checkWritable(const std::filesystem::path& file);
// Writes through a temporary file renamed into place. Returns the error text on failure.
[[nodiscard]] std::optional<std::string> writeFileAtomically(const std::filesystem::path& file,
                                                             const std::string& text);
[[nodiscard]] std::optional<std::string> readTextFile(const std::filesystem::path& file, std::string& text);

} // namespace sq
