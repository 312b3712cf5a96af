#pragma once

#include "BubbleShooterFramework/Game/BaseGame.h"

namespace Vektal {

class IPopupService;

/// A game that makes its shooter from a prefab, and is given the scene's HUD and the popup service.
class Game : public BaseGame {
public:
    static void Describe(Fields<Game>& fields);

    using BaseGame::Init;
    virtual void Init(const LevelDataPtr& levelData, IPopupService* popupService, BaseGameplayHUD* hud);

    /// Before the shooter is initialised: the moment to give it its board.
    Event<BubbleShooter*> BubbleShooterInstantiated;

protected:
    BaseGameplayHUD* InitializeHUD() override;
    void StartGame() override;
    void TurnOnGameplayHud();
    void AnnounceBubbleShooterInstantiated(BubbleShooter* shooter) { BubbleShooterInstantiated.Invoke(shooter); }
    /// Instantiates, announces, initialises and loads a shooter.
    BubbleShooter* CreateBubbleShooter(Prefab prefab, const LevelDataPtr& levelData, int levelIndex, bool testing);

    Prefab m_bubbleShooterPrefab;
    Ref<IPopupService> m_popupService;
    Ref<BaseGameplayHUD> m_hud;
};

} // namespace Vektal
