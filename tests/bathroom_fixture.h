// bathroom_fixture.h: a bathroom built by hand, object by object, around the real director made
// from its level file: every field of BathRoomMain is set, tools wait off screen with their
// colliders off, the two close-up views are hidden with their germs inside. Tools carry a stand-in
// "BathRoomDrag": the shared draggable tool without the level's extras, which counts presses, so
// the director can be watched on its own.
#pragma once

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine_fixture.h"
#include "frontend/loading.h"
#include "interaction/draggable_tool.h"
#include "interaction/level_room.h"
#include "level_room_fixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace sq::test {

// The bathroom's draggable tool without the level's own press and release steps, counting presses.
class StandInDrag : public DraggableTool {
  public:
    static constexpr const char* kTypeName = "BathRoomDrag";
    static void describe(ComponentInfo<StandInDrag>& c) { describeFields(c); }
    StandInDrag() : DraggableTool(kNoExtras) {}
    int presses = 0;
    void onPointerDown() override {
        ++presses;
        DraggableTool::onPointerDown();
    }

  private:
    static inline const DragTable kNoExtras{.director = "BathRoomMain"};
};

class BathroomTest : public EngineTest {
  public: // the task tables reach in from outside
    static constexpr int kFps = 60;

    BathroomTest() {
        GameManager::ResetForTests();
        Loading::ResetForTests();
        std::string why;
        auto level =
            readLevelFile(SQUEAKY_SOURCE_DIR "/assets/levels/bathroom/level.yaml", "level.yaml", why);
        if (!level) throw std::runtime_error(why);
        level->toolType = "BathRoomDragAsInTheFile"; // the stand-in below takes the name
        if (auto taken = LevelRoom::registerTypes(registry, std::move(level)))
            throw std::runtime_error(*taken);
        registry.add<SoundManager>();
        registry.add<StandInDrag>();
        build();
    }

    void build() {
        GameObject& sounds = world.create("Sounds");
        GameObject& effects = world.create("Effects", &sounds);
        effects.audio = AudioSource{};
        GameObject& loop = world.create("Loop", &sounds);
        loop.audio = AudioSource{.loop = true};
        auto& sm = world.addComponent<SoundManager>(sounds);
        sm.effectSource = ObjRef(&effects);
        sm.loopSource = ObjRef(&loop);
        sm.arrayOfCheerUps = {"cheer_yay"};

        GameObject& cam = world.create("Main Camera");
        main = &world.addComponent(cam, "BathRoomMain");
        set("GermSound", std::string("pop"));
        set("NextArrowSound", std::string("next_arrow"));

        float y = -4;
        for (const char* field : {"Wiper", "Vaccum", "ClothCleaner", "ClothCleaner1", "Sprayer", "Brush",
                                  "Roller", "LowerTowel", "ShelfTowal", "SeatCleaner", "BathCleaner", "Mate"})
            set(field, ObjRef(&tool(field, 12, y += 0.6f)));
        for (const char* field : {"Particles", "BathParticles", "LowerTowlIndicator", "NextScene",
                                  "BathSeatIndicator", "BathTubIndicator"})
            set(field, ObjRef(&hidden(field)));
        set("BathSeat", ObjRef(&dirt("BathSeat", kSeatAt.x, kSeatAt.y, 2)));
        set("BathTub", ObjRef(&dirt("BathTub", kTubAt.x, kTubAt.y, 2)));

        set("VeccumeDustRemove", dirtRow("VeccumeDustRemove", 9, 1));
        const std::vector<ObjRef> cloth = dirtRow("ClothDust", 5, 2);
        for (const ObjRef& d : cloth)
            d->localScale = {0.8f, 0.8f, 1};
        set("ClothDust", cloth);
        const std::vector<ObjRef> stains = dirtRow("SprayerDust", 5, 3);
        for (const ObjRef& stain : stains)
            dirt(stain->name() + "Spot", 0, 0, 0.5f, &*stain);
        set("SprayerDust", stains);
        set("SpiderDust", dirtRow("SpiderDust", 2, 4));
        set("ScrachDust", dirtRow("ScrachDust", 3, -1));
        set("SpiderIndicator",
            std::vector<ObjRef>{ObjRef(&hidden("SpiderIndicator0")), ObjRef(&hidden("SpiderIndicator1"))});
        set("ScrachIndicator", std::vector<ObjRef>{ObjRef(&hidden("ScrachIndicator0"))});

        GameObject& seatView = hidden("BGMiniGame");
        set("BGMiniGame", ObjRef(&seatView));
        set("BathClothClean", ObjRef(&tool("BathClothClean", 14, 0, &seatView)));
        set("BathSprayer", ObjRef(&tool("BathSprayer", 14, 1, &seatView)));
        set("BathBrush", ObjRef(&tool("BathBrush", 14, 2, &seatView)));
        set("BathDust", ObjRef(&dirt("BathDust", 1, 1, 1, &seatView)));
        set("BathPinkLayer", ObjRef(&dirt("BathPinkLayer", 2, 1, 1, &seatView)));
        set("BathStain", ObjRef(&dirt("BathStain", 3, 1, 1, &seatView)));
        set("BathSeatGerms", germs("SeatGerm", 5, seatView, kSeatAt));

        GameObject& tubView = hidden("BathTubMiniGame");
        set("BathTubMiniGame", ObjRef(&tubView));
        set("BathTubBrush", ObjRef(&tool("BathTubBrush", 14, 3, &tubView)));
        set("BathStainGerms", std::vector<ObjRef>{ObjRef(&dirt("BathStainGerm", -3, 2, 1, &tubView))});
        set("BathTubGerms", germs("TubGerm", 6, tubView, kTubAt));

        world.beginScene(3, "Bathroom");
    }

