// The ad scenes as files: the test panel drives the service from its buttons and counts rewarded
// outcomes; a service piece with missing or broken ad units is refused where it is written.
#include "ads_fixture.h"
#include "app/components.h"
#include "engine/scene_library.h"

namespace sq::test {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(SQUEAKY_SOURCE_DIR) / "assets";

class AdsPanelTest : public AdsTest {
  protected:
    AdsPanelTest() {
        const auto error = library.buildFile(kAssets / "scenes/ads_test.yaml", world);
        EXPECT_EQ(error, std::nullopt);
        world.beginScene(81, "AdsTest");
    }
    void press(const std::string& button) {
        world.clickButton(*world.findPath("AdsPanel/" + button));
        frames(1);
    }
    [[nodiscard]] std::string label(const std::string& name) const {
        return world.findPath("AdsPanel/" + name)->text->text;
    }
    SceneLibrary library{kAssets};
};

TEST_F(AdsPanelTest, ButtonsDriveTheServiceAndTheLabelsCountRewardedOutcomes) {
    press("ShowRewardedBtn"); // nothing is ready: a failure at once
    EXPECT_EQ(label("FailCount"), "1");
    press("InitializeBtn");
    EXPECT_EQ(label("FailCount"), "0") << "the labels restart";
    scripted().completeInit();
    frames(1);
    scripted().answer(AdFormat::Rewarded, true);
    scripted().answer(AdFormat::Interstitial, true);
    frames(1);
    press("ShowRewardedBtn");
    const AdId shown = MobAdsNetwork::rewardedAd->id();
    scripted().raise(AdEventKind::EarnedReward, shown);
    scripted().raise(AdEventKind::Closed, shown);
    frames(1);
    EXPECT_EQ(label("SuccessCount"), "1");
    const auto* panel = world.findPath("AdsPanel")->get<AdsCallingScript>();
    EXPECT_EQ(panel->success, 1);
    EXPECT_EQ(panel->fails, 1) << "the counters keep their values";

    press("ShowInterstitialBtn");
    press("HideBannerBtn");
    press("ShowBannerBtn");
    const auto lines = adsLines();
    for (const char* line : {"interstitial show", "banner hide", "banner show"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

TEST(AdScenes, AServicePieceWithoutUsableUnitsIsRefusedAtItsLine) {
    Registry registry;
    registerGameComponents(registry);
    RecordingPlatform platform;
    Prefs prefs;
    World world(registry, platform, prefs);
    SceneLibrary library(kAssets);
    for (const char* piece :
         {"pieces/ad_service.yaml", "pieces/policy_gate.yaml", "pieces/consent_panel.yaml", "ads_test.yaml"})
        EXPECT_EQ(library.buildFile(kAssets / "scenes" / piece, world), std::nullopt) << piece;

    const struct {
        std::string fields, error;
    } cases[] = {
        {"BannerID: b", "InterstitialIds is empty: give it at least one interstitial ad unit"},
        {"InterstitialIds: []", "InterstitialIds is empty: give it at least one interstitial ad unit"},
        {"InterstitialIds: [a, \"b c\"]", "InterstitialIds[1] \"b c\" has a space or a control character"},
        {"InterstitialIds: [a]\n        RewardedVideoId: \"r\\tx\"",
         "RewardedVideoId \"r\tx\" has a space or a control character"},
    };
    for (const auto& c : cases) {
        const std::string scene =
            "objects:\n  - name: Ads\n    components:\n      - type: MobAdsNetwork\n        " + c.fields +
            "\n";
        EXPECT_EQ(library.buildText(scene, "bad.yaml", world),
                  "bad.yaml:4: object 'Ads': MobAdsNetwork: " + c.error);
    }
}

} // namespace
} // namespace sq::test
