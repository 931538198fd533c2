// cleaning_contact.h: a piece of dirt that fades while the one tool it names rubs over it, or
// vanishes at its first touch, starts and stops the tool's working sound (steady while the tool
// goes from piece to piece, see SoundManager::RubLoop), and when it is clean
// switches itself off and tells the level's director once. Its progress is its sprite's alpha.
// A piece still to clean that has faded almost out of sight shows a pulsing twinkle at its place
// (a child "Twinkle" it makes), gone when the piece is. Each level derives its own class with its
// own table.
#pragma once

#include "engine/registry.h"
#include "interaction/dirt_table.h"

#include <string>

namespace sq {

constexpr float kTwinkleBelow = 0.25f; // a live piece fainter than this shows its twinkle

class CleaningContact : public Component {
  public:
    std::string MyObjectName; // the scene-object name of the tool (or tool part) that cleans it

    void onTriggerEnter(GameObject& other) override;
    void onTriggerStay(GameObject& other) override;
    void onTriggerExit(GameObject& other) override;
    void update(float dt) override;

    [[nodiscard]] const DirtTable& table() const { return table_; }
    // The row that applies to this piece, if its tool has one.
    [[nodiscard]] const DirtRow* row() const { return table_.rowFor(MyObjectName); }
    // It has been reported clean to the director.
    [[nodiscard]] bool reported() const { return reported_; }

  protected:
    explicit CleaningContact(const DirtTable& table) : table_(table) {}
    template <class T> static void describeFields(ComponentInfo<T>& c) {
        c.template field<std::string>("MyObjectName", &CleaningContact::MyObjectName);
    }

  private:
    [[nodiscard]] const DirtRow* rowFor(const GameObject& other) const;
    void sprayClean(const DirtRow& row, bool withChild);
    void finish(const DirtRow& row);
    void stopLoop(const DirtRow& row);
    void report(const DirtRow& row);

    void twinkle(bool on);

    const DirtTable& table_;
    bool reported_ = false;
    float twinkleTime_ = 0;
};

} // namespace sq
