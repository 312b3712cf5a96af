/*
 * Shows quest progress in a tooltip that works through a queue, one entry at a time. Show appends
 * an entry and asks the service to open the tooltip. Open copies the front entry and starts the
 * Showing routine, which slides the tooltip in, fills the bar, fades out and then calls Open again
 * for the next entry. m_isActive is the lock between them: while it is set, Open returns at once
 * and new entries just stay in the queue.
 */
#include "Blimks/Quests/QuestProgressToolTip.h"

#include "Blimks/Quests/QuestCards.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Meters/FillMeters.h"
#include "BubbleShooterFramework/Views/ToolTipService.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Camera.h"
#include "engine/Text/Text.h"
#include "engine/Tween/Tweens.h"

namespace Vektal {

namespace {

constexpr float RiseUnits = 10;
constexpr float SlideSeconds = 0.7f;
constexpr double PauseSeconds = 1;
constexpr float FadeSeconds = 0.5f;

} // namespace

void QuestProgressToolTip::Describe(Fields<QuestProgressToolTip>& fields) {
    fields.Base<ToolTipBase>();
    fields.Add("animator", &QuestProgressToolTip::m_animator);
    fields.Add("titleText", &QuestProgressToolTip::m_titleText);
    fields.Add("progressText", &QuestProgressToolTip::m_progressText);
    fields.Add("fillMeter", &QuestProgressToolTip::m_fillMeter);
    fields.Add("group", &QuestProgressToolTip::m_group);
}

// Without a service, or a tooltip under Key, the change is dropped and not kept for later.
void QuestProgressToolTip::Show(int previousProgress, int currentProgress, int totalProgress, std::string titleLocId) {
    ToolTipService* service = ToolTipService::Instance();
    auto* tip = service != nullptr ? service->GetToolTip<QuestProgressToolTip>(Key) : nullptr;
    if (tip == nullptr) {
        return;
    }
    // The entry has to be queued first, since Open does nothing on an empty queue.
    tip->InitData({previousProgress, currentProgress, totalProgress, std::move(titleLocId)});
    ToolTipService::Open(tip);
}

void QuestProgressToolTip::InitData(QuestProgressToolTipData data) {
    m_questProgressDataList.push_back(std::move(data));
}

void QuestProgressToolTip::Open() {
    if (m_isActive || m_questProgressDataList.empty()) {
        return;
    }
    // The entry is copied but stays at the front until Showing ends, so QueuedCount includes the
    // one on screen.
    m_currentQuestProgressData = m_questProgressDataList.front();
    m_isActive = true;
    m_showing = StartRoutine(Showing());
}

Vec2 QuestProgressToolTip::TargetPosition() const {
    // A hundred reference pixels below the top of the screen, in the middle.
    const View view = View::Of(*GetNode());
    const Vec2 a = view.ScreenToWorld(view.pixelRect.min);
    const Vec2 b = view.ScreenToWorld(view.pixelRect.max);
    // The offset scales with the real height: a view 2400 pixels high gives 100 * 2400 / 1920 =
    // 125 pixels. The abs and max below make the result hold whichever way the screen's y axis
    // runs.
    const Vec2 below = view.ScreenToWorld(view.pixelRect.min + Vec2(0, 100 * view.pixelRect.Size().y / 1920));
    const float step = std::abs(below.y - a.y);
    return {(a.x + b.x) / 2, std::max(a.y, b.y) - step};
}

Routine QuestProgressToolTip::Showing() {
    const QuestProgressToolTipData& data = m_currentQuestProgressData;
    const Vec2 target = TargetPosition();
    if (m_group) {
        m_group->SetAlpha(1);
    }
    GetNode()->SetPosition(target + Vec2(0, RiseUnits));
    if (m_titleText) {
        m_titleText->SetText(Localization::GetText(data.titleLocId));
    }
    if (m_progressText) {
        m_progressText->SetText(fmt::format("{}/{}", data.currentProgress, data.totalProgress));
    }
    if (m_fillMeter) {
        // The bar starts at the old fraction and moves on after the slide, when the tooltip is in
        // place.
        m_fillMeter->SetInitialValue(ProgressFraction(data.previousProgress, data.totalProgress));
    }
    Tweens::Move(GetNode(), target, SlideSeconds).SetEase(Ease::OutBack);
    co_await Seconds(SlideSeconds);

    OnOpen.Invoke();
    if (m_fillMeter) {
        m_fillMeter->SetFillAmount(ProgressFraction(data.currentProgress, data.totalProgress));
    }
    if (m_animator && data.currentProgress >= data.totalProgress) {
        m_animator->SetBool("Complete", true);
    }
    co_await Seconds(PauseSeconds);
    if (m_group) {
        Tweens::Fade(m_group, 0, FadeSeconds);
    }
    co_await Seconds(FadeSeconds);

    // The same animator serves the next entry, so the flag is cleared here or an unfinished quest
    // would start out as complete.
    if (m_animator) {
        m_animator->SetBool("Complete", false);
    }
    if (m_titleText) {
        m_titleText->SetText("");
    }
    if (m_progressText) {
        m_progressText->SetText("");
    }
    m_isActive = false;
    // The entry just shown has to leave before Open runs, or Open would take it from the front
    // again.
    if (!m_questProgressDataList.empty()) {
        m_questProgressDataList.pop_front();
    }
    Open();
}

} // namespace Vektal
