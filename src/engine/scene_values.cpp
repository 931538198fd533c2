// scene_values.cpp: strict reading of scene values. Numbers must be whole numbers of the right
// kind and finite; a list must have the right length; nothing is silently truncated or guessed.
#include "engine/scene_values.h"

#include "engine/float_chars.h"
#include "engine/registry.h"
#include "engine/scene_files.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace sq {

namespace {

// Turns YAML nodes into typed values and throws at the first one that does not fit. Floats,
// vectors and colour lists rest on scalarNumber, which wants the whole text to be one finite
// number, so "1.5px" fails. Failures go through ValueContext::fail, which picks the line and adds
// the object's name. eachKey hands the values of a map to their handlers and first notes the key's
// line in the context, so a reader called from a handler can still place an empty value.
bool scalarNumber(const YAML::Node& n, float& out) {
    if (!n.IsScalar()) return false;
    const std::string& s = n.Scalar();
    const auto [ptr, ec] = floatFromChars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size() && std::isfinite(out);
}

std::vector<float> numbers(const ValueContext& c, const YAML::Node& n, const std::string& what,
                           const std::string& wants, std::size_t least, std::size_t most) {
    // Both limits are inclusive: readVec3 passes 2 and 3, so one or four numbers fail. Callers
    // rely on this when they index the first least elements unchecked.
    if (!n.IsSequence() || n.size() < least || n.size() > most) c.fail(n, what + " wants " + wants);
    std::vector<float> out;
    for (const auto& item : n) {
        float v = 0;
        if (!scalarNumber(item, v)) c.fail(item, what + " wants " + wants, n);
        out.push_back(v);
    }
    return out;
}

// Gives 0 to 255, or -1 when either character is not a hex digit: "8f" is 8 * 16 + 15 = 143.
int hexPair(char hi, char lo) {
    const auto digit = [](char ch) {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        return -1;
    };
    const int h = digit(hi), l = digit(lo);
    return h < 0 || l < 0 ? -1 : h * 16 + l;
}

} // namespace

void ValueContext::fail(const YAML::Node& at, const std::string& message, const YAML::Node& fallback) const {
    const int line = at.IsDefined() && at.IsNull() && keyLine > 0 ? keyLine : lineOf(at, fallback);
    failAt(file, line, object.empty() ? message : "object '" + object + "': " + message);
}

bool readBool(const ValueContext& c, const YAML::Node& n, const std::string& what) {
    bool v = false;
    // yaml-cpp's own conversion decides, so yes/no and on/off are read as well.
    if (!n.IsScalar() || !YAML::convert<bool>::decode(n, v)) c.fail(n, what + " wants true or false");
    return v;
}

int readInt(const ValueContext& c, const YAML::Node& n, const std::string& what) {
    int v = 0;
    if (!n.IsScalar()) c.fail(n, what + " wants an integer");
    const std::string& s = n.Scalar();
    // Parsing stops at the first character that does not belong, so "3.0" leaves ".0" over and
    // fails. A number outside int's range sets ec and is refused, not wrapped.
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || ptr != s.data() + s.size()) c.fail(n, what + " wants an integer");
    return v;
}

float readFloat(const ValueContext& c, const YAML::Node& n, const std::string& what) {
    float v = 0;
    if (!scalarNumber(n, v)) c.fail(n, what + " wants a number");
    return v;
}

std::string readString(const ValueContext& c, const YAML::Node& n, const std::string& what) {
    if (n.IsNull()) return {};
    if (!n.IsScalar()) c.fail(n, what + " wants text");
    // The scalar's text is taken as written: an unquoted 007 stays "007".
    return n.Scalar();
}

Vec2 readVec2(const ValueContext& c, const YAML::Node& n, const std::string& what) {
    const auto v = numbers(c, n, what, "[x, y]", 2, 2);
    return {v[0], v[1]};
}

