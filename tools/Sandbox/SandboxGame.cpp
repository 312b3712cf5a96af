/*
 * Runs a level whose end merely shows a panel: the lost one leads on through a second chance, the
 * won one comes with fireworks.
 */
#include "tools/Sandbox/SandboxGame.h"

#include "BubbleShooterFramework/Queue/BubbleFireworkLauncher.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void SandboxGame::Describe(Fields<SandboxGame>& fields) {
    fields.Base<Game>();
    fields.Add("m_wonPanel", &SandboxGame::m_wonPanel);
    fields.Add("m_lostPanel", &SandboxGame::m_lostPanel);
    fields.Method("Continue", &SandboxGame::Continue);
    fields.Method("GoToWorldMap", &SandboxGame::GoToWorldMap);
}

BubbleShooter* SandboxGame::InitializeBubbleShooter(const LevelDataPtr& levelData) {
    return CreateBubbleShooter(m_bubbleShooterPrefab, levelData, 0, true);
}

void SandboxGame::Win() {
    m_wonPanel->SetActive(true);
    // The bubbles still in the queue set the number of fireworks, so the count is read at the
    // moment of winning.
    m_bubbleShooter->GetFireworkLauncher()->StartBubbleFireworks(m_bubbleShooter->GetBubbleQueue()->BubbleCount());
}

void SandboxGame::Continue() {
    m_lostPanel->SetActive(false);
    m_bubbleShooter->SecondChance();
}

} // namespace Vektal
