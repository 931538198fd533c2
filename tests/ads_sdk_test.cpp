// The SDK's event queue: delivery only from the pump, in due order, ads kept alive through their
// own handler, and the events of ads that went before delivery dropped.
#include "ads_fixture.h"

namespace sq::test {
namespace {

// Pumps the SDK's queue by hand, with no ad service present, so each test decides when a handler
// may run. The fixture attaches the SDK to the world, whose unscaled clock decides when a delayed
// event falls due. A test posts events by ad id, or has the scripted provider answer a load, then
// calls pump() and compares the result with `seen`, the log that the handlers from watched()
// append to. Events name an ad by id rather than own it, so a test has to keep its shared_ptr for
// as long as it expects delivery.
class AdSdkTest : public AdsTest {
  protected:
    AdSdkTest() { sdk.attach(world); }
    // An ad whose every handler writes its event into `seen`.
    std::shared_ptr<Ad> watched(AdFormat format, const std::string& unit) {
        // Every format but Rewarded takes the second branch, so Banner would give an interstitial
        // too.
        auto ad = format == AdFormat::Rewarded ? sdk.createRewarded(unit) : sdk.createInterstitial(unit);
        // `unit` is captured by copy because the handlers run long after this call has returned.
        // failedToShow is left unset; a test that needs it adds its own.
        ad->events.loaded = [this, unit] { seen.push_back(unit + " loaded"); };
        ad->events.failedToLoad = [this, unit](const std::string& m) {
            seen.push_back(unit + " failed " + m);
        };
        ad->events.opening = [this, unit] { seen.push_back(unit + " opening"); };
        ad->events.closed = [this, unit] { seen.push_back(unit + " closed"); };
        ad->events.earnedReward = [this, unit] { seen.push_back(unit + " earned"); };
        return ad;
    }
    std::vector<std::string> seen;
};

TEST_F(AdSdkTest, EventsWaitForThePumpAndComeInTheOrderTheyWereDue) {
    auto a = watched(AdFormat::Rewarded, "a");
    auto b = watched(AdFormat::Interstitial, "b");
    a->load(sdk.requestBuilder().AddKeyword("game").Build());
    const AdJob& job = *scripted().last(AdFormat::Rewarded);
    sdk.post(AdEventKind::Loaded, a->id(), {}, 0.5, job.order); // due later, posted first
    sdk.post(AdEventKind::EarnedReward, a->id());
    sdk.post(AdEventKind::Closed, a->id());
    sdk.post(AdEventKind::Opening, b->id());
    EXPECT_TRUE(seen.empty()) << "nothing runs inside the call that raised it";
    sdk.pump();
    // The three events without a due time come in posting order, while the one due at 0.5 stays
    // queued although it went in first.
    EXPECT_EQ(seen, (std::vector<std::string>{"a earned", "a closed", "b opening"}));
    runFor(0.4);
    EXPECT_EQ(seen.size(), 3u) << "the service is not pumping here; the test does";
    while (world.time().unscaledTime < 0.5)
        world.frame(1.0f / 60);
    sdk.pump();
    EXPECT_EQ(seen.back(), "a loaded");
    EXPECT_TRUE(a->isLoaded());
    const auto lines = adsLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "request keyword=game"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "rewarded load a"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "rewarded earned"), lines.end());
}

TEST_F(AdSdkTest, AnAdLivesThroughItsOwnHandlerAndItsLaterEventsAreDropped) {
    std::shared_ptr<Ad> ad = watched(AdFormat::Interstitial, "x");
    const std::weak_ptr<Ad> weak = ad;
    bool aliveInHandler = false;
    ad->events.closed = [&] {
        // `ad` is the test's only strong reference, so if the weak one still holds after this
        // reset, the pump itself is keeping the ad alive.
        ad.reset(); // the game lets go of the ad while its handler runs
        aliveInHandler = !weak.expired();
        seen.push_back("closed");
    };
    const AdId id = ad->id();
    sdk.post(AdEventKind::Closed, id);
    sdk.post(AdEventKind::Opening, id);
    sdk.pump();
    EXPECT_TRUE(aliveInHandler);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(seen, std::vector<std::string>{"closed"}) << "the ad's later event went nowhere";

    // Destroyed, or replaced by a new one before delivery: dropped.
    auto destroyed = watched(AdFormat::Interstitial, "d");
    auto replaced = watched(AdFormat::Interstitial, "r");
    sdk.post(AdEventKind::Opening, destroyed->id());
    sdk.post(AdEventKind::Opening, replaced->id());
    destroyed->destroy();
    // The new ad is made before the assignment releases the old one, and the queued event still
    // carries the old id.
    replaced = watched(AdFormat::Interstitial, "r2");
    sdk.pump();
    EXPECT_EQ(seen, std::vector<std::string>{"closed"});
    EXPECT_EQ(sdk.pendingEvents(), 0u);
}

TEST_F(AdSdkTest, OnlyTheAnswerToTheLatestLoadCounts) {
    auto ad = watched(AdFormat::Interstitial, "x");
    ad->load({});
    // Copied, since the next load becomes the last job and this one's order number is needed
    // afterwards to play a late answer.
    const AdJob first = *scripted().last(AdFormat::Interstitial);
    ad->load({});
    sdk.post(AdEventKind::FailedToLoad, ad->id(), "old", sdk.now(), first.order);
    sdk.pump();
    EXPECT_TRUE(seen.empty());
    scripted().answer(AdFormat::Interstitial, true);
    sdk.pump();
    EXPECT_EQ(seen, std::vector<std::string>{"x loaded"});
}

TEST_F(AdSdkTest, AFullScreenFillShowsOnceAndANotReadyRewardedAdSaysWhy) {
    auto interstitial = watched(AdFormat::Interstitial, "i");
    auto rewarded = watched(AdFormat::Rewarded, "r");
    std::string why;
    rewarded->events.failedToShow = [&](const std::string& m) { why = m; };
    interstitial->show(); // not loaded: nothing at all
    rewarded->show();
    sdk.pump();
    EXPECT_TRUE(scripted().presented.empty());
    EXPECT_EQ(why, "The ad is not ready.");

    interstitial->load({});
    scripted().answer(AdFormat::Interstitial, true);
    sdk.pump();
    interstitial->show();
    // No pump comes between the two calls, so the first show() itself has to use up the fill;
    // waiting for the opening event would present the ad twice.
    interstitial->show();
    sdk.pump();
    EXPECT_EQ(scripted().presented, std::vector<AdId>{interstitial->id()});
    EXPECT_FALSE(interstitial->isLoaded());
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "i opening"), 1);
}

} // namespace
} // namespace sq::test
