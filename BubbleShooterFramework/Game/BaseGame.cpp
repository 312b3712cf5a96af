/*
 * Sets up a level and ties the bubble shooter and the HUD to the game's handlers. Init creates
 * both, binds their events and only then starts play. Pausing is reached from the HUD button or
 * the Escape key.
 */
#include "BubbleShooterFramework/Game/BaseGame.h"

#include "BubbleShooterFramework/Game/BaseGameInitializer.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Input/Input.h"

namespace Vektal {

void BaseGame::Describe(Fields<BaseGame>& fields) {
    fields.Add("m_worldMapSceneName", &BaseGame::m_worldMapSceneName);
}

void BaseGame::Init(const LevelDataPtr& levelData) {
    Log::Info("BaseGame.Init()");
    m_bubbleShooter = InitializeBubbleShooter(levelData);
    m_gameplayHud = InitializeHUD();
    // Binding comes before the start, so that no event raised while starting is missed.
    Bind();
    StartGame();
}

void BaseGame::Bind() {
    m_bubbleShooter->GameOverEvent.Add(this, &BaseGame::OnBubbleShooterGameOver);
    // The HUD is optional, and without one there is no pause button to listen to.
    if (m_gameplayHud) {
        m_gameplayHud->PauseButtonClickEvent.Add(this, &BaseGame::Pause);
    }
}

void BaseGame::Unbind() {
    if (m_bubbleShooter) {
        m_bubbleShooter->GameOverEvent.Remove(this, &BaseGame::OnBubbleShooterGameOver);
    }
    if (m_gameplayHud) {
        m_gameplayHud->PauseButtonClickEvent.Remove(this, &BaseGame::Pause);
    }
}

void BaseGame::Update() {
    // Escape pauses only while the player could act: input on, nothing loading and the HUD
    // showing.
    if (Input::GetKeyUp(Key::Escape) && m_bubbleShooter && m_bubbleShooter->InputEnabled() &&
        !LoadingScreen::IsLoading() && m_gameplayHud && m_gameplayHud->IsOn()) {
        Pause();
    }
}

void BaseGame::GoToWorldMap() {
    LoadingScreen::LoadLevel(m_worldMapSceneName);
}

void BaseGame::Replay() {
    BaseGameInitializer::PlayLevel(Scenes::ActiveName());
}

} // namespace Vektal
