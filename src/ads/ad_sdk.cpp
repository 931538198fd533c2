// ad_sdk.cpp: ad handles, the event queue and its delivery on the main thread.
#include "ads/ad_sdk.h"

#include "engine/world.h"

#include <algorithm>

namespace sq {

// Turns calls on ad handles into provider requests, and the provider's answers into handler calls.
// Ad methods forward to AdSdk, which checks the handle's state, calls the provider and lets the
// answer come back through post() into a locked queue. pump() takes out what is due, sorts it and
// hands each event to deliver(), which finds the ad by id and updates its state before calling its
// handler. Tickets from one counter order events and tell a current load from an outdated one.
// Delivery needs attach() first; without a world, pump() returns at once and trace() writes
// nothing.
const char* formatName(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
        return "banner";
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::Rewarded:
        return "rewarded";
    }
    return "ad";
}

namespace {
const char* eventName(AdEventKind kind) {
    switch (kind) {
    case AdEventKind::Initialized:
        return "initialized";
    case AdEventKind::Loaded:
        return "loaded";
    case AdEventKind::FailedToLoad:
        return "failed-to-load";
    case AdEventKind::Opening:
        return "opening";
    case AdEventKind::Closed:
        return "closed";
    case AdEventKind::LeftApplication:
        return "left-app";
    case AdEventKind::FailedToShow:
        return "failed-to-show";
    case AdEventKind::EarnedReward:
        return "earned";
    }
    return "event";
}
} // namespace

// ---- Requests --------------------------------------------------------------------------------

std::string AdRequest::describe() const {
    std::string out;
    for (const std::string& k : keywords)
        out += (out.empty() ? "" : " ") + ("keyword=" + k);
    for (const auto& [key, value] : extras)
        out += (out.empty() ? "" : " ") + (key + "=" + value);
    if (childDirected) out += out.empty() ? "child=1" : " child=1";
    return out;
}

AdRequestBuilder& AdRequestBuilder::AddKeyword(std::string keyword) {
    request_.keywords.push_back(std::move(keyword));
    return *this;
}

AdRequestBuilder& AdRequestBuilder::AddExtra(std::string key, std::string value) {
    request_.extras.emplace_back(std::move(key), std::move(value));
    return *this;
}

AdRequestBuilder& AdRequestBuilder::TagForChildDirectedTreatment(bool childDirected) {
    request_.childDirected = childDirected;
    return *this;
}

// Returns a copy and keeps the request, so one builder can build several times; each build writes
// its own trace line.
AdRequest AdRequestBuilder::Build() const {
    sdk_.trace("request " + request_.describe());
    return request_;
}

// ---- Ads -------------------------------------------------------------------------------------

Ad::Ad(AdSdk& sdk, AdId id, AdFormat format, std::string unit)
    : sdk_(sdk), id_(id), format_(format), unit_(std::move(unit)) {}

// After destroy() the SDK has already forgotten this ad, so the flag keeps the provider from being
// told to release it twice. The ad holds a plain reference to the SDK, which must outlive it.
Ad::~Ad() {
    if (!destroyed_) sdk_.forget(*this);
}

void Ad::load(const AdRequest& request) {
    sdk_.load(*this, request);
}

bool Ad::isLoaded() const {
    sdk_.trace(std::string(formatName(format_)) + " is-loaded " +
               (loaded_ && !destroyed_ ? "true" : "false"));
    // destroy() leaves loaded_ as it was, so both flags are needed to answer for a destroyed ad.
    return loaded_ && !destroyed_;
}

void Ad::show() {
    sdk_.show(*this);
}
void Ad::hide() {
    sdk_.hide(*this);
}

void Ad::destroy() {
    if (destroyed_) return;
    sdk_.trace(std::string(formatName(format_)) + " destroy");
    sdk_.forget(*this);
    destroyed_ = true;
}

// ---- The SDK ---------------------------------------------------------------------------------

AdSdk::AdSdk(std::unique_ptr<AdProvider> provider) : provider_(std::move(provider)) {}

AdSdk::~AdSdk() {
    provider_.reset(); // its workers may still post: they finish while the queue is still here
    // Cleared only if it still points here, so destroying a replaced SDK leaves the newer one
    // installed.
    if (current == this) current = nullptr;
}

void AdSdk::attach(World& world) {
    world_ = &world;
}

// The provider goes first, so what it has posted by the time its detach() returns is cleared with
// the queue. Ad handles stay registered, since the game may still hold them.
void AdSdk::detach() {
    provider_->detach();
    world_ = nullptr;
    initCalls_.clear();
    const std::lock_guard lock(mutex_);
    queue_.clear();
}

