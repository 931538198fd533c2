// room_director.h: what every room's director does, whatever the room: on "Main Camera", it plays
// its task table (task_table.h). It runs the table's start chain as the room opens, registers an
// operation per task row, pops the germs and opens the close-up views the table's view taps name,
// answers a tap on a thing that is no tool with the table's steps for it (TapAnswer),
// holds the scene's lists to the table's counts when the scene loads, and owns the way out: the
// next arrow (`NextBtn`, traced `level next-arrow`) and the request for the level choice through
// the loading screen (`NextSceneLoading`). A room's own director keeps only its own story: the
// fields of its scene, and code for a mechanic no table row fits (the kitchen's pouring).
//
//   class MyRoomMain final : public RoomDirector {
//     public:
//       static constexpr const char* kTypeName = "MyRoomMain";
//       static void describe(ComponentInfo<MyRoomMain>& c) {
//           c.field("Sponge", &MyRoomMain::Sponge) /* ...every field... */;
//           describeRoom(c, myRoomTasks());
//       }
//       MyRoomMain() : RoomDirector(myRoomTasks()) {}
//       ObjRef Sponge;
//   };
#pragma once

#include "engine/object.h"
#include "engine/registry.h"
#include "interaction/task_table.h"

#include <string>
#include <vector>

namespace sq {

class RoomDirector : public Component {
  public:
    ObjRef NextScene;           // the next arrow, shown when the room is done
    std::string NextArrowSound; // what it sounds as it shows

    void NextBtn();
    void NextSceneLoading();

    void start() override;
    void update(float dt) override;
    // The table's counts, the children its rows bring to life, then the room's own problems.
    [[nodiscard]] std::string validate() const override;

  protected:
    explicit RoomDirector(const TaskTable& table) : table_(table) {}

    // The fields and operations every room has, and one operation per task row.
    template <class D> static void describeRoom(ComponentInfo<D>& c, const TaskTable& table) {
        c.field("NextScene", static_cast<ObjRef D::*>(&RoomDirector::NextScene))
            .clip("NextArrowSound", static_cast<std::string D::*>(&RoomDirector::NextArrowSound))
            .op("NextBtn", std::function<void(D&)>([](D& d) { d.NextBtn(); }))
            .op("NextSceneLoading", std::function<void(D&)>([](D& d) { d.NextSceneLoading(); }));
        describeTasks(c, table);
    }

    // A press the room handles itself, after the view taps (in world units).
    virtual void tapped(const Vec3& /*at*/) {}
    // Every frame, after the taps.
    virtual void everyFrame(float /*dt*/) {}
    // What else the scene must hold for the room to be played through; empty when it does.
    [[nodiscard]] virtual std::string roomProblems() const { return {}; }

    [[nodiscard]] const TaskTable& table() const { return table_; }
    // Whether a press at `at` lands on the object.
    [[nodiscard]] static bool hits(const ObjRef& target, const Vec3& at);

  private:
    // The table's answer to a press the object under it kept for itself, if any answers now.
    void answerTap();

    const TaskTable& table_;
    // Per answer: seconds before it may play again, its own length and its cooldown.
    std::vector<float> answerRest_;
};

} // namespace sq
