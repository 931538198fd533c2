// The ad service against a scripted SDK: initialisation and its retry, consent in requests, the
// banner, the interstitial rotation, rewarded outcomes, the single instance and its checks.
#include "ads_fixture.h"

#include <optional>

namespace sq::test {
namespace {

using AdsServiceTest = AdsTest;

// The scripted network comes up at 7 s while retries fall every 5 s, so the attempt at 5 s fails
// and the one at 10 s succeeds. initializedCalled is true while a retry waits and drops to false
// once the SDK has been asked; initialized follows only after the SDK's own answer.
TEST_F(AdsServiceTest, OfflineAtLaunchInitialisesAtTheFirstRetryAfterTheNetworkComes) {
    platform.onlineAfter = 7;
    // With the time scale at 0, a retry waiting on scaled time would never come due. runFor still
    // ends because it measures unscaledTime.
    world.setTimeScale(0); // the retry waits in real time
    MobAdsNetwork& s = addService();
    s.InitializeAds(); // offline: one retry waits 5 s
    EXPECT_TRUE(s.initializedCalled);
    runFor(1);
    s.InitializeAds(); // calls in between start no second retry
    runFor(2);
    s.InitializeAds();
    // Three calls have been made by now, at about 0, 1 and 3 s, yet one task is pending. A second
    // one would make its own attempts and could ask the SDK twice.
    EXPECT_EQ(world.scheduler().pending(), 1u);
    runFor(4.6); // t = 7.6: online, but the attempt at 5 s found none and the next is at 10 s
    EXPECT_TRUE(scripted().initCalls.empty());
    EXPECT_TRUE(s.initializedCalled);
    runFor(2.3); // t = 9.9
    EXPECT_TRUE(scripted().initCalls.empty());
    // The checks sit 0.1 s before and 0.15 s after the 10 s mark, several 1/60 s frames on either
    // side, so rounding to whole frames cannot move the attempt across them.
    runFor(0.25); // t = 10.15
    EXPECT_EQ(scripted().initCalls.size(), 1u);
    EXPECT_FALSE(s.initializedCalled);
    EXPECT_EQ(world.scheduler().pending(), 0u);
    EXPECT_FALSE(s.initialized); // until the SDK says so

    scripted().completeInit();
    frames(1);
    EXPECT_TRUE(s.initialized);
    EXPECT_EQ(s.interstitialCounter, 0);
    EXPECT_EQ(scripted().units(AdFormat::Interstitial), std::vector<std::string>{"unit-i0"});
    EXPECT_EQ(scripted().units(AdFormat::Banner), std::vector<std::string>{"unit-banner"});
    EXPECT_EQ(scripted().units(AdFormat::Rewarded), std::vector<std::string>{"unit-rewarded"});
    runFor(6);
    // completeInit emptied initCalls, so zero here means no further call since then. The trace
    // count on the next line covers the whole run and proves there was one in total.
    EXPECT_EQ(scripted().initCalls.size(), 0u);
    EXPECT_EQ(countAds("initialize"), 1);
    s.InitializeAds(); // initialised: nothing more
    EXPECT_TRUE(scripted().initCalls.empty());
}

TEST_F(AdsServiceTest, ASecondStartWhileUnderWayOrDoneOnlyPassesTheConsentOn) {
    MobAdsNetwork& s = addService();
    s.InitializeAds();
    ASSERT_EQ(scripted().initCalls.size(), 1u);
    // Unset differs from false: nullopt means nobody has answered yet, while false is a stored
    // refusal.
    EXPECT_EQ(sdk.mediationConsent(), std::nullopt) << "no answer yet: the flag stays unset";
    // The answer is written between two InitializeAds calls, because it is the second call that
    // reads it again and hands it to mediation, although it starts nothing.
    prefs.setInt("ConsentSet", 0); // answered while the SDK is starting
    s.InitializeAds();
    EXPECT_EQ(scripted().initCalls.size(), 1u) << "the SDK is asked once";
    EXPECT_EQ(sdk.mediationConsent(), false);
    scripted().completeInit();
    frames(1);
    prefs.setInt("ConsentSet", 1);
    s.InitializeAds();
    EXPECT_EQ(sdk.mediationConsent(), true);
    EXPECT_EQ(countAds("initialize"), 1);
    EXPECT_EQ(scripted().units(AdFormat::Banner).size(), 1u) << "each format is set up once";
    const auto& lines = world.trace().lines();
    // Trace lines begin with a time, hence the substring search. This text matches the call made
    // after initialisation finished; the next check matches the one made while it was under way.
    // Neither text contains the other, so each is counted once.
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& l) { return l.find("log Ads already") != std::string::npos; }),
        1);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("log Ads initialization already under way") !=
                                       std::string::npos;
                            }),
              1);
}

