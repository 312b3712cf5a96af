/*
 * Shared helpers for the village's level popups: they dress the win-streak crown, find or make the
 * video button, read optional constants and turn a level's mode name into its goal. The crown
 * takes two steps that do not depend on each other: ShowStreak sets visibility and icon from the
 * streak, and GreyStreakOnTutorialLevel sets the material and the tap. The helpers keep no state
 * of their own and read the save, the active event and the scene anew on each call.
 */
#include "Blimks/PlayPopups/Village/VillagePopupParts.h"

#include "Blimks/BasePopups/RewardedVideoAttachment.h"
#include "Blimks/Boosters/StreakBoosters.h"
#include "Blimks/PlayPopups/Village/VillageLevelPopups.h"
#include "BubbleShooterFramework/Levels/GameMode.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Views/ToolTipService.h"
#include "BubbleShooterFramework/Views/ToolTipText.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Prefab.h"
#include "engine/Render/Image.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Rewards/IconDatabase.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace VillagePopupParts {

void ShowStreak(Node* crown, Image* image, int streakLevel) {
    SetActive(crown, streakLevel >= 1);
    if (image != nullptr && streakLevel >= 1) {
        image->SetSprite(IconDatabase::Instance()->GetIconForStreak(streakLevel));
    }
}

// Works in both directions, so a popup reused for another level gets its normal material back and
// loses the tooltip tap.
void GreyStreakOnTutorialLevel(Node* crown, Image* image, int levelIndex) {
    const bool tutorial = StreakBoosters::RestOnLevel(levelIndex);
    if (image != nullptr) {
        image->SetMaterial(tutorial ? Material::Grey : Material::Normal);
    }
    auto* button = crown != nullptr ? crown->GetComponent<Button>() : nullptr;
    if (button == nullptr) {
        return;
    }
    // Handlers are keyed by the crown; clearing them first keeps repeated calls from stacking
    // tooltips on one tap.
    button->ClickEvent.RemoveAll(crown);
    if (tutorial) {
        button->ClickEvent.Add(crown, [crown = Ref(crown)] {
            ToolTipService* service = ToolTipService::Instance();
            auto* tip = service != nullptr ? service->GetToolTip<ToolTipText>("MaxBlimkText") : nullptr;
            if (tip != nullptr && crown) {
                tip->SetText("ToolTip_Streak_DIsabled_Tutorial");
                service->OpenOver(tip, *crown);
            }
        });
    }
}

bool IsStreakEventActive() {
    return StreakBoosters::OfActiveEvent().has_value();
}

// A stored streak of 4 gives 4 during an event and 0 without one; a negative record also counts as
// 0.
int StreakLevel() {
    BlimksSaveService* saves = BlimksSaveService::Instance();
    return saves != nullptr && IsStreakEventActive() ? std::max(saves->GetPlayerData().currentStreakProgress, 0) : 0;
}

RewardedVideoAttachment& SharedVideoAttachment() {
    if (auto* attachment = Scenes::FindComponent<RewardedVideoAttachment>(true)) {
        return *attachment;
    }
    auto* attachment = Instantiate<RewardedVideoAttachment>(Prefab::Load("Store/RewardedVideoAttachment"),
                                                            NewPopupService::Instance()->AttachPoint());
    attachment->Detach();
    return *attachment;
}

int ConstantOr(std::string_view key, int fallback) {
    const int* value = GameConstants::Tables().ints.Find(key);
    return value != nullptr ? *value : fallback;
}

} // namespace VillagePopupParts

LevelGoal GoalOf(std::string_view gameMode) {
    const auto mode = ParseEnum<GameMode>(gameMode);
    // The name must match exactly: a string that parses but reads back differently gives Other, as
    // does one that does not parse.
    if (!mode || EnumName(*mode) != gameMode) {
        return LevelGoal::Other;
    }
    switch (*mode) {
    case GameMode::PopBubbles:
        return LevelGoal::ClearBubbles;
    case GameMode::RescueBlimk:
        return LevelGoal::RescueDroffles;
    case GameMode::BossVorrask:
    case GameMode::BossWithNpc:
        return LevelGoal::BeatVorrask;
    case GameMode::BossSkarn:
    case GameMode::BossOnly:
        return LevelGoal::BeatSkarn;
    default:
        return LevelGoal::Other;
    }
}

} // namespace Vektal
