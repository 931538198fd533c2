// bathroom_main.h: the bathroom's director, on the main camera. It holds every scene reference of
// the level and its counters, and walks the child through the room: each finished task retires
// its tool, cheers and brings the next tool in; once the next tool has arrived it blinks and it
// and its dirt come alive. The toilet seat and the tub open close-up views whose germs are tapped
// away; four items go onto the shelf; then the next arrow leads on.
//
// The tools and dirt call the public handlers by name. Nothing here is a state machine: what the
// child may do next follows from which colliders are enabled, which views are shown and the
// counters.
#pragma once

#include "engine/object.h"
#include "engine/registry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sq {

class BathRoomMain : public Component {
  public:
    static constexpr const char* kTypeName = "BathRoomMain";
    static void describe(ComponentInfo<BathRoomMain>& c);

    // Tools and items.
    ObjRef Wiper;
    ObjRef Vaccum; // the vacuum's body; its child 0 is the nozzle that touches the dust
    ObjRef ClothCleaner;
    ObjRef ClothCleaner1;
    ObjRef Sprayer;
    ObjRef Brush;
    ObjRef Roller;
    ObjRef LowerTowel;
    ObjRef ShelfTowal;
    ObjRef SeatCleaner;
    ObjRef BathCleaner;
    ObjRef LowerTowel1, ShelfTowal1, SeatCleaner1, BathCleaner1; // outlines the held items show
    ObjRef BathSprayer;
    ObjRef BathDust;
    ObjRef BathBrush;
    ObjRef BathClothClean;
    ObjRef BathTubBrush;

  private:
    // Pieces done in each counted task; each task fires once, when its count reaches its size.
    std::int32_t VeccumeCount = 0;
    std::int32_t ClothDustCount = 0;
    std::int32_t StainCounter = 0;
    std::int32_t Cloth1DustCount = 0;
    std::int32_t SpiderCount = 0;
    std::int32_t ScretchCount = 0;
    std::int32_t BathGermCount = 0;
    std::int32_t BathTubGermCount = 0;

  public:
    std::vector<ObjRef> VeccumeDustRemove;
    std::vector<ObjRef> ClothDust;
    std::vector<ObjRef> SprayerDust; // stains; child 0 of each is the spot the second cloth wipes
    std::vector<ObjRef> SpiderDust;
    std::vector<ObjRef> SpiderIndicator;
    std::vector<ObjRef> ScrachDust;
    std::vector<ObjRef> ScrachIndicator;
    std::vector<ObjRef> BathSeatGerms;
    std::vector<ObjRef> BathTubGerms;
    std::vector<ObjRef> BathStainGerms;

    ObjRef BathSeat; // its box collider is what the child taps to open the seat view
    ObjRef BathSeatIndicator;
    ObjRef BGMiniGame;
    ObjRef BathPinkLayer;
    ObjRef BathStain;
    ObjRef BathTubMiniGame;
    ObjRef BathTubIndicator;
    ObjRef BathTub; // its box collider is what the child taps to open the tub view
    ObjRef LowerTowlIndicator;
    ObjRef NextScene;
    ObjRef Particles;
    ObjRef BathParticles;
    ObjRef Mate;

    // Clips the tools, the dirt and the director play.
    std::string VaccumSound;
    std::string CleaningSound;
    std::string MoppingSound;
    std::string SpraySound;
    std::string DustCleanSound;
    std::string NextArrowSound;
    std::string GermSound;

    // Reports of the tools and dirt.
    void WiperCleanComplete();
    void VeccumCleanComplete();
    void ClothCleanComplete();
    void SprayerCleanComplete();
    void ClothCleaner1CleanComplete();
    void BrushCleanComplete();
    void ScretchRemoveComplete();
    void BathClothCleanComplete();
    void BathSprayerCleanComplete();
    void BathBrushCleanComplete();
    void BathTubBrushCleanComplete();
    void LowerTowelPlaced();
    void ShelfTowalPlaced();
    void BathCleanerPlaced();
    void SeatCleanerPlaced();
    void NextBtn();
    void NextSceneLoading();

    void start() override;
    void update(float dt) override;

  private:
    using Step = std::function<void()>;

    // The director's vocabulary.
    void retire(const ObjRef& tool, const Vec3& to, Step then);
    void bringIn(const ObjRef& tool, const Vec3& to, Step then, float delay = 0);
    void blink(const ObjRef& tool);
    void pulse(const ObjRef& dirt, float scale);
    void cheer() const;
    void stopLoop() const;
    void playEffect(const std::string& clip) const;
    void note(const std::string& step);
    static void show(const ObjRef& o, bool shown);
    static void ChangeMySortingLayer(const std::string& layer, GameObject& o);
    [[nodiscard]] Step guarded(Step step) const;

    // Tasks whose tool has just arrived.
    void vacuumReady();
    void clothReady();
    void sprayerReady();
    void secondClothReady();
    void brushReady();
    void rollerReady();
    void seatClothReady();
    void seatSprayerReady();
    void seatBrushReady();
    void tubBrushReady();

    // Taps.
    void tapGerms(const std::vector<ObjRef>& germs, std::int32_t& count, std::int32_t threshold,
                  const Vec3& at, void (BathRoomMain::*followUp)());
    void popGerm(GameObject& germ, bool last, void (BathRoomMain::*followUp)());
    void openSeatView();
    void openTubView();
    void seatGermsGone();
    void tubGermsGone();
};

} // namespace sq
