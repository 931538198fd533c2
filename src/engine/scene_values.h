// scene_values.h: typed values read from scene YAML, each failure worded for the person fixing the
// file: "bathroom.yaml:12: object 'sink': sprite 'order' wants an integer". Internal to the scene
// library.
#pragma once

#include "engine/math.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include <yaml-cpp/yaml.h>

namespace sq {

// Where values are being read: the file and the object, named in every message.
struct ValueContext {
    std::string file;
    std::string object;
    // Line of the key whose value is being read: an empty value has no line of its own.
    mutable int keyLine = 0;
    // Throws SceneError "file:line: object 'name': message".
    [[noreturn]] void fail(const YAML::Node& at, const std::string& message,
                           const YAML::Node& fallback = {}) const;
};

// `what` names the value in messages, e.g. "sprite 'order'" or "BathRoomMain field 'Count'".
[[nodiscard]] bool readBool(const ValueContext& c, const YAML::Node& n, const std::string& what);
[[nodiscard]] int readInt(const ValueContext& c, const YAML::Node& n, const std::string& what);
[[nodiscard]] float readFloat(const ValueContext& c, const YAML::Node& n, const std::string& what);
// Null reads as empty text.
[[nodiscard]] std::string readString(const ValueContext& c, const YAML::Node& n, const std::string& what);
[[nodiscard]] Vec2 readVec2(const ValueContext& c, const YAML::Node& n, const std::string& what);
// [x, y] or [x, y, z]; z is missingZ when left out.
[[nodiscard]] Vec3 readVec3(const ValueContext& c, const YAML::Node& n, const std::string& what,
                            float missingZ);
// [r, g, b], [r, g, b, a] or "#RRGGBB" / "#RRGGBBAA".
[[nodiscard]] Color readColor(const ValueContext& c, const YAML::Node& n, const std::string& what);
// A list of texts; null reads as an empty list.
[[nodiscard]] std::vector<std::string> readStrings(const ValueContext& c, const YAML::Node& n,
                                                   const std::string& what);

using KeyHandler = std::function<void(const YAML::Node& value)>;
using KeyTable = std::vector<std::pair<std::string, KeyHandler>>;
// Runs the handler of every key of a part's map; an unknown key is an error naming the known ones.
void eachKey(const ValueContext& c, const YAML::Node& map, const std::string& part, const KeyTable& table);

// The text of a map key, which must be a plain scalar.
[[nodiscard]] std::string keyText(const ValueContext& c, const YAML::Node& key);
// " (did you mean A?)" naming the known names closest to a misspelt one, or "" when none is close.
[[nodiscard]] std::string didYouMean(std::string_view name, const std::vector<std::string>& known);

} // namespace sq
