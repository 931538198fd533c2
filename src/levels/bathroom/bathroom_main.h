// bathroom_main.h: the bathroom's director, on the main camera. It holds every scene reference of
// the level and its counters, and walks the child through the room: each finished task retires
// its tool, cheers and brings the next tool in; once the next tool has arrived it blinks and it
// and its dirt come alive. The toilet seat and the tub open close-up views whose germs are tapped
// away; four items go onto the shelf; then the next arrow leads on. The tasks are the rows of its
// table (bathroom_tasks.cpp), beside the tool and dirt tables.
//
// The room director plays the table: the wiper's arrival, the reports the tools and dirt call by
// name, the taps on the seat and the tub, the next arrow. Nothing here is a state machine: what
// the child may do next follows from which colliders are enabled, which views are shown and the
// counters.
#pragma once

#include "engine/object.h"
#include "engine/registry.h"
#include "interaction/room_director.h"
#include "interaction/room_tools.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sq {

// The bathroom's tasks, in the order the child meets them (bathroom_tasks.cpp), and its tools'
// and dirt's tables.
[[nodiscard]] const TaskTable& bathRoomTasks();
[[nodiscard]] const DragTable& bathRoomDragTable();
[[nodiscard]] const DirtTable& bathRoomDirtTable();

inline constexpr char kBathRoomDrag[] = "BathRoomDrag", kBathRoomCollision[] = "BathRoomCollision";
using BathRoomDrag = RoomDrag<kBathRoomDrag, bathRoomDragTable>;
using BathRoomCollision = RoomContact<kBathRoomCollision, bathRoomDirtTable>;

class BathRoomMain final : public RoomDirector {
  public:
    static constexpr const char* kTypeName = "BathRoomMain";
    static void describe(ComponentInfo<BathRoomMain>& c);
    BathRoomMain() : RoomDirector(bathRoomTasks()) {}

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
    ObjRef Particles;
    ObjRef BathParticles;
    ObjRef Mate;

    // Clips the tools, the dirt and the director play.
    std::string VaccumSound;
    std::string CleaningSound;
    std::string MoppingSound;
    std::string SpraySound;
    std::string DustCleanSound;
    std::string RollerSound;
    std::string GermSound;
};

} // namespace sq
