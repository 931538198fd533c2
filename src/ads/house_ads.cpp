// house_ads.cpp: the house provider: initialisation, loads on worker threads, views on screen.
#include "ads/house_ads.h"

#include "ads/house_ad_view.h"
#include "core/grown_ups_gate.h"
#include "engine/threads.h"
#include "engine/world.h"

#include <algorithm>
#include <fstream>

namespace sq {

namespace {
// The art of a house ad is a small SVG file; anything else is not a fill.
bool artReadable(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(512, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head.find("<svg") != std::string::npos;
}
} // namespace

std::string HouseAds::artFor(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
        return "ads/house_banner.svg";
    case AdFormat::Interstitial:
        return "ads/house_interstitial.svg";
    case AdFormat::Rewarded:
        return "ads/house_rewarded.svg";
    }
    return {};
}

HouseAds::HouseAds(HouseAdsMode mode, std::filesystem::path artDir)
    : mode_(mode), artDir_(std::move(artDir)) {}

HouseAds::~HouseAds() = default; // each load joins its worker as it goes

void HouseAds::initialize(AdSdk& sdk, AdId call) {
    if (mode_ == HouseAdsMode::None) return; // never completes
    const World* world = sdk.world();
    inits_.emplace_back(call, world ? world->time().frameCount : 0);
}

void HouseAds::load(AdSdk& sdk, const AdJob& job) {
    if (mode_ == HouseAdsMode::None) return; // nobody answers
    auto load = std::make_unique<Load>();
    load->ad = job.ad;
    load->due = job.askedAt + kLoadSeconds;
    Load& l = *load;
    const bool fail = mode_ == HouseAdsMode::Fail;
    const std::string image = artFor(job.format);
    const std::filesystem::path file = artDir_.empty() ? std::filesystem::path{} : artDir_ / image;
    // Fetch the fill away from the main thread, as a network SDK does, and post what came of it.
    // The worker touches only its copies, the two results and the SDK's queue.
    auto fetch = [&l, &sdk, fail, image, file, ad = job.ad, due = l.due, order = job.order] {
        std::string error;
        if (fail)
            error = "No fill.";
        else if (!file.empty() && !artReadable(file))
            error = "No fill: house ad art " + image + " is missing.";
        l.image = image;
        l.ok = error.empty();
        sdk.post(error.empty() ? AdEventKind::Loaded : AdEventKind::FailedToLoad, ad, error, due, order);
    };
    // Without threads the fetch runs here; its event still waits for its due time.
    if (kHaveThreads)
        l.worker = JoiningThread(std::move(fetch));
    else
        fetch();
    loads_.push_back(std::move(load));
}

bool HouseAds::present(AdSdk& sdk, AdId ad, AdFormat format) {
    World* world = sdk.world();
    const auto fill = fills_.find(ad);
    if (!world || fill == fills_.end()) return false;
    removeView(sdk, ad);
    const GameObject& card = buildHouseCard(*world, format == AdFormat::Rewarded, fill->second);
    views_[ad] = {card.id(), format};
    fills_.erase(fill); // a full-screen fill is shown once
    return true;
}

void HouseAds::setBannerShown(AdSdk& sdk, AdId ad, bool shown) {
    if (!shown) {
        removeView(sdk, ad);
        return;
    }
    World* world = sdk.world();
    const auto fill = fills_.find(ad);
    if (!world || fill == fills_.end() || views_.count(ad)) return;
    GameObject& strip = buildHouseBanner(*world, fill->second);
    // Through the gate on the strip: the page opens and the game hears what a tapped banner says.
    if (auto* gate = strip.get<GrownUpsGate>())
        world->addClickListener(strip, *gate, [world, &sdk, ad] {
            world->openLink(kBannerLink);
            sdk.post(AdEventKind::Opening, ad, {}, sdk.now());
            sdk.post(AdEventKind::LeftApplication, ad, {}, sdk.now());
        });
    views_[ad] = {strip.id(), AdFormat::Banner};
}

void HouseAds::release(AdSdk& sdk, AdId ad) {
    removeView(sdk, ad);
    fills_.erase(ad);
    for (auto& l : loads_)
        if (l->ad == ad) l->released = true; // still finishing; its fill goes nowhere
}

void HouseAds::removeView(AdSdk& sdk, AdId ad) {
    const auto it = views_.find(ad);
    if (it == views_.end()) return;
    if (World* world = sdk.world())
        if (GameObject* o = world->find(it->second.object)) world->destroy(*o);
    views_.erase(it);
}

void HouseAds::frame(AdSdk& sdk) {
    World* world = sdk.world();
    if (!world) return;
    const double now = sdk.now();
    const std::uint64_t frameNow = world->time().frameCount;

    std::erase_if(inits_, [&](const auto& call) {
        if (frameNow <= call.second) return false;
        sdk.post(AdEventKind::Initialized, call.first, {}, now);
        return true;
    });

    std::erase_if(loads_, [&](const std::unique_ptr<Load>& l) {
        if (l->due > now + 1e-9) return false;
        if (l->worker.joinable()) l->worker.join(); // its event is queued once the worker is done
        if (l->ok && !l->released) fills_[l->ad] = l->image;
        return true;
    });

    // Cards the player closed from "AdClose" (or that vanished): the reward, then the close.
    std::vector<AdId> closed;
    for (const auto& [ad, view] : views_) {
        if (view.format == AdFormat::Banner) continue;
        const GameObject* o = world->find(view.object);
        const HouseAdView* card = o ? o->get<HouseAdView>() : nullptr;
        if (card && !card->closed) continue;
        if (card && card->earned) sdk.post(AdEventKind::EarnedReward, ad, {}, now);
        sdk.post(AdEventKind::Closed, ad, {}, now);
        closed.push_back(ad);
    }
    for (const AdId ad : closed)
        removeView(sdk, ad);
}

void HouseAds::detach() {
    views_.clear(); // the world takes its objects with it
    inits_.clear();
    loads_.clear(); // joins the workers
    fills_.clear();
}

} // namespace sq
