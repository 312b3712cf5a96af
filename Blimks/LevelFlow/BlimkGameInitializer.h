#pragma once

#include "Blimks/LevelFlow/BlimksActualGame.h"
#include "BubbleShooterFramework/Game/BaseGameInitializer.h"

namespace Vektal {

class BossAnimationLoader;

/// The entry of both gameplay scenes. It finds the level that the level configuration names, makes the controller that
/// plays it, and gives that controller's shooter a board.
class BlimkGameInitializer : public BaseGameInitializer {
public:
    /// A `std::vector<BoosterType>`.
    static constexpr std::string_view startBoostersKey = "startBoosters";
    /// A flag, for the hubs.
    static constexpr std::string_view isReplayKey = "replayLevel";
    /// A text.
    static constexpr std::string_view customSuperType = "customSuperType";

    static void Describe(Fields<BlimkGameInitializer>& fields);
    /// Names a saga level as the next to be played, whatever was played before.
    static void ConfigureRegularLevel(int levelIndex);

    [[nodiscard]] LevelKind Kind() const { return m_kind; }

    /// With -1 and null when there is no such level.
    Event<int, LevelDataPtr> LevelDataLoaded;
    /// Before the controller has been initialised. Not in a test play.
    Event<BlimksActualGame*> ActualGameInstantiated;
    /// It has its board, and has not yet loaded the level.
    Event<BubbleShooter*> BubbleShooterInstantiated;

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
    LevelKind m_kind = LevelKind::Regular;
};

} // namespace Vektal
