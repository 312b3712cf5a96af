#pragma once

#include "BubbleShooterFramework/Game/BaseGameplayHUD.h"
#include "BubbleShooterFramework/Shooter/BubbleShooter.h"

namespace Vektal {

/// One level from its set-up to the way out of its scene. It ties the shooter's end and the HUD's pause button to
/// what a subclass does about them.
class BaseGame : public Component {
public:
    static void Describe(Fields<BaseGame>& fields);

    /// Makes the shooter and the HUD, binds to them and starts play.
    virtual void Init(const LevelDataPtr& levelData);
    void OnDestroy() override { Unbind(); }
    /// The back key does what the HUD's pause button does, while a shot may be taken.
    void Update() override;

    virtual void Pause() {}
    virtual void GoToWorldMap();
    /// Loads the scene again, with the level configuration as it is.
    virtual void Replay();

    [[nodiscard]] BubbleShooter* GetBubbleShooter() const { return m_bubbleShooter; }
    [[nodiscard]] BaseGameplayHUD* GetGameplayHud() const { return m_gameplayHud; }

protected:
    virtual BubbleShooter* InitializeBubbleShooter(const LevelDataPtr& levelData) = 0;
    virtual BaseGameplayHUD* InitializeHUD() = 0;
    virtual void StartGame() = 0;
    virtual void Win() = 0;
    virtual void Lose() = 0;
    virtual void Bind();
    virtual void Unbind();

    std::string m_worldMapSceneName = "WorldMap";
    Ref<BubbleShooter> m_bubbleShooter;
    Ref<BaseGameplayHUD> m_gameplayHud;

private:
    void OnBubbleShooterGameOver(bool didWin) { didWin ? Win() : Lose(); }
};

} // namespace Vektal
