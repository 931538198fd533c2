// world.h: the runtime. It owns every object of the current scene and the persistent ones, the
// clocks, tweens, waits, physics, input, audio, preferences and trace, and runs one frame in a
// fixed, visible order (see World::frame).
//
// Destroying objects or components and loading a scene are deferred: they take effect when the
// running handler returns, before any further pointer or trigger event. Memory is released at the
// end of the frame, so a handler's pointers stay valid until it returns.
#pragma once

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/platform.h"
#include "engine/prefs.h"
#include "engine/registry.h"
#include "engine/scheduler.h"
#include "engine/trace.h"
#include "engine/tween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace sq {

class SceneLibrary;

struct Clock {
    float timeScale = 1;
    float deltaTime = 0; // scaled, this frame
    float unscaledDeltaTime = 0;
    double time = 0;         // scaled seconds since start
    double unscaledTime = 0; // real seconds since start: input scripts, trace, real waits
    float fixedDeltaTime = kFixedStep;
    bool inFixedStep = false; // deltaTime reads the step length inside a physics step
    float fixedAccumulator = 0;
    std::uint64_t frameCount = 0;
};

// An outlined, labelled rectangle drawn over the whole picture: what a drop zone, a grab box or a
// tap target covers, shown on request so that a screenshot shows what the numbers say.
struct OverlayBox {
    Bounds box; // world units
    Color color;
    std::string label;
};
// Why the game is paused; several may hold at once, and it goes on when none is left.
enum class PauseReason : std::uint8_t { Hidden, Portrait };

struct SceneInfo {
    int index = -1;
    std::string name;
};

class World {
  public:
    World(Registry& registry, Platform& platform, Prefs& prefs);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // Objects.
    GameObject& create(std::string name, GameObject* parent = nullptr);
    [[nodiscard]] GameObject* find(ObjectId id) const;
    // By "Parent/Child" path from a root, else nullptr. Exact, case-sensitive names.
    [[nodiscard]] GameObject* findPath(std::string_view path) const;
    // The first object of that name in scene order; activeOnly skips inactive ones.
    [[nodiscard]] GameObject* findByName(std::string_view name, bool activeOnly = true) const;
    [[nodiscard]] std::vector<GameObject*> roots() const;                 // scene order, live only
    void forEachObject(const std::function<void(GameObject&)>& fn) const; // depth-first, scene order
    [[nodiscard]] GameObject& nowhere() { return *nowhere_; }             // stand-in behind dead references
    // The number an unset object field's reference carries ("BathRoomMain field 'Particles'"), and
    // what its reaching the stand-in does: one line on stderr per field, the first time.
    [[nodiscard]] std::uint32_t unsetField(std::string_view type, std::string_view field);
    void reachedUnsetField(std::uint32_t number);
    [[nodiscard]] GameObject* mainCamera() const { return findByName("Main Camera", false); }

    void destroy(GameObject& object);
    void destroy(Component& component);
    // Removes the object's collider at the end of the step; its next spare collider, if it has
    // one, takes its place.
    void removeCollider(GameObject& object);
    void markPersistent(GameObject& object);
    // Moves an object after its siblings (a root after every root): drawn and hit-tested above them.
    void bringToFront(GameObject& object);
    // True while a modal panel (a popup, a gate, a full-screen ad) is showing.
    [[nodiscard]] bool modalShowing() const;

    template <class T> T& addComponent(GameObject& o) {
        return static_cast<T&>(addComponent(o, T::kTypeName));
    }
    Component& addComponent(GameObject& o, std::string_view typeName);

    // Calls a public operation of a component by name (what buttons in scene files do). A name the
    // component does not have logs one line naming it and returns false.
    bool call(Component& c, std::string_view method, std::optional<int> arg = std::nullopt);
    // An operation told of an item (OpInfo::callWithItem); false when `method` is none such.
    bool callWithItem(Component& c, std::string_view method, GameObject& item);
    // Delayed call by method name, in game time; dropped if the component is gone by then.
    void invoke(Component& c, std::string method, float seconds);
    // A button's click: its guard's question if it has one, else its wired calls and listeners.
    void clickButton(GameObject& buttonObject);
    // The wired calls and listeners, for the guard that let the click through.
    void clickPastGuard(GameObject& buttonObject);
    // Ends the press in progress without its release: a button pressed does nothing, an object
    // pressed hears its pointer-up (a tool flies home), and the finger counts for nothing until
    // it lifts. For a press whose release may never come (the window lost, a scene change, a
    // panel opening over it). Traced `press cancel WHY` when the press had taken something.
    void cancelPress(std::string_view why);
    void addClickListener(GameObject& buttonObject, const Component& owner, std::function<void()> fn);

    // Scenes.
    void setSceneLibrary(SceneLibrary* library) { library_ = library; }
    [[nodiscard]] SceneLibrary* sceneLibrary() const { return library_; }
    void loadScene(int index);
    void loadScene(std::string name);
    // Loads at once (used at start-up and by tests); returns an error text on failure.
    std::optional<std::string> loadSceneNow(int index);
    std::optional<std::string> loadSceneNow(const std::string& name);
    [[nodiscard]] const SceneInfo& scene() const { return scene_; }
    [[nodiscard]] std::uint64_t sceneEpoch() const { return epoch_; }
    [[nodiscard]] const std::string& lastError() const { return error_; }
    // Wakes and starts a scene's components after its objects were made (the scene loader calls it).
    void beginScene(int index, std::string name);

