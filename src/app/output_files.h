// output_files.h: the files a run writes (dumps, traces, screenshots): checked before the run
// starts, and written whole or not at all.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sq {

enum class OutputKind {
    AnyFile,     // a trace or the preferences: a pipe or a terminal may stand in for the file
    RegularFile, // a dump or a picture: written through a temporary file renamed over the target
};

// The reason `file` cannot be written (its folder is missing or not writable, it is a folder, or,
// for a RegularFile, it exists as something else: a device, a pipe, a socket), or nothing.
[[nodiscard]] std::optional<std::string> checkWritable(const std::filesystem::path& file,
                                                       OutputKind kind = OutputKind::AnyFile);
// Writes a RegularFile through a temporary file beside it, renamed into place. Returns the error
// text, naming the target and the reason, on failure; the target is then as it was.
[[nodiscard]] std::optional<std::string> writeFileAtomically(const std::filesystem::path& file,
                                                             const std::string& bytes);
[[nodiscard]] std::optional<std::string> readTextFile(const std::filesystem::path& file, std::string& text);

} // namespace sq
