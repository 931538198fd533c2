// dressup_main.h: the dress-up room's director, on the main camera. The child picks trousers, a
// shirt, shoes and glasses from four grids; every pick dresses the character at once, and once
// each kind has been picked the next arrow appears with its sound. It is driven by the scene's
// buttons alone: nothing happens at start-up or per frame, and none of its operations waits for
// the input lock. The room director gives it the arrow and the way out; its task table is empty.
//
// Each item operation takes a position in its own list (see describe()): the scene load refuses
// a button whose position lies outside that list, and at run time such a position does nothing.
#pragma once

#include "engine/object.h"
#include "engine/registry.h"
#include "interaction/room_director.h"

#include <string>
#include <vector>

namespace sq {

// The room has nothing to drag and nothing to clean: its tool and dirt classes carry no
// behaviour, so that every level names the same three roles.
class DressUpDrag final : public Component {
  public:
    static constexpr const char* kTypeName = "DressUpDrag";
    static void describe(ComponentInfo<DressUpDrag>& /*c*/) {}
};

class DressUpCollision final : public Component {
  public:
    static constexpr const char* kTypeName = "DressUpCollision";
    static void describe(ComponentInfo<DressUpCollision>& /*c*/) {}
};

class DressUpMain final : public RoomDirector {
  public:
    static constexpr const char* kTypeName = "DressUpMain";
    static void describe(ComponentInfo<DressUpMain>& c);
    DressUpMain() : RoomDirector(kNoTasks) {}

    std::vector<ObjRef> InsertGrid;     // the item grids, one per kind; a tab shows exactly its own
    std::vector<std::string> PentArray; // art of the trousers to choose from
    std::vector<std::string> ShoesArray;
    std::vector<std::string> GlassArray;
    std::vector<ObjRef> ShirtArray; // shirts on the character; at most one is shown
    ObjRef Pent;                    // the trousers being worn
    ObjRef Shirt;
    ObjRef RightShoes; // takes the chosen shoes' art: each pair is drawn as one picture
    ObjRef LeftShoes;
    ObjRef Glass;
    ObjRef CharacterPent; // the character's own clothes, hidden once something is chosen instead
    ObjRef CharacterShirt;
    ObjRef CharacterShoes;
    bool hasShirt = false, hasPent = false, hasGlasses = false, hasShoes = false;

    void ChangingGrid(int obj);
    void PantChangeGrid(int obj);
    void ShirtChangeGrid(int obj);
    void ShoesChangeGrid(int obj);
    void GlassesChangeGrid(int obj);

  private:
    static const TaskTable kNoTasks;
    [[nodiscard]] std::string roomProblems() const override;
    bool pick(const std::vector<std::string>& choices, int obj, const ObjRef& worn, const ObjRef& own,
              bool& chosen);
    void kindChosen(int kind) const;
    void dressIn(const ObjRef& worn, const std::string& art) const;
    void checkDressed();
    void click() const;

    bool celebrated_ = false; // the room cheers and celebrates the first full outfit only
    bool partying_ = false;   // that celebration is still on: its own end shows the arrow
};

} // namespace sq
