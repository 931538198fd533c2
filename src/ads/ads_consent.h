// ads_consent.h: the two gates before the ads. The policy gate (AdsConsent) covers the main menu
// until a grown-up has accepted the privacy policy once; the consent panel (ConcentAndPolicy)
// asks whether ads may be personalised. Both start the ad service once they may. The answers are
// the stored "PolicyOff" (100 once accepted) and "ConsentSet" (1 yes, 0 no).
#pragma once

#include "engine/object.h"
#include "engine/registry.h"

namespace sq {

// On the gate's own object, a modal panel (scenes/pieces/policy_gate.yaml).
class AdsConsent : public Component {
  public:
    static constexpr const char* kTypeName = "AdsConsent";
    static void describe(ComponentInfo<AdsConsent>& c);

    ObjRef PolicyButton; // the gate's accept button
    // True while the gate covers the menu; only the gate writes it. The menu reads it as its
    // `isPolicy`, so the gate needs nothing of the menu.
    static inline bool gateShowing = false;

    void ButtonTapped();
    void start() override;
};

// The consent question and the privacy text (scenes/pieces/consent_panel.yaml).
class ConcentAndPolicy : public Component {
  public:
    static constexpr const char* kTypeName = "ConcentAndPolicy";
    static void describe(ComponentInfo<ConcentAndPolicy>& c);

    ObjRef consentPanel; // the question with its Accept and Decline buttons
    ObjRef privacyPanel; // hidden until asked for

    void Accept();
    void Decline();
    void ShowPrivacy();
    void PrivacyOkay();
    void awake() override;
    void start() override;

  private:
    void answered() const;
};

} // namespace sq