// Without a world the clock reads 0, so an event stamped then is due at the first pump after
// attach().
double AdSdk::now() const {
    return world_ ? world_->time().unscaledTime : 0.0;
}

void AdSdk::trace(const std::string& line) const {
    if (world_) world_->trace().event("ads", line);
}

void AdSdk::initialize(std::function<void()> onComplete) {
    trace("initialize");
    // Initialisation calls and ads draw from the same id counter, so an id names one or the other.
    // The callback is stored before the provider runs, so it is in place whenever the answer
    // comes.
    const AdId call = nextId_++;
    initCalls_[call] = std::move(onComplete);
    provider_->initialize(*this, call);
}

void AdSdk::setPauseAppWhileFullScreen(bool pause) {
    trace(std::string("pause-app ") + (pause ? "true" : "false"));
}

void AdSdk::setMediationConsent(bool consent) {
    trace(std::string("consent ") + (consent ? "true" : "false"));
    consent_ = consent;
}

std::shared_ptr<Ad> AdSdk::create(AdFormat format, std::string unit) {
    auto ad = std::make_shared<Ad>(*this, nextId_++, format, std::move(unit));
    // The map holds a weak pointer, so the game's shared_ptr alone decides how long the ad lives.
    ads_[ad->id()] = ad;
    return ad;
}

std::shared_ptr<Ad> AdSdk::createBanner(std::string unit, AdSize, AdPosition position) {
    trace("banner create " + unit + " smart " + (position == AdPosition::Top ? "top" : "bottom"));
    return create(AdFormat::Banner, std::move(unit));
}

std::shared_ptr<Ad> AdSdk::createInterstitial(std::string unit) {
    trace("interstitial create " + unit);
    return create(AdFormat::Interstitial, std::move(unit));
}

std::shared_ptr<Ad> AdSdk::createRewarded(std::string unit) {
    trace("rewarded create " + unit);
    return create(AdFormat::Rewarded, std::move(unit));
}

void AdSdk::load(Ad& ad, const AdRequest& request) {
    trace(std::string(formatName(ad.format_)) + " load " + ad.unit_);
    if (ad.destroyed_) return;
    ad.loaded_ = false;
    // A new ticket makes earlier loads outdated: if a first load took ticket 4 and a second took
    // 5, deliver() drops the answer carrying 4. The old fill is given up at once, even if the new
    // load fails.
    ad.loadOrder_ = ticket();
    if (ad.format_ == AdFormat::Banner) provider_->setBannerShown(*this, ad.id_, false);
    provider_->load(*this, AdJob{.ad = ad.id_,
                                 .format = ad.format_,
                                 .unit = ad.unit_,
                                 .request = request,
                                 .askedAt = now(),
                                 .order = ad.loadOrder_});
}

void AdSdk::show(Ad& ad) {
    trace(std::string(formatName(ad.format_)) + " show");
    if (ad.destroyed_) return;
    if (ad.format_ == AdFormat::Banner) {
        // Records the wish even when nothing is loaded yet; the Loaded event then reads visible_
        // and puts the banner up.
        ad.visible_ = true;
        provider_->setBannerShown(*this, ad.id_, ad.loaded_);
        return;
    }
    if (!ad.loaded_) {
        // A rewarded ad says why it could not show; an interstitial that is not ready does nothing.
        if (ad.format_ == AdFormat::Rewarded)
            post(AdEventKind::FailedToShow, ad.id_, "The ad is not ready.", now());
        return;
    }
    // Cleared before the provider is asked, so a refused show uses up the fill too and the ad
    // needs another load().
    ad.loaded_ = false; // a full-screen fill is used once
    if (provider_->present(*this, ad.id_, ad.format_))
        post(AdEventKind::Opening, ad.id_, {}, now());
    else if (ad.format_ == AdFormat::Rewarded)
        post(AdEventKind::FailedToShow, ad.id_, "The ad could not be shown.", now());
}

void AdSdk::hide(Ad& ad) {
    trace(std::string(formatName(ad.format_)) + " hide");
    if (ad.destroyed_ || ad.format_ != AdFormat::Banner) return;
    // Remembered beyond this call: a load that finishes later leaves the banner hidden until
    // show().
    ad.visible_ = false;
    provider_->setBannerShown(*this, ad.id_, false);
}

