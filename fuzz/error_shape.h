// error_shape.h: the shape every input error of the game takes, "FILE:LINE: message".
#pragma once

#include <string_view>

namespace sq::fuzz {

// FILE is not empty and holds no ':' or line break, LINE is digits, and a message follows.
[[nodiscard]] inline bool namesFileAndLine(std::string_view error) {
    const std::size_t colon = error.find(':');
    if (colon == 0 || colon == std::string_view::npos ||
        error.substr(0, colon).find('\n') != std::string_view::npos)
        return false;
    std::size_t i = colon + 1;
    const std::size_t digits = i;
    while (i < error.size() && error[i] >= '0' && error[i] <= '9')
        ++i;
    return i > digits && error.substr(i, 2) == ": " && error.size() > i + 2;
}

} // namespace sq::fuzz