Vec3 readVec3(const ValueContext& c, const YAML::Node& n, const std::string& what, float missingZ) {
    const auto v = numbers(c, n, what, "[x, y] or [x, y, z]", 2, 3);
    return {v[0], v[1], v.size() == 3 ? v[2] : missingZ};
}

Color readColor(const ValueContext& c, const YAML::Node& n, const std::string& what) {
    const std::string wants = "[r, g, b], [r, g, b, a] or \"#RRGGBB\"";
    if (n.IsScalar()) {
        const std::string& s = n.Scalar();
        // Seven characters are '#' and three pairs, nine add alpha. The size test comes first, so
        // s[0] is not reached on an empty text. The quotes matter in the file: an unquoted # there
        // starts a YAML comment, leaving a null that fails as a list below.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') c.fail(n, what + " wants " + wants);
        float parts[4] = {1, 1, 1, 1};
        // i * 2 + 1 is where a pair starts: 1, 3, 5 for seven characters and also 7 for nine, so i
        // stays within parts. "#FF8000" gives 1, 128 / 255 = 0.502 and 0, with alpha left at its
        // initial 1.
        for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
            const int byte = hexPair(s[1 + i * 2], s[2 + i * 2]);
            if (byte < 0) c.fail(n, what + " wants " + wants);
            parts[i] = static_cast<float>(byte) / 255.0f;
        }
        return {parts[0], parts[1], parts[2], parts[3]};
    }
    // List components are taken as they are, neither scaled from 255 nor clamped to 1.
    const auto v = numbers(c, n, what, wants, 3, 4);
    return {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
}

std::vector<std::string> readStrings(const ValueContext& c, const YAML::Node& n, const std::string& what) {
    if (n.IsNull()) return {};
    if (!n.IsSequence()) c.fail(n, what + " wants a list");
    std::vector<std::string> out;
    out.reserve(n.size());
    for (const auto& item : n) {
        // An item left empty is null, not a scalar, so it is refused although a null in place of
        // the whole list is not.
        if (!item.IsScalar()) c.fail(item, what + " wants a list of texts", n);
        out.push_back(item.Scalar());
    }
    return out;
}

void eachKey(const ValueContext& c, const YAML::Node& map, const std::string& part, const KeyTable& table) {
    if (!map.IsMap()) c.fail(map, "'" + part + "' wants a map");
    // Handlers run in the order of the file, not of the table, so one must not count on another
    // having run.
    for (const auto& kv : map) {
        const std::string key = keyText(c, kv.first);
        const auto it =
            std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == key; });
        if (it == table.end()) {
            std::vector<std::string> known;
            for (const auto& e : table)
                known.push_back(e.first);
            c.fail(kv.first, "unknown " + part + " key '" + key + "'" + didYouMean(key, known));
        }
        // Must be set before the handler runs. A nested eachKey on the same context overwrites it,
        // and it is set afresh for the next key here.
        c.keyLine = lineOf(kv.first);
        it->second(kv.second);
    }
}

std::string keyText(const ValueContext& c, const YAML::Node& key) {
    // YAML also allows a list, a map or nothing as a key, and those are refused.
    if (!key.IsScalar()) c.fail(key, "a key must be a plain name");
    return key.Scalar();
}

std::string didYouMean(std::string_view name, const std::vector<std::string>& known) {
    std::vector<std::string> close;
    // The limit is two edits or a third of the name's length, whichever is more: 2 for a name of
    // four letters, 4 for one of twelve.
    for (const auto& candidate : closestNames(name, known, 3)) {
        // Tighter than closestNames alone, which measures against the known name's length.
        if (editDistance(name, candidate) <= std::max<std::size_t>(2, name.size() / 3))
            close.push_back(candidate);
    }
    // Empty text lets callers append the result without a test.
    if (close.empty()) return {};
    std::string out = " (did you mean ";
    for (std::size_t i = 0; i < close.size(); ++i) {
        // The last name is joined with "or" and earlier ones with commas: "A, B or C".
        if (i) out += i + 1 == close.size() ? " or " : ", ";
        out += close[i];
    }
    return out + "?)";
}

} // namespace sq