void AdSdk::forget(Ad& ad) {
    ads_.erase(ad.id_);
    // Ads let go while the SDK is being destroyed find the provider already gone. Events still
    // queued for this ad stay there until deliver() fails to find its id.
    if (provider_) provider_->release(*this, ad.id_);
}

std::uint64_t AdSdk::ticket() {
    const std::lock_guard lock(mutex_);
    return nextTicket_++;
}

void AdSdk::post(AdEventKind kind, AdId ad, std::string message, double due, std::uint64_t order) {
    const std::lock_guard lock(mutex_);
    // Tickets start at 1, which leaves 0 free to mean "none given". The counter is read directly
    // because ticket() would lock the same non-recursive mutex again.
    if (order == 0) order = nextTicket_++;
    queue_.push_back({kind, ad, std::move(message), due, order});
}

std::size_t AdSdk::pendingEvents() const {
    const std::lock_guard lock(mutex_);
    return queue_.size();
}

void AdSdk::pump() {
    if (!world_) return;
    // Runs before the clock is read and the queue is split, so an event the provider posts here
    // can go out in this same pump.
    provider_->frame(*this);
    const double t = now() + 1e-9; // "at or after" the due time, whatever the float error
    std::vector<Pending> due;
    {
        // The lock covers only the split. Handlers run after it is released, because they may call
        // post() or load(), which take the same mutex.
        const std::lock_guard lock(mutex_);
        const auto split =
            std::stable_partition(queue_.begin(), queue_.end(), [t](const Pending& e) { return e.due > t; });
        // Events not yet due are moved to the front and stay. At time 2.0, with events due at 1.5,
        // 2.0 and 3.0, the first two leave and the last remains.
        due.assign(std::make_move_iterator(split), std::make_move_iterator(queue_.end()));
        queue_.erase(split, queue_.end());
    }
    // Handlers may post more; those wait for the next pump.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        // Due time decides first, then the ticket: (1.0, ticket 7), (1.0, ticket 3) and (0.5,
        // ticket 9) go out as 9, 3, 7.
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (const Pending& e : due) {
        // detach() empties queue_, but this batch has already left it, so the remainder has to be
        // dropped here.
        if (!world_) return; // a handler took the world away
        deliver(e);
    }
}

void AdSdk::deliver(const Pending& e) {
    if (e.kind == AdEventKind::Initialized) {
        const auto it = initCalls_.find(e.ad);
        if (it == initCalls_.end()) return;
        // Taken out of the map before it runs, so the callback runs once and may itself call
        // initialize().
        const auto done = std::move(it->second);
        initCalls_.erase(it);
        trace("initialized");
        if (done) done();
        return;
    }
    const auto it = ads_.find(e.ad);
    const std::shared_ptr<Ad> ad =
        it == ads_.end() ? nullptr : it->second.lock(); // alive through its handler
    if (!ad || ad->destroyed_) return; // destroyed or replaced before delivery: nobody listens any more
    const bool loadOutcome = e.kind == AdEventKind::Loaded || e.kind == AdEventKind::FailedToLoad;
    if (loadOutcome && e.order != ad->loadOrder_) return; // the answer to a load that was asked again since
    trace(std::string(formatName(ad->format_)) + " " + eventName(e.kind) +
          (e.message.empty() ? "" : " " + e.message));
    // Copies: a handler may unregister the handlers of its own ad while it runs.
    const AdEvents h = ad->events;
    switch (e.kind) {
    case AdEventKind::Loaded:
        // Set before the handler runs, so a loaded handler can call show() straight away.
        ad->loaded_ = true;
        if (ad->format_ == AdFormat::Banner) provider_->setBannerShown(*this, ad->id_, ad->visible_);
        // Handlers are optional, and calling an empty std::function would throw.
        if (h.loaded) h.loaded();
        break;
    case AdEventKind::FailedToLoad:
        ad->loaded_ = false;
        if (h.failedToLoad) h.failedToLoad(e.message);
        break;
    case AdEventKind::Opening:
        if (h.opening) h.opening();
        break;
    case AdEventKind::Closed:
        if (h.closed) h.closed();
        break;
    case AdEventKind::LeftApplication:
        if (h.leftApplication) h.leftApplication();
        break;
    case AdEventKind::FailedToShow:
        if (h.failedToShow) h.failedToShow(e.message);
        break;
    case AdEventKind::EarnedReward:
        if (h.earnedReward) h.earnedReward();
        break;
    // Handled by the early return above; listed so that the switch names every kind.
    case AdEventKind::Initialized:
        break;
    }
}

} // namespace sq
