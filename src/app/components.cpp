// components.cpp: every component class the scenes may name, grouped by where it lives.
#include "app/components.h"

#include "engine/registry.h"

namespace sq {

void registerGameComponents(Registry& registry) {
    (void)registry;
}

} // namespace sq
