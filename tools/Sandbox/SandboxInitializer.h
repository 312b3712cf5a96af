#pragma once

#include "BubbleShooterFramework/Game/BaseGameInitializer.h"
#include "BubbleShooterFramework/Game/Game.h"

namespace Vektal {

/// Starts the sandbox scene on the practice level if one is waiting, else on the level file under test, else on a
/// sample.
class SandboxInitializer : public BaseGameInitializer {
public:
    static void Describe(Fields<SandboxInitializer>& fields);

protected:
    LevelDataPtr GetLevelData() override;
    void InitializeGame(const LevelDataPtr& levelData) override;
    void InitalizeTestGame(const LevelDataPtr& levelData) override { InitializeGame(levelData); }

private:
    void Replay();

    Ref<Game> m_game;
    Ref<IBoard> m_board;
    std::string m_defaultLevel;
    Ref<Node> m_unavailablePanel;
    LevelDataPtr m_level;
};

} // namespace Vektal
