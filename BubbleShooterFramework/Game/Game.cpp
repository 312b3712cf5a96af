/*
 * Creates the shooter, connects it to the HUD that the scene supplies, and marks the HUD as on
 * when play starts. The HUD may be null.
 */
#include "BubbleShooterFramework/Game/Game.h"

#include "BubbleShooterFramework/Popups/IPopupService.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void Game::Describe(Fields<Game>& fields) {
    fields.Base<BaseGame>();
    fields.Add("m_bubbleShooterPrefab", &Game::m_bubbleShooterPrefab);
}

void Game::Init(const LevelDataPtr& levelData, IPopupService* popupService, BaseGameplayHUD* hud) {
    // Both are stored before the base set-up runs, since that leads to InitializeHUD, which reads
    // m_hud.
    m_popupService = popupService;
    m_hud = hud;
    Init(levelData);
}

BubbleShooter* Game::CreateBubbleShooter(Prefab prefab, const LevelDataPtr& levelData, int levelIndex, bool testing) {
    m_bubbleShooter = Instantiate<BubbleShooter>(prefab);
    AnnounceBubbleShooterInstantiated(m_bubbleShooter);
    m_bubbleShooter->Init();
    m_bubbleShooter->Load(levelData, levelIndex, testing);
    return m_bubbleShooter;
}

BaseGameplayHUD* Game::InitializeHUD() {
    if (m_hud) {
        // Needs m_bubbleShooter, so the shooter has to be created before the HUD is initialised.
        m_hud->Init(m_bubbleShooter);
    }
    return m_hud;
}

void Game::StartGame() {
    m_bubbleShooter->StartGame();
    TurnOnGameplayHud();
}

void Game::TurnOnGameplayHud() {
    if (m_hud) {
        m_hud->SetIsOn(true);
    }
}

} // namespace Vektal
