/*
 * Fills the mission popup through SetGoal, which remembers the level and then sets the text, the
 * picture and the tooltip, each only when its widget is bound.
 */
#include "Blimks/VillageFlow/Hud/MissionGoalPopup.h"

#include "Blimks/Rewards/RewardChestTooltip.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/Util/Format.h"

namespace Vektal {

void MissionGoalPopup::Describe(Fields<MissionGoalPopup>& fields) {
    fields.Base<ConfirmCancelPopup>();
    fields.Add("m_goalText", &MissionGoalPopup::m_goalText);
    fields.Add("m_rewardIcon", &MissionGoalPopup::m_rewardIcon);
    fields.Add("m_rewardTooltip", &MissionGoalPopup::m_rewardTooltip);
}

void MissionGoalPopup::SetGoal(int levelNumber, Sprite rewardIcon, bool showRewardTooltip) {
    m_goalLevel = levelNumber;
    if (m_goalText) {
        m_goalText->SetText(
            Format(Localization::GetText("MissionGoalPopup_Body"), Localization::ConvertInt(levelNumber)));
    }
    // An empty sprite leaves the picture that the icon already has.
    if (m_rewardIcon && rewardIcon) {
        m_rewardIcon->SetSprite(rewardIcon);
    }
    if (m_rewardTooltip) {
        m_rewardTooltip->SetChestType(ChestType::Rainbow);
        m_rewardTooltip->SetEnabled(showRewardTooltip);
    }
    // The picture takes taps only together with the tooltip; otherwise a tap on it would be caught
    // with nothing to tell.
    if (m_rewardIcon) {
        m_rewardIcon->SetRaycastTarget(showRewardTooltip);
    }
}

} // namespace Vektal
