// components.cpp: every component class the scenes may name, grouped by where it lives.
#include "app/components.h"

#include "app/asset_folder.h"
#include "interaction/level_room.h"

#include <cstdio>

#include "ads/ads_calling_script.h"
#include "ads/ads_consent.h"
#include "ads/house_ad_view.h"
#include "ads/mob_ads_network.h"
#include "ads/privacy_choices.h"
#include "ads/rate_prompt.h"
#include "app/demo_show.h"
#include "core/classroom.h"
#include "core/grown_ups_check.h"
#include "core/grown_ups_gate.h"
#include "core/settings_popup.h"
#include "core/sound_manager.h"
#include "engine/registry.h"
#include "frontend/level_sticker.h"
#include "frontend/loading.h"
#include "frontend/main_menu.h"
#include "frontend/selection.h"
#include "interaction/celebration.h"
#include "interaction/hint_hand.h"
#include "interaction/drag_to_pick.h"
#include "interaction/tap_target.h"
#include "levels/dressup/dressup_main.h"
#include "levels/kitchen/kitchen_main.h"
#include "levels/test_level/test_level_main.h"

namespace sq {

void registerGameComponents(Registry& registry) {
    for (const std::string& problem : registerGameComponents(registry, assetFolder()))
        std::fprintf(stderr, "squeaky: %s\n", problem.c_str());
}

std::vector<std::string> registerGameComponents(Registry& registry, const std::filesystem::path& assetsDir) {
    // Shared state and services
    registry.add<SoundManager>();
    registry.add<BgSoundController>();
    registry.add<SettingPopup>();
    registry.add<GrownUpsGate>();
    registry.add<GrownUpsCheck>();
    registry.add<Classroom>();

    // Front end and scene flow
    registry.add<_1MainMenu>();
    registry.add<Selection>();
    registry.add<LevelSticker>();
    registry.add<Loading>();

    // Tool interaction
    registry.add<TapTarget>();
    registry.add<DragToPick>();
    registry.add<HintHand>();
    registry.add<Celebration>();
    registry.add<TestLevelMain>();
    registry.add<TestDrag>();
    registry.add<TestCollision>();

    // Kitchen
    registry.add<KitchenMain>();
    registry.add<Kitchendrag>();
    registry.add<Kitchencollision>();

    // Dress-up
    registry.add<DressUpMain>();
    registry.add<DressUpDrag>();
    registry.add<DressUpCollision>();

    // Advertising, consent and the rate-the-app prompt
    registry.add<MobAdsNetwork>();
    registry.add<HouseAdView>();
    registry.add<AdsCallingScript>();
    registry.add<AdsConsent>();
    registry.add<ConcentAndPolicy>();
    registry.add<RatePrompt>();
    registry.add<PrivacyChoices>();

    // The demo scene
    registry.add<DemoShow>();
    registry.add<DemoDrag>();
    registry.add<DemoZone>();

    // The rooms made from their level files alone
    return registerLevelRooms(registry, assetsDir);
}

} // namespace sq
