// components.h: the one list of every component class the scenes may name.
#pragma once

namespace sq {
class Registry;
void registerGameComponents(Registry& registry);
} // namespace sq
