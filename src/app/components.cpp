// components.cpp: every component class the scenes may name, grouped by where it lives.
#include "app/components.h"

#include "ads/rate_prompt.h"
#include "core/settings_popup.h"
#include "core/sound_manager.h"
#include "frontend/selection.h"
#include "engine/registry.h"
#include "levels/bathroom/bathroom_main.h"

namespace sq {

void registerGameComponents(Registry& registry) {
    // Shared state and services
    registry.add<SoundManager>();
    registry.add<BgSoundController>();
    registry.add<SettingPopup>();

    // Front end and scene flow
    registry.add<Selection>();

    // Advertising, consent and the rate-the-app prompt
    registry.add<RatePrompt>();

    // Bathroom
    registry.add<BathRoomMain>();
}

} // namespace sq
