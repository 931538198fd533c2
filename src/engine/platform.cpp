// platform.cpp: which links the game may hand to the machine's opener, the store's page of an
// app, and the calendar day.
#include "engine/platform.h"

#include <algorithm>
#include <cctype>
#include <chrono>

namespace sq {

std::int32_t Platform::today() const {
    using namespace std::chrono;
    return static_cast<std::int32_t>(floor<days>(system_clock::now()).time_since_epoch().count());
}

bool isOpenableLink(const std::string& url) {
    static constexpr std::string_view kSchemes[] = {"https://", "http://", "market://"};
    const bool known = std::any_of(std::begin(kSchemes), std::end(kSchemes),
                                   [&](std::string_view s) { return url.rfind(s, 0) == 0; });
    if (!known || url.size() > 2048) return false;
    // No spaces, quotes or control characters: the opener gets one plain argument.
    return std::none_of(url.begin(), url.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\';
    });
}

std::string storePageLink(const std::string& package) {
    return "market://details?id=" + package;
}

} // namespace sq
