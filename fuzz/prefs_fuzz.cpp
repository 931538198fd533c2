// prefs_fuzz.cpp: libFuzzer entry for the stored-preferences file.
#include "input_checks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// A directory of this process's own under TMPDIR (scripts/fuzz points it at memory and removes it).
std::filesystem::path makeScratchDir() {
    auto dir = std::filesystem::temp_directory_path() / ("squeaky-prefs-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path scratch = makeScratchDir();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto problem = sq::fuzz::checkPrefsBytes(bytes, scratch)) {
        std::fprintf(stderr, "prefs fuzz: %s\n", problem->c_str());
        std::abort();
    }
    return 0;
}
