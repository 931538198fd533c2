// mob_ads_network.cpp: initialisation with its retry, requests, banner, interstitial rotation,
// rewarded ads and the store page.
#include "ads/mob_ads_network.h"

#include "core/pref_keys.h"
#include "engine/world.h"

#include <algorithm>

namespace sq {

namespace {
constexpr float kRetrySeconds = 5;

// An empty string passes, since there is no character to object to. The cast keeps bytes from 0x80
// up positive where char is signed, so UTF-8 text is not mistaken for control characters; "ab c"
// fails on its 0x20.
bool plainIdentifier(const std::string& id) {
    return std::none_of(id.begin(), id.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c <= 0x20 || c == 0x7f;
    });
}
} // namespace

// The ops listed all take no arguments; ShowRewardedAd, which needs its two callbacks, is not
// among them.
void MobAdsNetwork::describe(ComponentInfo<MobAdsNetwork>& c) {
    c.field("statusOfBanner", &MobAdsNetwork::statusOfBanner)
        .field("BannerID", &MobAdsNetwork::BannerID)
        .field("RewardedVideoId", &MobAdsNetwork::RewardedVideoId)
        .field("PackageName", &MobAdsNetwork::PackageName)
        .field("InterstitialIds", &MobAdsNetwork::InterstitialIds)
        .field("interstitialCounter", &MobAdsNetwork::interstitialCounter)
        .field("initialized", &MobAdsNetwork::initialized)
        .field("initializedCalled", &MobAdsNetwork::initializedCalled)
        .field("bannerUsed", &MobAdsNetwork::bannerUsed)
        .field("intersitialUsed", &MobAdsNetwork::intersitialUsed)
        .field("rewardedAdUsed", &MobAdsNetwork::rewardedAdUsed)
        .op("InitializeAds", &MobAdsNetwork::InitializeAds)
        .op("loadBanner", &MobAdsNetwork::loadBanner)
        .op("showBanner", &MobAdsNetwork::showBanner)
        .op("HideBanner", &MobAdsNetwork::HideBanner)
        .op("ShowInterstitial", &MobAdsNetwork::ShowInterstitial)
        .op("CreateAndLoadRewardedAd", &MobAdsNetwork::CreateAndLoadRewardedAd)
        .op("RateUs", &MobAdsNetwork::RateUs);
}

// ---- Lifetime --------------------------------------------------------------------------------

void MobAdsNetwork::awake() {
    // A copy leaves before sdk_ is set, so it never pumps the SDK, and its destructor finds
    // another instance registered and leaves the shared ads alone.
    if (instance && instance != this) {
        world().destroy(gameObject()); // a later scene's copy: the first one serves
        return;
    }
    world().markPersistent(gameObject());
    instance = this;
    sdk_ = AdSdk::current;
    if (sdk_) sdk_->attach(world());
}

// Once the registered service has initialised, a copy arriving with a later scene logs nothing
// about its package name.
void MobAdsNetwork::start() {
    if (instance && instance->initialized) return;
    if (PackageName.empty())
        world().log("Enter a valid package name in inspector view!");
    else
        world().log("Package Name IS :" + PackageName);
}

void MobAdsNetwork::update(float) {
    if (sdk_) sdk_->pump(); // the SDK's events reach their handlers here, on the main thread
}

// Only the registered service tears anything down, because the three ads are static and a
// departing copy would otherwise take them from the one still running. The SDK is detached before
// the ads are released.
MobAdsNetwork::~MobAdsNetwork() {
    if (instance != this) return;
    instance = nullptr;
    if (sdk_) sdk_->detach();
    // The handlers of these ads point at this service.
    bannerView.reset();
    interstitial.reset();
    rewardedAd.reset();
}

// Returns the first problem found, or an empty string when there is none. Empty identifiers are
// accepted, but an empty rotation list is not. The index in a message counts from 0, so the second
// bad entry reads InterstitialIds[1].
std::string MobAdsNetwork::validate() const {
    if (InterstitialIds.empty()) return "InterstitialIds is empty: give it at least one interstitial ad unit";
    const auto bad = [](const std::string& name, const std::string& id) {
        return name + " \"" + id + "\" has a space or a control character";
    };
    if (!plainIdentifier(BannerID)) return bad("BannerID", BannerID);
    if (!plainIdentifier(RewardedVideoId)) return bad("RewardedVideoId", RewardedVideoId);
    if (!plainIdentifier(PackageName)) return bad("PackageName", PackageName);
    for (std::size_t i = 0; i < InterstitialIds.size(); ++i)
        if (!plainIdentifier(InterstitialIds[i]))
            return bad("InterstitialIds[" + std::to_string(i) + "]", InterstitialIds[i]);
    return {};
}

// ---- Initialisation --------------------------------------------------------------------------

