// interaction_fixture.h: a room for testing the shared tool and dirt mechanics with a table of
// their own: a recording director on "Main Camera", a sound service, and helpers to make tools
// and dirt. The probe tables hold one row of each shape the levels use.
#pragma once

#include "app/components.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine_fixture.h"
#include "interaction/cleaning_contact.h"
#include "interaction/draggable_tool.h"
#include "interaction/level_director.h"

#include <algorithm>
#include <string>
#include <vector>

namespace sq::test {

const DragTable& probeDragTable();
const DirtTable& probeDirtTable();

class ProbeDrag final : public DraggableTool {
public:
    static constexpr const char* kTypeName = "ProbeDrag";
    static void describe(ComponentInfo<ProbeDrag>& c) { describeFields(c); }
    ProbeDrag() : DraggableTool(probeDragTable()) {}
};

class ProbeCollision final : public CleaningContact {
public:
    static constexpr const char* kTypeName = "ProbeCollision";
    static void describe(ComponentInfo<ProbeCollision>& c) { describeFields(c); }
    ProbeCollision() : CleaningContact(probeDirtTable()) {}
};

// The director: records every call; optionally does what real directors do in their handlers.
class ProbeMain : public Component {
public:
    static constexpr const char* kTypeName = "ProbeMain";
    static void describe(ComponentInfo<ProbeMain>& c) {
        c.field("Hint", &ProbeMain::Hint)
            .field("Hints", &ProbeMain::Hints)
            .field("Outline", &ProbeMain::Outline)
            .field("LoopClip", &ProbeMain::LoopClip)
            .field("OneShotClip", &ProbeMain::OneShotClip)
            .op("Placed", &ProbeMain::Placed)
            .op("PlacedWith", &ProbeMain::PlacedWith)
            .op("Cleaned", &ProbeMain::Cleaned);
    }
    static inline bool gateOpen = false; // the further condition of the "Gated" zone

    ObjRef Hint, Outline;
    std::vector<ObjRef> Hints;
    std::string LoopClip = "vacuum_loop";
    std::string OneShotClip = "wiper_squeak";
    std::vector<std::string> calls;
    ObjRef retireOnPlace; // a placing handler that retires the tool it was told of
    ObjRef reopenOnClean; // a cleaning handler that switches that piece's collider back on

    void Placed() {
        calls.push_back("Placed");
        if (GameObject* t = retireOnPlace.get()) removeDragAndCollider(world(), *t);
    }
    void PlacedWith(int n) { calls.push_back("PlacedWith " + std::to_string(n)); }
    void Cleaned() {
        calls.push_back("Cleaned");
        if (GameObject* d = reopenOnClean.get(); d && d->collider) d->collider->enabled = true;
    }
};

class InteractionTest : public EngineTest {
protected:
    InteractionTest() {
        GameManager::ResetForTests();
        SoundManager::instance = nullptr;
        ProbeMain::gateOpen = false;
        world.input().camera = Camera{2000, 1000}; // exactly 100 px per unit: edges land on edges
        registerGameComponents(registry);
        registry.add<ProbeDrag>();
        registry.add<ProbeCollision>();
        registry.add<ProbeMain>();
        GameObject& camera = world.create("Main Camera");
        camera.localPosition = {0, 0, -10};
        GameObject& effects = world.create("Effects");
        effects.audio.emplace();
        GameObject& loop = world.create("Loop");
        loop.audio.emplace();
        loop.audio->loop = true;
        auto& sound = world.addComponent<SoundManager>(camera);
        sound.effectSource = ObjRef(&effects);
        sound.loopSource = ObjRef(&loop);
        sound.buttonClick = "button_click";
        director = &world.addComponent<ProbeMain>(camera);
    }
    ~InteractionTest() override { SoundManager::instance = nullptr; }

    GameObject& tool(const std::string& name, float x, float y, float z = 0) {
        GameObject& o = boxAt(name, x, y);
        o.localPosition.z = z;
        o.sprite.emplace();
        world.addComponent<ProbeDrag>(o);
        return o;
    }
    GameObject& dirt(const std::string& cleanedBy, float x, float y, GameObject* parent = nullptr) {
        GameObject& o = world.create("Dirt", parent);
        o.localPosition = {x, y, 0};
        if (parent) o.setPosition({x, y, 0});
        o.collider = Collider{};
        o.sprite.emplace();
        world.addComponent<ProbeCollision>(o).MyObjectName = cleanedBy;
        return o;
    }
    // Runs the frame that wakes and starts everything made so far.
    void begin() { frames(1); }
    static ProbeDrag* drag(const GameObject& o) { return o.get<ProbeDrag>(); }
    // How often the trace holds this line, whatever its time stamp.
    int traced(const std::string& line) {
        const auto& ls = world.trace().lines();
        return static_cast<int>(std::count_if(ls.begin(), ls.end(), [&](const std::string& l) {
            const auto space = l.find(' ');
            return space != std::string::npos && l.compare(space + 1, std::string::npos, line) == 0;
        }));
    }
    int callsOf(const std::string& call) const {
        return static_cast<int>(std::count(director->calls.begin(), director->calls.end(), call));
    }

    ProbeMain* director = nullptr;
};

} // namespace sq::test
