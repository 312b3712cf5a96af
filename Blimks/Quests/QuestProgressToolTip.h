#pragma once

#include "BubbleShooterFramework/Views/ToolTipBase.h"

#include <deque>

namespace Vektal {

class Animator;
class Text;
class UIImageFillMeter;

struct QuestProgressToolTipData {
    int previousProgress = 0;
    int currentProgress = 0;
    int totalProgress = 0;
    std::string titleLocId;
};

/// Slides in at the top of the screen when a quest advances, fills its bar from the old to the new progress and
/// fades. Entries that come meanwhile wait their turn.
class QuestProgressToolTip : public ToolTipBase {
public:
    static constexpr std::string_view Key = "QuestProgressToolTip";

    static void Describe(Fields<QuestProgressToolTip>& fields);

    /// Queues one showing.
    void InitData(QuestProgressToolTipData data);
    void Open() override;
    /// Always at the top of the screen.
    void OpenAt(Vec2 /*position*/) override { Open(); }

    [[nodiscard]] bool IsShowing() const { return m_isActive; }
    [[nodiscard]] std::size_t QueuedCount() const { return m_questProgressDataList.size(); }

    /// Queues the change of a quest on the service's tooltip and opens it.
    static void Show(int previousProgress, int currentProgress, int totalProgress, std::string titleLocId);

private:
    Routine Showing();
    [[nodiscard]] Vec2 TargetPosition() const;

    Ref<Animator> m_animator;
    Ref<Text> m_titleText;
    Ref<Text> m_progressText;
    Ref<UIImageFillMeter> m_fillMeter;
    Ref<CanvasGroup> m_group;

    std::deque<QuestProgressToolTipData> m_questProgressDataList;
    QuestProgressToolTipData m_currentQuestProgressData;
    bool m_isActive = false;
    RoutineHandle m_showing;
};

} // namespace Vektal