void MobAdsNetwork::InitializeAds() {
    // Three states meet here: done or under way only refreshes the consent, offline arms a retry,
    // and online starts the SDK. The formats are not loaded here but in onInitialized, when the
    // SDK reports completion.
    if (initialized || initializing_) {
        // Both gates ask at every launch: a second start would set every format up twice. An
        // answer given since still reaches the mediated network.
        world().log(initialized ? "Ads already initialized, not starting them again"
                                : "Ads initialization already under way, not starting it again");
        UpdateConsentFlag();
        return;
    }
    if (!world().online()) {
        InitializeWithTimeDelay(); // waiting for the network is not under way: a later call asks
        return;
    }
    // The stored answer goes to the mediated network before the SDK starts.
    UpdateConsentFlag();
    if (!sdk_) return;
    // Set before the call, so that a completion arriving at once would still have the last word
    // when onInitialized clears it.
    initializing_ = true;
    sdk_->initialize([this] { onInitialized(); });
    sdk_->setPauseAppWhileFullScreen(true);
}

// One link of a retry chain: each attempt that still finds the device offline arms the next. If
// the first call fails at 0 s and the network returns at 12 s, the attempts at 5 s and 10 s fail
// and the one at 15 s starts the SDK.
void MobAdsNetwork::InitializeWithTimeDelay() {
    if (initializedCalled) return; // another retry is already waiting
    initializedCalled = true;
    // Real time, on this persistent object: neither the time scale nor a scene change stops it.
    world().scheduler().after(kRetrySeconds, TimeKind::Real, gameObject().id(), [this] {
        // Cleared before trying again; otherwise a device still offline would be turned away by
        // the guard above and the retries would stop.
        initializedCalled = false;
        InitializeAds();
    });
}

// A missing key means the question was never answered, and then nothing is sent; a stored value
// other than 1 is passed on as a refusal.
void MobAdsNetwork::UpdateConsentFlag() {
    if (sdk_ && world().prefs().hasKey(pref::kConsentSet))
        sdk_->setMediationConsent(world().prefs().getInt(pref::kConsentSet) == 1);
}

void MobAdsNetwork::onInitialized() {
    if (initialized) return; // one completion sets the formats up
    // Set before the loads below, because showBanner and HideBanner act on a banner only once this
    // is true.
    initialized = true;
    initializing_ = false;
    if (intersitialUsed) LoadInterstitial(0);
    if (bannerUsed) loadBanner();
    if (rewardedAdUsed) CreateAndLoadRewardedAd();
    // LoadInterstitial(0) leaves the counter alone, so it is set here to match the unit just
    // requested; the next rotation then moves to 1.
    interstitialCounter = 0;
}

// The consent is read afresh for each request, so a changed answer applies from the next load on,
// not to ads already loaded.
AdRequest MobAdsNetwork::CreateAdRequest() {
    if (!sdk_) return {};
    AdRequestBuilder request = sdk_->requestBuilder();
    request.AddKeyword("game");
    // Personalised only on a stored Accept: absent (never answered) and Decline both ask for npa.
    if (world().prefs().getInt(pref::kConsentSet) != 1) request.AddExtra("npa", "1");
    request.TagForChildDirectedTreatment(true); // the players are young children, always
    return request.Build();
}

// ---- Banner ----------------------------------------------------------------------------------

void MobAdsNetwork::loadBanner() {
    if (!sdk_) return;
    if (bannerView) bannerView->destroy();
    bannerView = sdk_->createBanner(BannerID, AdSize::SmartBanner, AdPosition::Top);
    // Handlers go on before the load starts, so its outcome has somewhere to arrive.
    watchBanner(*bannerView);
    bannerView->load(CreateAdRequest());
}

// The wish is read when the load finishes, not when it was asked for, so a HideBanner call made in
// between still holds.
void MobAdsNetwork::watchBanner(Ad& ad) {
    ad.events.loaded = [this] {
        world().log("HandleAdLoaded event received");
        if (statusOfBanner == BannerStatus::Hide)
            HideBanner();
        else
            showBanner();
    };
    ad.events.failedToLoad = [this](const std::string& message) {
        world().log("HandleFailedToReceiveAd event received with message: " + message);
    };
    ad.events.opening = [this] { world().log("HandleAdOpened event received"); };
    ad.events.closed = [this] { world().log("HandleAdClosed event received"); };
    ad.events.leftApplication = [this] { world().log("HandleAdLeftApplication event received"); };
}

// The wish is recorded first, whatever else happens. With no banner yet, the load's own handler
// calls back here and shows it; with one present before initialisation, only the wish is kept.
void MobAdsNetwork::showBanner() {
    statusOfBanner = BannerStatus::Show;
    if (!bannerView)
        loadBanner(); // initialised or not
    else if (initialized)
        bannerView->show();
}

// The banner is hidden, not destroyed, so a later showBanner can bring it back without a new
// request.
void MobAdsNetwork::HideBanner() {
    statusOfBanner = BannerStatus::Hide;
    if (initialized && bannerView) bannerView->hide();
}

// ---- Interstitial rotation -------------------------------------------------------------------

