/*
 * Fills two minimap popups from the event that the manager reports and passes a click on Play on
 * to their listeners. The first-sight popup writes its texts, looks up a figure for the event's
 * character id and puts it into the character node; a routine later swaps the figure for the text
 * content. When no figure can be made, the content appears at once. The time-running-out popup has
 * one text to set and no routine. In both, the button is listened to between OnEnable and
 * OnDisable.
 */
#include "Blimks/Minimap/MinimapEventPopups.h"

#include "Blimks/Minimap/MinimapEventManager.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"

namespace Vektal {

namespace {

// Null means either no manager or no fitting event. This is more than a read: the manager may turn
// an upcoming event into the active one while answering.
const MinimapEventData* CurrentEvent() {
    MinimapEventManager* manager = MinimapEventManager::Instance();
    return manager != nullptr ? manager->GetActiveOrUpcomingEvent() : nullptr;
}

void SetLocalized(Text* text, const std::string& key) {
    if (text != nullptr) {
        text->SetText(Localization::GetText(key));
    }
}

} // namespace

void BlimksMinimapEventFTUEPopup::CharacterPrefab::Describe(Fields<CharacterPrefab>& fields) {
    fields.Add("characterId", &CharacterPrefab::characterId);
    fields.Add("prefab", &CharacterPrefab::prefab);
}

void BlimksMinimapEventFTUEPopup::Describe(Fields<BlimksMinimapEventFTUEPopup>& fields) {
    using P = BlimksMinimapEventFTUEPopup;
    fields.Base<ClosePopup>();
    fields.Add("m_popupContent", &P::m_popupContent);
    fields.Add("m_characterContent", &P::m_characterContent);
    fields.Add("m_timeBetweenCharacterIntroAndPopUpShowInSeconds",
               &P::m_timeBetweenCharacterIntroAndPopUpShowInSeconds);
    fields.Add("m_defaultCharacterPrefab", &P::m_defaultCharacterPrefab);
    fields.Add("m_characterPrefabs", &P::m_characterPrefabs);
    fields.Add("m_playButton", &P::m_playButton);
    fields.Add("m_headerText", &P::m_headerText);
    fields.Add("m_eventBlurbText", &P::m_eventBlurbText);
}

void BlimksMinimapEventFTUEPopup::OnEnable() {
    ClosePopup::OnEnable();
    Listen(m_playButton, &BlimksMinimapEventFTUEPopup::OnPlayClicked);
}

void BlimksMinimapEventFTUEPopup::OnDisable() {
    ClosePopup::OnDisable();
    StopListening(m_playButton, &BlimksMinimapEventFTUEPopup::OnPlayClicked);
}

// Uses fixed text keys, so no running event is needed; the figure and the content nodes stay as
// they are.
void BlimksMinimapEventFTUEPopup::FillWithSampleData() {
    SetLocalized(m_headerText, "Minimap_Event_Header");
    SetLocalized(m_eventBlurbText, "Minimap_Event_Ftue");
}

void BlimksMinimapEventFTUEPopup::OnIntroStart() {
    ClosePopup::OnIntroStart();
    const MinimapEventData* event = CurrentEvent();
    // Without an event the texts, the nodes and m_hasCharacter keep whatever they had before.
    if (event == nullptr) {
        return;
    }
    SetLocalized(m_headerText, event->header_id);
    SetLocalized(m_eventBlurbText, event->eventFtueBlurb_id);
    const std::string& blimkId = event->playableBlimkId;
    const Prefab* figure = nullptr;
    // The default character has a prefab field of its own, so the list is not searched for it. For
    // other ids the first match counts, and an id that is not listed leaves `figure` null.
    if (blimkId == MinimapEventData::DEFAULT_PLAYABLE_BLIMK_ID) {
        figure = &m_defaultCharacterPrefab;
    } else if (const auto found = std::ranges::find(m_characterPrefabs, blimkId, &CharacterPrefab::characterId);
               found != m_characterPrefabs.end()) {
        figure = &found->prefab;
    }
    // Cleared on each intro, or a figure from an earlier showing would lead into the animated
    // branch below.
    m_hasCharacter = false;
    m_animator = nullptr;
    if (figure != nullptr && *figure && m_characterContent) {
        // Removes the figure of an earlier showing. The loop ends by the child count, so the
        // destruction has to be immediate: a deferred one would leave the count as it was.
        while (m_characterContent->ChildCount() > 0) {
            DestroyImmediate(m_characterContent->Children().front());
        }
        if (Node* made = Instantiate(*figure, m_characterContent)) {
            made->SetLocalPosition({0, 0});
            m_animator = made->GetComponent<Animator>();
            if (!m_animator) {
                m_animator = made->GetComponentInChildren<Animator>();
            }
            // A figure without an animator counts too; it is shown unanimated for the same delay.
            m_hasCharacter = true;
        }
    }
    if (!m_hasCharacter) {
        if (m_popupContent) {
            m_popupContent->SetActive(true);
        }
        if (m_characterContent) {
            m_characterContent->SetActive(false);
        }
        return;
    }
    if (m_popupContent) {
        m_popupContent->SetActive(false);
    }
    // Needs no null test: m_hasCharacter is true only if this node was there above.
    m_characterContent->SetActive(true);
    if (m_animator) {
        m_animator->SetEnabled(true);
        m_animator->SetTrigger(CHARACTER_INTRO_TRIGGER);
    }
    StartRoutine(ShowContentAfterIntro());
}

Routine BlimksMinimapEventFTUEPopup::ShowContentAfterIntro() {
    // A delay of zero or less becomes one second, so -0.5 waits 1 while 0.2 stays 0.2. The field
    // itself is overwritten, and ContentDelay() reports the new value from then on.
    if (m_timeBetweenCharacterIntroAndPopUpShowInSeconds <= 0) {
        m_timeBetweenCharacterIntroAndPopUpShowInSeconds = 1;
    }
    co_await Seconds(m_timeBetweenCharacterIntroAndPopUpShowInSeconds);
    if (m_popupContent) {
        m_popupContent->SetActive(true);
    }
    // The figure is hidden, not destroyed; the next intro that has a prefab to show clears it
    // away.
    if (m_characterContent) {
        m_characterContent->SetActive(false);
    }
}

void BlimksMinimapEventTimeRunningOutPopup::Describe(Fields<BlimksMinimapEventTimeRunningOutPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_timeRunningOutBlurb_text", &BlimksMinimapEventTimeRunningOutPopup::m_timeRunningOutBlurb_text);
    fields.Add("m_playButton", &BlimksMinimapEventTimeRunningOutPopup::m_playButton);
}

void BlimksMinimapEventTimeRunningOutPopup::OnEnable() {
    ClosePopup::OnEnable();
    Listen(m_playButton, &BlimksMinimapEventTimeRunningOutPopup::OnPlayClicked);
}

void BlimksMinimapEventTimeRunningOutPopup::OnDisable() {
    ClosePopup::OnDisable();
    StopListening(m_playButton, &BlimksMinimapEventTimeRunningOutPopup::OnPlayClicked);
}

void BlimksMinimapEventTimeRunningOutPopup::FillWithSampleData() {
    SetLocalized(m_timeRunningOutBlurb_text, "Minimap_Event_TimeRunningOut");
}

void BlimksMinimapEventTimeRunningOutPopup::OnIntroStart() {
    ClosePopup::OnIntroStart();
    // With no event the label keeps its present text.
    if (const MinimapEventData* event = CurrentEvent()) {
        SetLocalized(m_timeRunningOutBlurb_text, event->eventTimeRunningOutBlurb_id);
    }
}

} // namespace Vektal
