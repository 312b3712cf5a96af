/*
 * Runs a test play of the editor's level and passes its outcome to the statistics.
 * InitializeBubbleShooter keeps the level, picks the shooter and starts the counter; Win or Lose
 * later adds a record and opens the popup. Its two buttons lead to the world map or to another
 * play of the same level. The level must be stored before a play ends, because the move and
 * objective counts are read from it.
 */
#include "tools/LevelEditor/TestPlay/BlimksTestGame.h"

#include "Blimks/Boss/BossBubbleShooter.h"
#include "Blimks/Bubbles/BubbleType.h"
#include "BubbleShooterFramework/Levels/GameMode.h"
#include "BubbleShooterFramework/Popups/IPopupService.h"
#include "BubbleShooterFramework/Queue/BubbleFireworkLauncher.h"
#include "BubbleShooterFramework/Queue/BubbleQueue.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "tools/LevelEditor/TestPlay/LevelEditorStats.h"
#include "tools/LevelEditor/TestPlay/WinProgressPopup.h"

namespace Vektal {

void DebugLevelEditorExtraBubbleCount::Describe(Fields<DebugLevelEditorExtraBubbleCount>& fields) {
    fields.Add("m_bubbleCount", &DebugLevelEditorExtraBubbleCount::m_bubbleCount);
}

void DebugLevelEditorExtraBubbleCount::Awake() {
    m_bubbleCount->GetNode()->SetActive(false);
}

// Takes the queue's present size as zero: with 30 bubbles at the start and 27 now, the text reads
// -3.
void DebugLevelEditorExtraBubbleCount::StartCounting(BubbleQueue& queue, BubbleFireworkLauncher& fireworks) {
    m_bubbleCount->GetNode()->SetActive(true);
    m_queue = &queue;
    m_startCount = queue.BubbleCount();
    // Clearing first keeps a second start with the same launcher from subscribing twice.
    fireworks.BubbleFireworkStartEvent.RemoveAll(this);
    fireworks.BubbleFireworkStartEvent.Add(this, &DebugLevelEditorExtraBubbleCount::StopCounting);
}

void DebugLevelEditorExtraBubbleCount::Update() {
    // Without a queue the text is left alone, so the last difference stays on screen after
    // StopCounting.
    if (m_queue) {
        m_bubbleCount->SetText(std::to_string(m_queue->BubbleCount() - m_startCount));
    }
}

void BlimksTestGame::Describe(Fields<BlimksTestGame>& fields) {
    fields.Base<Game>();
    fields.Add("m_segmentedBubbleShooterPrefab", &BlimksTestGame::m_segmentedBubbleShooterPrefab);
    fields.Add("m_extraBubbleCount", &BlimksTestGame::m_extraBubbleCount);
}

// A null level gives a null shooter and leaves the level kept before in place.
BubbleShooter* BlimksTestGame::InitializeBubbleShooter(const LevelDataPtr& levelData) {
    if (!levelData) {
        return nullptr;
    }
    m_levelData = levelData;
    Log::Info("BlimksTestGame sees that this game mode is {}", levelData->gameMode);
    const bool isBoss = GameModeUtils::IsBossGameMode(levelData->gameMode);
    BubbleShooter* shooter =
        CreateBubbleShooter(isBoss ? m_segmentedBubbleShooterPrefab : m_bubbleShooterPrefab, levelData, 0, true);
    shooter->GetBoard()->SpawnRowNumbers();
    m_extraBubbleCount->StartCounting(*shooter->GetBubbleQueue(), *shooter->GetFireworkLauncher());
    return shooter;
}

void BlimksTestGame::Win() {
    m_extraBubbleCount->StopCounting();
    LevelEditorStatsManager::Instance().Stats().Win(InitialMoves(), m_bubbleShooter->GetBubbleQueue()->BubbleCount());
    OpenPopup();
}

void BlimksTestGame::Lose() {
    LevelEditorStatsManager::Instance().Stats().Lose(GetRemainingObjectives(), InitialMoves());
    OpenPopup();
}

// For a boss this is the required freeze balls less the dropped ones, such as 6 - 4 = 2. Otherwise
// the uncollected things and, in the popping mode, the bubbles still on the board are added up.
int BlimksTestGame::GetRemainingObjectives() const {
    if (const auto* boss = m_bubbleShooter.As<BossBubbleShooter>()) {
        return m_levelData->blimksData.FreezeBallsRequired - boss->DroppedBalls();
    }
    const auto* shooter = m_bubbleShooter.As<BlimksBubbleShooter>();
    if (shooter == nullptr) {
        return 0;
    }
    int remaining =
        shooter->IsCollectionLevel() ? shooter->CollectionGoalCount() - shooter->TotalCollectionCollected() : 0;
    if (m_levelData->gameMode == EnumName(GameMode::PopBubbles)) {
        remaining += static_cast<int>(std::ranges::count_if(shooter->GetBoard()->Cells(), [](const IBubble* bubble) {
            return BubbleType::IsTracked(bubble->GetBubbleType()) || bubble->GetBubbleType() == BubbleType::GhostBubble;
        }));
    }
    return remaining;
}

void BlimksTestGame::OpenPopup() {
    if (!m_popupService) {
        Log::Error("BlimksTestGame did not have a popupService properly injected!");
        return;
    }
    const Ref<WinProgressPopup> popup = m_popupService->GetPopup<WinProgressPopup>(WinProgressPopup::PopupKey);
    // Whichever button is pressed, both subscriptions go, so that a popup handed out again does
    // not also answer for this play. The popup is captured by value because the handlers run after
    // OpenPopup has returned.
    const auto close = [this, popup] {
        popup->NextEvent.RemoveAll(this);
        popup->RetryEvent.RemoveAll(this);
        m_popupService->ClosePopup(popup);
    };
    popup->NextEvent.Add(this, [this, close] {
        close();
        GoToWorldMap();
    });
    popup->RetryEvent.Add(this, [this, close] {
        close();
        // Counted before the replay, so that the next result is divided by the right number of
        // plays and found at the popup's index.
        LevelEditorStatsManager::Instance().Stats().Play();
        Replay();
    });
    m_popupService->OpenAndCloseOthers(popup);
}

} // namespace Vektal
