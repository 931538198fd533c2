// dump.h: the state of the world as JSON, for --dump and for tests: scene, clocks, stored
// preferences and every object with its transform, parts and component fields.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sq {

class World;

// extra: top-level keys the game adds (such as "forUI"), each with its value as raw JSON text.
[[nodiscard]] std::string dumpJson(const World& world,
                                   const std::vector<std::pair<std::string, std::string>>& extra = {});
// JSON string literal with escapes. Bytes that are not valid UTF-8 become U+FFFD.
[[nodiscard]] std::string jsonQuote(const std::string& text);

} // namespace sq
