#pragma once

#include "BubbleShooterFramework/Game/Game.h"

namespace Vektal {

/// A level played for trial, from the level editor: it shows the row numbers, costs nothing and offers no continue.
class TestGame : public Game {
public:
    using Game::Init;
    void Init(const LevelDataPtr& levelData, IPopupService* popupService, BaseGameplayHUD* hud) override;
    /// Leaves the trial at once.
    void Pause() override { GoToWorldMap(); }

protected:
    BubbleShooter* InitializeBubbleShooter(const LevelDataPtr& levelData) override;
    void Win() override;
    void Lose() override;

private:
    /// Shows a popup alone. The first of its two answers that has a handler closes it and calls that.
    void Ask(std::string_view popupKey, std::function<void()> onConfirm, std::function<void()> onCancel = {});
};

} // namespace Vektal
