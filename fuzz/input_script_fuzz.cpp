// input_script_fuzz.cpp: libFuzzer entry for input scripts.
#include "input_checks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto problem = sq::fuzz::checkInputScript(text)) {
        std::fprintf(stderr, "input script fuzz: %s\n", problem->c_str());
        // Aborting is what makes libFuzzer count the input as a crash and save it; a plain return
        // would let the finding pass.
        std::abort();
    }
    return 0;
}
