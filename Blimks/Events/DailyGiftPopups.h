#pragma once

#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"

#include <vector>

namespace Vektal {

class Animator;
class Image;
class Text;

/// One day of the 28-day calendar: its number, and what it gives unless its own art shows a chest.
class DailyCalendarUIElement : public Component {
public:
    static void Describe(Fields<DailyCalendarUIElement>& fields);

    /// `day` counts from 0.
    void Init(int day, bool completed);
    void DisableAnimator();
    /// Plays the collection of today.
    void AnimateActive();
    void ResetAnimatorValue();
    /// Shows it collected at once.
    void ActivateValue();

private:
    void SetAnimator(bool enabled, bool isInstant, bool isCollected);

    Ref<Text> m_dayText;
    Ref<Text> m_amountText;
    Ref<Image> m_rewardImage;
    Ref<Node> m_completedBackground;
    Ref<Node> m_checkMark;
    Ref<Node> m_particles;
    Ref<Animator> m_animator;
};

/// The 28-day calendar, with today's cell collected when the gift opens it.
class DailyGiftCalendarPopup : public ClosePopup, public IPopupSample {
public:
    static constexpr std::string_view Key = "DailyGiftCalendarPopup";
    static constexpr int Days = 28;

    static void Describe(Fields<DailyGiftCalendarPopup>& fields);

    /// The 0-based day index; shown as the day of the calendar that it falls on (1 to 28).
    void SetDailyGiftDay(int day) { m_dailyGiftDay = day % Days + 1; }
    [[nodiscard]] int DailyGiftDay() const { return m_dailyGiftDay; }
    /// True when the gift opens it, so that today counts as collected and plays its collection.
    void SetOpenFirstTime(bool value) { openFirstTime = value; }
    void FillWithSampleData() override;

protected:
    void OnIntroStart() override;
    void OnIntroEnd() override;
    void OnOutroEnd() override;

private:
    std::vector<Ref<DailyCalendarUIElement>> m_daysElements;
    int m_dailyGiftDay = 1;
    bool openFirstTime = false;
};

/// The 7-day calendar of chests.
class DailyGiftCalendar7Popup : public ClosePopup, public IPopupSample {
public:
    static constexpr std::string_view Key = "DailyGiftCalendar7Popup";
    static constexpr int Days = 7;

    static void Describe(Fields<DailyGiftCalendar7Popup>& fields);

    void SetDailyGiftDay(int day) { m_dailyGiftDay = day % Days + 1; }
    [[nodiscard]] int DailyGiftDay() const { return m_dailyGiftDay; }
    void FillWithSampleData() override;

protected:
    void OnIntroStart() override;
    void OnIntroEnd() override;

private:
    std::vector<Ref<Animator>> m_giftAnimators;
    int m_dailyGiftDay = 1;
};

} // namespace Vektal
