// dressup_main.h: the dress-up room's director, on the main camera. The child picks trousers, a
// shirt, shoes and glasses from four grids; every pick dresses the character at once, and once
// each kind has been picked the next arrow appears with its sound. It is driven by the scene's
// buttons alone: nothing happens at start-up or per frame, and none of its operations waits for
// the input lock.
//
// Each item operation takes a position in its own list (see describe()): the scene load refuses
// a button whose position lies outside that list, and at run time such a position does nothing.
#pragma once

#include "engine/object.h"
#include "engine/registry.h"

#include <string>
#include <vector>

namespace sq {

class DressUpMain : public Component {
  public:
    static constexpr const char* kTypeName = "DressUpMain";
    static void describe(ComponentInfo<DressUpMain>& c);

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
    ObjRef NextScene;
    std::string NextArrowSound;
    bool hasShirt = false, hasPent = false, hasGlasses = false, hasShoes = false;

    void ChangingGrid(int obj);
    void PantChangeGrid(int obj);
    void ShirtChangeGrid(int obj);
    void ShoesChangeGrid(int obj);
    void GlassesChangeGrid(int obj);
    void NextBtn();
    void NextSceneLoading();

    [[nodiscard]] std::string validate() const override;

  private:
    void pick(const std::vector<std::string>& choices, int obj, const ObjRef& worn, const ObjRef& own,
              bool& chosen);
    void dressIn(const ObjRef& worn, const std::string& art) const;
    void checkDressed();
    void click() const;
    void playEffect(const std::string& clip) const;

    bool celebrated_ = false; // the room cheers and celebrates the first full outfit only
};

} // namespace sq
