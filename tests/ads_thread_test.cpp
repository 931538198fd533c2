// Ad events raised on other threads reach their handlers on the main thread only. Also built on
// its own as squeaky_ads_thread_test, which scripts/test runs under ThreadSanitizer.
#include "ads_fixture.h"

#include <atomic>
#include <thread>

namespace sq::test {
namespace {

using AdsThreadTest = AdsTest;

TEST_F(AdsThreadTest, EventsPostedFromAnotherThreadAreHandledOnTheMainOne) {
    sdk.attach(world);
    const std::thread::id main = std::this_thread::get_id();
    auto ad = sdk.createRewarded("unit");
    int handled = 0, offMain = 0;
    ad->events.earnedReward = [&] {
        ++handled;
        if (std::this_thread::get_id() != main) ++offMain;
    };
    constexpr int kEvents = 500;
    std::atomic<bool> done{false};
    std::thread raiser([&, id = ad->id()] {
        for (int i = 0; i < kEvents; ++i)
            sdk.post(AdEventKind::EarnedReward, id);
        done = true;
    });
    while (!done) {
        world.frame(1.0f / 60);
        sdk.pump(); // handlers run here while the other thread keeps posting
    }
    raiser.join();
    sdk.pump();
    EXPECT_EQ(handled, kEvents);
    EXPECT_EQ(offMain, 0);
}

// The house provider's loads run on worker threads that read the art and post the outcome.
class HouseThreadTest : public AdsTest {
  protected:
    HouseThreadTest() : AdsTest(std::make_unique<HouseAds>(HouseAdsMode::House, gameArt())) {}
};

TEST_F(HouseThreadTest, LoadsFinishOffThreadAndAnswerOnTheMainThread) {
    sdk.attach(world);
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::shared_ptr<Ad>> ads;
    int loaded = 0, offMain = 0;
    for (int i = 0; i < 24; ++i) {
        auto ad = sdk.createInterstitial("unit-" + std::to_string(i));
        ad->events.loaded = [&] {
            ++loaded;
            if (std::this_thread::get_id() != main) ++offMain;
        };
        ad->load({});
        ads.push_back(std::move(ad));
    }
    ads[3].reset(); // let go while its worker runs: its answer goes nowhere
    runFor(0.1);
    sdk.pump();
    EXPECT_EQ(loaded, 0) << "not before 0.2 s";
    runFor(0.12);
    sdk.pump();
    EXPECT_EQ(loaded, 23);
    EXPECT_EQ(offMain, 0);
}

} // namespace
} // namespace sq::test
