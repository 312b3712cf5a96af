#pragma once

#include "BubbleShooterFramework/Game/Game.h"

namespace Vektal {

/// A level with the framework's rules alone: no hearts, score or popups, and as many second chances as are wanted.
class SandboxGame : public Game {
public:
    static void Describe(Fields<SandboxGame>& fields);

protected:
    BubbleShooter* InitializeBubbleShooter(const LevelDataPtr& levelData) override;
    void Win() override;
    void Lose() override { m_lostPanel->SetActive(true); }

private:
    void Continue();

    Ref<Node> m_wonPanel;
    Ref<Node> m_lostPanel;
};

} // namespace Vektal
