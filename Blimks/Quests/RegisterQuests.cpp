/*
 * Registers the quest views, the progress tooltip, the mission popup and the village unlock
 * actions with the given registry in a single call, so a new type of this kind joins the list
 * here.
 */
#include "Blimks/Quests/MissionPaneView.h"
#include "Blimks/Quests/MissionPopup.h"
#include "Blimks/Quests/QuestCards.h"
#include "Blimks/Quests/QuestProgressToolTip.h"
#include "Blimks/Quests/VillageUnlockActions.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterQuests(Registry& registry) {
    registry.Add<MissionPaneView, ActiveQuestItem, CooldownQuestItem, LockedQuestItem, QuestProgressToolTip,
                 MissionPopup, PopSeasonalQuestRewardIfCompletedAction, StreakEventActivationAction,
                 UnlimitedHeartsEventFirstTimeAction, UnlockBoosterPopupAction, UnlockLocationAction>();
}

} // namespace Vektal
