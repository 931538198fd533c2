// ads_fixture.h: a world with the ad service's SDK installed, behind either a scripted provider
// (the test decides when initialisation completes and what each load yields) or the house one.
#pragma once

#include "ads/ad_sdk.h"
#include "ads/ads_calling_script.h"
#include "ads/ads_consent.h"
#include "ads/house_ad_view.h"
#include "ads/house_ads.h"
#include "ads/mob_ads_network.h"
#include "core/grown_ups_check.h"
#include "core/grown_ups_gate.h"
#include "engine_fixture.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace sq::test {

inline std::filesystem::path gameArt() {
    return std::filesystem::path(SQUEAKY_SOURCE_DIR) / "assets/art";
}

// Remembers what the SDK asked of it and answers only when the test says so.
class ScriptedAds : public AdProvider {
  public:
    std::vector<AdId> initCalls;
    std::vector<AdJob> loads;
    std::vector<AdId> presented;
    std::vector<std::pair<AdId, bool>> bannerShown;
    AdSdk* sdk = nullptr;

    void initialize(AdSdk& s, AdId call) override {
        sdk = &s;
        initCalls.push_back(call);
    }
    void load(AdSdk& s, const AdJob& job) override {
        sdk = &s;
        loads.push_back(job);
    }
    bool present(AdSdk&, AdId ad, AdFormat) override {
        presented.push_back(ad);
        return true;
    }
    void setBannerShown(AdSdk&, AdId ad, bool shown) override { bannerShown.emplace_back(ad, shown); }
    void release(AdSdk&, AdId) override {}
    void frame(AdSdk&) override {}
    void detach() override {}

    void completeInit() {
        for (const AdId call : initCalls)
            sdk->post(AdEventKind::Initialized, call, {}, sdk->now());
        initCalls.clear();
    }
    [[nodiscard]] const AdJob* last(AdFormat format) const {
        const auto it =
            std::find_if(loads.rbegin(), loads.rend(), [&](const AdJob& j) { return j.format == format; });
        return it == loads.rend() ? nullptr : &*it;
    }
    [[nodiscard]] std::vector<std::string> units(AdFormat format) const {
        std::vector<std::string> out;
        for (const AdJob& j : loads)
            if (j.format == format) out.push_back(j.unit);
        return out;
    }
    void answer(AdFormat format, bool ok, const std::string& message = {}) {
        const AdJob& j = *last(format);
        sdk->post(ok ? AdEventKind::Loaded : AdEventKind::FailedToLoad, j.ad, message, sdk->now(), j.order);
    }
    void raise(AdEventKind kind, AdId ad, const std::string& message = {}) {
        sdk->post(kind, ad, message, sdk->now());
    }
};

// Built before the world and gone after it, as in the game.
struct AdSdkHolder {
    explicit AdSdkHolder(std::unique_ptr<AdProvider> p) : provider(p.get()), sdk(std::move(p)) {}
    AdProvider* provider;
    AdSdk sdk;
};

// A tap on the world point, a frame down and a frame up.
inline void tapAt(World& world, Vec3 at) {
    const Vec2 s = world.input().camera.worldToScreen(at.x, at.y);
    world.input().push({PointerAction::Down, 0, s.x, s.y});
    world.frame(1.0f / 60);
    world.input().push({PointerAction::Up, 0, s.x, s.y});
    world.frame(1.0f / 60);
}

// A grown-up answers the grown-ups' check showing now: the keys of its three digits in turn.
// Returns false (and fails the test) when no question shows.
inline bool answerGrownUpsCheck(World& world) {
    GrownUpsCheck* check = GrownUpsCheck::in(world);
    EXPECT_TRUE(check && check->showing()) << "no grown-ups' question shows";
    if (!check || !check->showing()) return false;
    for (const int digit : std::array<int, GrownUpsCheck::kDigits>(check->question()))
        tapAt(world, check->Keys.at(static_cast<std::size_t>(digit))->position());
    return true;
}

inline void registerAdsComponents(Registry& registry) {
    registry.add<MobAdsNetwork>();
    registry.add<HouseAdView>();
    registry.add<GrownUpsGate>();
    registry.add<GrownUpsCheck>();
    registry.add<AdsCallingScript>();
    registry.add<AdsConsent>();
    registry.add<ConcentAndPolicy>();
}

// The scripted provider unless a test class gives another; the ads components unless it registers
// more (each type once).
class AdsTest : protected AdSdkHolder, public EngineTest {
  protected:
    explicit AdsTest(std::unique_ptr<AdProvider> provider = std::make_unique<ScriptedAds>(),
                     void (*registerTypes)(Registry&) = registerAdsComponents)
        : AdSdkHolder(std::move(provider)) {
        registerTypes(registry);
        MobAdsNetwork::ResetForTests();
        AdSdk::current = &sdk;
    }
    ~AdsTest() override { AdSdk::current = nullptr; }

    ScriptedAds& scripted() { return *static_cast<ScriptedAds*>(provider); }

    // The service as the shared scene piece gives it, woken and started.
    MobAdsNetwork& addService(std::vector<std::string> interstitials = {"unit-i0", "unit-i1", "unit-i2"}) {
        GameObject& o = world.create("MobAdsNetwork");
        auto& s = world.addComponent<MobAdsNetwork>(o);
        s.BannerID = "unit-banner";
        s.RewardedVideoId = "unit-rewarded";
        s.PackageName = "com.example.squeaky";
        s.InterstitialIds = std::move(interstitials);
        frames(1);
        return s;
    }
    // Initialised, with the three formats loading.
    MobAdsNetwork& readyService() {
        MobAdsNetwork& s = addService();
        s.InitializeAds();
        scripted().completeInit();
        frames(1);
        return s;
    }
    void runFor(double seconds) {
        const double end = world.time().unscaledTime + seconds;
        while (world.time().unscaledTime < end - 1e-9)
            world.frame(1.0f / 60);
    }
    // The trace's "ads ..." lines without their times.
    [[nodiscard]] std::vector<std::string> adsLines() {
        std::vector<std::string> out;
        for (const std::string& l : world.trace().lines()) {
            const auto space = l.find(' ');
            if (l.compare(space + 1, 4, "ads ") == 0) out.push_back(l.substr(space + 5));
        }
        return out;
    }
    [[nodiscard]] int countAds(const std::string& line) {
        const std::vector<std::string> lines = adsLines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    [[nodiscard]] bool logged(const std::string& line) const {
        return std::count(platform.logs.begin(), platform.logs.end(), line) > 0;
    }
    [[nodiscard]] int countLogged(const std::string& line) const {
        return static_cast<int>(std::count(platform.logs.begin(), platform.logs.end(), line));
    }
};

} // namespace sq::test
