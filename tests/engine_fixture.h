// engine_fixture.h: a world with no scene files, for testing the runtime piece by piece.
#pragma once

#include "engine/registry.h"
#include "engine/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sq::test {

// Writes each hook it receives into a shared log, as "name:hook[:other]".
class Recorder : public Component {
public:
    static constexpr const char* kTypeName = "Recorder";
    static void describe(ComponentInfo<Recorder>& c) {
        c.field("count", &Recorder::count).op("Bump", &Recorder::Bump).op("Add", &Recorder::Add);
    }
    static inline std::vector<std::string>* log = nullptr;
    int count = 0;
    bool carries = false; // its press carries it, as a dragged tool's does
    void Bump() { ++count; note("Bump"); }
    void Add(int n) { count += n; note("Add"); }
    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void onPointerDown() override { note("down"); }
    void onPointerUp() override { note("up"); }
    [[nodiscard]] bool carriesPress() const override { return carries; }
    void onTriggerEnter(GameObject& o) override { note("enter:" + o.name()); }
    void onTriggerStay(GameObject& o) override { note("stay:" + o.name()); }
    void onTriggerExit(GameObject& o) override { note("exit:" + o.name()); }

private:
    void note(const std::string& what) const {
        if (log) log->push_back(gameObject().name() + ":" + what);
    }
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : world(registry, platform, prefs) {
        registry.add<Recorder>();
        Recorder::log = &events;
        world.input().camera = Camera{1778, 1000}; // 100 px per unit, origin at the centre
    }
    ~EngineTest() override { Recorder::log = nullptr; }

    GameObject& boxAt(const std::string& name, float x, float y, float w = 1, float h = 1) {
        GameObject& o = world.create(name);
        o.localPosition = {x, y, 0};
        o.collider = Collider{};
        o.collider->size = {w, h};
        return o;
    }
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) world.frame(dt);
    }
    // Pointer at a world point, through the camera like a real finger.
    void pointer(PointerAction a, float wx, float wy) {
        const Vec2 s = world.input().camera.worldToScreen(wx, wy);
        world.input().push({a, 0, s.x, s.y});
    }
    int countOf(const std::string& entry) const {
        return static_cast<int>(std::count(events.begin(), events.end(), entry));
    }

    Registry registry;
    RecordingPlatform platform;
    Prefs prefs;
    World world;
    std::vector<std::string> events;
};

} // namespace sq::test
