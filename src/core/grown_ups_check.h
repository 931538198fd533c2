// grown_ups_check.h: the grown-ups' check, the one question between a child and everything a
// grown-up decides (a page, the store, the ads consent, classroom mode, closing the game in it).
// A small panel "For grown-ups" writes three digits as words ("seven, two, five") over a keypad
// of the digits 0 to 9 in a shuffled order. The three right keys in turn pass; a wrong key asks
// a new question; the cross cancels. It needs reading, so a child who cannot read yet does not
// pass it by trying, and a grown-up passes it in a few seconds.
//
// Every question is drawn from the game's random numbers (World::random, so --seed repeats it)
// and traced: `gate ask 725`, then `gate keys 3864051927` (the digits on the keypad's places, top
// row first, left to right), `gate pass`, `gate fail`, `gate cancel`. The built-in players never
// answer it; an input script's `grown-up` line does, as a grown-up would.
//
// One panel per scene (pieces/grown_ups_check.yaml, held by every scene through the classroom
// piece). Buttons ask it through their GrownUpsGate.
#pragma once

#include "engine/object.h"
#include "engine/registry.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace sq {

class World;

class GrownUpsCheck : public Component {
  public:
    static constexpr const char* kTypeName = "GrownUpsCheck";
    static void describe(ComponentInfo<GrownUpsCheck>& c);

    static constexpr int kDigits = 3; // in a question
    static constexpr int kKeys = 10;

    ObjRef Panel;                    // modal, hidden until asked
    ObjRef Question;                 // the text the number words are written in
    std::vector<ObjRef> Keys;        // Keys[d] is the key of digit d, wired to Key(d)
    std::vector<ObjRef> Slots;       // one dot per digit, filled as the right keys come
    std::string SlotEmpty, SlotFull; // the dots' art

    // The scene's check, if it holds one.
    [[nodiscard]] static GrownUpsCheck* in(World& world);
    // The word a digit is written as (0 to 9), in the one table the translations replace.
    [[nodiscard]] static const char* numberWord(int digit);

    // Shows a new question. `pass` runs once it is answered, unless `asker` has gone by then;
    // a cancel runs nothing. A question asked while another shows takes its place.
    void ask(const Component& asker, std::function<void()> pass);
    [[nodiscard]] bool showing() const;
    [[nodiscard]] const std::array<int, kDigits>& question() const { return question_; }
    // The digits on the keypad's places, top row first, left to right.
    [[nodiscard]] std::string keypadOrder() const;

    void Key(int digit); // a key of the keypad
    void Cancel();       // the cross

    void awake() override;
    [[nodiscard]] std::string validate() const override;

  private:
    void newQuestion();
    void showSlots() const;
    void close();

    std::array<int, kDigits> question_{};
    int answered_ = 0;        // right keys so far
    std::vector<Vec3> spots_; // the keypad's places, as the scene lays them out
    ComponentWatch asker_;
    std::function<void()> pass_;
};

} // namespace sq
