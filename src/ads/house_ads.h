// house_ads.h: the local ad provider behind the SDK, showing our own art instead of anybody's
// network. Its modes, chosen on the command line with --ads:
//   house  initialisation completes on the next frame; a load succeeds 0.2 s after it was asked
//          for; shown ads are drawn with house_ad_view.h.
//   none   initialisation never completes and no load ever answers.
//   fail   initialisation completes and every load fails with a message.
// A load runs on a worker thread, which fetches the ad's art from disk and posts its outcome.
// The outcome is delivered at the first frame at or after 0.2 s of the unscaled clock, waiting for
// the worker if it is late, so headless runs are the same every time.
#pragma once

#include "ads/ad_sdk.h"
#include "engine/ids.h"
#include "engine/threads.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sq {

enum class HouseAdsMode : std::uint8_t { House, None, Fail };

class HouseAds : public AdProvider {
  public:
    static constexpr double kLoadSeconds = 0.2;
    // The page a house banner opens once a grown-up has held it: our own site, never an advertiser's.
    static constexpr const char* kBannerLink = "https://squeaky.example/";

    // artDir: where "ads/house_banner.svg" and the others are read from; empty reads nothing.
    explicit HouseAds(HouseAdsMode mode, std::filesystem::path artDir = {});
    ~HouseAds() override;

    void initialize(AdSdk& sdk, AdId call) override;
    void load(AdSdk& sdk, const AdJob& job) override;
    bool present(AdSdk& sdk, AdId ad, AdFormat format) override;
    void setBannerShown(AdSdk& sdk, AdId ad, bool shown) override;
    void release(AdSdk& sdk, AdId ad) override;
    void frame(AdSdk& sdk) override;
    void detach() override;

    [[nodiscard]] static std::string artFor(AdFormat format);

  private:
    struct Load {
        AdId ad = 0;
        double due = 0;
        bool released = false; // main thread: the ad went while its load ran
        std::string image;     // written by the worker, read after it is joined
        bool ok = false;
        JoiningThread worker; // last: joined before the rest of the load goes
    };
    struct View {
        ObjectId object;
        AdFormat format = AdFormat::Banner;
    };
    void removeView(AdSdk& sdk, AdId ad);

    HouseAdsMode mode_;
    std::filesystem::path artDir_;
    std::vector<std::pair<AdId, std::uint64_t>> inits_; // calls waiting for the next frame
    std::vector<std::unique_ptr<Load>> loads_;
    std::map<AdId, std::string> fills_; // ads whose art has arrived
    std::map<AdId, View> views_;        // what is on screen, per ad
};

} // namespace sq