    // The frame, in order: input, fixed steps with triggers, waits, updates, tweens, particles.
    void frame(float realDt);
    // Applies deferred destroys and loads now (the engine does so after every handler).
    void flush();

    // Services.
    Clock& time() { return clock_; }
    [[nodiscard]] const Clock& time() const { return clock_; }
    void setTimeScale(float scale);
    Tweens& tweens() { return tweens_; }
    Scheduler& scheduler() { return scheduler_; }
    Physics& physics() { return physics_; }
    Input& input() { return input_; }
    // Drawn over everything, in this order; empty unless someone asks for it.
    std::vector<OverlayBox>& overlay() { return overlay_; }
    [[nodiscard]] const std::vector<OverlayBox>& overlay() const { return overlay_; }
    [[nodiscard]] const Input& input() const { return input_; }
    Audio& audio() { return audio_; }
    Prefs& prefs() { return prefs_; }
    [[nodiscard]] const Prefs& prefs() const { return prefs_; }
    Trace& trace() { return trace_; }
    Platform& platform() { return platform_; }
    Registry& registry() { return registry_; }
    static constexpr std::uint32_t kDefaultSeed = 1; // of random(), when the run names none
    std::mt19937& random() { return rng_; }
    void log(const std::string& line);     // stderr and the trace
    void openLink(const std::string& url); // checked, traced, opened by the platform
    void quit();
    void setMultiTouch(bool on); // the platform's and the router's
    // Kiosk mode keeps the player inside the game: the back key does nothing, no link opens,
    // and the window's close request waits for an answer (closeAsked) instead of quitting.
    // Traced as `kiosk on` / `kiosk off` when it changes.
    void setKiosk(bool on);
    [[nodiscard]] bool kiosk() const { return kiosk_; }
    // Kiosk mode for the whole run, set from outside the game (--kiosk): on, and nothing inside
    // the game turns it off.
    void lockKiosk();
    [[nodiscard]] bool kioskLocked() const { return kioskLocked_; }
    // What the window's close button does: quits, or in kiosk mode asks (see closeAsked).
    void requestClose();
    // A close request in kiosk mode that nobody has answered yet; it outlives scene loads.
    [[nodiscard]] bool closeAsked() const { return closeAsked_; }
    void dismissClose() { closeAsked_ = false; }
    [[nodiscard]] bool quitRequested() const { return quit_; }
    [[nodiscard]] bool online() const { return platform_.networkReachable(clock_.unscaledTime); }

    // The one pause of the whole game: while any reason holds, frames do nothing (no clock, no
    // input, no updates, no tweens), every sound holds, and the press in progress is cancelled
    // as the pause begins. Traced as `pause hidden` / `pause portrait` when a reason comes and
    // `resume` when the last one goes.
    void pause(PauseReason why);
    void resume(PauseReason why);
    [[nodiscard]] bool paused() const { return pauses_ != 0; }
    [[nodiscard]] bool pausedFor(PauseReason why) const { return (pauses_ & bitOf(why)) != 0; }

    // Delivers a hook to a component and applies what it deferred. Skips dead or sleeping ones.
    void deliver(Component& c, const std::function<void(Component&)>& hook);
    // To every enabled, started component of `o`, as they are now (a hook may add or remove one).
    void deliverToAll(GameObject& o, const std::function<void(Component&)>& hook);

  private:
    struct Slot {
        std::unique_ptr<GameObject> object;
        std::uint32_t generation = 1;
    };
    static constexpr unsigned bitOf(PauseReason why) { return 1u << static_cast<unsigned>(why); }
    void destroyNow(GameObject& o);
    void applyPendingLoad();
    void wakeAndStart();
    void routeInput();
    void routePointer(const PointerEvent& e);
    void pressAt(Vec2 screen);
    GameObject* nearMiss(Vec2 p);
    void releasePress();
    [[nodiscard]] bool pressCarries() const;
    void stepParticlesAndAnimations(float dt);
    void applyDestroys();
    void startAudioOnAwake();
    void collectGarbage();
    void removeFromParent(GameObject& o);
    friend class GameObject;
    void removeFromParentForReparent(GameObject& o) { removeFromParent(o); }
    void addRootForReparent(GameObject& o);

    Registry& registry_;
    Platform& platform_;
    Prefs& prefs_;
    Clock clock_;
    Trace trace_;
    std::vector<OverlayBox> overlay_;
    Audio audio_;
    Tweens tweens_;
    Scheduler scheduler_;
    Physics physics_;
    Input input_;
    std::mt19937 rng_{kDefaultSeed};
    SceneLibrary* library_ = nullptr;

    std::vector<Slot> slots_; // index 0 unused: the null handle
    std::vector<std::uint32_t> freeSlots_;
    std::vector<GameObject*> rootOrder_; // roots in scene order
    std::vector<std::unique_ptr<GameObject>> garbage_;
    std::vector<std::unique_ptr<Component>> componentGarbage_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    std::vector<GameObject*> pendingColliderRemoval_;
    std::optional<int> pendingIndex_;
    std::optional<std::string> pendingName_;
    std::unique_ptr<GameObject> nowhere_;
    std::vector<std::pair<std::string, bool>> unsetFields_; // by number - 1: the field, said yet
    SceneInfo scene_;
    std::uint64_t epoch_ = 0;
    std::string error_;
    bool quit_ = false;
    bool kiosk_ = false, kioskLocked_ = false, closeAsked_ = false;
    bool loading_ = false;
    bool modalBefore_ = false; // a modal panel showed at the last routing
    unsigned pauses_ = 0;      // bits of PauseReason
};

} // namespace sq
