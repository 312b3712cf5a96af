/*
 * Reads the heart service on each Update and writes the result to the count, the timer, the
 * unlimited icon and the plus button. OnEnable takes the first reading of the unlimited state and
 * colours the timer by it; after that Update recolours only when the state flips. The service has
 * to be set before the component is enabled, because OnEnable connects the plus button and sets
 * the first colours only when there is one.
 */
#include "Blimks/BasePopups/HeartCounter.h"

#include "BubbleShooterFramework/Hearts/IHeartService.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Util/TimeSpanExtensions.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"

namespace Vektal {

void HeartCounter::Describe(Fields<HeartCounter>& fields) {
    fields.Add("m_heartService", &HeartCounter::m_heartService);
    fields.Add("m_countText", &HeartCounter::m_countText);
    fields.Add("m_timerText", &HeartCounter::m_timerText);
    fields.Add("m_plusButton", &HeartCounter::m_plusButton);
    fields.Add("m_unlimitedIcon", &HeartCounter::m_unlimitedIcon);
    fields.Add("m_regularColor1", &HeartCounter::m_regularColor1);
    fields.Add("m_regularColor2", &HeartCounter::m_regularColor2);
    fields.Add("m_regularOutlineColor", &HeartCounter::m_regularOutlineColor);
    fields.Add("m_eventColor1", &HeartCounter::m_eventColor1);
    fields.Add("m_eventColor2", &HeartCounter::m_eventColor2);
    fields.Add("m_eventOutlineColor", &HeartCounter::m_eventOutlineColor);
}

void HeartCounter::SetHeartService(IHeartService* heartService) {
    m_heartService = heartService;
}

void HeartCounter::OnEnable() {
    if (m_heartService) {
        m_plusButton->ClickEvent.Add(this, [this] { PlusClickEvent.Invoke(); });
        m_unlimitedHeartsFlag = m_heartService->IsUnlimitedHeartsActive();
        SetTimerColor(m_unlimitedHeartsFlag);
    }
}

void HeartCounter::OnDisable() {
    if (m_plusButton) {
        m_plusButton->ClickEvent.RemoveAll(this);
    }
}

void HeartCounter::Update() {
    // Until a service is set, the texts and nodes keep the look they already have.
    if (!m_heartService) {
        return;
    }
    const bool isUnlimited = m_heartService->IsUnlimitedHeartsActive();
    const int hearts = m_heartService->HeartsRemaining();
    // The exchange stores the new state and yields the old one. Going from false to true recolours
    // once; on the next frame true meets true and the gradient is left alone.
    if (std::exchange(m_unlimitedHeartsFlag, isUnlimited) != isUnlimited) {
        SetTimerColor(isUnlimited);
    }
    m_timerText->SetText(TimerText());
    m_countText->SetText(isUnlimited ? "" : std::to_string(hearts));
    m_unlimitedIcon->SetActive(isUnlimited);
    // With a maximum of 5, the button shows at 4 hearts and hides at 5, but an unlimited period
    // shows it whatever the count.
    m_plusButton->GetNode()->SetActive(isUnlimited || hearts < m_heartService->MaxHearts());
}

void HeartCounter::SetTimerColor(bool isUnlimitedHearts) {
    m_timerText->SetGradient(isUnlimitedHearts ? Gradient::Between(m_eventColor1, m_eventColor2)
                                               : Gradient::Between(m_regularColor1, m_regularColor2));
    m_timerText->SetOutlineColor(isUnlimitedHearts ? m_eventOutlineColor : m_regularOutlineColor);
}

std::string HeartCounter::TimerText() const {
    // In an unlimited period a missing time counts as zero, so that branch has a value to show.
    // "Full" can therefore come only from the regular branch, when the service gives no time for a
    // next heart.
    const std::optional<TimeSpan> left = m_heartService->IsUnlimitedHeartsActive()
                                             ? m_heartService->UnlimitedHeartsTimeLeft().value_or(TimeSpan())
                                             : m_heartService->TimeUntilNextHeart();
    return left ? TimeSpanExtensions::ToColonSeparatedString(*left) : Localization::GetText("Full");
}

} // namespace Vektal
