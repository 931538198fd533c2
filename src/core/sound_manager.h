// sound_manager.h: the sound service of a scene. Every scene that makes a sound holds one; the
// last one to wake is `instance`. Clicks, tool sounds and cheers are one-shots on the effect
// source; the one working sound of the moment (a spray, a vacuum) loops on the loop source.
#pragma once

#include "engine/object.h"
#include "engine/registry.h"

#include <string>
#include <vector>

namespace sq {

class SoundManager : public Component {
  public:
    static constexpr const char* kTypeName = "SoundManager";
    static void describe(ComponentInfo<SoundManager>& c);

    // The service of the current scene, or nullptr in a scene that holds none: callers check.
    static inline SoundManager* instance = nullptr;
    // `instance` unless it went with its scene: until the end of the frame that loads a scene
    // holding no service, `instance` is still the previous scene's, destroyed.
    [[nodiscard]] static SoundManager* current() {
        return instance && !instance->destroyed() ? instance : nullptr;
    }
    // The click every button gives, from the current scene's service (silent in a scene without one).
    static void Click() {
        if (SoundManager* s = current()) s->PlayEffect(s->buttonClick);
    }

    ObjRef effectSource; // object with the audio source for one-shots
    ObjRef loopSource;   // object with the audio source that repeats its clip
    std::string buttonClick;
    std::string SelectClick;
    std::string hitPSEffect;
    std::string wrong;
    std::vector<std::string> arrayOfCheerUps;
    std::string LetsPlay;
    ObjRef PS;                      // the particle burst of every cheer
    std::vector<ObjRef> ExtraSound; // ambient sources that play by themselves

    // The answers every touch gets: an item set in its place, an item let go where it does not
    // go, a close-up opening, a tab, one piece of dirt gone (with its small sparkle), a level won.
    // An empty clip plays nothing.
    std::string placed;
    std::string notThere;
    std::string whoosh;
    std::string softClick;
    std::string pieceDone;
    std::string fanfare;
    ObjRef PieceSparkle; // a small burst moved to each piece that is done

    void PlayEffect(const std::string& clip);
    void ButtonSound();
    void PlayLoop(const std::string& clip);
    void StopLoop();
    void PlayCherUp();
    void PlayExtraSounds();
    void StopExtraSounds();
    // The chime of a finished piece of dirt, and its sparkle at `where`.
    void PlayPieceDone(const Vec3& where);

    void awake() override;
    ~SoundManager() override;
};

// The background music on the object named "BgSound": the first one registers and outlives every
// scene; a later scene's copy removes itself before anything of that scene starts.
class BgSoundController : public Component {
  public:
    static constexpr const char* kTypeName = "BgSoundController";
    static void describe(ComponentInfo<BgSoundController>&) {}

    static inline BgSoundController* instance = nullptr;

    void awake() override;
    ~BgSoundController() override;
};

} // namespace sq
