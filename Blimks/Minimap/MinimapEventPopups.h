#pragma once

#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Core/Event.h"
#include "engine/Core/Log.h"
#include "engine/Core/Node.h"
#include "engine/Core/Routine.h"
#include "engine/Data/Prefab.h"

#include <functional>
#include <string>
#include <vector>

namespace Vektal {

class Animator;
class Button;
class Text;

/// The first sight of a minimap event: the figure the player plays as comes in, then the event's title and text with
/// Play, which raises `PlayEvent`.
class BlimksMinimapEventFTUEPopup : public ClosePopup, public IPopupSample {
public:
    static constexpr const char* CHARACTER_INTRO_TRIGGER = "Intro";
    static void Describe(Fields<BlimksMinimapEventFTUEPopup>& fields);

    void OnEnable() override;
    void OnDisable() override;

    Event<> PlayEvent;
    /// The stand-in's running event.
    void FillWithSampleData() override;

    [[nodiscard]] bool HasCharacter() const { return m_hasCharacter; }
    [[nodiscard]] float ContentDelay() const { return m_timeBetweenCharacterIntroAndPopUpShowInSeconds; }

protected:
    void OnIntroStart() override;

private:
    struct CharacterPrefab {
        static void Describe(Fields<CharacterPrefab>& fields);
        std::string characterId;
        Prefab prefab;
    };

    void OnPlayClicked() { PlayEvent.Invoke(); }
    Routine ShowContentAfterIntro();

    Ref<Node> m_popupContent;
    Ref<Node> m_characterContent;
    float m_timeBetweenCharacterIntroAndPopUpShowInSeconds = 1;
    Prefab m_defaultCharacterPrefab;
    std::vector<CharacterPrefab> m_characterPrefabs;
    Ref<Button> m_playButton;
    Ref<Text> m_headerText;
    Ref<Text> m_eventBlurbText;
    Ref<Animator> m_animator;
    bool m_hasCharacter = false;
};

/// The last hours of a minimap event: its text, and Play, which raises `PlayEvent`.
class BlimksMinimapEventTimeRunningOutPopup : public ClosePopup, public IPopupSample {
public:
    static void Describe(Fields<BlimksMinimapEventTimeRunningOutPopup>& fields);

    void OnEnable() override;
    void OnDisable() override;

    Event<> PlayEvent;
    void FillWithSampleData() override;

protected:
    void OnIntroStart() override;

private:
    void OnPlayClicked() { PlayEvent.Invoke(); }

    Ref<Text> m_timeRunningOutBlurb_text;
    Ref<Button> m_playButton;
};

/// Listens to the Play of one of the popups above. A popup has one opener at a time, so a listener already present is
/// a fault of its opener: it is logged, and the new one listens as well.
template <class PlayablePopup, class Owner>
void AddPlayListener(PlayablePopup& popup, const Owner* owner, std::function<void()> listener) {
    if (popup.PlayEvent.HasHandlers()) {
        Log::Error("Why are we attaching multiple listeners to {}'s CloseEvent?", popup.GetNode()->Name());
    }
    popup.PlayEvent.Add(owner, [listener = std::move(listener)] { listener(); });
}

} // namespace Vektal
