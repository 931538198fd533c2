// page_options.cpp: key=value pairs, percent-decoded, to command-line arguments.
#include "app/page_options.h"

#include <map>
#include <vector>

namespace sq {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// As a form does: "+" is a space, "%XX" a byte; a broken escape stands as written.
std::string decodePart(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && hexDigit(s[i + 1]) >= 0 && hexDigit(s[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::map<std::string, std::string> queryPairs(const std::string& query) {
    std::map<std::string, std::string> pairs;
    std::size_t at = query.empty() || query[0] != '?' ? 0 : 1;
    while (at <= query.size()) {
        const std::size_t end = std::min(query.find('&', at), query.size());
        const std::string part = query.substr(at, end - at);
        const std::size_t eq = part.find('=');
        if (!part.empty())
            pairs[decodePart(part.substr(0, eq))] =
                eq == std::string::npos ? "" : decodePart(part.substr(eq + 1));
        at = end + 1;
    }
    return pairs;
}

} // namespace

PageOptions pageOptions(const std::string& query) {
    const std::map<std::string, std::string> q = queryPairs(query);
    const auto on = [&q](const char* key) {
        const auto it = q.find(key);
        return it != q.end() && it->second == "1";
    };
    std::vector<std::string> args;
    const auto valueOf = [&](const char* key, const char* flag) {
        if (const auto it = q.find(key); it != q.end()) args.insert(args.end(), {flag, it->second});
    };
    if (on("trace")) args.insert(args.end(), {"--trace", "-"});
    valueOf("seed", "--seed");
    valueOf("scene", "--scene");
    valueOf("ads", "--ads");
    valueOf("lang", "--lang");
    if (on("autoplay")) args.emplace_back("--autoplay");
    if (const auto it = q.find("online"); it != q.end())
        args.emplace_back(it->second == "0" ? "--offline" : "--online");
    PageOptions out;
    out.fast = on("fast");
    if (out.fast) args.insert(args.end(), {"--fixed-dt", "0.0166666675"});
    out.parsed = parseCommandLine(args);
    out.parsed.options.repeatable = out.fast || q.count("seed") || on("trace");
    return out;
}

} // namespace sq