    // A tool waiting off screen: sprite, box collider off, the stand-in drag component.
    GameObject& tool(const std::string& name, float x, float y, GameObject* parent = nullptr) {
        GameObject& o = world.create(name, parent);
        o.localPosition = {x, y, 0};
        o.sprite = Sprite{};
        o.collider = Collider{.size = {1, 1}, .enabled = false};
        world.addComponent<StandInDrag>(o);
        return o;
    }
    GameObject& dirt(const std::string& name, float x, float y, float size = 1,
                     GameObject* parent = nullptr) {
        GameObject& o = world.create(name, parent);
        o.localPosition = {x, y, 0};
        o.sprite = Sprite{};
        o.collider = Collider{.size = {size, size}, .enabled = false};
        return o;
    }
    GameObject& hidden(const std::string& name) {
        GameObject& o = world.create(name);
        o.setActive(false);
        return o;
    }
    std::vector<ObjRef> dirtRow(const std::string& name, int n, float y) {
        std::vector<ObjRef> out;
        for (int i = 0; i < n; ++i)
            out.emplace_back(&dirt(name + std::to_string(i), -7.0f + 1.5f * i, y));
        return out;
    }
    // Germs in a row from the view's tap point to the right, each with its wiggle, live colliders.
    std::vector<ObjRef> germs(const std::string& name, int n, GameObject& view, const Vec3& at) {
        std::vector<ObjRef> out;
        for (int i = 0; i < n; ++i) {
            GameObject& g = world.create(name + std::to_string(i), &view);
            g.localPosition = {at.x + 1.2f * static_cast<float>(i), at.y, 0};
            g.sprite = Sprite{};
            g.collider = Collider{.size = {1, 1}};
            g.animation = SpriteAnimation{.wiggle = 8};
            out.emplace_back(&g);
        }
        return out;
    }

    void seconds(float s) { frames(static_cast<int>(std::lround(s * kFps))); }
    void report(const std::string& handler, int times = 1) {
        for (int i = 0; i < times; ++i)
            world.call(*main, handler);
    }
    void tap(float x, float y) {
        pointer(PointerAction::Down, x, y);
        frames(1);
        pointer(PointerAction::Up, x, y);
        frames(1);
    }
    [[nodiscard]] GameObject& obj(const std::string& name) const { return *world.findByName(name, false); }
    [[nodiscard]] int counter(const std::string& field) const { return intField(*main, field); }
    // The director's object field, or each object of its list field.
    [[nodiscard]] GameObject& field(const std::string& name) const { return objectField(*main, name); }
    [[nodiscard]] std::vector<ObjRef> list(const std::string& name) const { return listField(*main, name); }
    void set(const std::string& name, FieldValue v) { setField(*main, name, std::move(v)); }
    [[nodiscard]] int traced(const std::string& line) {
        const auto& ls = world.trace().lines();
        return static_cast<int>(std::count_if(ls.begin(), ls.end(), [&](const std::string& l) {
            return l.size() > line.size() && l.compare(l.size() - line.size(), line.size(), line) == 0;
        }));
    }
    [[nodiscard]] int cheers() { return traced("sound effect cheer_yay"); }
    [[nodiscard]] bool has(ObjectId id, TweenProperty p) {
        for (const Tween* t : world.tweens().of(id))
            if (t->property() == p) return true;
        return false;
    }
    [[nodiscard]] bool blinking(const GameObject& o) { return has(o.id(), TweenProperty::Color); }
    [[nodiscard]] static bool live(const GameObject& o) { return o.colliderLive(); }
    [[nodiscard]] static bool at(const GameObject& o, const Vec3& p) {
        return std::abs(o.position().x - p.x) < 1e-3f && std::abs(o.position().y - p.y) < 1e-3f;
    }

    static constexpr Vec3 kSeatAt{-2, -2, 0};
    static constexpr Vec3 kTubAt{-2, 2, 0};
    Component* main = nullptr;
};

} // namespace sq::test
