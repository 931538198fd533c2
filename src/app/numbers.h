// numbers.h: reading numbers out of command-line arguments and input-script words, whole or not
// at all: "1.5s", "", "nan" and "inf" are refused.
#pragma once

#include "engine/float_chars.h"

#include <charconv>
#include <cmath>
#include <string>

namespace sq {

inline bool toDouble(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    const auto r = floatFromChars(s.data(), end, out);
    return r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}

} // namespace sq