void MobAdsNetwork::LoadInterstitial(int id) {
    if (InterstitialIds.empty() || !sdk_) return; // nothing to rotate through
    // An identifier out of range falls back to the rotation. This cannot loop, since the rotation
    // passes back only an index it has checked, or 0 for a list that is not empty.
    if (id < 0 || static_cast<std::size_t>(id) >= InterstitialIds.size()) {
        LoadInterstitial();
        return;
    }
    if (interstitial) interstitial->destroy();
    interstitial = sdk_->createInterstitial(InterstitialIds[static_cast<std::size_t>(id)]);
    watchInterstitial(*interstitial);
    interstitial->load(CreateAdRequest());
}

// Advances before loading and wraps at the end: with three units, a counter of 0 goes to 1, then
// 2, then 3, which is out of range and becomes 0. With a single unit it returns to 0 each time.
void MobAdsNetwork::LoadInterstitial() {
    if (InterstitialIds.empty()) return;
    interstitialCounter += 1;
    // The sign is tested before the cast, because the counter is a registered field and may start
    // negative; the default of -1 becomes 0 here.
    if (interstitialCounter >= 0 && static_cast<std::size_t>(interstitialCounter) < InterstitialIds.size()) {
        LoadInterstitial(interstitialCounter);
    } else {
        interstitialCounter = 0;
        LoadInterstitial(0);
    }
}

void MobAdsNetwork::watchInterstitial(Ad& ad) {
    ad.events.loaded = [this] { world().log("HandleInterstitialLoaded event received"); };
    ad.events.failedToLoad = [this, &ad](const std::string& message) {
        world().log("HandleInterstitialFailedToLoad event received with message: " + message);
        ad.events.clear(); // nothing reloads until the next show request
    };
    ad.events.opening = [this] { world().log("HandleInterstitialOpened event received"); };
    ad.events.closed = [this, &ad] {
        world().log("HandleInterstitialClosed event received");
        ad.events.clear();
        LoadInterstitial(); // the next identifier
    };
    ad.events.leftApplication = [this] { world().log("HandleInterstitialLeftApplication event received"); };
}

// A request that finds nothing loaded is not remembered: the loaded handler only logs, so the new
// ad waits for the next call.
void MobAdsNetwork::ShowInterstitial() {
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show(); // it reloads when it closes
        return;
    }
    if (world().online() && initialized) LoadInterstitial(); // the next identifier starts loading
}

// ---- Rewarded --------------------------------------------------------------------------------

void MobAdsNetwork::CreateAndLoadRewardedAd() {
    if (!sdk_) return;
    rewardedAd = sdk_->createRewarded(RewardedVideoId); // the previous one is let go
    watchRewarded(*rewardedAd);
    rewardedAd->load(CreateAdRequest());
}

// The reward and the close are separate events. Success runs on the reward alone, and the close
// only fetches the next ad, so a card closed without a reward calls neither callback.
void MobAdsNetwork::watchRewarded(Ad& ad) {
    ad.events.loaded = [this] { world().log("RewardedAdLoaded event received"); };
    ad.events.failedToLoad = [this, &ad](const std::string& message) {
        ad.events.clear();
        world().log("RewardedAdFailedToLoad event received with message: " + message);
    };
    ad.events.opening = [this] { world().log("RewardedAdOpening event received"); };
    ad.events.failedToShow = [this, &ad](const std::string& message) {
        ad.events.clear();
        if (const auto fail = failAction) fail(); // a copy: the callback may ask for another ad
        CreateAndLoadRewardedAd();
        world().log("RewardedAdFailedToShow event received with message: " + message);
    };
    ad.events.earnedReward = [this] {
        // Copied because the callback may call ShowRewardedAd, which replaces successAction while
        // it is still running.
        if (const auto success = successAction) success();
    };
    ad.events.closed = [this, &ad] {
        ad.events.clear();
        CreateAndLoadRewardedAd();
        world().log("RewardedAdClosed event received");
    };
}

void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail) {
    // Stored before showing, since the ad's handlers read them later; each call replaces the pair
    // left by the one before.
    successAction = std::move(Success);
    failAction = std::move(Fail);
    if (rewardedAd && rewardedAd->isLoaded()) {
        rewardedAd->show();
        return;
    }
    // Noted before the next line can create an ad, so the log speaks only of one that was there
    // when the caller asked.
    const bool existed = rewardedAd != nullptr;
    // The replacement is requested before the failure is reported, and the caller is told at once
    // instead of waiting for it to load.
    if (world().online() && initialized && rewardedAdUsed) CreateAndLoadRewardedAd();
    if (const auto fail = failAction) fail(); // a caller may pass none; a copy, as it may call again
    if (existed) world().log("Rewarded ad is not ready yet");
}

// ---- Store page ------------------------------------------------------------------------------

void MobAdsNetwork::RateUs() {
    world().openLink(storePageLink(PackageName));
}

} // namespace sq