// One stored answer and what must follow from it. An empty stored value means the ConsentSet key
// is not written at all, which is not the same as storing 0.
struct ConsentCase {
    const char* name;
    std::optional<int> stored;
    bool nonPersonalised;
    std::optional<bool> mediationFlag;
    // GoogleTest finds this through argument-dependent lookup and prints the case name in failure
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const ConsentCase& c, std::ostream* os) { *os << c.name; }
};

class ConsentRequestTest : public AdsTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentRequestTest, RequestsFollowTheStoredAnswer) {
    const ConsentCase& c = GetParam();
    // The answer has to be stored before readyService, since that call already makes the three
    // loads whose requests are examined below.
    if (c.stored) prefs.setInt("ConsentSet", *c.stored);
    readyService();
    ASSERT_EQ(scripted().loads.size(), 3u);
    for (const AdJob& job : scripted().loads) {
        EXPECT_EQ(job.request.keywords, std::vector<std::string>{"game"}) << job.unit;
        const std::vector<std::pair<std::string, std::string>> npa{{"npa", "1"}};
        // The expected extras are either the single npa pair or an empty list, so a personalised
        // request must carry no npa entry at all, not one with another value.
        EXPECT_EQ(job.request.extras, c.nonPersonalised ? npa : decltype(npa){}) << job.unit;
        EXPECT_TRUE(job.request.childDirected) << job.unit;
    }
    EXPECT_EQ(sdk.mediationConsent(), c.mediationFlag);
    const std::string line =
        c.nonPersonalised ? "request keyword=game npa=1 child=1" : "request keyword=game child=1";
    EXPECT_EQ(countAds(line), 3);
}

