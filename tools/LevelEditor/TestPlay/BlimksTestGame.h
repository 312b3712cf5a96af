#pragma once

#include "BubbleShooterFramework/Game/TestGame.h"

namespace Vektal {

class BubbleFireworkLauncher;
class BubbleQueue;
class Text;

/// Shows how far the shots left have moved from where they began, until the fireworks spend them.
class DebugLevelEditorExtraBubbleCount : public Component {
public:
    static void Describe(Fields<DebugLevelEditorExtraBubbleCount>& fields);

    void Awake() override;
    void Update() override;

    void StartCounting(BubbleQueue& queue, BubbleFireworkLauncher& fireworks);
    void StopCounting() { m_queue = nullptr; }

private:
    Ref<Text> m_bubbleCount;
    Ref<BubbleQueue> m_queue;
    int m_startCount = 0;
};

/// Plays the editor's level with the game's own shooters, and records how each play ends.
class BlimksTestGame : public TestGame {
public:
    static void Describe(Fields<BlimksTestGame>& fields);

    using TestGame::Init;
    /// Leaves the cameras alone: the trial has the game's own shape, and so shows as many rows as a player sees.
    void Init(const LevelDataPtr& levelData, IPopupService* popupService, BaseGameplayHUD* hud) override {
        Game::Init(levelData, popupService, hud); // NOLINT(bugprone-parent-virtual-call)
    }

    /// Freeze balls, things to collect, or bubbles to pop.
    [[nodiscard]] int GetRemainingObjectives() const;

protected:
    BubbleShooter* InitializeBubbleShooter(const LevelDataPtr& levelData) override;
    void Win() override;
    void Lose() override;

private:
    [[nodiscard]] int InitialMoves() const { return static_cast<int>(m_levelData->startingBubbles.size()); }
    void OpenPopup();

    Prefab m_segmentedBubbleShooterPrefab;
    Ref<DebugLevelEditorExtraBubbleCount> m_extraBubbleCount;
    LevelDataPtr m_levelData;
};

} // namespace Vektal
