#pragma once

#include "BubbleShooterFramework/Popups/ConfirmPopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Render/Sprite.h"

namespace Vektal {

class Image;
class RewardChestTooltipButton;
class Text;

/// The next mission: the level at which it comes and what it gives, with a play button that goes towards it.
class MissionGoalPopup : public ConfirmCancelPopup, public IPopupSample {
public:
    static void Describe(Fields<MissionGoalPopup>& fields);

    /// A tap on a chest tells what it may hold; a character's picture says enough, and takes no tap.
    void SetGoal(int levelNumber, Sprite rewardIcon, bool showRewardTooltip);
    [[nodiscard]] int GoalLevel() const { return m_goalLevel; }
    void FillWithSampleData() override { SetGoal(10, Sprite::Get("Icons/Chests/Gold"), true); }

private:
    Ref<Text> m_goalText;
    Ref<Image> m_rewardIcon;
    Ref<RewardChestTooltipButton> m_rewardTooltip;
    int m_goalLevel = 0;
};

} // namespace Vektal
