// The policy gate and the consent panel as the menu includes them (the real scene pieces), with
// the house ads behind the service, over launches that share their stored preferences.
#include "ads_fixture.h"
#include "core/grown_ups_gate.h"
#include "engine/scene_library.h"
#include "frontend/main_menu.h"

#include <optional>

namespace sq::test {
namespace {

// A menu that holds the three ad pieces, the grown-ups' check and one button of its own under them.
constexpr const char* kMenu =
    R"(include: [pieces/ad_service.yaml, pieces/consent_panel.yaml, pieces/policy_gate.yaml,
          pieces/grown_ups_check.yaml]
objects:
  - name: Main Camera
    components: [{type: Recorder}]
  - name: PlayBtn
    ui: {size: [2.4, 2.4]}
    button: {onClick: [{object: Main Camera, component: Recorder, call: Bump}]}
)";

// One run of the game: an SDK, a world and the menu, over the shared preferences.
struct Launch {
    AdSdk sdk{std::make_unique<HouseAds>(HouseAdsMode::House, gameArt())};
    World world;

    Launch(Registry& registry, RecordingPlatform& platform, Prefs& prefs, SceneLibrary& library)
        : world(registry, platform, prefs) {
        MobAdsNetwork::ResetForTests();
        AdSdk::current = &sdk;
        world.input().camera = Camera{1778, 1000};
        world.setSceneLibrary(&library);
        error = library.buildText(kMenu, "menu.yaml", world);
        if (!error) world.beginScene(0, "MainMenu");
    }
    ~Launch() {
        AdSdk::current = nullptr;
        world.prefs().onWrite = nullptr;
    }
    void run(double seconds) {
        const double end = world.time().unscaledTime + seconds;
        while (world.time().unscaledTime < end - 1e-9)
            world.frame(1.0f / 60);
    }
    void tap(const std::string& path) {
        const GameObject* o = world.findPath(path);
        ASSERT_NE(o, nullptr) << path;
        tapAt(world, o->position());
    }
    // A button behind the grown-ups' check, as a grown-up presses it.
    void tapForGrownUp(const std::string& path) {
        tap(path);
        answerGrownUpsCheck(world);
    }
    [[nodiscard]] bool shows(const std::string& path) const {
        const GameObject* o = world.findPath(path);
        return o && o->activeInHierarchy();
    }
    [[nodiscard]] int traced(const std::string& ads) {
        const auto& lines = world.trace().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.compare(l.find(' ') + 1, std::string::npos, "ads " + ads) == 0;
        }));
    }
    [[nodiscard]] int presses() const { return world.findPath("Main Camera")->get<Recorder>()->count; }
    [[nodiscard]] ConcentAndPolicy& panel() const {
        return *world.findPath("ConsentAndPrivacy")->get<ConcentAndPolicy>();
    }
    std::optional<std::string> error;
};

class ConsentTest : public ::testing::Test {
  protected:
    ConsentTest() {
        registry.add<Recorder>();
        registry.add<MobAdsNetwork>();
        registry.add<HouseAdView>();
        registry.add<GrownUpsGate>();
        registry.add<GrownUpsCheck>();
        registry.add<AdsConsent>();
        registry.add<ConcentAndPolicy>();
        resetMenuFlag();
    }
    std::unique_ptr<Launch> launch() {
        auto l = std::make_unique<Launch>(registry, platform, prefs, library);
        EXPECT_EQ(l->error, std::nullopt);
        return l;
    }
    static void resetMenuFlag() { _1MainMenu::ResetForTests(); }
    static std::optional<bool> menuFlag() { return _1MainMenu::isPolicy; }

    Registry registry;
    RecordingPlatform platform;
    Prefs prefs;
    SceneLibrary library{std::filesystem::path(SQUEAKY_SOURCE_DIR) / "assets"};
};

TEST_F(ConsentTest, FirstLaunchTheGateHoldsTheMenuUntilAGrownUpAcceptsThenTheAdsStart) {
    auto game = launch();
    game->run(0.5);
    EXPECT_TRUE(game->shows("PolicyGate"));
    EXPECT_TRUE(game->shows("ConsentAndPrivacy/ConsentPanel")) << "the question waits under the gate";
    EXPECT_FALSE(prefs.hasKey("ConsentSet")) << "consent is never assumed";
    EXPECT_FALSE(prefs.hasKey("PolicyOff"));
    EXPECT_EQ(menuFlag(), true) << "the menu has read the flag and blocks its back key";
    EXPECT_EQ(game->world.roots().back()->name(), "PolicyGate") << "over everything the menu has";
    game->tap("PlayBtn");
    game->tap("ConsentAndPrivacy/ConsentPanel/DeclineBtn");
    EXPECT_EQ(game->presses(), 0);
    EXPECT_FALSE(prefs.hasKey("ConsentSet")) << "the Decline under the gate was not pressed";
    EXPECT_EQ(game->traced("initialize"), 0);

    game->tap("PolicyGate/PolicyAcceptBtn"); // a child's tap only brings up the check
    EXPECT_TRUE(game->shows("GrownUpsCheck/Panel"));
    EXPECT_FALSE(prefs.hasKey("PolicyOff"));
    game->tap("GrownUpsCheck/Panel/Cancel");
    EXPECT_TRUE(game->shows("PolicyGate"));
    EXPECT_FALSE(prefs.hasKey("PolicyOff")) << "cancelled: nothing accepted";

    game->tapForGrownUp("PolicyGate/PolicyAcceptBtn");
    EXPECT_EQ(prefs.getInt("PolicyOff"), 100);
    EXPECT_FALSE(game->shows("PolicyGate"));
    EXPECT_EQ(menuFlag(), false) << "the menu has read the flag";
    game->run(0.5);
    EXPECT_EQ(game->traced("initialize"), 1);
    EXPECT_EQ(game->traced("initialized"), 1);
    EXPECT_GE(game->traced("banner show"), 1);
    EXPECT_NE(game->world.findByName("HouseBanner"), nullptr);

    game->tap("PolicyGate/PolicyAcceptBtn"); // the gate is gone: nothing is written again
    const auto& lines = game->world.trace().lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.ends_with(" prefs PolicyOff 100"); }),
              1);
}

