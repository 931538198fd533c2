// train_main.h: the train's director, on the main camera. It holds every scene reference of the
// level and its counters, and walks the child along the train: the wiper wipes the mud off the
// engine, three pieces of garbage go into the bin, four tools into the tool box (then the closed
// box, the fire extinguisher and its cap are carried in through the wagon's door), and a cloth,
// a sprayer, a second cloth and a roller clean the wagon; then the next arrow leads on.
//
// The room director plays the task table (train_tasks.cpp): the wiper's arrival, the cleaning
// tasks, the arrow. A garbage or tool item that lands on its drop zone calls GarbageInCan or
// ToolsInCan with itself. Nothing here is a state machine: what the child may do next follows
// from which colliders are enabled, what is shown and the counters.
#pragma once

#include "engine/object.h"
#include "engine/registry.h"
#include "interaction/room_director.h"
#include "interaction/room_tools.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sq {

// The wiper's arrival and the cleaning tasks: the mud, the cloth, the sprayer, the second cloth
// and the roller; the tools' and the dirt's tables.
[[nodiscard]] const TaskTable& trainTasks();
[[nodiscard]] const DragTable& trainDragTable();
[[nodiscard]] const DirtTable& trainDirtTable();

inline constexpr char kTrainDrag[] = "TrainDrag", kTrainCollision[] = "TrainCollision";
using TrainDrag = RoomDrag<kTrainDrag, trainDragTable>;
using TrainCollision = RoomContact<kTrainCollision, trainDirtTable>;

class TrainMain final : public RoomDirector {
  public:
    static constexpr const char* kTypeName = "TrainMain";
    // Where the bin stands while the garbage goes in (its drop zone is drawn round it there).
    static constexpr Vec3 kBinIn{1.9f, -3.75f, 0};
    static constexpr float kItemBlink = 1; // garbage and tools to pack blink slower than the tools that clean
    static void describe(ComponentInfo<TrainMain>& c);
    TrainMain() : RoomDirector(trainTasks()) {}

    ObjRef Wiper;
    ObjRef DustBin;       // the garbage becomes its children and leaves with it
    ObjRef ToolBox;       // the open box; the packed tools become its children
    ObjRef BoxClose;      // the closed box, carried into the wagon once the box is full
    ObjRef BoxFrontLayer; // the open box's front, hidden when the box is full
    ObjRef FireCylender;
    ObjRef Cap;
    ObjRef DustCleaner;  // first cloth
    ObjRef DustCleaner1; // second cloth
    ObjRef SprayerCleaner;
    ObjRef Roller;
    ObjRef TrainOpenDoor, TrainCloseDoor; // exactly one is shown
    ObjRef Particles;                     // the sprayer's spray, shown while it is held
    ObjRef DustBinIndicator;
    ObjRef WiperIndicator;
    ObjRef BoxIndicator;

    std::vector<ObjRef> Mud;
    std::vector<ObjRef> garbage;
    std::vector<ObjRef> BoxTools;
    std::vector<ObjRef> ClothDustRemove;
    std::vector<ObjRef> SprayerDustRemove; // stains; child 0 of each is the spot the second cloth wipes
    std::vector<ObjRef> ScrachDust;
    std::vector<ObjRef> ScrachIndicator;
    std::vector<ObjRef> MudIndicator;

  private:
    // Pieces done in each counted task; each task fires once, when its count reaches its size.
    std::int32_t garbagcount = 0;
    std::int32_t DustCounter = 0;
    std::int32_t ToolsCount = 0;
    std::int32_t DustCleanCounter = 0;
    std::int32_t SprayerCleanCounter = 0;
    std::int32_t DustCleanCounter1 = 0;
    std::int32_t ScretchCount = 0;

  public:
    // Clips the director, the tools and the dirt play.
    std::string GarbagSound;
    std::string CleaningSound;
    std::string MoppingSound;
    std::string SpraySound;
    std::string RollerSound;

    // Reports of the items; the dirt's reports are the task table's operations (trainTasks).
    void GarbageInCan(GameObject& temp);
    void ToolsInCan(GameObject& tempo);

  private:
    // The trip of one item: above the bin or the box, then down into it, where it is counted.
    [[nodiscard]] std::vector<ChainStep> landing(GameObject& item, const Vec3& above, const Vec3& into,
                                                 const ObjRef& container, std::string_view counter,
                                                 std::string_view pieces, std::string sound);
};

} // namespace sq
