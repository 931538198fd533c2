// ad_sdk.h: the advertising SDK as the game sees it: initialisation, ad requests, and banner,
// interstitial and rewarded ads with their events. What actually fills and draws the ads is a
// provider behind it (house_ads.h in the game, a scripted fake in the tests).
//
// Threads: providers may raise events on any thread (loads finish on worker threads). The SDK
// queues every event and delivers it on the main thread from pump(), which the ad service calls
// once a frame, so a handler never runs inside the call that caused it. An ad is kept alive while
// its own handler runs; the events of an ad that was destroyed or let go before delivery are
// dropped. Events come out in the order they were due, ties in the order they were asked for.
//
// Every call and every delivered event is written to the trace as an "ads ..." line.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sq {

class World;
class AdSdk;

enum class AdFormat : std::uint8_t { Banner, Interstitial, Rewarded };
enum class AdSize : std::uint8_t { SmartBanner }; // full width, height chosen by the provider
enum class AdPosition : std::uint8_t { Top, Bottom };

[[nodiscard]] const char* formatName(AdFormat format);

using AdId = std::uint64_t; // 0 is no ad

struct AdRequest {
    std::vector<std::string> keywords;
    std::vector<std::pair<std::string, std::string>> extras;
    bool childDirected = false; // the audience is children: no tracking, no adult content
    // "keyword=game npa=1 child=1", as the trace shows it.
    [[nodiscard]] std::string describe() const;
};

class AdRequestBuilder {
  public:
    explicit AdRequestBuilder(AdSdk& sdk) : sdk_(sdk) {}
    AdRequestBuilder& AddKeyword(std::string keyword);
    AdRequestBuilder& AddExtra(std::string key, std::string value);
    AdRequestBuilder& TagForChildDirectedTreatment(bool childDirected);
    AdRequest Build() const;

  private:
    AdSdk& sdk_;
    AdRequest request_;
};

// The game's handlers of one ad. Registering is setting, unregistering is clear(). Banners and
// interstitials use the first five; rewarded ads all but leftApplication.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string&)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
    std::function<void()> leftApplication;
    std::function<void(const std::string&)> failedToShow;
    std::function<void()> earnedReward;
    void clear() { *this = {}; }
};

enum class AdEventKind : std::uint8_t {
    Initialized,
    Loaded,
    FailedToLoad,
    Opening,
    Closed,
    LeftApplication,
    FailedToShow,
    EarnedReward
};

// One ad, held by the game through a shared_ptr. Letting go of it is the same as destroying it.
class Ad {
  public:
    Ad(AdSdk& sdk, AdId id, AdFormat format, std::string unit);
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;
    ~Ad();

    AdEvents events;

    void load(const AdRequest& request);
    [[nodiscard]] bool isLoaded() const; // traced: the game decides on it
    void show();
    void hide();    // banners
    void destroy(); // takes it off the screen; its later events are dropped

    [[nodiscard]] AdId id() const { return id_; }
    [[nodiscard]] AdFormat format() const { return format_; }
    [[nodiscard]] const std::string& unit() const { return unit_; }
    [[nodiscard]] bool destroyed() const { return destroyed_; }

  private:
    friend class AdSdk;
    AdSdk& sdk_;
    AdId id_;
    AdFormat format_;
    std::string unit_;
    bool loaded_ = false;         // a fill is ready; a full-screen ad uses it up when shown
    bool visible_ = true;         // banners show as soon as they load unless hidden
    std::uint64_t loadOrder_ = 0; // ticket of the last load asked for
    bool destroyed_ = false;
};

// A load as the provider receives it: everything copied, so a worker never touches the Ad.
struct AdJob {
    AdId ad = 0;
    AdFormat format = AdFormat::Banner;
    std::string unit;
    AdRequest request;
    double askedAt = 0;      // unscaled seconds
    std::uint64_t order = 0; // ticket for the load's event, taken when it was asked for
};

// What a provider decides: when initialisation completes, what a load yields, how a shown ad
// looks and when it closes. Called on the main thread; it answers through AdSdk::post.
class AdProvider {
  public:
    virtual ~AdProvider() = default;
    virtual void initialize(AdSdk& sdk, AdId call) = 0;  // post Initialized for `call`
    virtual void load(AdSdk& sdk, const AdJob& job) = 0; // post Loaded or FailedToLoad
    // Full screen: true once it is on screen (its Closed comes later), false if it cannot be.
    virtual bool present(AdSdk& sdk, AdId ad, AdFormat format) = 0;
    virtual void setBannerShown(AdSdk& sdk, AdId ad, bool shown) = 0;
    virtual void release(AdSdk& sdk, AdId ad) = 0; // destroyed or let go
    virtual void frame(AdSdk& sdk) = 0;            // every pump, before delivery
    virtual void detach() = 0;                     // the world is going away
};

class AdSdk {
  public:
    explicit AdSdk(std::unique_ptr<AdProvider> provider);
    AdSdk(const AdSdk&) = delete;
    AdSdk& operator=(const AdSdk&) = delete;
    ~AdSdk();

    // The process's SDK. The app installs one for the --ads mode; tests install their own.
    static inline AdSdk* current = nullptr;

    // The world the ads are drawn in, traced to and timed by (the unscaled clock).
    void attach(World& world);
    // Forgets the world, its pending events and callbacks (the service goes with it).
    void detach();
    [[nodiscard]] World* world() const { return world_; }
    [[nodiscard]] double now() const;

    void initialize(std::function<void()> onComplete);
    void setPauseAppWhileFullScreen(bool pause); // a setting of phones' full-screen ads; traced only
    void setMediationConsent(bool consent);
    [[nodiscard]] std::optional<bool> mediationConsent() const { return consent_; }
    AdRequestBuilder requestBuilder() { return AdRequestBuilder(*this); }
    std::shared_ptr<Ad> createBanner(std::string unit, AdSize size, AdPosition position);
    std::shared_ptr<Ad> createInterstitial(std::string unit);
    std::shared_ptr<Ad> createRewarded(std::string unit);

    // Main thread: lets the provider step, then delivers the events due by now.
    void pump();

    // Any thread: queues an event, delivered at the first pump at or after `due` (unscaled
    // seconds). `order` breaks ties; 0 takes the next ticket.
    void post(AdEventKind kind, AdId ad, std::string message = {}, double due = 0, std::uint64_t order = 0);
    [[nodiscard]] std::uint64_t ticket();
    [[nodiscard]] std::size_t pendingEvents() const;

    void trace(const std::string& line) const; // "ads " + line

  private:
    friend class Ad;
    struct Pending {
        AdEventKind kind;
        AdId ad;
        std::string message;
        double due;
        std::uint64_t order;
    };
    std::shared_ptr<Ad> create(AdFormat format, std::string unit);
    void deliver(const Pending& event);
    void load(Ad& ad, const AdRequest& request);
    void show(Ad& ad);
    void hide(Ad& ad);
    void forget(Ad& ad); // destroyed or let go: its events go nowhere

    std::unique_ptr<AdProvider> provider_;
    World* world_ = nullptr;
    std::map<AdId, std::weak_ptr<Ad>> ads_;           // main thread only
    std::map<AdId, std::function<void()>> initCalls_; // main thread only
    std::optional<bool> consent_;
    mutable std::mutex mutex_; // guards queue_ and nextTicket_
    std::vector<Pending> queue_;
    std::uint64_t nextTicket_ = 1;
    AdId nextId_ = 1;
};

} // namespace sq
