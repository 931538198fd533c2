// components.cpp: every component class the scenes may name, grouped by where it lives.
#include "app/components.h"

#include "core/sound_manager.h"
#include "engine/registry.h"
#include "levels/bathroom/bathroom_main.h"

namespace sq {

void registerGameComponents(Registry& registry) {
    // Shared state and services
    registry.add<SoundManager>();
    registry.add<BgSoundController>();

    // Bathroom
    registry.add<BathRoomMain>();
}

} // namespace sq