// Only a stored 1 allows personalised ads. A 2 still counts as an answer, so the mediation flag is
// set to false, whereas with no answer it stays unset; both ask for non-personalised ads.
INSTANTIATE_TEST_SUITE_P(Consent, ConsentRequestTest,
                         ::testing::Values(ConsentCase{"NotAnswered", std::nullopt, true, std::nullopt},
                                           ConsentCase{"Declined", 0, true, false},
                                           ConsentCase{"Accepted", 1, false, true},
                                           ConsentCase{"NotAValidAnswer", 2, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// unit-i0 is already loading when the loop starts. Each turn answers that load, shows the ad and
// closes it, which must start the next unit: i1, i2, then i0 again with the counter going from 2
// back to 0.
TEST_F(AdsServiceTest, EachClosedInterstitialMovesTheRotationOneStepAndWrapsAround) {
    MobAdsNetwork& s = readyService();
    for (const std::string next : {"unit-i1", "unit-i2", "unit-i0"}) {
        scripted().answer(AdFormat::Interstitial, true);
        frames(1);
        // The count is taken before showing, so the check proves this very call presented an ad
        // and not an earlier turn.
        const std::size_t shown = scripted().presented.size();
        s.ShowInterstitial();
        ASSERT_EQ(scripted().presented.size(), shown + 1);
        scripted().raise(AdEventKind::Closed, MobAdsNetwork::interstitial->id());
        frames(1);
        EXPECT_EQ(scripted().last(AdFormat::Interstitial)->unit, next);
    }
    EXPECT_EQ(s.interstitialCounter, 0);
    EXPECT_EQ(countLogged("HandleInterstitialClosed event received"), 3);
    // Four interstitials have been requested by now, but the last one, unit-i0 again, is never
    // answered, so three loaded events are right.
    EXPECT_EQ(countLogged("HandleInterstitialLoaded event received"), 3);
}

// Traces the counter through every way on: a close moves 0 to 1, a failed load leaves it at 1, and
// each request without a ready ad moves it on, to 2, 0 and 1. Being offline leaves it alone.
TEST_F(AdsServiceTest, AnInterstitialThatIsNotReadyShowsNothingAndStartsTheNextOne) {
    MobAdsNetwork& s = readyService();
    scripted().answer(AdFormat::Interstitial, true);
    frames(1);
    s.ShowInterstitial();
    scripted().raise(AdEventKind::Closed, MobAdsNetwork::interstitial->id());
    frames(1); // unit-i1 loading
    scripted().answer(AdFormat::Interstitial, false, "No fill.");
    frames(1);
    EXPECT_TRUE(logged("HandleInterstitialFailedToLoad event received with message: No fill."));
    EXPECT_EQ(scripted().units(AdFormat::Interstitial).size(), 2u) << "a failed load is not retried at once";

    s.ShowInterstitial();
    // The one presentation is unit-i0 from the start of the test; the request just made showed
    // nothing and only moved on to unit-i2.
    EXPECT_EQ(scripted().presented.size(), 1u);
    EXPECT_EQ(scripted().last(AdFormat::Interstitial)->unit, "unit-i2");

    // Two requests while it loads: each moves one step and discards the load in flight.
    const AdJob inFlight = *scripted().last(AdFormat::Interstitial);
    s.ShowInterstitial();
    s.ShowInterstitial();
    EXPECT_EQ(scripted().units(AdFormat::Interstitial),
              (std::vector<std::string>{"unit-i0", "unit-i1", "unit-i2", "unit-i0", "unit-i1"}));
    EXPECT_EQ(s.interstitialCounter, 1);
    // Posted directly because answer() would pick the newest job, while this must be the outcome
    // of the replaced one, with its own ad id and order. inFlight is a copy, since last() points
    // into a vector that the two later loads have grown.
    scripted().sdk->post(AdEventKind::Loaded, inFlight.ad, {}, sdk.now(), inFlight.order);
    frames(1);
    // The single message comes from unit-i0 at the start. A second would mean a stale outcome was
    // taken for that of the current load.
    EXPECT_EQ(countLogged("HandleInterstitialLoaded event received"), 1) << "the discarded load says nothing";

    platform.network = Network::Offline;
    s.ShowInterstitial(); // offline: nothing moves
    EXPECT_EQ(scripted().units(AdFormat::Interstitial).size(), 5u);
    EXPECT_EQ(scripted().presented.size(), 1u);
}

// The wish to show or hide is kept apart from the banner itself, so a hide recorded before
// initialisation must still apply to the banner that replaces the first one.
TEST_F(AdsServiceTest, BannerAskedForBeforeInitialisationLoadsAndFollowsTheLastRequest) {
    MobAdsNetwork& s = addService();
    s.HideBanner(); // only recorded
    EXPECT_EQ(s.statusOfBanner, BannerStatus::Hide);
    EXPECT_TRUE(scripted().loads.empty());
    s.showBanner(); // no banner yet: one is made and loaded, initialised or not
    s.HideBanner();
    EXPECT_EQ(scripted().units(AdFormat::Banner), std::vector<std::string>{"unit-banner"});

    s.InitializeAds();
    scripted().completeInit();
    frames(1);
    EXPECT_EQ(scripted().units(AdFormat::Banner).size(), 2u) << "initialisation replaces the banner";
    scripted().answer(AdFormat::Banner, true);
    frames(1);
    EXPECT_TRUE(logged("HandleAdLoaded event received"));
    // Fatal on purpose: back() on an empty vector in the next check would be undefined behaviour.
    ASSERT_FALSE(scripted().bannerShown.empty());
    EXPECT_FALSE(scripted().bannerShown.back().second) << "loaded after initialisation, then hidden";
    s.showBanner();
    EXPECT_TRUE(scripted().bannerShown.back().second);
    EXPECT_EQ(scripted().units(AdFormat::Banner).size(), 2u) << "an existing banner is shown, not reloaded";

    // This fails the same job that loaded above, so the failure handler must still work after a
    // successful load.
    scripted().answer(AdFormat::Banner, false, "Network error.");
    frames(1);
    EXPECT_TRUE(logged("HandleFailedToReceiveAd event received with message: Network error."));
}

struct RewardedCase {
    const char* name;
    std::vector<AdEventKind> events;
    int successes, failures;
    friend void PrintTo(const RewardedCase& c, std::ostream* os) { *os << c.name; }
};

class RewardedOutcomeTest : public AdsTest, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedOutcomeTest, OutcomeReachesTheCallerAndANewAdLoads) {
    const RewardedCase& c = GetParam();
    MobAdsNetwork& s = readyService();
    scripted().answer(AdFormat::Rewarded, true);
    frames(1);
    int successes = 0, failures = 0;
    s.ShowRewardedAd([&] { ++successes; }, [&] { ++failures; });
    ASSERT_EQ(scripted().presented.size(), 1u);
    // The id is read before any event is delivered, because handling the outcome replaces
    // rewardedAd and the events must name the ad that was shown.
    const AdId shown = MobAdsNetwork::rewardedAd->id();
    // All events are queued first and delivered in one frame, in order, so Earned checks that a
    // close right behind the reward neither adds a failure nor loads a second replacement.
    for (const AdEventKind e : c.events)
        scripted().raise(e, shown, "It broke.");
    frames(1);
    EXPECT_EQ(successes, c.successes);
    EXPECT_EQ(failures, c.failures);
    EXPECT_EQ(scripted().units(AdFormat::Rewarded).size(), 2u) << "the rewarded ad is made anew";
    EXPECT_NE(MobAdsNetwork::rewardedAd->id(), shown);
}

// Closing early calls neither callback: a caller hears of a failure when the ad cannot be shown,
// not when the player leaves it before the reward.
INSTANTIATE_TEST_SUITE_P(
    Rewarded, RewardedOutcomeTest,
    ::testing::Values(RewardedCase{"Earned", {AdEventKind::EarnedReward, AdEventKind::Closed}, 1, 0},
                      RewardedCase{"ClosedEarly", {AdEventKind::Closed}, 0, 0},
                      RewardedCase{"FailedToShow", {AdEventKind::FailedToShow}, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsServiceTest, RewardedAdThatIsNotReadyFailsAtOnce) {
    MobAdsNetwork& s = addService();
    int failures = 0;
    s.ShowRewardedAd([] {}, [&] { ++failures; });
    // No frame has run since the request, so the failure callback must be called inside
    // ShowRewardedAd itself.
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(scripted().loads.empty()) << "no reload before initialisation";
    EXPECT_FALSE(logged("Rewarded ad is not ready yet")) << "there was no rewarded ad at all";

    s.InitializeAds();
    scripted().completeInit();
    frames(1); // the rewarded ad is loading
    s.ShowRewardedAd([] {}, [&] { ++failures; });
    EXPECT_EQ(failures, 2);
    // One load came from initialisation and one from the request just refused: asking while an ad
    // is still loading starts a fresh one.
    EXPECT_EQ(scripted().units(AdFormat::Rewarded).size(), 2u);
    EXPECT_TRUE(logged("Rewarded ad is not ready yet"));

    // Callbacks left out are skipped, on every path.
    s.ShowRewardedAd(nullptr, nullptr);
    scripted().answer(AdFormat::Rewarded, true);
    frames(1);
    s.ShowRewardedAd(nullptr, nullptr);
    const AdId shown = MobAdsNetwork::rewardedAd->id();
    scripted().raise(AdEventKind::EarnedReward, shown);
    // Reward and failure are both raised on one ad so that each handler runs with an empty
    // callback; calling an empty std::function would throw. The log line below shows the failure
    // handler was reached.
    scripted().raise(AdEventKind::FailedToShow, shown, "It broke.");
    frames(1);
    EXPECT_TRUE(logged("RewardedAdFailedToShow event received with message: It broke."));
}

TEST_F(AdsServiceTest, ALaterSceneCopyRemovesItselfAndTheFirstServes) {
    MobAdsNetwork& first = addService();
    EXPECT_EQ(MobAdsNetwork::instance, &first);
    EXPECT_TRUE(first.gameObject().persistent());
    GameObject& copy = world.create("MobAdsNetwork");
    world.addComponent<MobAdsNetwork>(copy).PackageName = "com.example.copy";
    // The reference reads as null once its object is destroyed, so the check after the scene
    // change need not touch the dangling copy.
    const ObjRef copyRef(&copy);
    world.beginScene(3, "Loading");
    EXPECT_EQ(copyRef.get(), nullptr);
    EXPECT_EQ(MobAdsNetwork::instance, &first);
    EXPECT_EQ(countLogged("Package Name IS :com.example.squeaky"), 1);
    EXPECT_FALSE(logged("Package Name IS :com.example.copy")) << "the copy went before its start";
}

// With an empty list there is no unit to step to, so showing, loading the current one and loading
// by index must all return without a request, while the other two formats load as usual.
TEST_F(AdsServiceTest, WithoutInterstitialUnitsTheRotationDoesNothing) {
    MobAdsNetwork& s = addService({});
    s.InitializeAds();
    scripted().completeInit();
    frames(1);
    s.ShowInterstitial();
    s.LoadInterstitial();
    s.LoadInterstitial(2);
    EXPECT_TRUE(scripted().units(AdFormat::Interstitial).empty());
    EXPECT_EQ(scripted().units(AdFormat::Banner).size(), 1u);
    EXPECT_EQ(scripted().units(AdFormat::Rewarded).size(), 1u);
}

// An empty package name is reported but does not stop RateUs, which then opens a link with an
// empty id.
TEST_F(AdsServiceTest, StartSaysWhichPackageTheStorePageOpens) {
    const struct {
        std::string package, line, link;
    } cases[] = {{"", "Enter a valid package name in inspector view!", "market://details?id="},
                 {"com.example.squeaky", "Package Name IS :com.example.squeaky",
                  "market://details?id=com.example.squeaky"}};
    for (const auto& c : cases) {
        // The service keeps a single static instance, so without this reset a new component could
        // be taken for a later copy and remove itself before its start writes the line.
        MobAdsNetwork::ResetForTests();
        GameObject& o = world.create("MobAdsNetwork");
        auto& s = world.addComponent<MobAdsNetwork>(o);
        s.PackageName = c.package;
        frames(1);
        EXPECT_TRUE(logged(c.line)) << c.package;
        s.RateUs();
        EXPECT_EQ(platform.links.back(), c.link);
        world.destroy(o);
        frames(1);
    }
}

// validate returns the first problem as text, or an empty string when there is none. It needs no
// world, so a bare component will do. Indexes count from 0, so "b c" in second place is
// InterstitialIds[1], and the offending text is quoted as it stands, tab or line break included.
TEST(MobAdsNetworkChecks, UnitsMustBeGivenAndPlain) {
    const struct {
        std::vector<std::string> interstitials;
        std::string banner, expected;
    } cases[] = {
        {{"a", "b"}, "banner-unit", ""},
        {{}, "banner-unit", "InterstitialIds is empty: give it at least one interstitial ad unit"},
        {{"a", "b c"}, "banner-unit", "InterstitialIds[1] \"b c\" has a space or a control character"},
        {{"a"}, "banner\nunit", "BannerID \"banner\nunit\" has a space or a control character"},
        {{"a\t"}, "banner-unit", "InterstitialIds[0] \"a\t\" has a space or a control character"},
    };
    for (const auto& c : cases) {
        MobAdsNetwork s;
        s.InterstitialIds = c.interstitials;
        s.BannerID = c.banner;
        EXPECT_EQ(s.validate(), c.expected);
    }
}

} // namespace
} // namespace sq::test
