/*
 * Turns a level's goal into a line of text and fires an event on progress. The bubble display
 * recounts the board at each refresh, and its `Setup` has to come first, since that supplies the
 * board and the starting total from which the popped number is derived. The item display looks at
 * no board: it keeps a tally that starts from zero in `Setup` and grows with `IncrementProgress`.
 */
#include "Blimks/Hud/ObjectiveHuds.h"

#include "Blimks/Bubbles/BubbleType.h"
#include "Blimks/Bubbles/Obstacles/GhostBubble.h"
#include "Blimks/Level/LevelController.h"
#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "BubbleShooterFramework/Levels/GameMode.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "publisher/LevelStats/UserLevelStats.h"
#include "services/Quests/MissionService.h"

namespace Vektal {

void GameplayBubbleObjectiveHud::Describe(Fields<GameplayBubbleObjectiveHud>& fields) {
    fields.Add("m_objectiveText", &GameplayBubbleObjectiveHud::m_objectiveText);
    fields.Add("onProgress", &GameplayBubbleObjectiveHud::m_onProgress);
}

bool GameplayBubbleObjectiveHud::IsTrackedBubble(const IBubble* bubble) {
    if (bubble->GetBubbleType() == BubbleType::GhostBubble) {
        // A ghost is counted by its state, not its type: it counts while invisible and drops out
        // of the count once visible.
        return !dynamic_cast<const GhostBubble&>(*bubble).IsVisible();
    }
    return BubbleType::IsTracked(bubble->GetBubbleType());
}

void GameplayBubbleObjectiveHud::Setup(const BlimksBubbleShooter& shooter) {
    const bool isShown = shooter.GetLevelData()->gameMode == EnumName(GameMode::PopBubbles);
    GetNode()->SetActive(isShown);
    if (isShown) {
        m_board = shooter.GetBoard();
        // The total has to be set before the refresh, which subtracts the bubbles left from it. At
        // this point the popped number comes out as 0.
        UserLevelStats::Current().bubblesGoal = m_totalTrackedBubbles = GetTrackedBubbleQuantity();
        RefreshBubbleQuantity();
    }
}

void GameplayBubbleObjectiveHud::RefreshBubbleQuantity() {
    if (!m_board) {
        return;
    }
    // The new count is stored and the old one kept for the comparison below. With a total of 12,
    // going from 10 left to 9 writes 3 popped and fires the event; a count that stays or rises
    // updates the text and statistics without it.
    const int before = std::exchange(m_quantityLeft, GetTrackedBubbleQuantity());
    m_objectiveText->SetText(fmt::format("{} {}", m_quantityLeft, Terms::Get("Remaining_bubbles")));
    UserLevelStats::Current().poppedBubbles = m_totalTrackedBubbles - m_quantityLeft;
    if (m_quantityLeft < before) {
        m_onProgress.Invoke();
    }
}

int GameplayBubbleObjectiveHud::GetTrackedBubbleQuantity() {
    const int count = m_board->GetAllCellsNonAlloc(m_cells);
    // Only the first `count` entries belong to this query; the vector may be longer, as it is
    // reused between counts.
    return static_cast<int>(std::count_if(m_cells.begin(), m_cells.begin() + count, IsTrackedBubble));
}

void GameplayItemObjectiveHud::Describe(Fields<GameplayItemObjectiveHud>& fields) {
    fields.Add("m_objectiveImage", &GameplayItemObjectiveHud::m_objectiveImage);
    fields.Add("m_objectiveText", &GameplayItemObjectiveHud::m_objectiveText);
    fields.Add("m_krimmetBugIcon", &GameplayItemObjectiveHud::m_krimmetBugIcon);
    fields.Add("m_rainbowChestIcon", &GameplayItemObjectiveHud::m_rainbowChestIcon);
    fields.Add("m_velvinaIcon", &GameplayItemObjectiveHud::m_velvinaIcon);
    fields.Add("onProgress", &GameplayItemObjectiveHud::m_onProgress);
}

void GameplayItemObjectiveHud::Setup(const BlimksBubbleShooter& shooter) {
    // A boss level stays without this display even if it is a collection level. The counts, text
    // and icon below are set in either case.
    GetNode()->SetActive(shooter.IsCollectionLevel() &&
                         !GameModeUtils::IsBossGameMode(shooter.GetLevelData()->gameMode));
    m_completedQuantity = 0;
    m_requiredQuantity = shooter.CollectionGoalCount();
    UpdateObjectiveText();
    m_objectiveImage->SetSprite(Icon(shooter));
}

Sprite GameplayItemObjectiveHud::Icon(const BlimksBubbleShooter& shooter) const {
    if (!shooter.HasRainbowChest()) {
        return m_krimmetBugIcon;
    }
    if (shooter.LevelIndex() == LevelController::IntroLevelIndex) {
        return m_velvinaIcon;
    }
    // The captive is drawn as the one whom the level rescues; the chest stands for none.
    MissionService* missions = MissionService::Instance();
    return missions != nullptr ? missions->GetCaptiveIcon(shooter.LevelIndex()) : m_rainbowChestIcon;
}

void GameplayItemObjectiveHud::IncrementProgress() {
    ++m_completedQuantity;
    UpdateObjectiveText();
    // The tally and text advance even while the display is hidden; only the event is held back.
    if (IsActiveAndEnabled()) {
        m_onProgress.Invoke();
    }
}

Node* GameplayItemObjectiveHud::GetItemTransform() const {
    return m_objectiveImage->GetNode();
}

void GameplayItemObjectiveHud::UpdateObjectiveText() const {
    m_objectiveText->SetText(fmt::format("{} / {}", m_completedQuantity, m_requiredQuantity));
}

} // namespace Vektal
