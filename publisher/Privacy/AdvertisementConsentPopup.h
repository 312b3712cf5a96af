#pragma once

#include "engine/Core/Singleton.h"
#include "engine/UI/Pointer/PointerHandlers.h"

namespace Vektal {

class Button;
class Text;

/// The content of the named popup "NewConsentPopup", which follows the age gate. It stores the answer in the core
/// player store, and tells the title's graph with the event "Trigger".
class AdvertisementConsentPopup : public Component,
                                  public IPointerDownHandler,
                                  public Singleton<AdvertisementConsentPopup> {
public:
    static void Describe(Fields<AdvertisementConsentPopup>& fields);

    /// Turns each run between two per-cent signs into a link to `target`. All links show the words of all runs.
    [[nodiscard]] static std::string MarkUpLinks(std::string_view text, std::string_view target);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;

    void AcceptConsent() { Answer(true); }
    void DeclineConsent() { Answer(false); }
    void LearnMoreLinkClicked();

private:
    void Answer(bool accept);
    void OnBodyWritten();

    Ref<Text> m_bodyText;
    Ref<Button> m_okButton;
    Ref<Button> m_noButton;
};

} // namespace Vektal
