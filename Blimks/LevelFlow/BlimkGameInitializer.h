#pragma once

#include "Blimks/Level/LevelEntry.h"
#include "Blimks/LevelFlow/BlimksActualGame.h"

namespace Vektal {

class BossAnimationLoader;

/// The entry of both gameplay scenes. It finds the level that the level configuration names, makes the controller that
/// plays it, and gives that controller's shooter a board.
class BlimkGameInitializer : public LevelEntry {
public:
    static void Describe(Fields<BlimkGameInitializer>& fields);

protected:
    LevelDataPtr GetLevelData() override;
    void InitializeGame(const LevelDataPtr& levelData) override;
    void InitalizeTestGame(const LevelDataPtr& levelData) override;

private:
    LevelDataPtr FindLevel(int levelIndex);
    void HandleBubbleShooterInstantiated(BubbleShooter* shooter);
    void ShowUnavailable() const;
    void Leave();

    Prefab m_gamePrefab;
    Prefab m_testPrefab;
    Prefab m_boardPrefab;
    Prefab m_bossBoardPrefab;
    Ref<BossAnimationLoader> m_bossAnimationLoader;
    Ref<IHeartService> m_monoHeartService;
    Ref<Node> m_unavailablePanel;

    Ref<Game> m_game;
};

} // namespace Vektal
