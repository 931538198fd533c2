// dump.h: the state of the world as JSON, for --dump and for tests: scene, clocks, stored
// preferences and every object with its transform, parts and component fields.
#pragma once

#include <string>

namespace sq {

class World;

[[nodiscard]] std::string dumpJson(const World& world);
// JSON string literal with escapes.
[[nodiscard]] std::string jsonQuote(const std::string& text);

} // namespace sq
