/*
 * Chooses the level for the sandbox, starts the game with it and keeps it for a replay. The choice
 * travels through the level configuration, which Replay fills before the game starts over.
 */
#include "tools/Sandbox/SandboxInitializer.h"

#include "BubbleShooterFramework/Levels/LevelLoader.h"
#include "BubbleShooterFramework/Levels/LevelText.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void SandboxInitializer::Describe(Fields<SandboxInitializer>& fields) {
    fields.Base<BaseGameInitializer>();
    fields.Add("m_game", &SandboxInitializer::m_game);
    fields.Add("m_board", &SandboxInitializer::m_board);
    fields.Add("m_defaultLevel", &SandboxInitializer::m_defaultLevel);
    fields.Add("m_unavailablePanel", &SandboxInitializer::m_unavailablePanel);
    fields.Method("Replay", &SandboxInitializer::Replay);
}

LevelDataPtr SandboxInitializer::GetLevelData() {
    // A level handed over in memory comes before a file under test, and the default level is the
    // last resort.
    if (GetLevelConfiguration<bool>(isGymLevel)) {
        return TakeGymLevel();
    }
    if (GetLevelConfiguration<bool>(isTestingKey)) {
        return LevelLoader::Instance()->TryLoadFromAbsolutePath(
            GetLevelConfiguration<std::string>(levelAbsoluteFilepathKey));
    }
    return LevelText::Parse(Resources::ReadText(m_defaultLevel).value(), m_defaultLevel);
}

void SandboxInitializer::InitializeGame(const LevelDataPtr& levelData) {
    m_level = levelData;
    if (!levelData) {
        // Without this, the next start would try the same file again.
        SetLevelConfiguration(isTestingKey, false);
        ShowUnavailable(*m_unavailablePanel);
        return;
    }
    // Added before Init, so that a shooter made there gets its board.
    m_game->BubbleShooterInstantiated.Add(this, [this](BubbleShooter* shooter) { shooter->SetBoard(m_board); });
    m_game->Init(levelData, nullptr, Hud());
}

void SandboxInitializer::Replay() {
    // Hands the loaded level back as a gym level, so it need not be read again.
    SetLevelConfiguration(isGymLevel, true);
    SetLevelConfiguration(gymDataKey, m_level);
    m_game->Replay();
}

} // namespace Vektal
