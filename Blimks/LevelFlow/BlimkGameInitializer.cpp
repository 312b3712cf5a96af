/*
 * Turns the level configuration into a running game. GetLevelData picks the level's source and
 * notes its kind, which InitializeGame passes to the controller it makes, so the lookup has to
 * come first. The controller's shooter is announced back to this class, which gives it a board and
 * then passes the announcement on to its own listeners. If no level was found, a panel is shown
 * and the HUD is hidden.
 */
#include "Blimks/LevelFlow/BlimkGameInitializer.h"
#include "Blimks/Minimap/MinimapEventManager.h"
#include "Blimks/Tutorial/FtueManager.h"

#include "Blimks/Boss/BossAnimationLoader.h"
#include "Blimks/Boss/BossBubbleShooter.h"
#include "Blimks/Quests/QuestManager.h"
#include "Blimks/Quests/QuestProgressToolTip.h"
#include "BubbleShooterFramework/Hearts/IHeartService.h"
#include "BubbleShooterFramework/Levels/Catalog/InfinityModeLevelDatabase.h"
#include "BubbleShooterFramework/Levels/Catalog/LevelDatabase.h"
#include "BubbleShooterFramework/Levels/LevelLoader.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Data/Fields.h"
#include "services/Quests/Quest.h"

namespace Vektal {

void BlimkGameInitializer::Describe(Fields<BlimkGameInitializer>& fields) {
    fields.Base<LevelEntry>();
    fields.Add("m_gamePrefab", &BlimkGameInitializer::m_gamePrefab);
    fields.Add("m_testPrefab", &BlimkGameInitializer::m_testPrefab);
    fields.Add("m_boardPrefab", &BlimkGameInitializer::m_boardPrefab);
    fields.Add("m_bossBoardPrefab", &BlimkGameInitializer::m_bossBoardPrefab);
    fields.Add("m_bossAnimationLoader", &BlimkGameInitializer::m_bossAnimationLoader);
    fields.Add("m_monoHeartService", &BlimkGameInitializer::m_monoHeartService);
    fields.Add("m_unavailablePanel", &BlimkGameInitializer::m_unavailablePanel);
    fields.Method("Leave", &BlimkGameInitializer::Leave);
}

LevelDataPtr BlimkGameInitializer::GetLevelData() {
    const int levelIndex = GetLevelConfiguration<int>(levelIndexKey);
    LevelDataPtr level = FindLevel(levelIndex);
    // Listeners get -1 as the index of a level that was not found, together with the null level.
    LevelDataLoaded.InvokeSafely(level ? levelIndex : -1, level);
    if (FtueManager* tutorials = FtueManager::Instance()) {
        tutorials->SetLevelData(level.get());
    }
    return level;
}

LevelDataPtr BlimkGameInitializer::FindLevel(int levelIndex) {
    // The first flag that is set wins, in this order: gym, testing, infinity, minimap. Each branch
    // sets m_kind even when its level turns out to be null.
    if (GetLevelConfiguration<bool>(isGymLevel)) {
        m_kind = LevelKind::Practice;
        return TakeGymLevel();
    }
    if (GetLevelConfiguration<bool>(isTestingKey)) {
        m_kind = LevelKind::Practice;
        return LevelLoader::Instance()->TryLoadFromAbsolutePath(
            GetLevelConfiguration<std::string>(levelAbsoluteFilepathKey));
    }
    if (GetLevelConfiguration<bool>(isInfinityMode)) {
        m_kind = LevelKind::Endless;
        return InfinityModeLevelDatabase::GetCurrentInfinityLevelData();
    }
    if (GetLevelConfiguration<bool>(isMiniMapLevel)) {
        m_kind = LevelKind::Minimap;
        MinimapEventManager* minimap = MinimapEventManager::Instance();
        return minimap != nullptr ? minimap->LoadEventLevel(levelIndex + 1) : nullptr;
    }
    m_kind = LevelKind::Regular;
    // Indexes count from 0 and level numbers from 1, so index 34 loads level 35.
    return LevelDatabase::GetLevelData(levelIndex + 1);
}

void BlimkGameInitializer::InitializeGame(const LevelDataPtr& levelData) {
    auto* game = Instantiate<BlimksActualGame>(m_gamePrefab);
    m_game = game;
    ActualGameInstantiated.InvokeSafely(game);
    if (FtueManager* tutorials = FtueManager::Instance()) {
        tutorials->SetActualGame(game);
    }
    // Has to come before Init, in which the shooter is made: one announced without this handler
    // would get no board.
    game->BubbleShooterInstantiated.Add(this, &BlimkGameInitializer::HandleBubbleShooterInstantiated);
    // Runs even without level data, so that the controller has its index and kind when Leave asks
    // it for the way out.
    game->Init(GetLevelConfiguration<int>(levelIndexKey), m_kind, levelData, m_monoHeartService,
               NewPopupService::Instance(), Hud());
    // The event belongs to the class and not to this scene, so an earlier subscription of this
    // object is dropped first; otherwise one change of progress would show the tooltip twice.
    QuestManager::QuestProgressChangeEvent.RemoveAll(this);
    QuestManager::QuestProgressChangeEvent.Add(this, [](Quest* quest, int oldProgress, int newProgress) {
        QuestProgressToolTip::Show(oldProgress, newProgress, quest->GetQuestData().goalAmount,
                                   quest->GetQuestData().titleLocalizationId);
    });
    if (!levelData) {
        ShowUnavailable();
    }
}

void BlimkGameInitializer::InitalizeTestGame(const LevelDataPtr& levelData) {
    m_game = Instantiate<Game>(m_testPrefab);
    // Unlike the regular game, a test game without a level is not initialized at all.
    if (!levelData) {
        ShowUnavailable();
        return;
    }
    m_game->BubbleShooterInstantiated.Add(this, &BlimkGameInitializer::HandleBubbleShooterInstantiated);
    m_game->Init(levelData, NewPopupService::Instance(), Hud());
}

void BlimkGameInitializer::HandleBubbleShooterInstantiated(BubbleShooter* shooter) {
    auto* bossShooter = dynamic_cast<BossBubbleShooter*>(shooter);
    // The shooter's type decides the board. The board and the boss's loader are set before the
    // announcement below, so listeners get a shooter that is ready.
    shooter->SetBoard(Instantiate<IBoard>(bossShooter != nullptr ? m_bossBoardPrefab : m_boardPrefab));
    if (bossShooter != nullptr) {
        bossShooter->SetBossAnimationLoader(m_bossAnimationLoader);
    }
    BubbleShooterInstantiated.Invoke(shooter);
}

void BlimkGameInitializer::ShowUnavailable() const {
    if (Hud() != nullptr) {
        Hud()->GetNode()->SetActive(false);
    }
    BaseGameInitializer::ShowUnavailable(*m_unavailablePanel);
}

void BlimkGameInitializer::Leave() {
    // Both set-up methods assign m_game before they can show the unavailable panel, so there is a
    // game to call even when no level was found.
    m_game->GoToWorldMap();
}

} // namespace Vektal
