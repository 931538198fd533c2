// privacy_choices.h: where a grown-up sees and changes the ads consent at any time, from the
// settings panel (its button asks the grown-ups' check first). It shows the stored answer and
// takes a new one: Accept stores "ConsentSet" = 1, Decline 0, and the ad service hears it at
// once; every ad request after it follows the new answer.
#pragma once

#include "engine/object.h"
#include "engine/registry.h"

namespace sq {

class PrivacyChoices : public Component {
  public:
    static constexpr const char* kTypeName = "PrivacyChoices";
    static void describe(ComponentInfo<PrivacyChoices>& c);

    ObjRef Panel;  // modal, hidden until opened
    ObjRef Answer; // the text saying what is stored

    // The line the panel shows for what is stored, from the one table of these texts.
    [[nodiscard]] static const char* answerText(const World& world);

    void Open();
    void Accept();
    void Decline();
    void Close();

  private:
    void answer(int consent);
    void showAnswer() const;
};

} // namespace sq
