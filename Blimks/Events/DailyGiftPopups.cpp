/*
 * Shows the daily gift calendars, one made of day cells and one of seven-day animators. Both
 * popups work from m_dailyGiftDay, which must be set before the popup opens because the intro
 * callbacks read it. The start of the intro draws the days already taken, and its end plays
 * today's gift. Today's place in the lists is m_dailyGiftDay - 1. The longer calendar also tells a
 * gift opening from a look at the calendar through openFirstTime, and resets its cells when the
 * outro ends.
 */
#include "Blimks/Events/DailyGiftPopups.h"

#include "Blimks/Rewards/RewardSystemService.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/Util/Strings.h"
#include "model/Rewards/IconDatabase.h"

namespace Vektal {

// A day of the 28-day calendar

void DailyCalendarUIElement::Describe(Fields<DailyCalendarUIElement>& fields) {
    fields.Add("m_dayText", &DailyCalendarUIElement::m_dayText);
    fields.Add("m_amountText", &DailyCalendarUIElement::m_amountText);
    fields.Add("m_rewardImage", &DailyCalendarUIElement::m_rewardImage);
    fields.Add("m_completedBackground", &DailyCalendarUIElement::m_completedBackground);
    fields.Add("m_checkMark", &DailyCalendarUIElement::m_checkMark);
    fields.Add("m_particles", &DailyCalendarUIElement::m_particles);
    fields.Add("m_animator", &DailyCalendarUIElement::m_animator);
}

// Fills the cell in stages, and each early return leaves the picture as it was. The day counts
// from zero, so day 0 is shown as 1.
void DailyCalendarUIElement::Init(int day, bool completed) {
    if (m_completedBackground && m_checkMark) {
        m_completedBackground->SetActive(completed);
        m_checkMark->SetActive(completed);
    }
    if (m_particles) {
        m_particles->SetActive(!completed);
    }
    if (m_dayText) {
        m_dayText->SetText(Strings::Replace(Localization::GetText("DailyGiftDay"), "{0}", std::to_string(day + 1)));
    }
    // Hidden before the reward is looked up, so the cases that return early show no amount left
    // from an earlier fill.
    if (m_amountText) {
        m_amountText->GetNode()->SetActive(false);
    }
    RewardSystemService* rewards = RewardSystemService::Instance();
    const auto reward = rewards != nullptr ? rewards->GetRewardForDailyCalendar(day) : std::nullopt;
    // A missing service leaves reward empty, so the test stops before rewards is used. Chest days
    // keep the picture the cell already has.
    if (!reward || reward->boosters.empty() || rewards->IsDailyRewardChest(day)) {
        return;
    }
    const IconDatabase* icons = IconDatabase::Instance();
    // Several boosters cannot share one icon, so a rainbow chest stands for them, without an
    // amount.
    if (reward->boosters.size() > 1) {
        if (m_rewardImage && icons != nullptr) {
            m_rewardImage->SetSprite(icons->GetIconForChest(ChestType::Rainbow));
        }
        return;
    }
    const BoosterTouple& tuple = reward->boosters.front();
    // A character is shown by the portrait found under its id, not by a booster icon, and has no
    // amount.
    const bool isCharacter = tuple.booster == BoosterType::NPCUnlock;
    if (m_amountText) {
        // A costume is one of a kind: it has no amount to show.
        m_amountText->SetText(std::to_string(tuple.quantity));
        m_amountText->GetNode()->SetActive(!isCharacter && tuple.booster != BoosterType::NpcCostume);
    }
    if (m_rewardImage == nullptr) {
        return;
    }
    if (isCharacter) {
        m_rewardImage->SetSprite(Sprite::Find("Characters/Portraits/" + tuple.NPCID));
    } else if (icons != nullptr) {
        m_rewardImage->SetSprite(icons->GetIcon(tuple.booster));
    }
}

// The callers below use three states: playing the collection, collected at once, and cleared. The
// flags are written even when the animator is being disabled.
void DailyCalendarUIElement::SetAnimator(bool enabled, bool isInstant, bool isCollected) {
    if (!m_animator) {
        return;
    }
    m_animator->SetEnabled(enabled);
    m_animator->SetBool("IsInstant", isInstant);
    m_animator->SetBool("IsCollected", isCollected);
}

// Leaves the flags alone, unlike ResetAnimatorValue.
void DailyCalendarUIElement::DisableAnimator() {
    if (m_animator) {
        m_animator->SetEnabled(false);
    }
}

void DailyCalendarUIElement::AnimateActive() {
    SetAnimator(true, false, true);
}

void DailyCalendarUIElement::ResetAnimatorValue() {
    SetAnimator(false, false, false);
}

void DailyCalendarUIElement::ActivateValue() {
    SetAnimator(false, true, true);
}

// The 28-day calendar

void DailyGiftCalendarPopup::Describe(Fields<DailyGiftCalendarPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_daysElements", &DailyGiftCalendarPopup::m_daysElements);
}

void DailyGiftCalendarPopup::FillWithSampleData() {
    SetDailyGiftDay(9);
    SetOpenFirstTime(true);
}

void DailyGiftCalendarPopup::OnIntroStart() {
    ClosePopup::OnIntroStart();
    // Stops every cell first, so that at the end of the intro only today's animator is switched
    // on.
    for (const Ref<DailyCalendarUIElement>& cell : m_daysElements) {
        if (cell) {
            cell->DisableAnimator();
        }
    }
    // Opened from the HUD, the calendar shows the days taken; after a whole round, all of them.
    const int completedBelow = openFirstTime ? m_dailyGiftDay : (m_dailyGiftDay - 1 == 0 ? Days : m_dailyGiftDay - 1);
    for (int day = 0; day < static_cast<int>(m_daysElements.size()); ++day) {
        if (m_daysElements[day]) {
            m_daysElements[day]->Init(day, day < completedBelow);
        }
    }
}

void DailyGiftCalendarPopup::OnIntroEnd() {
    ClosePopup::OnIntroEnd();
    const int today = m_dailyGiftDay - 1;
    // Only a gift opening plays the collection. The range check covers a day of 0, where today is
    // -1, and a list shorter than the calendar.
    if (openFirstTime && today >= 0 && today < static_cast<int>(m_daysElements.size()) && m_daysElements[today]) {
        m_daysElements[today]->AnimateActive();
    }
}

void DailyGiftCalendarPopup::OnOutroEnd() {
    ClosePopup::OnOutroEnd();
    // Popups can be opened again, so both flags are cleared and no cell starts the next opening as
    // collected.
    for (const Ref<DailyCalendarUIElement>& cell : m_daysElements) {
        if (cell) {
            cell->ResetAnimatorValue();
        }
    }
}

// The 7-day calendar

void DailyGiftCalendar7Popup::Describe(Fields<DailyGiftCalendar7Popup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_giftAnimators", &DailyGiftCalendar7Popup::m_giftAnimators);
}

void DailyGiftCalendar7Popup::FillWithSampleData() {
    SetDailyGiftDay(3);
}

void DailyGiftCalendar7Popup::OnIntroStart() {
    ClosePopup::OnIntroStart();
    for (int day = 0; day < static_cast<int>(m_giftAnimators.size()); ++day) {
        if (Animator* animator = m_giftAnimators[day].Get()) {
            // Today is left out here for OnIntroEnd to collect: with m_dailyGiftDay at 4,
            // animators 0 to 2 are marked and 3 waits.
            animator->SetBool("IsCollected", day < m_dailyGiftDay - 1);
            animator->SetBool("IsInstant", true);
        }
    }
}

void DailyGiftCalendar7Popup::OnIntroEnd() {
    ClosePopup::OnIntroEnd();
    const int today = m_dailyGiftDay - 1;
    // There is no first-time flag here, so today's gift plays at each opening if it has an
    // animator.
    if (today >= 0 && today < static_cast<int>(m_giftAnimators.size()) && m_giftAnimators[today]) {
        // OnIntroStart set IsInstant on every animator; it is cleared here so that today's change
        // is not an instant one.
        m_giftAnimators[today]->SetBool("IsInstant", false);
        m_giftAnimators[today]->SetBool("IsCollected", true);
    }
}

} // namespace Vektal
