// float_chars.h: std::from_chars for a float or a double, also where the standard library has
// only the integer forms (the browser build's): the same text read the same way, nothing of the
// locale.
#pragma once

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

namespace sq {

// The stand-in, through strtof / strtod, which read more than from_chars does (leading blanks, a
// plus sign, hexadecimal): those are turned away or cut short here as from_chars would.
template <class Float>
std::from_chars_result floatFromCharsByStrto(const char* first, const char* last, Float& value) {
    const char* at = first;
    if (at != last && *at == '-') ++at;
    if (at == last || *at == ' ' || *at == '+' || (*at >= '\t' && *at <= '\r'))
        return {first, std::errc::invalid_argument};
    const bool hex = last - at >= 2 && at[0] == '0' && (at[1] == 'x' || at[1] == 'X');
    const std::string text(first, hex ? at + 1 : last); // the "0" before an x is all from_chars takes
    char* end = nullptr;
    errno = 0;
    const Float v = sizeof(Float) == sizeof(float) ? std::strtof(text.c_str(), &end)
                                                   : static_cast<Float>(std::strtod(text.c_str(), &end));
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* ptr = first + (end - text.c_str());
    if (errno == ERANGE) return {ptr, std::errc::result_out_of_range};
    value = v;
    return {ptr, std::errc()};
}

template <class Float>
std::from_chars_result floatFromChars(const char* first, const char* last, Float& value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    return std::from_chars(first, last, value);
#else
    return floatFromCharsByStrto(first, last, value);
#endif
}

} // namespace sq