TEST_F(ConsentTest, ADeclineSurvivesTheNextLaunchWhichStartsTheAdsWithoutATap) {
    {
        auto game = launch();
        game->tapForGrownUp("PolicyGate/PolicyAcceptBtn");
        game->tap("ConsentAndPrivacy/ConsentPanel/DeclineBtn");
        EXPECT_FALSE(prefs.hasKey("ConsentSet")) << "a tap asks the grown-ups' check first";
        answerGrownUpsCheck(game->world);
        EXPECT_EQ(prefs.getInt("ConsentSet"), 0);
        EXPECT_FALSE(game->shows("ConsentAndPrivacy/ConsentPanel"));
        game->run(0.5);
        EXPECT_EQ(game->sdk.mediationConsent(), false) << "the answer reaches the mediated network";
    }
    auto game = launch();
    game->run(0.5);
    EXPECT_FALSE(game->shows("PolicyGate"));
    EXPECT_FALSE(game->shows("ConsentAndPrivacy/ConsentPanel"));
    EXPECT_EQ(menuFlag(), false) << "the menu has read the flag";
    EXPECT_EQ(prefs.getInt("ConsentSet"), 0) << "the gate keeps the player's answer";
    // Both gates ask at their start; the SDK starts once and the second ask only passes the answer.
    EXPECT_EQ(game->traced("initialize"), 1);
    EXPECT_EQ(game->traced("initialized"), 1);
    EXPECT_EQ(game->sdk.mediationConsent(), false);
    EXPECT_GE(game->traced("request keyword=game npa=1 child=1"), 3);
    EXPECT_EQ(game->traced("request keyword=game child=1"), 0);
    game->tap("PlayBtn");
    EXPECT_EQ(game->presses(), 1);
}

TEST_F(ConsentTest, TheGateButtonStandsDownOnlyOnceThePolicyIsAccepted) {
    const struct {
        std::optional<int> stored;
        bool gateUp;
    } cases[] = {{std::nullopt, true}, {0, true}, {7, true}, {100, false}};
    for (const auto& c : cases) {
        prefs = Prefs{};
        if (c.stored) prefs.setInt("PolicyOff", *c.stored);
        auto game = launch();
        EXPECT_EQ(game->shows("PolicyGate"), c.gateUp);
        game->world.findPath("PolicyGate")->get<AdsConsent>()->ButtonTapped();
        EXPECT_EQ(prefs.getInt("PolicyOff"), 100);
        EXPECT_FALSE(game->shows("PolicyGate"));
        game->run(0.1);
        EXPECT_EQ(game->traced("initialize"), 1) << "one start of the ads, by the gate's start or its button";
    }
}

TEST_F(ConsentTest, AnAnswerBeforeThePolicyWaitsAndOneAfterReachesTheNetwork) {
    {
        auto game = launch();
        game->panel().Accept(); // behind the gate: stored, but no ads yet
        EXPECT_EQ(prefs.getInt("ConsentSet"), 1);
        game->run(0.5);
        EXPECT_EQ(game->traced("initialize"), 0);
        game->tapForGrownUp("PolicyGate/PolicyAcceptBtn");
        game->run(0.5);
        EXPECT_EQ(game->traced("initialized"), 1);
        EXPECT_EQ(game->sdk.mediationConsent(), true);
    }
    auto game = launch();
    game->run(0.5);
    ConcentAndPolicy& panel = game->panel();
    panel.ShowPrivacy();
    EXPECT_TRUE(game->shows("ConsentAndPrivacy/PrivacyPanel"));
    game->tap("ConsentAndPrivacy/PrivacyPanel/PrivacyOkBtn");
    EXPECT_FALSE(game->shows("ConsentAndPrivacy/PrivacyPanel"));
    panel.Decline(); // after initialisation
    EXPECT_EQ(game->sdk.mediationConsent(), false);
    MobAdsNetwork::instance->loadBanner();
    EXPECT_EQ(game->traced("request keyword=game npa=1 child=1"), 1);
}

} // namespace
} // namespace sq::test
